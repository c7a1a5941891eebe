/*
 * Turns the problem's intersection list into report rows. A heading names the objective, and then
 * each point gets one row with its source lines, feasibility, optimum marks, coordinates and
 * objective value. All numbers are formatted by the world graph.
 */
#include "core/IntersectionRows.h"

namespace kvo {

namespace {

void AppendMarks(std::string& cell, const TCons& problem, const TOptimumPoint& best, bool asked, const char* mark,
                 const TIntersectionPoint& p, long double value) {
  // A point gets marks only when its coordinates match the optimum's exactly; an unbounded optimum
  // matches no point.
  if (best.Unbounded || p.X != best.X || p.Y != best.Y) return;
  if (asked) cell += mark;
  // Each of the optimum's two lines may add its own star, so a marked row can carry none, one or
  // two.
  if (LineIsObjectiveLevel(problem, best.Line1, value)) cell += " *";
  if (LineIsObjectiveLevel(problem, best.Line2, value)) cell += " *";
}

}  // namespace

TReportRow IntersectionHeadingRow(const TCons& problem) {
  const TWorldGraph& graph = problem.WorldGraph;
  const TObjectiveFunction& f = problem.ObjectiveFunction;
  return {"Source of the Point:", "X", "Y", graph.FormatResult(f.A) + "*X  +  " + graph.FormatResult(f.B) + "*Y"};
}

TReportRows IntersectionRows(const TCons& problem, const TOptimum& optimum) {
  const TWorldGraph& graph = problem.WorldGraph;
  TReportRows rows{IntersectionHeadingRow(problem)};
  for (const TIntersectionPoint& p : problem.Intersections) {
    const long double value = ObjectiveValue(problem, p.X, p.Y);
    std::string source = "Intersection Lines " + std::to_string(p.Line2) + " & " + std::to_string(p.Line1) +
                         (p.Feasible ? " feasible;" : " not feasible;");
    if (optimum.HasVertices) {
      AppendMarks(source, problem, optimum.Minimum, problem.Minimize, "   Minimum !", p, value);
      AppendMarks(source, problem, optimum.Maximum, problem.Maximize, "   Maximum !", p, value);
    }
    rows.push_back({source, graph.FormatResult(p.X), graph.FormatResult(p.Y), graph.FormatResult(value)});
  }
  return rows;
}

}  // namespace kvo
