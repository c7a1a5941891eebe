#pragma once
// Which intersection points satisfy every constraint, and the polygon they form.

#include "core/Cons.h"

#include <vector>

namespace kvo {

// The point (x, y) on lines i and j against every other active constraint, compared
// exactly. A point with a non-finite coordinate (lines beyond the number range) is never
// feasible.
bool IsPointFeasible(const TConstraintLines& lines, int i, int j, long double x, long double y);

// Sets Feasible and Used of each intersection and fills the vertices in boundary order
// (see WalkBoundary) and whether the polygon is closed.
void BuildFeasiblePolygonOf(const TConstraintLines& lines, std::vector<TIntersectionPoint>& intersections,
                            std::vector<TIntersectionPoint>& vertices, bool& closed);

// `FeasibleVertices` and `FeasibleClosed` from `Intersections`.
void BuildFeasiblePolygon(TCons& problem);
// `DisplayVertices` and `DisplayClosed` from `DisplayIntersections`.
void BuildDisplayPolygon(TCons& problem);

}  // namespace kvo
