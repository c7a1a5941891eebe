#pragma once
// The complete graph picture on Qt's surfaces: a screen image, an SVG document and any
// device a painter can draw on. The window and the picture files both draw through here.

#include "core/Messages.h"
#include "core/ProgramState.h"

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

class QIODevice;
class QPainter;

namespace kvo {

// Fonts are sized at the screen's usual resolution on every surface, so text keeps the
// size it has against the lines on the screen.
inline constexpr int GraphPixelsPerInch = 96;

// Draws the picture of `size` pixels, clipped to it, with a painter that is active on a
// device of GraphPixelsPerInch.
void PaintGraphPicture(QPainter& painter, TProgramState& state, QSize size, TMessages& messages);

// The picture `size` device-independent pixels large, drawn at `devicePixelRatio` so
// that it stays sharp on high-density screens. An empty size gives a null image, and so
// does a size too large for the memory.
QImage RenderGraphImage(TProgramState& state, QSize size, qreal devicePixelRatio, TMessages& messages);

// The picture as an SVG document of `size` pixels with the given title and description
// (none: Qt's own), written to `device`. False when the device cannot take it or the
// size is empty.
bool WriteGraphSvg(QIODevice& device, TProgramState& state, QSize size, const QString& title,
                   const QString& description, TMessages& messages);

// The same document in memory. Empty when the size is empty.
QByteArray RenderGraphSvg(TProgramState& state, QSize size, const QString& title, const QString& description,
                          TMessages& messages);

}  // namespace kvo
