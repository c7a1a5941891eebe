/*
 * Paints the whole graph back to front, so later layers cover earlier ones: fill, shading, grid
 * and axes, point labels, lines, then the extras and the manual objective line.
 */
#include "core/PaintGraph.h"

#include "core/LineDrawing.h"
#include "core/ProblemDrawing.h"
#include "extras/ExtrasDrawing.h"
#include "graph/Background.h"

namespace kvo {

void PaintGraph(TCanvas& canvas, std::int32_t width, std::int32_t height, TProgramState& state, TMessages& messages,
                TGraphLayers layers) {
  // Lives for the whole function, so the pen, brush and font that the layers change come back on
  // return.
  const TCanvasStateKeeper keeper(canvas);
  TCons& problem = state.Problem;
  TWorldGraph& graph = problem.WorldGraph;
  const TOptions& options = state.Options;
  FillBackground(canvas, width, height, graph.BackgroundColor);
  // Under the grid and axes.
  if (options.ShadeFeasible) ShadeFeasibleRegion(canvas, state, 0, 0, width, height, messages);
  DrawBackground(canvas, graph, 0, 0, width, height);
  if (options.ShowIntersections) DrawIntersectionLabels(canvas, problem, state.PlacementCodes, 0, 0, width, height);
  // Over the point labels.
  DrawLines(canvas, problem, options.LabelLines, 0, 0, width, height);
  // The last two draw with the mapping as it stands.
  SetInsetViewport(graph, 0, 0, width, height);
  if (layers.DrawingExtras) DrawDrawingExtras(canvas, state.Extras, graph);
  // The manual objective line needs both the caller's layer flag and the Options check mark.
  if (layers.ManualObjective && options.GraphObjectiveManually) DrawManualObjectiveLine(canvas, state);
}

}  // namespace kvo
