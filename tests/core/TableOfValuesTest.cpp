/*
 * Tests GenerateTheReport, which turns a recomputed problem into rows of (source, X, Y, objective
 * value) under a heading row. It also tests TableHasPoints on those rows, and
 * TableOfValuesClipboardText, which writes the problem and then the rows as padded text. Each test
 * recomputes the state first. When no point can be listed, the report gives only the heading and
 * an error in the captured messages.
 */
#include "ProblemSetup.h"

#include "core/CapturedMessages.h"
#include "core/Recompute.h"
#include "core/TableOfValues.h"

#include <gtest/gtest.h>

namespace kvo {
namespace {

using namespace kvo::test;

TEST(GenerateTheReport, DefaultProblemRows) {
  TProgramState state;
  TCapturedMessages messages;
  RecomputeProblem(state, messages);
  // A point stored beforehand does not survive the report. Afterwards LastX and LastY are 0, the
  // same as the last row's point.
  state.LastPoint.Store(5, 5);
  const TReportRows rows = GenerateTheReport(state, messages);
  const TReportRows expected = {
      {"Source of the Point:", "X", "Y", "2*X  +  3*Y"},
      {"Intersection Lines 1 & 2 feasible;", "8", "4", "28"},
      {"Intersection Lines 1 & 3 feasible;   Maximum !", "3", "9", "33"},
      {"Intersection Lines 2 & 3 not feasible;", "6", "8", "36"},
      {"Intersection Lines 1 & 13 not feasible;", "0", "12", "36"},
      {"Intersection Lines 2 & 13 not feasible;", "0", "20", "60"},
      {"Intersection Lines 3 & 13 feasible;", "0", "10", "30"},
      {"Intersection Lines 1 & 14 not feasible;", "12", "0", "24"},
      {"Intersection Lines 2 & 14 feasible;", "10", "0", "20"},
      {"Intersection Lines 3 & 14 not feasible;", "30", "0", "60"},
      {"Intersection Lines 13 & 14 feasible;   Minimum !", "0", "0", "0"},
  };
  EXPECT_EQ(rows, expected);
  EXPECT_TRUE(messages.Empty());
  EXPECT_TRUE(TableHasPoints(rows));
  EXPECT_EQ(state.LastPoint.LastX, 0.0L);
  EXPECT_EQ(state.LastPoint.LastY, 0.0L);
}

TEST(GenerateTheReport, HeadingAloneWithAMessage) {
  struct Case {
    const char* text;
    TProgramState state;
    std::string message;
  };
  std::vector<Case> cases;
  cases.push_back({"no active line", MakeState({}, 2, 3, BothDirections),
                   "Sorry, but all constraints are currently inactive!"});
  cases.back().state.Options.AutoLowerBounds = false;
  cases.push_back({"no feasible vertex", MakeState({{1, 1, -1, LE}}, 2, 3, BothDirections),
                   "Sorry, but there are no feasible points that are intersection points!"});
  cases.push_back({"one line: no intersection at all", MakeState({{1, 1, 4, LE}}, 2, 3, BothDirections),
                   "Sorry, but there are no feasible points that are intersection points!"});
  // A single line with no bound lines beside it cannot intersect anything, which gives the same
  // message as an infeasible problem.
  cases.back().state.Options.AutoLowerBounds = false;
  for (auto& c : cases) {
    TCapturedMessages messages;
    RecomputeProblem(c.state, messages);
    messages.Clear();
    const TReportRows rows = GenerateTheReport(c.state, messages);
    EXPECT_EQ(rows, (TReportRows{{"Source of the Point:", "X", "Y", "2*X  +  3*Y"}})) << c.text;
    EXPECT_EQ(messages.Errors(), std::vector<std::string>{c.message}) << c.text;
    EXPECT_FALSE(TableHasPoints(rows)) << c.text;
  }
}

TEST(GenerateTheReport, ObjectiveHeadingInTheResultFormat) {
  // The heading coefficient 1/3 is shown as 0.33333, and a negative coefficient is written as "+
  // -2" rather than folded into a minus.
  TProgramState state = MakeState({{1, 0, 1, LE}, {0, 1, 1, LE}}, 1.0L / 3.0L, -2, MaximizeOnly);
  TCapturedMessages messages;
  RecomputeProblem(state, messages);
  EXPECT_EQ(GenerateTheReport(state, messages).front()[3], "0.33333*X  +  -2*Y");
}

TEST(TableOfValuesClipboardText, ProblemThenTheRowsAsTheyStand) {
  TProgramState state = MakeState({{1, 0, 4, LE}, {0, 1, 3, LE}, {1, 1, 100, LE}}, 3, 2, MaximizeOnly);
  // Switching off constraint 2 (Y <= 3) leaves X = 4 and X+Y = 100 meeting at (4, 96). The report
  // still names the lines by slot (1 & 3).
  state.Problem.Constraints[2].Active = false;
  state.Options.AutoLowerBounds = false;
  TCapturedMessages messages;
  RecomputeProblem(state, messages);
  TReportRows rows = GenerateTheReport(state, messages);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[1][0], "Intersection Lines 1 & 3 feasible;   Maximum !");
  rows[1][1] = "edited by the user";
  rows[1][3] = "";
  rows.push_back({std::string(58, 'w'), "x", "y", "z"});
  // Only active constraints are listed, numbered consecutively, and a zero term such as 0*Y is
  // left out. Cells start at fixed columns 55, 65 and 75. A cell that overflows, like the
  // 18-character X cell starting at 55, pushes the next cell right after it, so "96" follows
  // directly. Rows are written as they currently stand, including the user's edits.
  EXPECT_EQ(TableOfValuesClipboardText(state.Problem, rows),
            "Objective Function = 3*X + 2*Y\r\n"
            "Constraint #1 :  1*X <= 4\r\n"
            "Constraint #2 :  1*X + 1*Y <= 100\r\n"
            "\r\n"
            "Source of the Point:" + std::string(35, ' ') + "X" + std::string(9, ' ') + "Y" + std::string(9, ' ') +
                "3*X  +  2*Y\r\n"
            "Intersection Lines 1 & 3 feasible;   Maximum !" + std::string(9, ' ') + "edited by the user" + "96\r\n" +
                std::string(58, 'w') + "x" + std::string(6, ' ') + "y" + std::string(9, ' ') + "z\r\n");
}

}  // namespace
}  // namespace kvo
