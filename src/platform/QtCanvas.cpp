/*
 * Maps the graph's drawing calls onto a QPainter. Each graph pen, brush and font is stored as the
 * current value and converted to its Qt counterpart when set. Every coordinate is clamped by
 * Coordinate before it reaches Qt. Lines are drawn from a stored pen position, so MoveTo and
 * LineTo work as a pair, and thin lines running left or up are shifted so that each line leaves
 * out its end point. Fills and text switch to source-over composition for their own drawing and
 * restore the previous mode afterwards, so an XOR pen set by SetPen affects only lines and
 * outlines.
 */
#include "platform/QtCanvas.h"

#include "graph/WorldGraph.h"

#include <QFont>
#include <QFontMetrics>
#include <QPaintEngine>
#include <QPainter>
#include <QPen>
#include <QPolygon>
#include <QString>

#include <algorithm>
#include <cstdlib>

namespace kvo {

namespace {

// Qt's raster engine works with coordinates far inside the int range.
constexpr std::int64_t CoordinateLimit = 1 << 24;

// The value is clamped before it is narrowed to int: 20,000,000 becomes 16,777,216 (1 << 24)
// instead of reaching Qt.
int Coordinate(std::int64_t value) { return static_cast<int>(std::clamp(value, -CoordinateLimit, CoordinateLimit)); }

// The exclusive box with its corners in order; empty when it covers no pixel.
struct TBox {
  int Left, Top, Right, Bottom;
  bool Empty() const { return Right <= Left || Bottom <= Top; }
  int Width() const { return Right - Left; }
  int Height() const { return Bottom - Top; }
};

// The smaller coordinate of each pair goes first, so a rectangle with swapped corners covers the
// same box: Left 10 and Right 4 give Left 4 and Right 10.
TBox Normalized(const TRect& r) {
  return {Coordinate(std::min(r.Left, r.Right)), Coordinate(std::min(r.Top, r.Bottom)),
          Coordinate(std::max(r.Left, r.Right)), Coordinate(std::max(r.Top, r.Bottom))};
}

QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Widths below 1, including zero and negative ones, draw as one pixel.
int PenWidth(const TPen& pen) { return std::clamp(pen.Width, 1, PixelLimit); }

// The platform's dash patterns: in pixels for a one-pixel pen, in pen widths for wider ones.
QList<qreal> DashPattern(TPenStyle style, bool thin) {
  switch (style) {
    case TPenStyle::Dash: return thin ? QList<qreal>{18, 6} : QList<qreal>{3, 1};
    case TPenStyle::Dot: return thin ? QList<qreal>{3, 3} : QList<qreal>{1, 1};
    case TPenStyle::DashDot: return thin ? QList<qreal>{9, 6, 3, 6} : QList<qreal>{3, 1, 1, 1};
    case TPenStyle::DashDotDot: return thin ? QList<qreal>{9, 3, 3, 3, 3, 3} : QList<qreal>{3, 1, 1, 1, 1, 1};
    // Any other style gets no pattern and draws solid.
    default: return {};
  }
}

QPen ToQPen(const TPen& pen) {
  // A clear pen draws nothing, whatever its width or colour.
  if (pen.Style == TPenStyle::Clear) return QPen(Qt::NoPen);
  const int width = PenWidth(pen);
  QPen result(ToQColor(pen.Color));
  result.setWidth(width);
  // The pattern is chosen from the clamped width, so a width-0 pen gets the pixel-based pattern,
  // the same as a width-1 pen.
  const QList<qreal> dashes = DashPattern(pen.Style, width == 1);
  if (!dashes.isEmpty()) result.setDashPattern(dashes);
  // A one-pixel line without caps stops short of its end point; wide solid pens are round.
  const bool round = width > 1 && dashes.isEmpty();
  result.setCapStyle(round ? Qt::RoundCap : Qt::FlatCap);
  result.setJoinStyle(round ? Qt::RoundJoin : Qt::MiterJoin);
  return result;
}

Qt::BrushStyle ToQtBrushStyle(TBrushStyle style) {
  switch (style) {
    case TBrushStyle::Solid: return Qt::SolidPattern;
    case TBrushStyle::Clear: return Qt::NoBrush;
    case TBrushStyle::Horizontal: return Qt::HorPattern;
    case TBrushStyle::Vertical: return Qt::VerPattern;
    case TBrushStyle::ForwardDiagonal: return Qt::FDiagPattern;
    case TBrushStyle::BackwardDiagonal: return Qt::BDiagPattern;
    case TBrushStyle::Cross: return Qt::CrossPattern;
    case TBrushStyle::DiagonalCross: return Qt::DiagCrossPattern;
  }
  // Reached only by a value outside the listed styles, which then fills solid.
  return Qt::SolidPattern;
}

QBrush ToQBrush(const TBrush& brush) { return QBrush(ToQColor(brush.Color), ToQtBrushStyle(brush.Style)); }

}  // namespace

QFont ToQFont(const TFont& font) {
  QFont result(QString::fromStdString(font.Name));
  // A size below 1 point gives the default size, and sizes above 1000 are cut to 1000.
  result.setPointSize(font.PointSize >= 1 ? std::min(font.PointSize, 1000) : DefaultFontPointSize);
  result.setBold(font.Bold);
  result.setItalic(font.Italic);
  result.setUnderline(font.Underline);
  return result;
}

TFont FromQFont(const QFont& font, const TFont& keep) {
  TFont result = keep;
  result.Name = font.family().toStdString();
  const qreal points = font.pointSizeF();
  // A font sized in pixels reports a negative point size, which fails the 1..1000 test; a size
  // such as 10.5 rounds to 11.
  result.PointSize = points >= 1.0 && points <= 1000.0 ? static_cast<int>(points + 0.5) : DefaultFontPointSize;
  result.Bold = font.bold();
  result.Italic = font.italic();
  result.Underline = font.underline();
  return result;
}

QColor ToQColor(TColor color) {
  return QColor(static_cast<int>(RedOf(color)), static_cast<int>(GreenOf(color)), static_cast<int>(BlueOf(color)));
}

// XOR is used only on the raster engine; the body then pushes the default pen, brush and font, so
// the painter matches the canvas state from the start.
TQtCanvas::TQtCanvas(QPainter& painter)
    : Painter(painter),
      XorSupported(painter.paintEngine() != nullptr && painter.paintEngine()->type() == QPaintEngine::Raster) {
  Painter.setRenderHint(QPainter::Antialiasing, false);
  Painter.setRenderHint(QPainter::TextAntialiasing, true);
  Painter.setBackgroundMode(Qt::TransparentMode);
  SetPen(CurrentPen);
  SetBrush(CurrentBrush);
  SetFont(CurrentFont);
}

void TQtCanvas::SetPen(const TPen& pen) {
  CurrentPen = pen;
  Painter.setPen(ToQPen(pen));
  // Composition follows the pen, so each SetPen switches XOR on or off for the lines and outlines
  // that come after it.
  Painter.setCompositionMode(pen.Mode == TPenMode::Xor && XorSupported ? QPainter::RasterOp_SourceXorDestination
                                                                        : QPainter::CompositionMode_SourceOver);
}

void TQtCanvas::SetBrush(const TBrush& brush) {
  CurrentBrush = brush;
  Painter.setBrush(ToQBrush(brush));
}

void TQtCanvas::SetFont(const TFont& font) {
  CurrentFont = font;
  Painter.setFont(ToQFont(font));
}

void TQtCanvas::MoveTo(std::int32_t x, std::int32_t y) { Position = {x, y}; }

void TQtCanvas::LineTo(std::int32_t x, std::int32_t y) {
  const TPoint from = Position;
  Position = {x, y};
  // The position moves even when nothing is drawn, so the next LineTo starts from here; a
  // zero-length line draws nothing.
  if (from == Position || CurrentPen.Style == TPenStyle::Clear) return;
  const QPoint start(Coordinate(from.X), Coordinate(from.Y));
  const QPoint end(Coordinate(x), Coordinate(y));
  // A one-pixel flat-capped line leaves out the pixel at its far end along the main
  // axis, which is the end point only when the line runs right or down. A line running
  // the other way is slid along itself by one pixel towards its start: the same pixels
  // less the end point, its start pixel included.
  const std::int64_t dx = std::int64_t{end.x()} - start.x();
  const std::int64_t dy = std::int64_t{end.y()} - start.y();
  // The signed change along the longer axis; when both axes change equally, x is used.
  const std::int64_t major = std::abs(dx) >= std::abs(dy) ? dx : dy;
  // Wide pens, and thin lines whose main axis runs right or down, are drawn as given.
  if (PenWidth(CurrentPen) > 1 || major > 0) {
    Painter.drawLine(start, end);
    return;
  }
  // Dividing by a negative major gives a one-pixel shift along the main axis towards the start:
  // from (10,5) to (4,2), dx is -6, dy is -3, major is -6 and the slide is (1, 0.5).
  const QPointF slide(static_cast<double>(dx) / static_cast<double>(major),
                      static_cast<double>(dy) / static_cast<double>(major));
  Painter.drawLine(QPointF(start) + slide, QPointF(end) + slide);
}

void TQtCanvas::Polygon(std::span<const TPoint> points) {
  // An empty list draws nothing; odd-even fill leaves holes where the outline crosses itself.
  if (points.empty()) return;
  QPolygon polygon;
  polygon.reserve(static_cast<qsizetype>(points.size()));
  for (const TPoint& p : points) polygon.append(QPoint(Coordinate(p.X), Coordinate(p.Y)));
  Painter.drawPolygon(polygon, Qt::OddEvenFill);
}

void TQtCanvas::Ellipse(const TRect& box) { DrawOutlined(box, TOutlineShape::Ellipse); }

void TQtCanvas::Rectangle(const TRect& box) { DrawOutlined(box, TOutlineShape::Rectangle); }

void TQtCanvas::DrawOutlined(const TRect& box, TOutlineShape shape) {
  const TBox b = Normalized(box);
  if (b.Empty()) return;
  // The outline runs through the first and the last pixel of the box; an inside-frame
  // pen is pulled in so that all of its width stays inside.
  int left = b.Left, top = b.Top, right = b.Right - 1, bottom = b.Bottom - 1;
  const int width = PenWidth(CurrentPen);
  // The first half of the width goes in on the top-left and the rest on the bottom-right: width 5
  // moves every edge in by 2, width 4 moves left and top by 2 and right and bottom by 1. A box too
  // small for the pen draws nothing.
  if (CurrentPen.Style == TPenStyle::InsideFrame && width > 1) {
    left += width / 2;
    top += width / 2;
    right -= (width - 1) / 2;
    bottom -= (width - 1) / 2;
    if (right < left || bottom < top) return;
  }
  // Width and height are the distances between the outline's first and last pixels: a box from 0
  // to 10 gives a path from 0 to 9.
  const QRect path(left, top, right - left, bottom - top);
  if (shape == TOutlineShape::Rectangle) Painter.drawRect(path);
  else Painter.drawEllipse(path);
}

void TQtCanvas::FillRect(const TRect& box) {
  const TBox b = Normalized(box);
  if (b.Empty() || CurrentBrush.Style == TBrushStyle::Clear) return;
  // Fills copy the brush even under an XOR pen; the pen's composition mode is restored afterwards.
  const QPainter::CompositionMode mode = Painter.compositionMode();
  Painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
  Painter.fillRect(QRect(b.Left, b.Top, b.Width(), b.Height()), ToQBrush(CurrentBrush));
  Painter.setCompositionMode(mode);
}

void TQtCanvas::TextOut(std::int32_t x, std::int32_t y, std::string_view text) {
  const QString s = FromUtf8(text);
  // Metrics come from the font set by SetFont and are read before any rotation.
  const QFontMetrics metrics = Painter.fontMetrics();
  Painter.save();
  Painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
  Painter.translate(Coordinate(x), Coordinate(y));
  // Rotation is counter-clockwise on the screen, whose rows grow downwards.
  if (CurrentFont.RotationTenths != 0) Painter.rotate(-(CurrentFont.RotationTenths % 3600) / 10.0);
  // Only a solid brush paints a background box as wide as the text's advance and as high as a
  // line; other brushes leave the background untouched.
  if (CurrentBrush.Style == TBrushStyle::Solid)
    Painter.fillRect(QRect(0, 0, metrics.horizontalAdvance(s), metrics.height()), ToQColor(CurrentBrush.Color));
  // The text colour replaces the pen only inside save and restore, so the canvas pen is back
  // afterwards.
  Painter.setPen(ToQColor(CurrentFont.Color));
  // x and y are the text's top-left corner; the baseline lies ascent pixels below it.
  Painter.drawText(QPoint(0, metrics.ascent()), s);
  Painter.restore();
}

std::int32_t TQtCanvas::TextWidth(std::string_view text) {
  return Painter.fontMetrics().horizontalAdvance(FromUtf8(text));
}

// Every text gets the font's line height, whatever its content.
std::int32_t TQtCanvas::TextHeight(std::string_view) { return Painter.fontMetrics().height(); }

void TQtCanvas::SetClipRect(const TRect& clip) {
  const TBox b = Normalized(clip);
  // An empty box gives a zero-size clip, so nothing drawn afterwards shows until ClearClipRect.
  Painter.setClipRect(QRect(b.Left, b.Top, std::max(b.Width(), 0), std::max(b.Height(), 0)));
}

// Turns clipping off for the whole painter; no earlier clip is restored.
void TQtCanvas::ClearClipRect() { Painter.setClipping(false); }

}  // namespace kvo
