/*
 * Tests the problem transformations: the redundancy check, the complementary problem and the dual.
 * Each test sets up a TProgramState, usually runs RecomputeProblem, and then calls the
 * transformation with a TCapturedMessages. Constraint literals are written as {X coefficient, Y
 * coefficient, right side, LessThan, Active}, and slots 13 and 14 are the bound lines X = 0 and Y
 * = 0. Where a transformation is its own inverse, applying it twice is checked to restore the
 * original problem.
 */
#include "ProblemSetup.h"

#include "core/CapturedMessages.h"
#include "core/Recompute.h"
#include "core/Transformations.h"

#include <gtest/gtest.h>

namespace kvo {
namespace {

using namespace kvo::test;
using Kind = TCapturedMessages::Kind;

TEST(CheckRedundantConstraints, OneMessage) {
  struct Case {
    const char* text;
    TProgramState state;
    bool removal;
    TCapturedMessages::Entry message;
    bool line4Active;
  };
  std::vector<Case> cases;
  cases.push_back({"no active line", MakeState({}, 1, 1, BothDirections), false,
                   {Kind::Error, "Sorry, but all constraints are currently inactive!"}, false});
  cases.back().state.Options.AutoLowerBounds = false;
  // The default problem with slot 4 set to X+Y <= 100: that line never binds inside X+Y <= 12, so
  // it is reported as redundant and stays active.
  cases.push_back({"line 4 redundant", TProgramState{}, false,
                   {Kind::Error, "The following constraints are redundant: \r\n#4"}, true});
  cases.back().state.Problem.Constraints[4] = {1, 1, 100, true, true};
  cases.push_back({"line 4 redundant, removal on: switched off, nothing listed", TProgramState{}, true,
                   {Kind::Information, "All constraints are being used!"}, false});
  cases.back().state.Problem.Constraints[4] = {1, 1, 100, true, true};
  cases.push_back({"every line used", TProgramState{}, false, {Kind::Information, "All constraints are being used!"},
                   false});
  for (auto& c : cases) {
    TCapturedMessages messages;
    RecomputeProblem(c.state, messages);
    c.state.Options.RemoveRedundant = c.removal;
    messages.Clear();
    CheckRedundantConstraints(c.state, messages);
    EXPECT_EQ(messages.entries, std::vector<TCapturedMessages::Entry>{c.message}) << c.text;
    EXPECT_EQ(c.state.Problem.Constraints[4].Active, c.line4Active) << c.text;
  }
}

TEST(SetupComplementaryProblem, FlipsUserLinesAndASingleDirection) {
  struct Case {
    const char* text;
    TDirection before, after;
  };
  const Case cases[] = {
      {"both stay both", BothDirections, BothDirections},
      {"maximise becomes minimise", MaximizeOnly, MinimizeOnly},
      {"minimise becomes maximise", MinimizeOnly, MaximizeOnly},
      {"neither stays neither", {false, false}, {false, false}},
  };
  for (const auto& c : cases) {
    TProgramState state = MakeState({{1, 1, 12, LE}, {2, 1, 20, GE}, {1, 3, 30, LE}}, 2, 3, c.before);
    state.Problem.Constraints[4] = {1, 0, 3, true, false};  // inactive: untouched
    TCapturedMessages messages;
    RecomputeProblem(state, messages);
    const TCons original = state.Problem;

    SetupComplementaryProblem(state, messages);
    const TCons& p = state.Problem;
    EXPECT_FALSE(p.Constraints[1].LessThan) << c.text;
    EXPECT_TRUE(p.Constraints[2].LessThan) << c.text;
    EXPECT_FALSE(p.Constraints[3].LessThan) << c.text;
    EXPECT_TRUE(p.Constraints[4].LessThan) << c.text;
    EXPECT_FALSE(p.Constraints[13].LessThan) << c.text << ": bound lines are not flipped";
    EXPECT_EQ(p.Maximize, c.after.Maximize) << c.text;
    EXPECT_EQ(p.Minimize, c.after.Minimize) << c.text;
    // Recomputed: x + y >= 12, 2x + y <= 20, x + 3y >= 30 has (3, 9) as a vertex.
    EXPECT_FALSE(p.FeasibleVertices.empty()) << c.text;

    SetupComplementaryProblem(state, messages);
    // Flipping the relations and the direction twice restores the problem, and the recompute
    // reproduces the same vertices.
    EXPECT_EQ(state.Problem.Constraints, original.Constraints) << c.text << ": twice";
    EXPECT_EQ(state.Problem.Maximize, original.Maximize) << c.text << ": twice";
    EXPECT_EQ(state.Problem.Minimize, original.Minimize) << c.text << ": twice";
    EXPECT_EQ(state.Problem.FeasibleVertices, original.FeasibleVertices) << c.text << ": twice";
  }
}

TEST(CheckDualAllowed, Messages) {
  struct Case {
    const char* text;
    TProgramState state;
    bool allowed;
    std::vector<TCapturedMessages::Entry> messages;
  };
  std::vector<Case> cases;
  cases.push_back({"both directions", TProgramState{}, false,
                   {{Kind::Error,
                     "Sorry, but the Dual requires a Maximize only\r\nor a Minimize only type of problem!\r\n\r\n"
                     "Your current problem is setup to do both!"}}});
  // A maximise-only dual needs exactly two <= lines and no >= line. The error states both counts,
  // with two spaces after each number.
  cases.push_back({"maximise with one <= and one >= line",
                   MakeState({{1, 2, 10, LE}, {3, 1, 15, GE}}, 3, 5, MaximizeOnly), false,
                   {{Kind::Error,
                     "Sorry, but the Dual requires exactly two <= type\r\nof constraints and zero >= type of "
                     "constraints.\r\n\r\nYou have 1  <= constraints.\r\nYou have 1  >= constraints."}}});
  cases.push_back({"maximise with three <= lines", MakeState({{1, 2, 10, LE}, {3, 1, 15, LE}, {1, 1, 9, LE}}, 3, 5,
                                                             MaximizeOnly),
                   false,
                   {{Kind::Error,
                     "Sorry, but the Dual requires exactly two <= type\r\nof constraints and zero >= type of "
                     "constraints.\r\n\r\nYou have 3  <= constraints.\r\nYou have 0  >= constraints."}}});
  cases.push_back({"minimise with two <= lines", MakeState({{1, 2, 10, LE}, {3, 1, 15, LE}}, 3, 5, MinimizeOnly),
                   false,
                   {{Kind::Error,
                     "Sorry, but the Dual requires exactly two >= type\r\nof constraints and zero <= type of "
                     "constraints.\r\n\r\nYou have 0  >= constraints.\r\nYou have 2  <= constraints."}}});
  // With neither direction set, the check applies the minimise rule, so the counts appear in the
  // order >= then <=.
  cases.push_back({"neither direction counts as minimise", MakeState({{1, 2, 10, GE}}, 3, 5, {false, false}), false,
                   {{Kind::Error,
                     "Sorry, but the Dual requires exactly two >= type\r\nof constraints and zero <= type of "
                     "constraints.\r\n\r\nYou have 1  >= constraints.\r\nYou have 0  <= constraints."}}});
  // A valid problem gets no message only when all three options are off. Lower bounds are on at
  // start-up, so that option is cleared here.
  cases.push_back({"no option on: allowed silently", MakeState({{1, 2, 10, GE}, {3, 1, 15, GE}}, 3, 5, MinimizeOnly),
                   true, {}});
  cases.back().state.Options.AutoLowerBounds = false;
  // Each option that is on adds one line to a single warning, in the order lower bounds, upper
  // bounds, removal. The dual is still allowed.
  cases.push_back({"start-up options: warning on lower bounds",
                   MakeState({{1, 2, 10, LE}, {3, 1, 15, LE}}, 3, 5, MaximizeOnly), true,
                   {{Kind::Information,
                     "This is just a warning about the dual setup.\r\nYou have set the option to include lower "
                     "bounds."}}});
  cases.push_back({"every option on", MakeState({{1, 2, 10, LE}, {3, 1, 15, LE}}, 3, 5, MaximizeOnly), true,
                   {{Kind::Information,
                     "This is just a warning about the dual setup.\r\nYou have set the option to include lower "
                     "bounds.\r\nYou have set the option to include upper bounds.\r\nYou have set the option to "
                     "remove redundant constraints."}}});
  cases.back().state.Options.AutoUpperBounds = true;
  cases.back().state.Options.RemoveRedundant = true;
  cases.push_back({"upper bounds only", MakeState({{1, 2, 10, LE}, {3, 1, 15, LE}}, 3, 5, MaximizeOnly), true,
                   {{Kind::Information,
                     "This is just a warning about the dual setup.\r\nYou have set the option to include upper "
                     "bounds."}}});
  cases.back().state.Options.AutoLowerBounds = false;
  cases.back().state.Options.AutoUpperBounds = true;
  for (auto& c : cases) {
    TCapturedMessages messages;
    // CheckDualAllowed reads only the constraints, directions and options, so no recompute is
    // needed here.
    EXPECT_EQ(CheckDualAllowed(c.state, messages), c.allowed) << c.text;
    EXPECT_EQ(messages.entries, c.messages) << c.text;
  }
}

TEST(SetupDualProblem, TransposesTheTwoLinesAndTheObjective) {
  TProgramState state = MakeState({{1, 2, 10, LE}, {3, 1, 15, LE}}, 3, 5, MaximizeOnly);
  TCapturedMessages messages;
  RecomputeProblem(state, messages);
  const TCons original = state.Problem;

  EXPECT_TRUE(SetupDualProblem(state, messages));
  EXPECT_EQ(messages.Informations(),
            std::vector<std::string>{
                "This is just a warning about the dual setup.\r\nYou have set the option to include lower bounds."});
  const TCons& dual = state.Problem;
  // The dual swaps the right sides with the objective and transposes the coefficients: X+2Y <= 10
  // and 3X+Y <= 15 under max 3X+5Y become min 10X+15Y with X+3Y >= 3 and 2X+Y >= 5. The relations
  // and the direction are reversed, and the problem is recomputed.
  EXPECT_EQ(dual.ObjectiveFunction, (TObjectiveFunction{10, 15}));
  EXPECT_EQ(dual.Constraints[1], (TConstraint{1, 3, 3, false, true}));
  EXPECT_EQ(dual.Constraints[2], (TConstraint{2, 1, 5, false, true}));
  EXPECT_FALSE(dual.Maximize);
  EXPECT_TRUE(dual.Minimize);
  EXPECT_FALSE(dual.FeasibleVertices.empty()) << "recomputed";

  // Taking the dual of the dual gives back the original objective, constraints and directions.
  EXPECT_TRUE(SetupDualProblem(state, messages));
  EXPECT_EQ(state.Problem.ObjectiveFunction, original.ObjectiveFunction);
  EXPECT_EQ(state.Problem.Constraints, original.Constraints);
  EXPECT_TRUE(state.Problem.Maximize);
  EXPECT_FALSE(state.Problem.Minimize);
}

TEST(SetupDualProblem, TakesTheFirstTwoActiveLinesAndLeavesTheRest) {
  TProgramState state = MakeState({}, 4, 6, MinimizeOnly);
  state.Options.AutoLowerBounds = false;
  // The first two active lines are taken wherever they sit, here slots 3 and 6. Min 4X+6Y with
  // X+2Y >= 7 and 3X+4Y >= 8 becomes max 7X+8Y with X+3Y <= 4 and 2X+4Y <= 6, and the inactive
  // slot 8 is left as it was. No warning is given because every option is off.
  state.Problem.Constraints[3] = {1, 2, 7, false, true};
  state.Problem.Constraints[6] = {3, 4, 8, false, true};
  state.Problem.Constraints[8] = {9, 9, 9, true, false};
  TCapturedMessages messages;
  EXPECT_TRUE(SetupDualProblem(state, messages));
  EXPECT_TRUE(messages.Empty());
  EXPECT_EQ(state.Problem.ObjectiveFunction, (TObjectiveFunction{7, 8}));
  EXPECT_EQ(state.Problem.Constraints[3], (TConstraint{1, 3, 4, true, true}));
  EXPECT_EQ(state.Problem.Constraints[6], (TConstraint{2, 4, 6, true, true}));
  EXPECT_EQ(state.Problem.Constraints[8], (TConstraint{9, 9, 9, true, false}));
  EXPECT_TRUE(state.Problem.Maximize);
  EXPECT_FALSE(state.Problem.Minimize);
}

TEST(SetupDualProblem, RefusedProblemIsUnchanged) {
  TProgramState state;
  // The default problem optimises both directions, so the dual is refused with one error and the
  // problem is left unchanged.
  const TCons before = state.Problem;
  TCapturedMessages messages;
  EXPECT_FALSE(SetupDualProblem(state, messages));
  EXPECT_EQ(state.Problem.Constraints, before.Constraints);
  EXPECT_EQ(state.Problem.ObjectiveFunction, before.ObjectiveFunction);
  EXPECT_EQ(messages.Errors().size(), 1u);
}

TEST(MakeDual, NeedsTwoActiveUserLines) {
  TProgramState state = MakeState({{1, 2, 10, LE}}, 3, 5, MaximizeOnly);
  state.Problem.Constraints[12] = {1, 0, 4, true, true};  // bound lines do not count
  const TCons before = state.Problem;
  // MakeDual works on the TCons alone with an explicit target and takes no messages. With only one
  // active user line it returns false and leaves the problem as it was.
  EXPECT_FALSE(MakeDual(state.Problem, TDualTarget::Minimize));
  EXPECT_EQ(state.Problem.Constraints, before.Constraints);
  EXPECT_EQ(state.Problem.ObjectiveFunction, before.ObjectiveFunction);
}

}  // namespace
}  // namespace kvo
