#pragma once
// The optimum among the feasible vertices and the test for a whole edge of optima.

#include "core/Cons.h"

#include <cstddef>
#include <cstdint>

namespace kvo {

struct TOptimumPoint {
  // The problem asks for this direction and the objective has no bound that way on the
  // (open) region: no vertex is the optimum, and the fields below mean nothing.
  bool Unbounded = false;
  std::size_t Index = 0;  // into FeasibleVertices
  long double X = 0.0L;
  long double Y = 0.0L;
  long double Value = 0.0L;
  std::int32_t Line1 = 0;
  std::int32_t Line2 = 0;
  // The value holds along the whole of Line1 (Line2): LineIsObjectiveLevel.
  bool ConstantAlongLine1 = false;
  bool ConstantAlongLine2 = false;
};

struct TOptimum {
  bool HasVertices = false;  // false: there is nothing to test
  TOptimumPoint Maximum;
  TOptimumPoint Minimum;
};

// Objective value A·X + B·Y of a point.
long double ObjectiveValue(const TCons& problem, long double x, long double y);

// Over FeasibleVertices in walk order: a later vertex replaces the best only when strictly
// better, so ties keep the first. A direction the problem does not ask for (Maximize,
// Minimize) keeps the first vertex. An asked direction is Unbounded when the region is
// not closed and the objective runs off to infinity on it.
TOptimum FindOptimum(const TCons& problem);

// Whether line n is the objective's level line A·x + B·y = value: same kind (sloped or
// vertical, not undefined) and exactly the same slope and intercept, or x value.
bool LineIsObjectiveLevel(const TCons& problem, int n, long double value);

}  // namespace kvo
