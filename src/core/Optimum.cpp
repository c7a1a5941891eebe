/*
 * Finds the best and worst objective values over the feasible vertices. FindOptimum runs Best once
 * for each direction. Best starts from vertex 0 and scans further only when that direction is
 * asked. It then marks whether either line through the chosen vertex is the level line of its
 * value, which would make the whole edge optimal.
 */
#include "core/Optimum.h"

#include "core/LineGeometry.h"
#include "core/Recession.h"

namespace kvo {

namespace {

TOptimumPoint PointAt(const TCons& problem, std::size_t index) {
  const TIntersectionPoint& v = problem.FeasibleVertices[index];
  TOptimumPoint best;
  best.Index = index;
  best.X = v.X;
  best.Y = v.Y;
  best.Value = ObjectiveValue(problem, v.X, v.Y);
  best.Line1 = v.Line1;
  best.Line2 = v.Line2;
  return best;
}

// Precondition: FeasibleVertices is not empty, since vertex 0 is taken unchecked. Example when
// maximizing values 3, 5, 5: the second vertex wins, and the third, being only equal, does not
// replace it.
TOptimumPoint Best(const TCons& problem, bool asked, bool maximize) {
  TOptimumPoint best = PointAt(problem, 0);
  if (asked) {
    for (std::size_t k = 1; k < problem.FeasibleVertices.size(); ++k) {
      const TIntersectionPoint& v = problem.FeasibleVertices[k];
      const long double value = ObjectiveValue(problem, v.X, v.Y);
      if (maximize ? value > best.Value : value < best.Value) best = PointAt(problem, k);
    }
    // The scan runs first. On an open region an unbounded objective then discards its result, and
    // the returned point keeps both edge flags false.
    if (!problem.FeasibleClosed) {
      const TObjectiveFunction& f = problem.ObjectiveFunction;
      if (ObjectiveUnbounded(problem.Constraints, f.A, f.B, maximize)) {
        TOptimumPoint unbounded;
        unbounded.Unbounded = true;
        return unbounded;
      }
    }
  }
  best.ConstantAlongLine1 = LineIsObjectiveLevel(problem, best.Line1, best.Value);
  best.ConstantAlongLine2 = LineIsObjectiveLevel(problem, best.Line2, best.Value);
  return best;
}

}  // namespace

long double ObjectiveValue(const TCons& problem, long double x, long double y) {
  return problem.ObjectiveFunction.A * x + problem.ObjectiveFunction.B * y;
}

TOptimum FindOptimum(const TCons& problem) {
  TOptimum optimum;
  if (problem.FeasibleVertices.empty()) return optimum;
  optimum.HasVertices = true;
  optimum.Maximum = Best(problem, problem.Maximize, true);
  optimum.Minimum = Best(problem, problem.Minimize, false);
  return optimum;
}

bool LineIsObjectiveLevel(const TCons& problem, int n, long double value) {
  // A number outside the constraint range gives false instead of indexing Constraints.
  if (!TConstraintLines::Contains(n)) return false;
  const TConstraint& line = problem.Constraints[n];
  const TObjectiveFunction& f = problem.ObjectiveFunction;
  return SameLine(ClassifyLine(line.A, line.B, line.C), ClassifyLine(f.A, f.B, value));
}

}  // namespace kvo
