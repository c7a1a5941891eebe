/*
 * Both functions replace the whole clipboard: text is stored after line-break conversion by
 * ToDisplayText, and SVG is stored as raw bytes under its MIME type.
 */
#include "platform/QtClipboard.h"

#include "platform/QtText.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace kvo {

void CopyTextToClipboard(std::string_view text) { QGuiApplication::clipboard()->setText(ToDisplayText(text)); }

void CopySvgToClipboard(const QByteArray& svg) {
  auto* data = new QMimeData;
  data->setData(QString::fromLatin1(SvgMimeType), svg);
  QGuiApplication::clipboard()->setMimeData(data);  // the clipboard owns it
}

}  // namespace kvo
