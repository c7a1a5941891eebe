/*
 * Tests what SolveMessage reports for a problem that RecomputeProblem has already filled in. Each
 * case builds a TProgramState, recomputes it, then compares the kind and the exact text that
 * SolveMessage builds from state.Problem. The cases cover these outcomes: a bounded optimum with
 * or without a "constant along line" note, an unbounded direction, a problem with no feasible
 * vertex, and a problem with no direction chosen. Messages from the recompute step are captured
 * but not checked here.
 */
#include "ProblemSetup.h"

#include "core/CapturedMessages.h"
#include "core/Recompute.h"
#include "core/SolveMessage.h"

#include <gtest/gtest.h>

namespace kvo {
namespace {

using namespace kvo::test;

// Builds one result paragraph with CRLF endings, as SolveMessage lays it out. X and Y are
// separated by two spaces before "and", and the paragraph ends with its own CRLF. Any note or
// second paragraph is appended after that CRLF.
std::string Block(const char* direction, const char* x, const char* y, const char* value) {
  return std::string("The ") + direction + " objective function value occurs when\r\nX = " + x + "  and\r\nY = " + y +
         "\r\nF(X,Y) = " + value + "\r\n";
}

// Unbounded texts carry no CRLF of their own; the cases below add one after a maximum and an empty
// line after a minimum.
const std::string MaximumUnbounded = "The maximum objective function value is unbounded on the feasible region.";
const std::string MinimumUnbounded = "The minimum objective function value is unbounded on the feasible region.";

TEST(SolveMessage, Texts) {
  struct Case {
    const char* text;
    TProgramState state;
    TSolveMessageKind kind;
    std::string message;
  };
  // The unit square X <= 1, Y <= 1 with objective aX + bY, so a zero coefficient makes the optimum
  // lie along a whole edge of the square.
  const auto square = [](long double a, long double b, TDirection d) {
    return MakeState({{1, 0, 1, LE}, {0, 1, 1, LE}}, a, b, d);
  };
  std::vector<Case> cases;
  // The default problem is X+Y <= 12, 2X+Y <= 20, X+3Y <= 30 with objective 2X+3Y. Its maximum is
  // 2*3 + 3*9 = 33 at (3, 9) and its minimum is 0 at the origin. The two paragraphs are separated
  // by one extra CRLF.
  cases.push_back({"default problem, both directions", TProgramState{}, TSolveMessageKind::Information,
                   Block("minimum", "0", "0", "0") + "\r\n" + Block("maximum", "3", "9", "33")});
  cases.push_back({"maximise only", MakeState({{1, 0, 4, LE}, {0, 1, 3, LE}}, 3, 2, MaximizeOnly),
                   TSolveMessageKind::Information, Block("maximum", "4", "3", "18")});
  // Objective X under X >= 1, X <= 3, Y <= 2: every point on X = 1 gives 1, so the note names line
  // #1. Here the note comes straight after the block's CRLF, while in the next case an extra CRLF
  // comes first.
  cases.push_back({"minimise only, only Line2 constant: the note follows F(X,Y) directly",
                   MakeState({{1, 0, 1, GE}, {1, 0, 3, LE}, {0, 1, 2, LE}}, 1, 0, MinimizeOnly),
                   TSolveMessageKind::Information,
                   Block("minimum", "1", "2", "1") + "The minimum value is constant along line #1"});
  cases.push_back({"maximise only, Line1 constant: an empty line before the note", square(0, 1, MaximizeOnly),
                   TSolveMessageKind::Information,
                   Block("maximum", "1", "1", "1") + "\r\nThe maximum value is constant along line #2"});
  cases.push_back({"maximise only, Line2 constant", square(1, 0, MaximizeOnly), TSolveMessageKind::Information,
                   Block("maximum", "1", "1", "1") + "The maximum value is constant along line #1"});
  cases.push_back({"both directions with notes", square(1, 0, BothDirections), TSolveMessageKind::Information,
                   Block("minimum", "0", "1", "0") + "\r\n" + Block("maximum", "1", "1", "1") +
                       "\r\nThe minimum value is constant along line #13\r\n\r\nThe maximum value is constant "
                       "along line #1"});
  // Objective X+Y is 12 all along X+Y = 12, so only the maximum at (8, 4) gets a note. The minimum
  // 0 at (0, 0) is a single vertex.
  cases.push_back({"both directions, only the maximum's note", MakeState({{1, 1, 12, LE}, {2, 1, 20, LE}, {1, 3, 30, LE}}, 1, 1, BothDirections),
                   TSolveMessageKind::Information,
                   Block("minimum", "0", "0", "0") + "\r\n" + Block("maximum", "8", "4", "12") +
                       "\r\nThe maximum value is constant along line #1"});
  // X+2Y = 4, 3X+2Y = 4 and X = 0 all pass through (0, 2), giving 2. The maximum is therefore at
  // (4/3, 0), where 2*(4/3) = 8/3 is shown with four decimals as 2.6667.
  cases.push_back({"three lines in one vertex", MakeState({{1, 2, 4, LE}, {3, 2, 4, LE}}, 2, 1, MaximizeOnly),
                   TSolveMessageKind::Information, Block("maximum", "1.3333", "0", "2.6667")});
  // Vertices of this open region are (0, 4), (3, 1) and (6, 0), with 2X+Y equal to 4, 7 and 12, so
  // the minimum is 4 at (0, 4).
  cases.push_back({"open region, minimum below the skipped start", MakeState({{1, 1, 4, GE}, {1, 3, 6, GE}}, 2, 1,
                                                                              MinimizeOnly),
                   TSolveMessageKind::Information, Block("minimum", "0", "4", "4")});
  cases.push_back({"open region, maximum unbounded", MakeState({{1, 1, 4, GE}, {1, 3, 6, GE}}, 2, 1, MaximizeOnly),
                   TSolveMessageKind::Information, MaximumUnbounded});
  cases.push_back({"open region, minimum unbounded", MakeState({{1, 1, 4, GE}}, -1, -1, MinimizeOnly),
                   TSolveMessageKind::Information, MinimumUnbounded});
  // With both directions, an unbounded maximum after a bounded minimum still gets its trailing
  // CRLF.
  cases.push_back({"both directions, maximum unbounded", MakeState({{1, 1, 4, GE}, {1, 3, 6, GE}}, 2, 1,
                                                                   BothDirections),
                   TSolveMessageKind::Information, Block("minimum", "0", "4", "4") + "\r\n" + MaximumUnbounded + "\r\n"});
  // -X-Y equals -4 all along X+Y = 4, so the maximum keeps its line #1 note even though the
  // minimum is unbounded.
  cases.push_back({"both directions, minimum unbounded, the maximum's note kept",
                   MakeState({{1, 1, 4, GE}}, -1, -1, BothDirections), TSolveMessageKind::Information,
                   MinimumUnbounded + "\r\n\r\n" + Block("maximum", "4", "0", "-4") +
                       "\r\nThe maximum value is constant along line #1"});
  cases.push_back({"both directions unbounded", MakeState({{1, 1, 4, GE}}, 1, -1, BothDirections),
                   TSolveMessageKind::Information, MinimumUnbounded + "\r\n\r\n" + MaximumUnbounded + "\r\n"});
  // X+Y <= -1 has no point with X, Y >= 0, so the kind becomes Error instead of Information.
  cases.push_back({"no feasible vertex", MakeState({{1, 1, -1, LE}}, 1, 1, BothDirections), TSolveMessageKind::Error,
                   "Sorry; there are no intersection (feasible) points to test!\r\nThe problem setup is either "
                   "inconsistent or incomplete."});
  // With neither direction chosen, the kind is None and the text is empty.
  cases.push_back({"neither direction", MakeState({{1, 1, 4, LE}}, 1, 1, {false, false}), TSolveMessageKind::None,
                   ""});
  for (auto& c : cases) {
    TCapturedMessages messages;
    // SolveMessage only reads Problem, so the recompute must come first to fill in the vertices it
    // reports.
    RecomputeProblem(c.state, messages);
    const TSolveMessage solve = SolveMessage(c.state.Problem);
    EXPECT_EQ(solve.Kind, c.kind) << c.text;
    EXPECT_EQ(solve.Text, c.message) << c.text;
  }
}

TEST(SolveMessage, NumbersInTheResultFormat) {
  // Same vertices as "three lines in one vertex", shown with two fixed decimals: 8/3 becomes 2.67
  // and 0 becomes 0.00.
  TProgramState state = MakeState({{1, 2, 4, LE}, {3, 2, 4, LE}}, 2, 1, MaximizeOnly);
  state.Problem.WorldGraph.NumericFormat = FormatFixed;
  state.Problem.WorldGraph.DecimalPlaces = 2;
  TCapturedMessages messages;
  RecomputeProblem(state, messages);
  EXPECT_EQ(SolveMessage(state.Problem).Text, Block("maximum", "1.33", "0.00", "2.67"));
}

}  // namespace
}  // namespace kvo
