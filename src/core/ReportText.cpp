/*
 * Formats the plain-text pieces of the reports: the problem statement, with one numbered line per
 * active constraint, and four-cell rows padded to fixed column starts.
 */
#include "core/ReportText.h"

#include "core/Messages.h"
#include "graph/NumberFormat.h"

namespace kvo {

namespace {

// These are zero-based offsets where cells 1, 2 and 3 start. A cell that already runs past an
// offset gets no padding, so the next cell is simply appended.
constexpr std::size_t XColumn = 55;
constexpr std::size_t YColumn = 65;
constexpr std::size_t ValueColumn = 75;

std::string ConstraintText(int count, const TConstraint& line) {
  std::string text = "Constraint #" + std::to_string(count) + " :  ";
  // Zero coefficients are dropped, so 0*X + 3*Y >= 2 reads "3*Y >= 2"; when both are zero, only
  // the relation and C remain.
  if (line.A != 0.0L) text += FloatToStr(line.A) + "*X";
  if (line.A != 0.0L && line.B != 0.0L) text += " + ";
  if (line.B != 0.0L) text += FloatToStr(line.B) + "*Y";
  text += line.LessThan ? " <= " : " >= ";
  return text + FloatToStr(line.C);
}

}  // namespace

void PadTo(std::string& line, std::size_t width) {
  if (line.size() < width) line.append(width - line.size(), ' ');
}

std::string ColumnLine(const TReportRow& row) {
  std::string line = row[0];
  PadTo(line, XColumn);
  line += row[1];
  PadTo(line, YColumn);
  line += row[2];
  if (!row[3].empty()) {
    PadTo(line, ValueColumn);
    line += row[3];
  }
  return line;
}

std::string ProblemStatementText(const TCons& problem) {
  const TObjectiveFunction& f = problem.ObjectiveFunction;
  std::string text = "Objective Function = " + FloatToStr(f.A) + "*X + " + FloatToStr(f.B) + "*Y" + CRLF;
  int count = 0;
  for (int k = 1; k <= LineCount; ++k)
    if (problem.Constraints[k].Active) text += ConstraintText(++count, problem.Constraints[k]) + CRLF;
  return text;
}

}  // namespace kvo
