#pragma once
// The complete graph picture on the desktop's surfaces: a screen image and an SVG
// document.

#include "core/Messages.h"
#include "core/ProgramState.h"

#include <QByteArray>
#include <QImage>
#include <QSize>

namespace kvo {

// The picture `size` device-independent pixels large, drawn at `devicePixelRatio` so
// that it stays sharp on high-density screens. An empty size gives a null image.
QImage RenderGraphImage(TProgramState& state, QSize size, qreal devicePixelRatio, TMessages& messages);

// The picture as an SVG document of `size` pixels, clipped to its area, with the given
// title and description. Empty when the size is empty.
QByteArray RenderGraphSvg(TProgramState& state, QSize size, const QString& title, const QString& description,
                          TMessages& messages);

}  // namespace kvo
