/*
 * Draws the problem's layers through the world graph's pixel mapping. Shading and labels first set
 * the viewport inset by the border, and they keep pen, brush and font through a
 * TCanvasStateKeeper. The manual objective line uses whatever mapping is set and leaves its pen
 * changed. Shading uses the feasible vertices, or for an open region the display copy rebuilt for
 * the view.
 */
#include "core/ProblemDrawing.h"

#include "core/DisplayRegion.h"
#include "core/LabelPlacement.h"
#include "core/LineGeometry.h"
#include "expr/InputText.h"
#include "graph/Background.h"
#include "graph/PixelRounding.h"

#include <algorithm>
#include <string>
#include <vector>

namespace kvo {

void SetInsetViewport(TWorldGraph& graph, std::int32_t left, std::int32_t top, std::int32_t width,
                      std::int32_t height) {
  // The sums are formed in 64 bits, so a large border cannot overflow before clamping. For
  // example, left 0, width 400 and border 2 give a viewport at 2 that is 396 wide.
  const std::int64_t b = graph.BorderThickness;
  graph.SetViewport(ClampToInt32(left + b), ClampToInt32(top + b), ClampToInt32(width - 2 * b),
                    ClampToInt32(height - 2 * b));
}

TPen DrawingCurvePen(const TWorldGraph& graph) {
  TPen pen = graph.CurvePen;
  // A width of 0 from a file draws 1 pixel wide, and a width of 40 draws 25.
  pen.Width = std::clamp(pen.Width, 1, MaxCurvePenWidth);
  return pen;
}

void ShadeFeasibleRegion(TCanvas& canvas, TProgramState& state, std::int32_t left, std::int32_t top,
                         std::int32_t width, std::int32_t height, TMessages& messages) {
  TCons& problem = state.Problem;
  TWorldGraph& graph = problem.WorldGraph;
  SetInsetViewport(graph, left, top, width, height);
  bool anyUserLine = false;
  for (int n = 1; n <= UserLineCount; ++n) anyUserLine = anyUserLine || problem.Constraints[n].Active;
  // ValidateLines runs only when some user line is active, so an empty problem reports nothing.
  if (!anyUserLine || !ValidateLines(problem.Constraints, messages)) return;

  const std::vector<TIntersectionPoint>* vertices = &problem.FeasibleVertices;
  if (!problem.FeasibleClosed) {
    RecomputeDisplay(state, width, height, messages);
    // Only a closed display copy gives a polygon; an open one leaves the region unshaded.
    if (!problem.DisplayClosed) return;
    vertices = &problem.DisplayVertices;
  }
  if (vertices->size() < 3) return;

  std::vector<TPoint> polygon;
  polygon.reserve(vertices->size());
  for (const TIntersectionPoint& v : *vertices) polygon.push_back({graph.WorldToPixelX(v.X), graph.WorldToPixelY(v.Y)});

  const TCanvasStateKeeper keeper(canvas);
  canvas.SetBrush({graph.FeasibleInteriorColor, graph.FeasibleBrushStyle});
  TPen pen = canvas.Pen();
  pen.Color = graph.FeasibleInteriorColor;
  // The outline takes the fill colour and Copy mode, so the polygon edge does not show in another
  // colour or mix with what lies beneath it.
  pen.Mode = TPenMode::Copy;
  canvas.SetPen(pen);
  canvas.Polygon(polygon);
  // The region may spill over the border, which lies outside the viewport.
  if (graph.BorderThickness > 0) DrawBorder(canvas, graph, left, top, width, height);
}

void DrawIntersectionLabels(TCanvas& canvas, TCons& problem, const TPlacementCodes& codes, std::int32_t left,
                            std::int32_t top, std::int32_t width, std::int32_t height) {
  if (problem.Intersections.empty()) return;
  TWorldGraph& graph = problem.WorldGraph;
  SetInsetViewport(graph, left, top, width, height);
  const TCanvasStateKeeper keeper(canvas);
  canvas.SetPen(DrawingCurvePen(graph));
  canvas.SetFont(graph.GraphFont);
  for (const TIntersectionPoint& point : problem.Intersections) {
    // The mapping keeps pixels within ±32766, so the dot's box cannot overflow.
    const TPoint at{graph.WorldToPixelX(point.X), graph.WorldToPixelY(point.Y)};
    // Set back to black on every pass, because the label step below leaves the brush in the
    // background colour.
    canvas.SetBrush({0x000000, TBrushStyle::Solid});
    // An 8-by-8 pixel box centred on the point.
    canvas.Ellipse({at.X - 4, at.Y - 4, at.X + 4, at.Y + 4});
    canvas.SetBrushColor(graph.BackgroundColor);
    std::string label = "(";
    label.append(graph.FormatResult(point.X)).append(", ").append(graph.FormatResult(point.Y)).append(")");
    const TPoint corner = PlaceLabel(canvas, codes, at, point.Line1, point.Line2, label);
    canvas.TextOut(corner.X, corner.Y, label);
  }
}

void DrawManualObjectiveLine(TCanvas& canvas, TProgramState& state) {
  const TInputValue intercept = EvaluateInputText(state.Options.ObjectiveInterceptText, state.Random);
  const long double v = intercept.Ok ? intercept.Value : 0.0L;
  const TObjectiveFunction& objective = state.Problem.ObjectiveFunction;
  const TWorldGraph& graph = state.Problem.WorldGraph;
  // With A = 0 the level line is horizontal and never meets the x axis.
  const TWorldPoint end = objective.A != 0 ? TWorldPoint{v * objective.B / objective.A, 0.0L}
                                           : TWorldPoint{10.0L, v};
  TPen pen = canvas.Pen();
  pen.Color = 0xFF0000;
  pen.Style = TPenStyle::Dash;
  canvas.SetPen(pen);
  canvas.MoveTo(graph.WorldToPixelX(0.0L), graph.WorldToPixelY(v));
  canvas.LineTo(graph.WorldToPixelX(end.X), graph.WorldToPixelY(end.Y));
}

}  // namespace kvo
