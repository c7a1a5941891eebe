/*
 * Draws the drawing extras onto a canvas, mapping each item's world coordinates to pixels through
 * the world graph's current mapping. DrawDrawingExtras walks the three tables and hands each
 * active item to a helper for its kind. Each helper sets the pen, brush or font fields it needs
 * before drawing, and a state keeper restores them afterwards. ArrowheadAt computes the four pixel
 * corners of an arrowhead from a line's two ends.
 */
#include "extras/ExtrasDrawing.h"

#include "graph/PixelRounding.h"

#include <algorithm>
#include <cmath>

namespace kvo {

namespace {

TColor ToColor(TExtraColor color) { return static_cast<TColor>(color & 0xFFFFFF); }

TPoint PixelOf(const TWorldGraph& graph, long double x, long double y) {
  return {graph.WorldToPixelX(x), graph.WorldToPixelY(y)};
}

// Indices outside 1..4, negative ones included, draw solid.
TPenStyle LineStyle(std::int32_t styleIndex) {
  switch (styleIndex) {
    case 1: return TPenStyle::Dash;
    case 2: return TPenStyle::Dot;
    case 3: return TPenStyle::DashDot;
    case 4: return TPenStyle::DashDotDot;
    default: return TPenStyle::Solid;
  }
}

void DrawPoint(TCanvas& canvas, const TExtraPoint& point, const TWorldGraph& graph) {
  const TPoint at = PixelOf(graph, point.X, point.Y);
  canvas.SetBrush({ToColor(point.FillColor), TBrushStyle::Solid});
  TPen pen = canvas.Pen();
  pen.Color = ToColor(point.EdgeColor);
  pen.Width = std::clamp(point.EdgeSize, 1, MaxPointEdgeSize);
  canvas.SetPen(pen);
  // For example, PixelSize 7 gives h 3 and a box from at.X-3 to at.X+3; PixelSize 1 gives h 0.
  const std::int32_t h = std::clamp(point.PixelSize, 1, MaxPointPixelSize) / 2;
  const TRect box{at.X - h, at.Y - h, at.X + h, at.Y + h};
  // Shape indices other than 0 and 1 draw nothing.
  if (point.ShapeIndex == 0) canvas.Ellipse(box);
  else if (point.ShapeIndex == 1) canvas.Rectangle(box);
}

void DrawLine(TCanvas& canvas, const TExtraLine& line, const TWorldGraph& graph) {
  // The gaps of the broken styles show the graph's background.
  canvas.SetBrush({graph.BackgroundColor, TBrushStyle::Solid});
  const TPoint p1 = PixelOf(graph, line.X1, line.Y1);
  const TPoint p2 = PixelOf(graph, line.X2, line.Y2);
  TPen pen = canvas.Pen();
  pen.Color = ToColor(line.Color);
  pen.Width = std::clamp(line.Thickness, 1, MaxLineThickness);
  pen.Style = LineStyle(line.StyleIndex);
  canvas.SetPen(pen);
  canvas.MoveTo(p1.X, p1.Y);
  canvas.LineTo(p2.X, p2.Y);

  // The heads are drawn solid and filled in the line's colour, whatever the line's style.
  pen.Style = TPenStyle::Solid;
  canvas.SetPen(pen);
  canvas.SetBrush({ToColor(line.Color), TBrushStyle::Solid});
  if (p1 == p2) return;
  if (line.ArrowStart) {
    // Swapping the ends puts the tip at p1, pointing away from p2.
    const TArrowhead head = ArrowheadAt(p2, p1);
    canvas.Polygon(head);
  }
  if (line.ArrowEnd) {
    const TArrowhead head = ArrowheadAt(p1, p2);
    canvas.Polygon(head);
  }
}

void DrawLabel(TCanvas& canvas, const TExtraLabel& label, const TWorldGraph& graph) {
  const TPoint at = PixelOf(graph, label.X, label.Y);
  TFont font = canvas.Font();
  font.Name = label.FontName;
  font.PointSize = std::clamp(label.FontPointSize, MinLabelPointSize, MaxLabelPointSize);
  font.Color = ToColor(label.FontColor);
  canvas.SetBrush({ToColor(label.BackgroundColor), TBrushStyle::Solid});
  font.Bold = label.FontBold;
  font.Italic = label.FontItalic;
  font.Underline = label.FontUnderline;
  // The remainder first: any stored angle times ten stays in range.
  font.RotationTenths = (label.RotationAngle % 360) * 10;
  // For example, 450 turns as 90 and gives 900 tenths, and -30 gives -300, since % keeps the sign.
  canvas.SetFont(font);
  canvas.TextOut(at.X, at.Y, label.TextMessage);
}

}  // namespace

TArrowhead ArrowheadAt(TPoint from, TPoint tip) {
  // The head's own frame: its first axis points out of the line, in world sense (y up).
  const std::int64_t dx = std::int64_t{tip.X} - from.X;
  const std::int64_t dy = std::int64_t{tip.Y} - from.Y;
  long double ux = 0.0L;
  long double uy = 0.0L;
  if (dy == 0) {
    ux = dx > 0 ? 1.0L : -1.0L;
  } else if (dx == 0) {
    uy = dy > 0 ? -1.0L : 1.0L;
  } else {
    const long double length = std::sqrt(static_cast<long double>(dx * dx + dy * dy));
    ux = static_cast<long double>(dx) / length;
    uy = static_cast<long double>(-dy) / length;
  }
  // A shape point (a, b) of the head as a pixel offset.
  const auto offset = [ux, uy](long double a, long double b) {
    // For a line to the right (ux 1, uy 0), offset(a, b) is (a, b): a runs along the line and b
    // across it.
    return TPoint{RoundToPixel(a * ux + b * uy), RoundToPixel(b * ux - a * uy)};
  };
  const TPoint length = offset(18, 0);
  // The back of the head lies 18 pixels before the tip, taken in 64 bits so that the subtraction
  // cannot overflow.
  const std::int64_t ox = std::int64_t{tip.X} - length.X;
  const std::int64_t oy = std::int64_t{tip.Y} - length.Y;
  const auto corner = [ox, oy, &offset](long double a, long double b) {
    const TPoint r = offset(a, b);
    return TPoint{ClampToInt32(r.X + ox), ClampToInt32(r.Y + oy)};
  };
  // For a line from (0, 0) to a tip at (100, 0), the back lies at (82, 0) and the corners are (82,
  // -6), (91, 0) and (82, 6): 12 wide, with a notch 9 deep.
  return {tip, corner(0, -6), corner(9, 0), corner(0, 6)};
}

void DrawDrawingExtras(TCanvas& canvas, const TDrawingExtras& extras, const TWorldGraph& graph) {
  if (!extras.ExtrasEnabled) return;
  const TCanvasStateKeeper keeper(canvas);
  // Points come first, then lines, then labels, so each later kind paints over the earlier ones.
  for (const TExtraPoint& point : extras.ExtraPoints)
    if (point.Active) DrawPoint(canvas, point, graph);
  for (const TExtraLine& line : extras.ExtraLines)
    if (line.Active) DrawLine(canvas, line, graph);
  for (const TExtraLabel& label : extras.ExtraLabels)
    if (label.Active) DrawLabel(canvas, label, graph);
}

}  // namespace kvo
