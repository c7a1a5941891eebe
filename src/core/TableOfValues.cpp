/*
 * Produces the table of objective values and its clipboard text. The rows come from the
 * intersection rows with the optimum marked, and a heading-only result signals a problem the table
 * cannot show.
 */
#include "core/TableOfValues.h"

#include "core/IntersectionRows.h"
#include "core/Optimum.h"

#include <algorithm>

namespace kvo {

TReportRows GenerateTheReport(TProgramState& state, TMessages& messages) {
  const TCons& problem = state.Problem;
  const bool anyActive =
      std::any_of(problem.Constraints.begin(), problem.Constraints.end(), [](const TConstraint& c) { return c.Active; });
  if (!anyActive) {
    messages.Error("Sorry, but all constraints are currently inactive!");
    return {IntersectionHeadingRow(problem)};
  }
  if (problem.FeasibleVertices.empty()) {
    messages.Error("Sorry, but there are no feasible points that are intersection points!");
    return {IntersectionHeadingRow(problem)};
  }
  // Every intersection, feasible or not, is passed to the last-point store in list order.
  for (const TIntersectionPoint& p : problem.Intersections) state.LastPoint.Store(p.X, p.Y);
  return IntersectionRows(problem, FindOptimum(problem));
}

bool TableHasPoints(const TReportRows& rows) { return rows.size() > 1; }

std::string TableOfValuesClipboardText(const TCons& problem, const TReportRows& rows) {
  std::string text = ProblemStatementText(problem) + CRLF;
  for (const TReportRow& row : rows) text += ColumnLine(row) + CRLF;
  return text;
}

}  // namespace kvo
