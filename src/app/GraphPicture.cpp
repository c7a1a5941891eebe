/*
 * Draws the whole graph onto Qt surfaces. Every surface goes through PaintGraphPicture, which
 * wraps the painter in a canvas clipped to the picture and runs PaintGraph. The raster image and
 * the SVG generator each set their resolution to GraphPixelsPerInch before painting, and the
 * in-memory SVG reuses the device writer.
 */
#include "app/GraphPicture.h"

#include "core/PaintGraph.h"
#include "platform/QtCanvas.h"

#include <QBuffer>
#include <QPainter>
#include <QSvgGenerator>

#include <cmath>

namespace kvo {

namespace {

// Both sides must be positive and no larger than PixelLimit.
bool UsableSize(QSize size) {
  return size.width() > 0 && size.height() > 0 && size.width() <= PixelLimit && size.height() <= PixelLimit;
}

}  // namespace

void PaintGraphPicture(QPainter& painter, TProgramState& state, QSize size, TMessages& messages) {
  TQtCanvas canvas(painter);
  // The clip keeps drawing that overshoots the picture's edges off the device.
  canvas.SetClipRect(TRect{0, 0, size.width(), size.height()});
  PaintGraph(canvas, size.width(), size.height(), state, messages);
  canvas.ClearClipRect();
}

QImage RenderGraphImage(TProgramState& state, QSize size, qreal devicePixelRatio, TMessages& messages) {
  if (!UsableSize(size)) return {};
  // A ratio that is not finite or lies outside 1 to 8 falls back to 1. For example, 900 by 643 at
  // 1.5 needs ceil(1350) by ceil(964.5), which is 1350 by 965 device pixels.
  const qreal ratio = std::isfinite(devicePixelRatio) && devicePixelRatio >= 1.0 && devicePixelRatio <= 8.0
                          ? devicePixelRatio
                          : 1.0;
  QImage image(QSize(static_cast<int>(std::ceil(size.width() * ratio)),
                     static_cast<int>(std::ceil(size.height() * ratio))),
               QImage::Format_RGB32);
  if (image.isNull()) return {};
  // With the ratio set, the painter works in device-independent units, so PaintGraph sees `size`.
  image.setDevicePixelRatio(ratio);
  // 96 / 0.0254 is 3779.53, rounded to 3780 dots per meter.
  const int dotsPerMeter = static_cast<int>(std::lround(GraphPixelsPerInch / 0.0254));
  image.setDotsPerMeterX(dotsPerMeter);
  image.setDotsPerMeterY(dotsPerMeter);
  // The image has no background of its own, so it is filled white before any line is drawn.
  image.fill(Qt::white);
  QPainter painter(&image);
  PaintGraphPicture(painter, state, size, messages);
  painter.end();
  return image;
}

bool WriteGraphSvg(QIODevice& device, TProgramState& state, QSize size, const QString& title,
                   const QString& description, TMessages& messages) {
  if (!UsableSize(size)) return false;
  QSvgGenerator generator;
  generator.setOutputDevice(&device);
  generator.setSize(size);
  generator.setViewBox(QRect(QPoint(0, 0), size));
  generator.setResolution(GraphPixelsPerInch);
  generator.setTitle(title);
  if (!description.isEmpty()) generator.setDescription(description);
  QPainter painter;
  if (!painter.begin(&generator)) return false;
  PaintGraphPicture(painter, state, size, messages);
  return painter.end();
}

QByteArray RenderGraphSvg(TProgramState& state, QSize size, const QString& title, const QString& description,
                          TMessages& messages) {
  QByteArray svg;
  QBuffer buffer(&svg);
  buffer.open(QIODevice::WriteOnly);
  // A failed write gives an empty array rather than a partial document.
  if (!WriteGraphSvg(buffer, state, size, title, description, messages)) return {};
  return svg;
}

}  // namespace kvo
