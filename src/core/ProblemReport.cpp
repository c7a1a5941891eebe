/*
 * Builds the problem-and-solution report: the problem statement, a blank line, then one
 * column-aligned line per intersection row, with the optimum searched only when intersection
 * points exist.
 */
#include "core/ProblemReport.h"

#include "core/IntersectionRows.h"
#include "core/Messages.h"
#include "core/Optimum.h"
#include "core/ReportText.h"

namespace kvo {

std::string ProblemAndSolutionText(const TCons& problem) {
  std::string text = ProblemStatementText(problem) + CRLF;
  if (problem.Intersections.empty()) return text;
  for (const TReportRow& row : IntersectionRows(problem, FindOptimum(problem))) text += ColumnLine(row) + CRLF;
  return text;
}

}  // namespace kvo
