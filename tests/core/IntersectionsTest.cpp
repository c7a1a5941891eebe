/*
 * Tests line geometry. ClassifyLine sorts a line a·x + b·y = c into sloped, vertical or undefined,
 * and IntersectLines crosses two lines. BuildIntersections and its display twin validate the
 * active lines, then list every crossing in pair order and store the last one in a TLastPoint.
 * ValidateLines must give the same verdict and messages as BuildIntersections, which stops at the
 * first problem found.
 */
#include "core/CapturedMessages.h"
#include "core/LineGeometry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kvo {
namespace {

struct Expected {
  int line1, line2;
  long double x, y;
};

// Every listed point must still have Feasible and Used false; building the list does not mark
// them.
void ExpectPoints(const std::vector<TIntersectionPoint>& actual, const std::vector<Expected>& expected,
                  const std::string& what) {
  ASSERT_EQ(actual.size(), expected.size()) << what;
  for (std::size_t k = 0; k < expected.size(); ++k) {
    const auto& p = actual[k];
    const auto& e = expected[k];
    const std::string where = what + ", entry " + std::to_string(k);
    EXPECT_EQ(p.Line1, e.line1) << where;
    EXPECT_EQ(p.Line2, e.line2) << where;
    EXPECT_EQ(p.X, e.x) << where;
    EXPECT_EQ(p.Y, e.y) << where;
    EXPECT_FALSE(p.Feasible) << where;
    EXPECT_FALSE(p.Used) << where;
  }
}

void ActivateLowerBounds(TConstraintLines& lines) {
  // x >= 0 and y >= 0, active, on the lower-bound line numbers.
  lines[LowerBoundXLine] = {1, 0, 0, false, true};
  lines[LowerBoundYLine] = {0, 1, 0, false, true};
}

TEST(ClassifyLine, KindsAndValues) {
  struct Case {
    const char* text;
    long double a, b, c;
    TLineKind kind;
    long double slope, intercept, xValue;
  };
  // A sloped line keeps slope -a/b and intercept c/b, so 2x + 4y = 6 gives -0.5 and 1.5; a
  // vertical one keeps c/a in XValue; with a and b both zero the kind is Undefined whatever c is.
  const Case cases[] = {
      {"x + y = 12", 1, 1, 12, TLineKind::Sloped, -1, 12, 0},
      {"2x + 4y = 6", 2, 4, 6, TLineKind::Sloped, -0.5L, 1.5L, 0},
      {"y = 3", 0, 2, 6, TLineKind::Sloped, 0, 3, 0},
      {"2x = 5", 2, 0, 5, TLineKind::Vertical, 0, 0, 2.5L},
      {"0 = 5", 0, 0, 5, TLineKind::Undefined, 0, 0, 0},
      {"0 = 0", 0, 0, 0, TLineKind::Undefined, 0, 0, 0},
  };
  for (const auto& c : cases) {
    const TLineClass r = ClassifyLine(c.a, c.b, c.c);
    EXPECT_EQ(r.Kind, c.kind) << c.text;
    EXPECT_EQ(r.Slope, c.slope) << c.text;
    EXPECT_EQ(r.Intercept, c.intercept) << c.text;
    EXPECT_EQ(r.XValue, c.xValue) << c.text;
  }
}

TEST(IntersectLines, PointOrNoneForParallel) {
  struct Case {
    const char* text;
    TConstraint first, second;
    std::optional<TWorldPoint> point;
  };
  // x + y = 12 and 2x + y = 20 meet at (8, 4); parallel and identical lines both give no point.
  const Case cases[] = {
      {"x + y = 12, 2x + y = 20", {1, 1, 12}, {2, 1, 20}, TWorldPoint{8, 4}},
      {"x = 3, y = -2", {1, 0, 3}, {0, 1, -2}, TWorldPoint{3, -2}},
      {"parallel", {2, 2, 4}, {1, 1, 3}, std::nullopt},
      {"identical", {2, 2, 4}, {1, 1, 2}, std::nullopt},
      {"two vertical", {1, 0, 1}, {3, 0, 1}, std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(IntersectLines(c.first, c.second), c.point) << c.text;
}

TEST(BuildIntersections, DefaultProblemInPairOrder) {
  TCons problem;
  TLastPoint last;
  TCapturedMessages messages;
  ASSERT_TRUE(BuildIntersections(problem, last, messages));
  // Pairs are listed higher line first, as (2,1), (3,1), (3,2), and the last point stored is that
  // of (3,2).
  ExpectPoints(problem.Intersections, {{2, 1, 8, 4}, {3, 1, 3, 9}, {3, 2, 6, 8}}, "lines 1-3");
  EXPECT_EQ(last.LastX, 6);
  EXPECT_EQ(last.LastY, 8);

  ActivateLowerBounds(problem.Constraints);
  ASSERT_TRUE(BuildIntersections(problem, last, messages));
  ExpectPoints(problem.Intersections,
               {{2, 1, 8, 4}, {3, 1, 3, 9}, {3, 2, 6, 8}, {13, 1, 0, 12}, {13, 2, 0, 20},
                {13, 3, 0, 10}, {14, 1, 12, 0}, {14, 2, 10, 0}, {14, 3, 30, 0}, {14, 13, 0, 0}},
               "with lower bounds");
  EXPECT_EQ(last.LastX, 0);
  EXPECT_EQ(last.LastY, 0);
  EXPECT_TRUE(messages.Empty());
}

TEST(BuildIntersections, DisplayTwinWorksOnTheDisplayCopyOnly) {
  TCons problem;
  problem.DisplayConstraints = problem.Constraints;
  ActivateLowerBounds(problem.DisplayConstraints);
  problem.DisplayConstraints[2].Active = false;
  TLastPoint last;
  TCapturedMessages messages;
  ASSERT_TRUE(BuildDisplayIntersections(problem, last, messages));
  ExpectPoints(problem.DisplayIntersections,
               {{3, 1, 3, 9}, {13, 1, 0, 12}, {13, 3, 0, 10}, {14, 1, 12, 0}, {14, 3, 30, 0}, {14, 13, 0, 0}},
               "display copy");
  // The main list is left untouched.
  EXPECT_TRUE(problem.Intersections.empty());
  EXPECT_EQ(last.LastX, 0);
  EXPECT_EQ(last.LastY, 0);

  problem.DisplayConstraints[5] = {0, 0, 1, true, true};
  EXPECT_FALSE(BuildDisplayIntersections(problem, last, messages));
  EXPECT_TRUE(problem.DisplayIntersections.empty());
  EXPECT_EQ(messages.Errors(), std::vector<std::string>{"Line #5 has not been properly defined."});
}

TEST(BuildIntersections, RejectedLinesLeaveTheListEmptyAndTheLastPointAlone) {
  TCons problem;
  // A stale entry shows the list is cleared when the build fails.
  problem.Intersections.push_back({1, 2, 3, 4});
  // 2x + 2y = 24 is x + y = 12 again.
  problem.Constraints[2] = {2, 2, 24, true, true};  // the same line as line 1
  TLastPoint last;
  // The stored point must stay (7, 9) after the failure.
  last.Store(7, 9);
  TCapturedMessages messages;
  EXPECT_FALSE(BuildIntersections(problem, last, messages));
  EXPECT_TRUE(problem.Intersections.empty());
  EXPECT_EQ(last.LastX, 7);
  EXPECT_EQ(last.LastY, 9);
  EXPECT_EQ(messages.Errors().size(), 1u);
}

TEST(ValidateLines, FirstProblemInVisitingOrder) {
  struct Line {
    int n;
    TConstraint c;
  };
  struct Case {
    const char* text;
    std::vector<Line> lines;  // every other line inactive
    std::string message;      // empty: the lines are valid
    std::size_t points;
  };
  const TConstraint undefined{0, 0, 5, true, true};
  const Case cases[] = {
      {"undefined line 1 with line 3: pair (3,1) names line 1",
       {{1, undefined}, {3, {1, 3, 30, true, true}}}, "Line #1 has not been properly defined.", 0},
      {"undefined line 2 between defined lines: pair (2,1) names line 2",
       {{1, {1, 1, 12, true, true}}, {2, undefined}, {3, {1, 3, 30, true, true}}},
       "Line #2 has not been properly defined.", 0},
      {"two undefined lines: the higher one is classified first",
       {{1, undefined}, {3, undefined}}, "Line #3 has not been properly defined.", 0},
      {"2x + 2y <= 4 and x + y <= 2",
       {{1, {2, 2, 4, true, true}}, {2, {1, 1, 2, true, true}}}, "Line #2  and  Line #1  are the same line!", 0},
      {"the same line whatever the direction",
       {{1, {1, 1, 2, true, true}}, {9, {1, 1, 2, false, true}}}, "Line #9  and  Line #1  are the same line!", 0},
      {"vertical 2x = 6 and x = 3",
       {{4, {2, 0, 6, true, true}}, {7, {1, 0, 3, false, true}}}, "Line #7  and  Line #4  are the same line!", 0},
      {"same pair (2,1) reported before undefined line 3",
       {{1, {1, 1, 2, true, true}}, {2, {1, 1, 2, true, true}}, {3, undefined}},
       "Line #2  and  Line #1  are the same line!", 0},
      {"2x + 2y <= 4 and x + y >= 3 are parallel, no message",
       {{1, {2, 2, 4, true, true}}, {2, {1, 1, 3, false, true}}}, "", 0},
      {"parallel pair missing, the others kept",
       {{1, {2, 2, 4, true, true}}, {2, {1, 1, 3, false, true}}, {3, {1, 0, 1, true, true}}}, "", 2},
      {"a single undefined line is not validated", {{6, undefined}}, "", 0},
      {"an inactive undefined line is not validated",
       {{1, {1, 1, 12, true, true}}, {2, {2, 1, 20, true, true}}, {5, {0, 0, 1, true, false}}}, "", 1},
      {"vertical and sloped with the same x intercept differ",
       {{1, {1, 0, 2, true, true}}, {2, {1, 1, 2, true, true}}}, "", 1},
      {"no active line", {}, "", 0},
  };
  for (const auto& c : cases) {
    TCons problem;
    for (int n = 1; n <= LineCount; ++n) problem.Constraints[n].Active = false;
    for (const auto& line : c.lines) problem.Constraints[line.n] = line.c;
    TLastPoint last;
    TCapturedMessages messages;
    const bool valid = BuildIntersections(problem, last, messages);
    EXPECT_EQ(valid, c.message.empty()) << c.text;
    const std::vector<std::string> expected =
        c.message.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.message};
    EXPECT_EQ(messages.Errors(), expected) << c.text;
    // The total count of captured entries must match too, so nothing besides the expected error is
    // recorded.
    EXPECT_EQ(messages.entries.size(), expected.size()) << c.text;
    EXPECT_EQ(problem.Intersections.size(), c.points) << c.text;

    TCapturedMessages again;
    // ValidateLines on the same lines, with fresh messages, must agree in both verdict and texts.
    EXPECT_EQ(ValidateLines(problem.Constraints, again), valid) << c.text;
    EXPECT_EQ(again.Texts(), messages.Texts()) << c.text;
  }
}

}  // namespace
}  // namespace kvo
