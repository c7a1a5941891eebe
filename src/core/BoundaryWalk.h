#pragma once
// Orders the feasible intersection points along the boundary of the feasible region.

#include "core/Cons.h"

#include <vector>

namespace kvo {

struct TBoundary {
  // Every distinct feasible point once, in boundary order; an open region runs from one
  // end of its chain to the other. Line1 > Line2 are the two boundary lines at the vertex:
  // the lines of its two edges, or at a chain end its edge's line and the line of the
  // unbounded ray.
  std::vector<TIntersectionPoint> Vertices;
  // A bounded region with at least three vertices, walked all the way round.
  bool Closed = false;
};

// `intersections` must carry their Feasible flags. The walk starts at the point of the
// first feasible intersection and leaves it along the higher-numbered of its two boundary
// lines (for a plain vertex, the intersection's Line1), taking at each vertex the other
// edge; an open chain is then extended back from the start to its other end. Where the
// region is bounded and no three lines meet in a vertex this is the order of following,
// from vertex to vertex, the one other feasible intersection on the current line. Points
// where more lines meet are taken once, so no vertex is skipped or repeated.
TBoundary WalkBoundary(const TConstraintLines& lines, const std::vector<TIntersectionPoint>& intersections);

}  // namespace kvo
