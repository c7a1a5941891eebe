/*
 * Checks the report text. ProblemAndSolutionText, run after RecomputeProblem, gives the problem
 * statement and then a table of intersection points with feasibility, Maximum and Minimum marks,
 * X, Y and objective value. ProblemStatementText gives the wording of the objective and the
 * constraints. ColumnLine gives the fixed column layout. Expected rows are built with Padded and
 * PointLine, which lay text out in the same columns as the report, so one string comparison covers
 * a whole table.
 */
#include "ProblemSetup.h"

#include "core/CapturedMessages.h"
#include "core/ProblemReport.h"
#include "core/Recompute.h"
#include "core/ReportText.h"

#include <gtest/gtest.h>

namespace kvo {
namespace {

using namespace kvo::test;

// Pads with blanks up to width but never shortens, so a longer text keeps its length and pushes
// later columns to the right.
std::string Padded(std::string text, std::size_t width) {
  if (text.size() < width) text.append(width - text.size(), ' ');
  return text;
}

// A point line as the report lays it out: X from column 56, Y from 66, the value from 76.
std::string PointLine(const std::string& source, const std::string& x, const std::string& y,
                      const std::string& value) {
  // The value is not padded after, and every row ends with CRLF.
  return Padded(Padded(Padded(source, 55) + x, 65) + y, 75) + value + "\r\n";
}

TEST(ProblemAndSolutionText, TheWorkedExampleColumnForColumn) {
  // With x <= 4, y <= 3 and lower bounds off, the only listed intersection is (4, 3), with value
  // 3·4 + 2·3 = 18.
  TProgramState state = MakeState({{1, 0, 4, LE}, {0, 1, 3, LE}}, 3, 2, MaximizeOnly);
  state.Options.AutoLowerBounds = false;
  TCapturedMessages messages;
  RecomputeProblem(state, messages);
  // The heading is 20 characters plus 35 blanks, 55 in all, so its X lands in the same column as
  // PointLine's X.
  const std::string expected =
      "Objective Function = 3*X + 2*Y\r\n"
      "Constraint #1 :  1*X <= 4\r\n"
      "Constraint #2 :  1*Y <= 3\r\n"
      "\r\n"
      "Source of the Point:" + std::string(35, ' ') + "X" + std::string(9, ' ') + "Y" + std::string(9, ' ') +
      "3*X  +  2*Y\r\n"
      "Intersection Lines 1 & 2 feasible;   Maximum !" + std::string(9, ' ') + "4" + std::string(9, ' ') + "3" +
      std::string(9, ' ') + "18\r\n";
  EXPECT_EQ(ProblemAndSolutionText(state.Problem), expected);
}

TEST(ProblemAndSolutionText, MarksAndListing) {
  struct Case {
    const char* text;
    TProgramState state;
    std::vector<std::string> pointLines;  // after the heading
  };
  std::vector<Case> cases;
  cases.push_back({"tie: the first vertex in walk order is marked, with the whole edge along line 1; the unasked "
                   "minimum keeps the first vertex and its star",
                   MakeState({{1, 0, 1, LE}, {0, 1, 1, LE}}, 1, 0, MaximizeOnly),
                   {PointLine("Intersection Lines 1 & 2 feasible; *   Maximum ! *", "1", "1", "1"),
                    PointLine("Intersection Lines 2 & 13 feasible;", "0", "1", "0"),
                    PointLine("Intersection Lines 1 & 14 feasible;", "1", "0", "1"),
                    PointLine("Intersection Lines 13 & 14 feasible;", "0", "0", "0")}});
  cases.push_back({"both directions",
                   MakeState({{1, 0, 1, LE}, {0, 1, 1, LE}}, 1, 0, BothDirections),
                   {PointLine("Intersection Lines 1 & 2 feasible;   Maximum ! *", "1", "1", "1"),
                    PointLine("Intersection Lines 2 & 13 feasible;   Minimum ! *", "0", "1", "0"),
                    PointLine("Intersection Lines 1 & 14 feasible;", "1", "0", "1"),
                    PointLine("Intersection Lines 13 & 14 feasible;", "0", "0", "0")}});
  cases.push_back({"every row at a point where three lines meet is marked",
                   MakeState({{1, 2, 4, LE}, {3, 2, 4, LE}}, 0, 1, MaximizeOnly),
                   {PointLine("Intersection Lines 1 & 2 feasible;   Maximum !", "0", "2", "2"),
                    PointLine("Intersection Lines 1 & 13 feasible;   Maximum !", "0", "2", "2"),
                    PointLine("Intersection Lines 2 & 13 feasible;   Maximum !", "0", "2", "2"),
                    PointLine("Intersection Lines 1 & 14 not feasible;", "4", "0", "0"),
                    PointLine("Intersection Lines 2 & 14 feasible;", "1.3333", "0", "0"),
                    PointLine("Intersection Lines 13 & 14 feasible;", "0", "0", "0")}});
  // x + y >= 4 and x + 3y >= 6 leave the region open upward, so 2x + y has no maximum mark. The
  // feasible values are 7, 4 and 12, so (0, 4) with value 4 is marked as the minimum.
  cases.push_back({"an unbounded maximum marks nothing",
                   MakeState({{1, 1, 4, GE}, {1, 3, 6, GE}}, 2, 1, BothDirections),
                   {PointLine("Intersection Lines 1 & 2 feasible;", "3", "1", "7"),
                    PointLine("Intersection Lines 1 & 13 feasible;   Minimum !", "0", "4", "4"),
                    PointLine("Intersection Lines 2 & 13 not feasible;", "0", "2", "2"),
                    PointLine("Intersection Lines 1 & 14 not feasible;", "4", "0", "8"),
                    PointLine("Intersection Lines 2 & 14 feasible;", "6", "0", "12"),
                    PointLine("Intersection Lines 13 & 14 not feasible;", "0", "0", "0")}});
  // x + y <= −1 cannot hold with x, y >= 0, but all three intersections are still listed as not
  // feasible.
  cases.push_back({"no feasible vertex: listed, none marked", MakeState({{1, 1, -1, LE}}, 1, 1, BothDirections),
                   {PointLine("Intersection Lines 1 & 13 not feasible;", "0", "-1", "-1"),
                    PointLine("Intersection Lines 1 & 14 not feasible;", "-1", "0", "-1"),
                    PointLine("Intersection Lines 13 & 14 not feasible;", "0", "0", "0")}});
  for (auto& c : cases) {
    TCapturedMessages messages;
    RecomputeProblem(c.state, messages);
    const std::string text = ProblemAndSolutionText(c.state.Problem);
    const std::string heading = "Source of the Point:";
    const auto start = text.find(heading);
    ASSERT_NE(start, std::string::npos) << c.text;
    // The body starts after the two bytes of the heading's CRLF, so only the point rows are
    // compared.
    const auto body = text.find("\r\n", start) + 2;
    std::string expected;
    for (const auto& line : c.pointLines) expected += line;
    EXPECT_EQ(text.substr(body), expected) << c.text;
  }
}

TEST(ProblemAndSolutionText, WithoutIntersectionsOnlyTheProblem) {
  TProgramState state = MakeState({{1, 1, 4, LE}}, 2, 3, BothDirections);
  state.Options.AutoLowerBounds = false;
  TCapturedMessages messages;
  RecomputeProblem(state, messages);
  EXPECT_EQ(ProblemAndSolutionText(state.Problem),
            "Objective Function = 2*X + 3*Y\r\nConstraint #1 :  1*X + 1*Y <= 4\r\n\r\n");
}

TEST(ProblemStatementText, ConstraintTerms) {
  struct Case {
    const char* text;
    TConstraint line;
    const char* written;
  };
  const Case cases[] = {
      {"both terms", {1, 3, 30, true, true}, "1*X + 3*Y <= 30"},
      {"A = 0: no X term, no plus", {0, 1, 3, true, true}, "1*Y <= 3"},
      {"B = 0", {2, 0, 5, false, true}, "2*X >= 5"},
      {"A = B = 0: relation right after the colon", {0, 0, 5, true, true}, " <= 5"},
      {"a negative coefficient keeps its sign after the plus", {2, -3, 6, true, true}, "2*X + -3*Y <= 6"},
      {"fifteen significant digits", {1.0L / 3.0L, 1E20L, -0.5L, false, true},
       "0.333333333333333*X + 1E20*Y >= -0.5"},
  };
  for (const auto& c : cases) {
    TCons problem;
    problem.Constraints[2].Active = false;
    problem.Constraints[3].Active = false;
    problem.Constraints[6] = c.line;
    EXPECT_EQ(ProblemStatementText(problem), std::string("Objective Function = 2*X + 3*Y\r\nConstraint #1 :  1*X + "
                                                         "1*Y <= 12\r\nConstraint #2 :  ") +
                                                 c.written + "\r\n")
        << c.text;
  }
}

TEST(ProblemStatementText, InactiveLinesUseNoNumber) {
  TCons problem;
  problem.Constraints[3].Active = false;
  problem.Constraints[4] = {1, 0, 7, true, true};
  problem.Constraints[14] = {0, 1, 0, false, true};
  // A zero objective coefficient is still written, as 0*Y, while a zero term in a constraint is
  // left out.
  problem.ObjectiveFunction = {-1.5L, 0};
  EXPECT_EQ(ProblemStatementText(problem),
            "Objective Function = -1.5*X + 0*Y\r\n"
            "Constraint #1 :  1*X + 1*Y <= 12\r\n"
            "Constraint #2 :  2*X + 1*Y <= 20\r\n"
            "Constraint #3 :  1*X <= 7\r\n"
            "Constraint #4 :  1*Y >= 0\r\n");
}

TEST(ColumnLine, PadsToFixedColumnsWithoutCutting) {
  struct Case {
    const char* text;
    TReportRow row;
    std::string line;
  };
  const std::string longCell(60, 'a');
  // Cells are padded to end at 55, 65 and 75 characters. After a 60-character first cell, "b" ends
  // at 61, so only 4 blanks bring it to 65.
  const Case cases[] = {
      {"short cells", {"a", "b", "c", "d"},
       "a" + std::string(54, ' ') + "b" + std::string(9, ' ') + "c" + std::string(9, ' ') + "d"},
      {"empty last cell: no padding after the third", {"a", "b", "c", ""},
       "a" + std::string(54, ' ') + "b" + std::string(9, ' ') + "c"},
      {"a long first cell pushes the rest along", {longCell, "b", "c", "d"},
       longCell + "b" + std::string(4, ' ') + "c" + std::string(9, ' ') + "d"},
      {"exactly 55 characters: no blank", {std::string(55, 'x'), "b", "c", "d"},
       std::string(55, 'x') + "b" + std::string(9, ' ') + "c" + std::string(9, ' ') + "d"},
  };
  for (const auto& c : cases) EXPECT_EQ(ColumnLine(c.row), c.line) << c.text;
}

}  // namespace
}  // namespace kvo
