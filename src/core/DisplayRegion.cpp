/*
 * Builds the display copy of the problem. The user lines are copied, inactive bound lines are
 * replaced by the widened view edges, and then the intersections and polygon are rebuilt until no
 * redundant line remains.
 */
#include "core/DisplayRegion.h"

#include "core/FeasibleRegion.h"
#include "core/LineGeometry.h"
#include "core/Redundancy.h"

namespace kvo {

void RecomputeDisplay(TProgramState& state, std::int32_t width, std::int32_t height, TMessages& messages) {
  TCons& problem = state.Problem;
  const TWorldGraph& graph = problem.WorldGraph;
  for (int k = 1; k <= UserLineCount; ++k) problem.DisplayConstraints[k] = problem.Constraints[k];

  long double xLeft = graph.PixelToWorldX(0);
  long double xRight = graph.PixelToWorldX(width);
  long double yTop = graph.PixelToWorldY(0);
  long double yBottom = graph.PixelToWorldY(height);
  const long double dx = xRight - xLeft;
  // Widens the view by a fifth on each side. For example, a view from x 0 to 10 gives dx 10, so
  // the edges become -2 and 12. The shaded polygon's cut edges then fall outside the visible area.
  xLeft -= dx / 5.0L;
  xRight += dx / 5.0L;
  const long double dy = yTop - yBottom;
  yBottom -= dy / 5.0L;
  yTop += dy / 5.0L;

  const auto boundOrEdge = [&](int k, TConstraint edge) {
    problem.DisplayConstraints[k] = problem.Constraints[k].Active ? problem.Constraints[k] : edge;
  };
  // Lower edges are greater-than and upper edges are less-than, so the four edges enclose the
  // widened view.
  boundOrEdge(LowerBoundYLine, {0.0L, 1.0L, yBottom, false, true});
  boundOrEdge(LowerBoundXLine, {1.0L, 0.0L, xLeft, false, true});
  boundOrEdge(UpperBoundXLine, {1.0L, 0.0L, xRight, true, true});
  boundOrEdge(UpperBoundYLine, {0.0L, 1.0L, yTop, true, true});

  // Each pass that finds a redundant line switches it off, so this ends within 14 passes.
  do {
    BuildDisplayIntersections(problem, state.LastPoint, messages);
    BuildDisplayPolygon(problem);
  } while (!CollectDisplayRedundant(problem).List.empty());
}

}  // namespace kvo
