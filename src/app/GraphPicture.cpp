#include "app/GraphPicture.h"

#include "core/PaintGraph.h"
#include "platform/QtCanvas.h"

#include <QBuffer>
#include <QPainter>
#include <QSvgGenerator>

#include <cmath>

namespace kvo {

namespace {

bool UsableSize(QSize size) {
  return size.width() > 0 && size.height() > 0 && size.width() <= PixelLimit && size.height() <= PixelLimit;
}

}  // namespace

QImage RenderGraphImage(TProgramState& state, QSize size, qreal devicePixelRatio, TMessages& messages) {
  if (!UsableSize(size)) return {};
  const qreal ratio = std::isfinite(devicePixelRatio) && devicePixelRatio >= 1.0 && devicePixelRatio <= 8.0
                          ? devicePixelRatio
                          : 1.0;
  QImage image(QSize(static_cast<int>(std::ceil(size.width() * ratio)),
                     static_cast<int>(std::ceil(size.height() * ratio))),
               QImage::Format_RGB32);
  if (image.isNull()) return {};
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::white);
  QPainter painter(&image);
  TQtCanvas canvas(painter);
  PaintGraph(canvas, size.width(), size.height(), state, messages);
  painter.end();
  return image;
}

QByteArray RenderGraphSvg(TProgramState& state, QSize size, const QString& title, const QString& description,
                          TMessages& messages) {
  if (!UsableSize(size)) return {};
  QByteArray svg;
  QBuffer buffer(&svg);
  buffer.open(QIODevice::WriteOnly);
  QSvgGenerator generator;
  generator.setOutputDevice(&buffer);
  generator.setSize(size);
  generator.setViewBox(QRect(QPoint(0, 0), size));
  generator.setTitle(title);
  generator.setDescription(description);
  QPainter painter(&generator);
  TQtCanvas canvas(painter);
  canvas.SetClipRect(TRect{0, 0, size.width(), size.height()});
  PaintGraph(canvas, size.width(), size.height(), state, messages);
  canvas.ClearClipRect();
  painter.end();
  return svg;
}

}  // namespace kvo
