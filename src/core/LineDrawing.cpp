/*
 * Draws each active constraint line on the canvas. Sloped lines are plotted column by column from
 * their equation mapped through the world graph; vertical lines are one stroke between the
 * borders. When labels are asked for, a TNumberBox with the line's number is drawn where the line
 * meets the edges of the drawing area. The viewport is set first, and a keeper restores the canvas
 * state when DrawLines returns.
 */
#include "core/LineDrawing.h"

#include "core/ProblemDrawing.h"
#include "graph/PixelRounding.h"
#include "graph/WorldGraph.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

namespace kvo {

namespace {

// The pixel row of a sloped line at a pixel column; none when the line's y there is not
// a number (overflowing coefficients), which the mapping would otherwise put on the top edge.
std::optional<std::int32_t> RowAt(const TWorldGraph& graph, const TConstraint& line, std::int32_t column) {
  const long double x = graph.PixelToWorldX(column);
  const long double y = (line.C - line.A * x) / line.B;
  if (std::isnan(y)) return std::nullopt;
  return graph.WorldToPixelY(y);
}

// The boxed number of one line, drawn at the box's top-left corner.
class TNumberBox {
 public:
  TNumberBox(TCanvas& canvas, const TWorldGraph& graph, int n)
      : Canvas(canvas), Graph(graph), Label("L#" + std::to_string(n)),
        HalfWidth(canvas.TextWidth(Label) / 2), HalfHeight(canvas.TextHeight(Label) / 2) {}

  std::int64_t W2() const { return HalfWidth; }
  std::int64_t H2() const { return HalfHeight; }

  void Draw(std::int64_t left, std::int64_t top) {
    TPen pen = DrawingCurvePen(Graph);
    pen.Color = Graph.LineBorderColor;
    pen.Width = 1;
    Canvas.SetPen(pen);
    Canvas.SetBrush({Graph.LineLabelColor, TBrushStyle::Solid});
    // The box is the label plus 7 pixels across and 4 down, with the text inset 3 from the left
    // and 2 from the top. The 64-bit sums are clamped to int32 for far-off corners.
    Canvas.Rectangle({ClampToInt32(left), ClampToInt32(top), ClampToInt32(left + 2 * HalfWidth + 7),
                      ClampToInt32(top + 2 * HalfHeight + 4)});
    Canvas.TextOut(ClampToInt32(left + 3), ClampToInt32(top + 2), Label);
  }

