#include "core/Redundancy.h"

#include "core/Recession.h"

#include <vector>

namespace kvo {

namespace {

bool OnSomeVertex(int k, const std::vector<TIntersectionPoint>& vertices) {
  for (const TIntersectionPoint& v : vertices)
    if (v.Line1 == k || v.Line2 == k) return true;
  return false;
}

// A region that is a single point has no edges to show which of the lines meeting there
// hold it in place; none of them may go.
bool ThroughLonePoint(int k, const TConstraintLines& lines, const std::vector<TIntersectionPoint>& intersections,
                      const std::vector<TIntersectionPoint>& vertices) {
  if (vertices.size() != 1 || HasRecessionDirection(lines)) return false;
  for (const TIntersectionPoint& p : intersections)
    if (p.Feasible && p.X == vertices.front().X && p.Y == vertices.front().Y && (p.Line1 == k || p.Line2 == k))
      return true;
  return false;
}

TRedundantLines Collect(TConstraintLines& lines, const std::vector<TIntersectionPoint>& intersections,
                        const std::vector<TIntersectionPoint>& vertices, bool makeInactive, bool listInactive) {
  TRedundantLines result;
  if (vertices.empty()) return result;
  // Decide on the lines as they are before any of them is switched off.
  const TConstraintLines before = lines;
  for (int k = 1; k <= LineCount; ++k) {
    if (!before[k].Active) continue;
    if (OnSomeVertex(k, vertices) || ThroughLonePoint(k, before, intersections, vertices)) continue;
    if (makeInactive) {
      lines[k].Active = false;
      ++result.MadeInactive;
    }
    if (lines[k].Active || listInactive) result.List += (result.List.empty() ? "#" : ",  #") + std::to_string(k);
  }
  return result;
}

}  // namespace

TRedundantLines CollectRedundant(TCons& problem, bool removeRedundant) {
  return Collect(problem.Constraints, problem.Intersections, problem.FeasibleVertices, removeRedundant, false);
}

TRedundantLines CollectDisplayRedundant(TCons& problem) {
  return Collect(problem.DisplayConstraints, problem.DisplayIntersections, problem.DisplayVertices, true, true);
}

}  // namespace kvo
