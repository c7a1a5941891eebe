#pragma once
// Directions in which the feasible region runs off to infinity. A nonzero d is such a
// direction when every active constraint still holds along it: A·d <= 0 for a <= line,
// A·d >= 0 for a >= line. The products are those of the parallel test, so a pair of
// lines counted as parallel there is parallel here too.

#include "core/Cons.h"

namespace kvo {

bool IsRecessionDirection(const TConstraintLines& lines, long double dx, long double dy);

// Whether a region with a vertex runs off to infinity at all (its recession cone is
// spanned by line directions, so those are the candidates).
bool HasRecessionDirection(const TConstraintLines& lines);

// Whether A·x + B·y grows without bound (maximize) or falls without bound (minimize) on a
// non-empty region. In the plane the recession cone of a region with a vertex is spanned
// by line directions, so testing the objective's own direction and ±(B, −A) of every
// active line is enough.
bool ObjectiveUnbounded(const TConstraintLines& lines, long double a, long double b, bool maximize);

}  // namespace kvo
