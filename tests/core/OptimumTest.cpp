/*
 * Tests FindOptimum, which reports the best vertex for maximising and for minimising the
 * objective, and LineIsObjectiveLevel. Each case is first recomputed with its messages captured.
 * Both results are then compared field by field through ExpectBest: the vertex, its value, the two
 * lines meeting there, and whether the objective is constant along either line. A direction
 * expected to be unbounded is compared only on that flag.
 */
#include "ProblemSetup.h"

#include "core/CapturedMessages.h"
#include "core/Optimum.h"
#include "core/Recompute.h"

#include <gtest/gtest.h>

namespace kvo {
namespace {

using namespace kvo::test;

// Holds the expected fields of a TOptimumPoint, in the same order.
struct Best {
  bool unbounded;
  long double x, y, value;
  int line1, line2;
  bool constant1, constant2;
};
// Only the unbounded flag of this value is ever compared.
constexpr Best Unbounded{true, 0, 0, 0, 0, 0, false, false};

void ExpectBest(const TOptimumPoint& actual, const Best& expected, const std::string& what) {
  EXPECT_EQ(actual.Unbounded, expected.unbounded) << what;
  if (expected.unbounded) return;
  EXPECT_EQ(actual.X, expected.x) << what;
  EXPECT_EQ(actual.Y, expected.y) << what;
  EXPECT_EQ(actual.Value, expected.value) << what;
  EXPECT_EQ(actual.Line1, expected.line1) << what;
  EXPECT_EQ(actual.Line2, expected.line2) << what;
  EXPECT_EQ(actual.ConstantAlongLine1, expected.constant1) << what;
  EXPECT_EQ(actual.ConstantAlongLine2, expected.constant2) << what;
}

TEST(FindOptimum, BestVertexPerDirection) {
  struct Case {
    const char* text;
    TProgramState state;
    Best maximum, minimum;
  };
  Case cases[] = {
      {"default problem", TProgramState{}, {false, 3, 9, 33, 3, 1, false, false}, {false, 0, 0, 0, 14, 13, false, false}},
      {"square, objective x + y: maximum only at (1, 1)",
       MakeState({{1, 0, 1, LE}, {0, 1, 1, LE}}, 1, 1, BothDirections),
       {false, 1, 1, 2, 2, 1, false, false},
       {false, 0, 0, 0, 14, 13, false, false}},
      {"square, objective x: tie, first in walk order, whole edge along x <= 1",
       MakeState({{1, 0, 1, LE}, {0, 1, 1, LE}}, 1, 0, BothDirections),
       {false, 1, 1, 1, 2, 1, false, true},
       {false, 0, 1, 0, 13, 2, true, false}},
      {"three lines in one point: 8/3 at (4/3, 0)",
       MakeState({{1, 2, 4, LE}, {3, 2, 4, LE}}, 2, 1, MaximizeOnly),
       {false, 4.0L / 3.0L, 0, 8.0L / 3.0L, 14, 2, false, false},
       {false, 0, 2, 2, 13, 2, false, false}},
      {"open region: the minimum is a vertex, the maximum unbounded",
       MakeState({{1, 1, 4, GE}, {1, 3, 6, GE}}, 2, 1, BothDirections),
       Unbounded,
       {false, 0, 4, 4, 13, 1, false, false}},
      {"open region, objective falling both ways",
       MakeState({{1, 1, 4, GE}, {1, 3, 6, GE}}, 1, -1, BothDirections),
       Unbounded,
       Unbounded},
      {"open region, maximum bounded: minimize -x - y",
       MakeState({{1, 1, 4, GE}, {1, 3, 6, GE}}, -1, -1, BothDirections),
       {false, 0, 4, -4, 13, 1, false, true},
       Unbounded},
      {"open region along a level line: objective x + y is bounded below",
       MakeState({{1, 1, 4, GE}}, 1, 1, MinimizeOnly),
       {false, 4, 0, 4, 14, 1, false, true},
       {false, 4, 0, 4, 14, 1, false, true}},
      {"unasked direction keeps the first vertex and is not called unbounded",
       MakeState({{1, 1, 4, GE}, {1, 3, 6, GE}}, 2, 1, MinimizeOnly),
       {false, 0, 4, 4, 13, 1, false, false},
       {false, 0, 4, 4, 13, 1, false, false}},
  };
  for (auto& c : cases) {
    TCapturedMessages messages;
    // FindOptimum reads the vertices that RecomputeProblem leaves in the problem, so
    // RecomputeProblem must run first.
    RecomputeProblem(c.state, messages);
    const TOptimum optimum = FindOptimum(c.state.Problem);
    EXPECT_TRUE(optimum.HasVertices) << c.text;
    ExpectBest(optimum.Maximum, c.maximum, std::string(c.text) + ", maximum");
    ExpectBest(optimum.Minimum, c.minimum, std::string(c.text) + ", minimum");
  }
}

TEST(FindOptimum, NothingToTestWithoutVertices) {
  // With only x + y <= -1, recomputing builds no vertex at all.
  TProgramState state = MakeState({{1, 1, -1, LE}}, 1, 1, BothDirections);
  TCapturedMessages messages;
  RecomputeProblem(state, messages);
  EXPECT_FALSE(FindOptimum(state.Problem).HasVertices);
}

TEST(LineIsObjectiveLevel, SameLineAsTheObjectiveThroughTheValue) {
  struct Case {
    const char* text;
    TConstraint line;
    long double a, b, value;
    bool level;
  };
  // A line is level when its A and B are a multiple of the objective's and its C is the same
  // multiple of the value. For example, 2x <= 2 is x = 1 times 2, and x + y <= 4 is 2x + 2y = 8
  // times 1/2. A zero objective is never level.
  const Case cases[] = {
      {"x <= 1 and objective x = 1", {1, 0, 1, true, true}, 1, 0, 1, true},
      {"2x <= 2 and objective x = 1", {2, 0, 2, true, true}, 1, 0, 1, true},
      {"x <= 1 and objective x = 2", {1, 0, 1, true, true}, 1, 0, 2, false},
      {"x + y <= 4 and objective 2x + 2y = 8", {1, 1, 4, true, true}, 2, 2, 8, true},
      {"x + y <= 4 and objective x + 2y = 4", {1, 1, 4, true, true}, 1, 2, 4, false},
      {"sloped line, vertical objective", {1, 1, 4, true, true}, 1, 0, 4, false},
      {"zero objective is undefined", {0, 0, 0, true, true}, 0, 0, 0, false},
  };
  for (const auto& c : cases) {
    TCons problem;
    problem.Constraints[5] = c.line;
    problem.ObjectiveFunction = {c.a, c.b};
    EXPECT_EQ(LineIsObjectiveLevel(problem, 5, c.value), c.level) << c.text;
  }
  TCons problem;
  EXPECT_FALSE(LineIsObjectiveLevel(problem, 0, 0)) << "line number out of range";
  EXPECT_FALSE(LineIsObjectiveLevel(problem, 15, 0)) << "line number out of range";
}

}  // namespace
}  // namespace kvo