 private:
  TCanvas& Canvas;
  const TWorldGraph& Graph;
  std::string Label;
  std::int64_t HalfWidth;
  std::int64_t HalfHeight;
};

struct TLineEnd {
  std::int64_t X;
  std::int64_t Y;
};

void DrawSlopedLine(TCanvas& canvas, const TWorldGraph& graph, const TConstraint& line, std::int32_t width) {
  // Only the columns of the graph, so the cost follows the drawing's width.
  const std::int64_t first = std::max<std::int64_t>(graph.ViewLeft, 0);
  // The last column is inclusive. With ViewLeft 10, ViewWidth 400 and width 500, columns 10 to 410
  // are drawn.
  const std::int64_t last = std::min<std::int64_t>(width, std::int64_t{graph.ViewLeft} + graph.ViewWidth);
  bool inRun = false;
  for (std::int64_t column = first; column <= last; ++column) {
    const auto px = static_cast<std::int32_t>(column);
    const std::optional<std::int32_t> row = RowAt(graph, line, px);
    // A row that is not a number, or at or beyond PixelLimit, ends the current run. The next
    // visible column then starts a fresh segment instead of joining across the gap.
    if (!row || std::abs(*row) >= PixelLimit) {
      inRun = false;
      continue;
    }
    // Unconnected mode draws a one-pixel horizontal stroke per column. Connected mode moves to the
    // first column of a run and joins each following column to the previous one.
    if (!graph.ConnectedCurve) {
      canvas.MoveTo(px, *row);
      canvas.LineTo(ClampToInt32(column + 1), *row);
    } else if (!inRun) {
      canvas.MoveTo(px, *row);
      canvas.LineTo(px, *row);
      inRun = true;
    } else {
      canvas.LineTo(px, *row);
    }
  }
}

// The boxes at the two ends of a sloped line: where it crosses the top or bottom edge,
// or at the left and right edges of the drawing.
void LabelSlopedLine(TNumberBox& box, const TWorldGraph& graph, const TConstraint& line, std::int32_t width,
                     std::int32_t height) {
  const std::int64_t b = graph.BorderThickness;
  const std::optional<std::int32_t> leftRow = RowAt(graph, line, 0);
  const std::optional<std::int32_t> rightRow = RowAt(graph, line, width);
  if (!leftRow || !rightRow) return;
  // Takes the line's rows at columns 0 and width as its two ends. Any end lying above or below the
  // area is then slid along the line onto the top or bottom edge.
  TLineEnd leftEnd{0, *leftRow};
  TLineEnd rightEnd{width, *rightRow};
  const std::int64_t dx = rightEnd.X - leftEnd.X;
  const std::int64_t dy = rightEnd.Y - leftEnd.Y;
  const auto moveOntoArea = [&](TLineEnd& end) {
    // A horizontal line has no crossing to find, so both ends stay at the side columns.
    if (dy == 0) return;
    std::int64_t row = end.Y;
    if (end.Y < 0) row = 0;
    else if (end.Y > height) row = height;
    else return;
    // Example: ends (0, -50) and (500, 450) with height 400 give dx and dy of 500. The left end
    // gets t = 0.1 and moves to (50, 0). The right end gets t = -0.1 and moves to (450, 400).
    const long double t = static_cast<long double>(row - end.Y) / static_cast<long double>(dy);
    end.X = RoundToPixel(static_cast<long double>(end.X) + static_cast<long double>(dx) * t);
    end.Y = row;
  };
  moveOntoArea(leftEnd);
  moveOntoArea(rightEnd);

  const std::int64_t w2 = box.W2();
  const std::int64_t h2 = box.H2();
  // For the left end, a box goes at the first matching place: the top edge, then the bottom edge
  // away from column 0, then the left side. Each is offset by the border thickness b.
  if (leftEnd.Y == 0) box.Draw(leftEnd.X - w2 - 3, b);
  else if (leftEnd.X != 0 && leftEnd.Y == height) box.Draw(leftEnd.X - w2 - 4, leftEnd.Y - 2 * h2 - 4);
  else if (leftEnd.X == 0) box.Draw(b, leftEnd.Y - h2 - 2);

  // For the right end the order is the top edge, the right side, then the bottom edge. A
  // right-side box ends b pixels short of the drawing's width.
  if (rightEnd.Y == 0) box.Draw(rightEnd.X - w2 - 3, b);
  else if (rightEnd.X == width) box.Draw(width - 2 * w2 - 7 - b, rightEnd.Y - h2 - 2);
  else if (rightEnd.Y == height) box.Draw(rightEnd.X - w2 - 4, rightEnd.Y - 2 * h2 - 4 - b);
}

}  // namespace

void DrawLines(TCanvas& canvas, TCons& problem, bool labelLines, std::int32_t left, std::int32_t top,
               std::int32_t width, std::int32_t height) {
  TWorldGraph& graph = problem.WorldGraph;
  SetInsetViewport(graph, left, top, width, height);
  const TCanvasStateKeeper keeper(canvas);
  const TPen curvePen = DrawingCurvePen(graph);
  canvas.SetPen(curvePen);
  const std::int64_t b = graph.BorderThickness;
  for (int n = 1; n <= LineCount; ++n) {
    const TConstraint& line = problem.Constraints[n];
    if (!line.Active) continue;
    // A non-zero B gives a sloped line. A zero B with a non-zero A gives the vertical line x = C/A
    // from the top border to the bottom border. With both zero, nothing is drawn.
    if (line.B != 0) {
      DrawSlopedLine(canvas, graph, line, width);
      if (labelLines) {
        TNumberBox box(canvas, graph, n);
        LabelSlopedLine(box, graph, line, width, height);
      }
    } else if (line.A != 0) {
      const std::int32_t px = graph.WorldToPixelX(line.C / line.A);
      canvas.MoveTo(px, ClampToInt32(b));
      canvas.LineTo(px, ClampToInt32(height - b));
      if (labelLines) {
        TNumberBox box(canvas, graph, n);
        box.Draw(px - box.W2() - 3, b);
        box.Draw(px - box.W2() - 3, height - b - 2 * box.H2() - 4);
      }
    }
    // Labelling changes the pen, so the curve pen is set again before the next line.
    canvas.SetPen(curvePen);
  }
}

}  // namespace kvo
