#include "ProblemSetup.h"

#include "core/CapturedMessages.h"
#include "core/FeasibleRegion.h"
#include "core/LineGeometry.h"
#include "core/ProblemReport.h"
#include "core/Recompute.h"
#include "core/SolveMessage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <random>
#include <vector>

namespace kvo {
namespace {

using namespace kvo::test;

// An expected vertex: its point and the pair of lines it was found on, the higher number first.
struct Vertex {
  long double x, y;
  int line1, line2;
};

// The sizes must match before both lists are indexed; coordinates are compared exactly, and each
// vertex must be marked Feasible.
void ExpectVertices(const TCons& problem, const std::vector<Vertex>& expected, const std::string& what) {
  const auto& actual = problem.FeasibleVertices;
  ASSERT_EQ(actual.size(), expected.size()) << what << ": " << Describe(actual);
  for (std::size_t k = 0; k < expected.size(); ++k) {
    const std::string where = what + ", vertex " + std::to_string(k) + " of " + Describe(actual);
    EXPECT_EQ(actual[k].X, expected[k].x) << where;
    EXPECT_EQ(actual[k].Y, expected[k].y) << where;
    EXPECT_EQ(actual[k].Line1, expected[k].line1) << where;
    EXPECT_EQ(actual[k].Line2, expected[k].line2) << where;
    EXPECT_TRUE(actual[k].Feasible) << where;
  }
}

TEST(IsPointFeasible, ExactAgainstTheOtherActiveLines) {
  TConstraintLines lines;
  lines[1] = {1, 1, 12, true, true};    // x + y <= 12
  lines[2] = {2, 1, 20, true, true};    // 2x + y <= 20
  lines[3] = {1, 3, 30, false, true};   // x + 3y >= 30
  lines[4] = {1, 0, -5, true, false};   // inactive x <= -5
  struct Case {
    const char* text;
    int i, j;
    long double x, y;
    bool feasible;
  };
  const Case cases[] = {
      {"on a third line counts as inside", 1, 2, 3, 9, true},
      {"fails the >= line", 1, 2, 8, 4, false},
      {"the point's own lines are skipped", 1, 2, 0, 40, true},
      {"an inactive line is skipped", 1, 3, 0, 10, true},
      {"just below a >= line", 1, 2, 3, 9 - 1E-18L, false},
      {"NaN is never feasible", 1, 2, std::numeric_limits<long double>::quiet_NaN(), 9, false},
      {"infinity is never feasible", 5, 6, std::numeric_limits<long double>::infinity(), 0, false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsPointFeasible(lines, c.i, c.j, c.x, c.y), c.feasible) << c.text;
}

struct WalkCase {
  const char* text;
  TProgramState state;
  std::vector<Vertex> vertices;
  bool closed;
};

std::vector<WalkCase> WalkCases() {
  std::vector<WalkCase> cases;
  cases.push_back({"default problem: starts at (8, 4) along line 2",
                   TProgramState{},
                   {{8, 4, 2, 1}, {10, 0, 14, 2}, {0, 0, 14, 13}, {0, 10, 13, 3}, {3, 9, 3, 1}},
                   true});
  // x + y >= 4 and x + 3y >= 6 cross at (3, 1); the open region runs from (0, 4) on the y axis to
  // (6, 0) on the x axis.
  cases.push_back({"open chain listed from end to end, (0, 4) included",
                   MakeState({{1, 1, 4, GE}, {1, 3, 6, GE}}, 2, 1, MinimizeOnly),
                   {{0, 4, 13, 1}, {3, 1, 2, 1}, {6, 0, 14, 2}},
                   false});
  // x + 2y = 4 and 3x + 2y = 4 both meet the y axis at (0, 2), which is recorded once, as the pair
  // (13, 2).
  cases.push_back({"three lines meet at the start vertex (0, 2)",
                   MakeState({{1, 2, 4, LE}, {3, 2, 4, LE}}, 2, 1, MaximizeOnly),
                   {{0, 2, 13, 2}, {0, 0, 14, 13}, {4.0L / 3.0L, 0, 14, 2}},
                   true});
  // x + y = 2 and x + 2y = 2 meet on the x axis at (2, 0), recorded as the pair (14, 1).
  cases.push_back({"three lines meet at the end of an open chain",
                   MakeState({{1, 1, 2, GE}, {1, 2, 2, GE}}, 1, 1, MinimizeOnly),
                   {{0, 2, 13, 1}, {2, 0, 14, 1}},
                   false});
  cases.push_back({"unit square walked from (1, 1) along line 2",
                   MakeState({{1, 0, 1, LE}, {0, 1, 1, LE}}, 1, 0, MaximizeOnly),
                   {{1, 1, 2, 1}, {0, 1, 13, 2}, {0, 0, 14, 13}, {1, 0, 14, 1}},
                   true});
  // With no lines but the bounds, only the origin is a vertex and the region stays open.
  cases.push_back({"the quadrant alone: one vertex, two rays",
                   MakeState({}, 1, 1, MinimizeOnly),
                   {{0, 0, 14, 13}},
                   false});
  // x + y <= 0 leaves only the origin, where (13, 1), (14, 1) and (14, 13) all meet; the first
  // pair, (13, 1), is kept.
  cases.push_back({"a region of one point keeps the pair it was found with",
                   MakeState({{1, 1, 0, LE}}, 1, 1, MinimizeOnly),
                   {{0, 0, 13, 1}},
                   false});
  cases.push_back({"no feasible point",
                   MakeState({{1, 1, -1, LE}}, 1, 1, MinimizeOnly),
                   {},
                   false});
  // With AutoLowerBounds off there are no bound lines, so no lines or a single line give no
  // crossing and hence no vertex.
  cases.push_back({"all lines inactive", MakeState({}, 1, 1, MinimizeOnly), {}, false});
  cases.back().state.Options.AutoLowerBounds = false;
  cases.push_back({"one line, no point", MakeState({{1, 1, 4, LE}}, 1, 1, MinimizeOnly), {}, false});
  cases.back().state.Options.AutoLowerBounds = false;
  return cases;
}

TEST(BuildFeasiblePolygon, VerticesInBoundaryOrder) {
  for (auto& c : WalkCases()) {
    TCapturedMessages messages;
    RecomputeProblem(c.state, messages);
    // Each fixed case must recompute without any message.
    EXPECT_TRUE(messages.Empty()) << c.text;
    ExpectVertices(c.state.Problem, c.vertices, c.text);
    EXPECT_EQ(c.state.Problem.FeasibleClosed, c.closed) << c.text;
  }
}

TEST(BuildFeasiblePolygon, MarksEveryFeasibleIntersection) {
  TProgramState state;
  TCapturedMessages messages;
  RecomputeProblem(state, messages);
  // (2,1) (3,1) (3,2) (13,1) (13,2) (13,3) (14,1) (14,2) (14,3) (14,13)
  const bool feasible[] = {true, true, false, false, false, true, false, true, false, true};
  ASSERT_EQ(state.Problem.Intersections.size(), std::size(feasible));
  for (std::size_t k = 0; k < std::size(feasible); ++k) {
    EXPECT_EQ(state.Problem.Intersections[k].Feasible, feasible[k]) << k;
    // A feasible intersection is also marked Used and an infeasible one is not; (3, 2) at (6, 8),
    // for one, fails x + y <= 12 since 14 > 12.
    EXPECT_EQ(state.Problem.Intersections[k].Used, feasible[k]) << k;
  }
}

// Random problems whose lines all have normals (1,0), (0,1), (1,1), (1,-1) up to sign, so
// every intersection and every test is exact and three or more lines often meet in a
// point. The walk must list each feasible point once, in convex boundary order, and call
// the region closed exactly when it is bounded.
TEST(BuildFeasiblePolygon, RandomExactProblemsKeepTheBoundaryWhole) {
  // Only A and B of these are used; each line gets one normal, a random sign and a right side from
  // -3 to 6.
  const TLine normals[] = {{1, 0, 0, LE}, {0, 1, 0, LE}, {1, 1, 0, LE}, {1, -1, 0, LE}};
  const long double directions[][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {-1, -1}, {1, -1}, {-1, 1}};
  // The fixed seed makes every round the same on each run.
  std::mt19937 random(20240611);
  int checked = 0;
  for (int round = 0; round < 3000; ++round) {
    TProgramState state = MakeState({}, 0, 0, BothDirections);
    state.Options.AutoLowerBounds = random() % 2 == 0;
    // Two to six lines per round.
    const int lineCount = 2 + static_cast<int>(random() % 5);
    for (int n = 1; n <= lineCount; ++n) {
      TLine line = normals[random() % 4];
      const long double sign = random() % 2 ? 1.0L : -1.0L;
      state.Problem.Constraints[n] = {sign * line.A, sign * line.B, static_cast<long double>(random() % 10) - 3,
                                      random() % 2 == 0, true};
    }
    TCapturedMessages messages;
    RecomputeProblem(state, messages);
    // A message means the lines were rejected, so the round is not counted.
    if (!messages.Empty()) continue;  // two lines were the same
    ++checked;
    const TCons& p = state.Problem;
    const std::string what = "round " + std::to_string(round) + ": " + Describe(p.FeasibleVertices);

    // Every distinct feasible intersection exactly once.
    std::vector<TWorldPoint> distinct;
    // Feasibility is rechecked here directly and exactly, independent of the walk; points where
    // three or more lines meet are merged into one.
    for (const auto& q : p.Intersections) {
      bool feasible = true;
      for (int k = 1; k <= LineCount; ++k) {
        const TConstraint& c = p.Constraints[k];
        if (!c.Active) continue;
        const long double s = c.A * q.X + c.B * q.Y;
        if (c.LessThan ? s > c.C : s < c.C) feasible = false;
      }
      if (feasible && std::find(distinct.begin(), distinct.end(), TWorldPoint{q.X, q.Y}) == distinct.end())
        distinct.push_back({q.X, q.Y});
    }
    ASSERT_EQ(p.FeasibleVertices.size(), distinct.size()) << what;
    for (const auto& v : p.FeasibleVertices) {
      EXPECT_NE(std::find(distinct.begin(), distinct.end(), TWorldPoint{v.X, v.Y}), distinct.end()) << what;
      // Line1 is always the higher number of the pair.
      EXPECT_GT(v.Line1, v.Line2) << what;
      for (int line : {v.Line1, v.Line2}) {
        const TConstraint& c = p.Constraints[line];
        // Exact equality is possible because these coefficients keep every crossing exact.
        EXPECT_TRUE(c.Active && c.A * v.X + c.B * v.Y == c.C) << what << ": vertex off line " << line;
      }
    }

    // Neighbours share a boundary line and the polygon turns one way only.
    const std::size_t n = p.FeasibleVertices.size();
    // An open chain of n vertices has n - 1 links and a closed one also links last to first; n = 0
    // gives 0 links either way.
    const std::size_t links = p.FeasibleClosed ? n : n - (n > 0 ? 1 : 0);
    for (std::size_t k = 0; k < links; ++k) {
      const auto& a = p.FeasibleVertices[k];
      const auto& b = p.FeasibleVertices[(k + 1) % n];
      const bool share = a.Line1 == b.Line1 || a.Line1 == b.Line2 || a.Line2 == b.Line1 || a.Line2 == b.Line2;
      EXPECT_TRUE(share) << what << ": vertices " << k << " and " << k + 1 << " share no line";
    }
    int turnSign = 0;
    // A closed polygon checks all n turns, wrapping around; an open chain only its n - 2 inner
    // ones.
    const std::size_t turns = p.FeasibleClosed ? n : (n >= 2 ? n - 2 : 0);
    for (std::size_t k = 0; k < turns; ++k) {
      const auto& a = p.FeasibleVertices[k];
      const auto& b = p.FeasibleVertices[(k + 1) % n];
      const auto& c = p.FeasibleVertices[(k + 2) % n];
      // The z part of the cross product of a→b and b→c: its sign gives the turn, and zero means
      // three vertices on one line.
      const long double cross = (b.X - a.X) * (c.Y - b.Y) - (b.Y - a.Y) * (c.X - b.X);
      ASSERT_NE(cross, 0.0L) << what << ": three vertices in a row on one line at " << k;
      const int s = cross > 0 ? 1 : -1;
      if (turnSign == 0) turnSign = s;
      EXPECT_EQ(s, turnSign) << what << ": the boundary turns back at " << k;
    }

    // Closed exactly when the region is bounded and has three or more vertices.
    bool unbounded = false;
    if (n > 0) {
      for (const auto& d : directions) {
        // With these normals any unbounded edge runs along one of the eight directions, so a point
        // 1E6 away from a vertex in one of them staying feasible shows the region is unbounded;
        // the pair 0, 0 skips no line.
        const long double x = p.FeasibleVertices[0].X + 1E6L * d[0];
        const long double y = p.FeasibleVertices[0].Y + 1E6L * d[1];
        if (IsPointFeasible(p.Constraints, 0, 0, x, y)) unbounded = true;
      }
    }
    EXPECT_EQ(p.FeasibleClosed, n >= 3 && !unbounded) << what;
  }
  // More than 1000 of the 3000 rounds must be checked, so the test is not mostly skipped.
  EXPECT_GT(checked, 1000);
}

// Coefficients that round, overflow or nearly cancel: whatever the walk makes of them,
// it lists each feasible point once, ends, and keeps its promises on the line numbers.
TEST(BuildFeasiblePolygon, RandomRoughProblemsStayWellFormed) {
  // Values that round, overflow long double sums, underflow, or cancel.
  const long double values[] = {0, 1, -1, 3, 1.0L / 3.0L, -7.25L, 1E-4000L, 1E4000L, -1E4000L, 1E-30L, 2E30L};
  std::mt19937 random(77);
  for (int round = 0; round < 2000; ++round) {
    TProgramState state = MakeState({}, 1, 1, BothDirections);
    state.Options.AutoLowerBounds = random() % 2 == 0;
    state.Options.AutoUpperBounds = random() % 3 == 0;
    const int lineCount = 2 + static_cast<int>(random() % 7);
    // Each pick draws one value from the table uniformly.
    const auto pick = [&] { return values[random() % std::size(values)]; };
    for (int n = 1; n <= lineCount; ++n)
      state.Problem.Constraints[n] = {pick(), pick(), pick(), random() % 2 == 0, true};
    state.Problem.ObjectiveFunction = {pick(), pick()};
    TCapturedMessages messages;
    // Messages are allowed here; only the shape of whatever result comes out is checked.
    RecomputeProblem(state, messages);
    const TCons& p = state.Problem;
    const std::string what = "round " + std::to_string(round) + ": " + Describe(p.FeasibleVertices);

    std::vector<TWorldPoint> distinct;
    // The walk's own Feasible marks define the set here, since these values make a direct recheck
    // inexact.
    for (const auto& q : p.Intersections)
      if (q.Feasible && std::find(distinct.begin(), distinct.end(), TWorldPoint{q.X, q.Y}) == distinct.end())
        distinct.push_back({q.X, q.Y});
    EXPECT_EQ(p.FeasibleVertices.size(), distinct.size()) << what;
    for (const auto& v : p.FeasibleVertices) {
      EXPECT_GT(v.Line1, v.Line2) << what;
      EXPECT_GE(v.Line2, 1) << what;
      // Line numbers stay within 1 to LineCount.
      EXPECT_LE(v.Line1, LineCount) << what;
    }
    if (p.FeasibleClosed) {
      // A closed region needs at least three vertices.
      EXPECT_GE(p.FeasibleVertices.size(), 3u) << what;
    }
    // The texts built on such a region must not trip over huge or odd values either.
    EXPECT_FALSE(ProblemAndSolutionText(p).empty()) << what;
    const TSolveMessage solve = SolveMessage(p);
    // The solve message is an error exactly when there is no feasible vertex.
    EXPECT_EQ(solve.Kind == TSolveMessageKind::Error, p.FeasibleVertices.empty()) << what;
  }
}

}  // namespace
}  // namespace kvo
