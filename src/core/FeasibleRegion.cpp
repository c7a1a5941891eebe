/*
 * Marks each intersection point feasible by testing it against every other active constraint. It
 * then passes the marked list to WalkBoundary, which gives the ordered vertices and the closed
 * flag. The same routine serves both the real problem and its display copy.
 */
#include "core/FeasibleRegion.h"

#include "core/BoundaryWalk.h"

#include <cmath>

namespace kvo {

bool IsPointFeasible(const TConstraintLines& lines, int i, int j, long double x, long double y) {
  if (!std::isfinite(x) || !std::isfinite(y)) return false;
  for (int k = 1; k <= LineCount; ++k) {
    const TConstraint& line = lines[k];
    // Lines i and j are skipped because the point lies on them by construction. Rounding in its
    // coordinates could otherwise make it fail their exact test.
    if (!line.Active || k == i || k == j) continue;
    const long double s = line.A * x + line.B * y;
    if (line.LessThan ? s > line.C : s < line.C) return false;
  }
  return true;
}

void BuildFeasiblePolygonOf(const TConstraintLines& lines, std::vector<TIntersectionPoint>& intersections,
                            std::vector<TIntersectionPoint>& vertices, bool& closed) {
  closed = false;
  vertices.clear();
  for (TIntersectionPoint& p : intersections) {
    p.Feasible = IsPointFeasible(lines, p.Line1, p.Line2, p.X, p.Y);
    // Every feasible point goes into the boundary.
    p.Used = p.Feasible;
  }
  TBoundary boundary = WalkBoundary(lines, intersections);
  vertices = std::move(boundary.Vertices);
  closed = boundary.Closed;
}

void BuildFeasiblePolygon(TCons& problem) {
  BuildFeasiblePolygonOf(problem.Constraints, problem.Intersections, problem.FeasibleVertices,
                         problem.FeasibleClosed);
}

void BuildDisplayPolygon(TCons& problem) {
  BuildFeasiblePolygonOf(problem.DisplayConstraints, problem.DisplayIntersections, problem.DisplayVertices,
                         problem.DisplayClosed);
}

}  // namespace kvo
