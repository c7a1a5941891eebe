#include "ProblemSetup.h"

#include "core/CapturedMessages.h"
#include "core/DisplayRegion.h"
#include "core/LineGeometry.h"
#include "core/Recompute.h"
#include "core/Redundancy.h"
#include "expr/InputText.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace kvo {
namespace {

using namespace kvo::test;

std::string EvaluatorMessage(const std::string& text) {
  TRandomGenerator random;
  return EvaluateInputText(text, random).Message;
}

TEST(RecomputeProblem, InstallsTheBoundLinesFromTheOptions) {
  struct Case {
    const char* text;
    bool lower, upper;
    TConstraint line11, line12, line13, line14;
  };
  const Case cases[] = {
      {"lower only", true, false, {7, 7, 7, true, false}, {7, 7, 7, true, false}, {1, 0, -1, false, true},
       {0, 1, 2, false, true}},
      {"upper only", false, true, {0, 1, 50, true, true}, {1, 0, 0.5L, true, true}, {7, 7, 7, true, false},
       {7, 7, 7, true, false}},
      {"both", true, true, {0, 1, 50, true, true}, {1, 0, 0.5L, true, true}, {1, 0, -1, false, true},
       {0, 1, 2, false, true}},
      {"neither", false, false, {7, 7, 7, true, false}, {7, 7, 7, true, false}, {7, 7, 7, true, false},
       {7, 7, 7, true, false}},
  };
  for (const auto& c : cases) {
    TProgramState state;
    // What a file or the user left there: made inactive, overwritten only when asked.
    for (int k = 11; k <= 14; ++k) state.Problem.Constraints[k] = {7, 7, 7, true, true};
    state.Options.AutoLowerBounds = c.lower;
    state.Options.AutoUpperBounds = c.upper;
    state.Options.LowerXBoundText = "-1";
    state.Options.LowerYBoundText = "SQRT(4)";
    state.Options.UpperXBoundText = "1/2";
    state.Options.UpperYBoundText = "5E1";
    TCapturedMessages messages;
    RecomputeProblem(state, messages);
    EXPECT_TRUE(messages.Empty()) << c.text;
    EXPECT_EQ(state.Problem.Constraints[11], c.line11) << c.text;
    EXPECT_EQ(state.Problem.Constraints[12], c.line12) << c.text;
    EXPECT_EQ(state.Problem.Constraints[13], c.line13) << c.text;
    EXPECT_EQ(state.Problem.Constraints[14], c.line14) << c.text;
  }
}

TEST(RecomputeProblem, BadBoundTextsReportedInOrderAndGiveOne) {
  TProgramState state;
  state.Options.AutoUpperBounds = true;
  state.Options.LowerYBoundText = "1/0";
  state.Options.LowerXBoundText = "";
  state.Options.UpperXBoundText = "abc(";
  state.Options.UpperYBoundText = "SQRT(-4)";
  TCapturedMessages messages;
  RecomputeProblem(state, messages);
  // Errors come in the order lower Y, lower X, upper X, upper Y. Each names its bound and then
  // gives the evaluator's message, and the empty text counts as an error.
  const std::vector<std::string> expected = {
      "Lower Bound Y number error!\r\n" + EvaluatorMessage("1/0"),
      "Lower Bound X number error!\r\n" + EvaluatorMessage(""),
      "Upper Bound X number error!\r\n" + EvaluatorMessage("abc("),
      "Upper Bound Y number error!\r\n" + EvaluatorMessage("SQRT(-4)"),
      // Both x bounds fell back to 1.
      "Line #13  and  Line #12  are the same line!",
  };
  EXPECT_EQ(messages.Errors(), expected);
  EXPECT_EQ(messages.Informations().size(), 0u);
  // Each failed text gives a bound of 1 on its line.
  for (int k = 11; k <= 14; ++k) EXPECT_EQ(state.Problem.Constraints[k].C, 1.0L) << "line " << k;
  EXPECT_EQ(state.Problem.Constraints[12], (TConstraint{1, 0, 1, true, true}));
}

TEST(RecomputeProblem, OnlyTheUpperXTextBad) {
  TProgramState state;
  state.Options.AutoUpperBounds = true;
  state.Options.UpperXBoundText = "2+";
  TCapturedMessages messages;
  RecomputeProblem(state, messages);
  ASSERT_EQ(messages.Errors().size(), 1u);
  EXPECT_EQ(messages.Errors()[0], "Upper Bound X number error!\r\n" + EvaluatorMessage("2+"));
  EXPECT_EQ(state.Problem.Constraints[12], (TConstraint{1, 0, 1, true, true}));
  EXPECT_EQ(state.Problem.Constraints[11], (TConstraint{0, 1, 1000000, true, true}));
}

TEST(RecomputeProblem, AllLinesInactiveLeaveEverythingEmpty) {
  // No user lines and lower bounds off: no intersections, no vertices, an open region, and
  // CollectRedundant has nothing to list.
  TProgramState state = MakeState({}, 1, 1, BothDirections);
  state.Options.AutoLowerBounds = false;
  TCapturedMessages messages;
  RecomputeProblem(state, messages);
  EXPECT_TRUE(state.Problem.Intersections.empty());
  EXPECT_TRUE(state.Problem.FeasibleVertices.empty());
  EXPECT_FALSE(state.Problem.FeasibleClosed);
  const TRedundantLines redundant = CollectRedundant(state.Problem, false);
  EXPECT_EQ(redundant.List, "");
  EXPECT_EQ(redundant.MadeInactive, 0);
}

TEST(RecomputeProblem, RejectedLinesLeaveThePolygonEmpty) {
  // 2x + 2y <= 4 and x + y >= 2 lie on one line, scaled by 2. After the error no intersections are
  // built at all, not even from the lower bound lines.
  TProgramState state = MakeState({{2, 2, 4, LE}, {1, 1, 2, GE}}, 1, 1, BothDirections);
  TCapturedMessages messages;
  RecomputeProblem(state, messages);
  EXPECT_EQ(messages.Errors(), std::vector<std::string>{"Line #2  and  Line #1  are the same line!"});
  EXPECT_TRUE(state.Problem.Intersections.empty());
  EXPECT_TRUE(state.Problem.FeasibleVertices.empty());
}

// True when any listed intersection has the line as either of its two lines.
bool HasPointOnLine(const TCons& problem, int line) {
  return std::any_of(problem.Intersections.begin(), problem.Intersections.end(),
                     [&](const TIntersectionPoint& p) { return p.Line1 == line || p.Line2 == line; });
}

TEST(RecomputeProblem, RemovalSwitchesOffLinesTheRegionDoesNotNeed) {
  struct Case {
    const char* text;
    TProgramState state;
    std::vector<int> removed;
    std::vector<int> kept;
    std::size_t vertices;
  };
  std::vector<Case> cases;
  cases.push_back({"a line that touches no vertex", TProgramState{}, {4}, {1, 2, 3, 13, 14}, 5});
  cases.back().state.Problem.Constraints[4] = {1, 1, 100, true, true};
  cases.push_back({"a line that only touches the triangle at a corner",
                   MakeState({{1, 2, 4, LE}, {3, 2, 4, LE}}, 2, 1, MaximizeOnly), {1}, {2, 13, 14}, 3});
  // x + y <= 0 with x, y >= 0 leaves only the origin, and all three lines through it stay active.
  cases.push_back({"a region of one point keeps every line through it",
                   MakeState({{1, 1, 0, LE}}, 1, 1, MinimizeOnly), {}, {1, 13, 14}, 1});
  cases.push_back({"a line through the apex of an open wedge goes",
                   MakeState({{1, 1, 0, GE}}, 1, 1, MinimizeOnly), {1}, {13, 14}, 1});
  for (auto& c : cases) {
    c.state.Options.RemoveRedundant = true;
    TCapturedMessages messages;
    RecomputeProblem(c.state, messages);
    EXPECT_TRUE(messages.Empty()) << c.text;
    const TCons& p = c.state.Problem;
    for (int k : c.removed) {
      EXPECT_FALSE(p.Constraints[k].Active) << c.text << ": line " << k;
      // A removed line also has no point left in the intersection list.
      EXPECT_FALSE(HasPointOnLine(p, k)) << c.text << ": line " << k;
    }
    for (int k : c.kept) EXPECT_TRUE(p.Constraints[k].Active) << c.text << ": line " << k;
    EXPECT_EQ(p.FeasibleVertices.size(), c.vertices) << c.text;
  }
}

TEST(RecomputeProblem, WithoutRemovalRedundantLinesStayAndAreListed) {
  TProgramState state;
  state.Problem.Constraints[4] = {1, 1, 100, true, true};
  state.Problem.Constraints[5] = {1, 0, 50, true, true};
  TCapturedMessages messages;
  RecomputeProblem(state, messages);
  EXPECT_TRUE(state.Problem.Constraints[4].Active);
  EXPECT_TRUE(HasPointOnLine(state.Problem, 4));
  const TRedundantLines redundant = CollectRedundant(state.Problem, false);
  EXPECT_EQ(redundant.List, "#4,  #5");
  EXPECT_EQ(redundant.MadeInactive, 0);
}

TEST(RecomputeDisplay, CutsAnOpenRegionOffJustOutsideTheView) {
  TProgramState state = MakeState({{1, 1, 4, GE}, {1, 3, 6, GE}, {1, -1, 1000, LE}}, 2, 1, MinimizeOnly);
  TWorldGraph& graph = state.Problem.WorldGraph;
  graph.WorldXMinimum = 0;
  graph.WorldXMaximum = 10;
  graph.WorldYMinimum = 0;
  graph.WorldYMaximum = 10;
  graph.SetViewport(0, 0, 100, 100);
  TCapturedMessages messages;
  RecomputeProblem(state, messages);
  RecomputeDisplay(state, 100, 100, messages);
  EXPECT_TRUE(messages.Empty());
  const TCons& p = state.Problem;

  // The view 0..10 widened by a fifth on each side; the active lower bounds are kept.
  EXPECT_EQ(p.DisplayConstraints[11], (TConstraint{0, 1, 12, true, true}));
  EXPECT_EQ(p.DisplayConstraints[12], (TConstraint{1, 0, 12, true, true}));
  EXPECT_EQ(p.DisplayConstraints[13], p.Constraints[13]);
  EXPECT_EQ(p.DisplayConstraints[14], p.Constraints[14]);
  // The far line 3 is dropped from the copy only.
  EXPECT_FALSE(p.DisplayConstraints[3].Active);
  EXPECT_TRUE(p.Constraints[3].Active);

  // x + y = 4 and x + 3y = 6 meet at (3, 1), x + 3y = 6 meets y = 0 at (6, 0), and x + y = 4 meets
  // x = 0 at (0, 4). The box lines at 12 close the display polygon between these corners, while
  // the real region stays open.
  const TWorldPoint expected[] = {{3, 1}, {6, 0}, {12, 0}, {12, 12}, {0, 12}, {0, 4}};
  ASSERT_EQ(p.DisplayVertices.size(), std::size(expected)) << Describe(p.DisplayVertices);
  for (std::size_t k = 0; k < std::size(expected); ++k) {
    EXPECT_EQ(p.DisplayVertices[k].X, expected[k].X) << k;
    EXPECT_EQ(p.DisplayVertices[k].Y, expected[k].Y) << k;
  }
  EXPECT_TRUE(p.DisplayClosed);
  EXPECT_FALSE(p.FeasibleClosed);
  EXPECT_EQ(p.FeasibleVertices.size(), 4u) << "(0, 4), (3, 1), (6, 0), (1000, 0)";
}

}  // namespace
}  // namespace kvo
