#pragma once
// What the program puts on the desktop clipboard: report texts and vector pictures.

#include <QByteArray>

#include <string_view>

namespace kvo {

inline constexpr const char* SvgMimeType = "image/svg+xml";

// Replaces the clipboard's contents with plain text; CR LF line breaks become the
// desktop's line feeds.
void CopyTextToClipboard(std::string_view text);

// Replaces the clipboard's contents with an SVG document.
void CopySvgToClipboard(const QByteArray& svg);

}  // namespace kvo
