/*
 * Tests the routines that turn decimals, point pairs and slopes into constraint lines A x + B y =
 * C. DecimalToFraction's fractions give TwoPointsToLine and SetLineFromSlope their whole
 * coefficients. SetLineFromPoints first maps pixels to world coordinates through the problem's
 * WorldGraph, and GetLineSlopeOrX reads a stored line back. Each writer is also checked for what
 * it leaves behind when its input is unusable.
 */
#include "core/LineGeometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace kvo {
namespace {

// This is the denominator expected for values too small to express, such as ±1E-20.
constexpr long double NineteenNines = 9999999999999999999.0L;
constexpr long double Inf = std::numeric_limits<long double>::infinity();
constexpr long double NaN = std::numeric_limits<long double>::quiet_NaN();

TEST(DecimalToFraction, ContinuedFractionCases) {
  struct Case {
    const char* text;
    long double x;
    long double numerator, denominator;
  };
  const Case cases[] = {
      {"0.5", 0.5L, 1, 2},
      {"-0.75", -0.75L, -3, 4},
      {"integer", 7, 7, 1},
      {"negative integer", -3, -3, 1},
      {"integer beyond 1E19", 1E25L, 1E25L, 1},
      {"1/3", 1.0L / 3, 1, 3},
      {"-2/3", -2.0L / 3, -2, 3},
      {"0.1", 0.1L, 1, 10},
      {"pi stops at 355/113", 3.14159265358979323846L, 355, 113},
      {"1.25", 1.25L, 5, 4},
      {"tiny", 1E-20L, 1, NineteenNines},
      {"tiny negative", -1E-20L, -1, NineteenNines},
      {"small but not tiny", 2E-10L, 1, 5000000000},
      {"zero", 0, 0, 1},
      {"negative zero", -0.0L, 0, 1},
      {"infinity", Inf, Inf, 1},
      {"negative infinity", -Inf, -Inf, 1},
  };
  for (const auto& c : cases) {
    // With FractionTolerance, pi stops at 355/113 and 0.1 at 1/10 rather than at a longer
    // fraction.
    const TFraction f = DecimalToFraction(c.x, FractionTolerance);
    EXPECT_EQ(f.Numerator, c.numerator) << c.text;
    EXPECT_EQ(f.Denominator, c.denominator) << c.text;
    // The == check also matches -0, so the sign bit is tested separately: -0.0 must come back as
    // +0 over 1.
    if (c.numerator == 0) {
      EXPECT_FALSE(std::signbit(f.Numerator)) << c.text;
    }
  }
}

TEST(DecimalToFraction, EndsWhateverTheInput) {
  // NaN has no fraction and passes through as NaN over 1 instead of looping.
  const TFraction nan = DecimalToFraction(NaN, FractionTolerance);
  EXPECT_TRUE(std::isnan(nan.Numerator));
  EXPECT_EQ(nan.Denominator, 1);

  // A tolerance that can never be met leaves only the loop's own bound to end it.
  struct Case {
    const char* text;
    long double x, tolerance;
  };
  const Case cases[] = {
      {"1/3, tolerance 0", 1.0L / 3, 0},
      {"0.1, tolerance NaN", 0.1L, NaN},
      {"pi, negative tolerance", 3.14159265358979323846L, -1},
      {"just below 1E19", 9.2E18L + 0.5L, 0},
      {"just above 1E-19", 1.0000001E-19L, 0},
      {"sqrt 2", std::sqrt(2.0L), 0},
  };
  for (const auto& c : cases) {
    const TFraction f = DecimalToFraction(c.x, c.tolerance);
    EXPECT_TRUE(std::isfinite(f.Numerator)) << c.text;
    EXPECT_TRUE(std::isfinite(f.Denominator)) << c.text;
    // Whatever ends the loop, the last fraction must have a denominator of at least 1 and lie
    // within a relative 1E-5 of x. The 1E-18 term keeps the bound above zero near 1E-19.
    EXPECT_GE(f.Denominator, 1) << c.text;
    EXPECT_LT(std::fabs(f.Numerator / f.Denominator - c.x), 1E-5L * std::fabs(c.x) + 1E-18L) << c.text;
  }
}

TEST(TwoPointsToLine, KindsAndWholeCoefficients) {
  struct Case {
    const char* text;
    long double x1, y1, x2, y2;
    TLineKind kind;
    long double a, b, c;
  };
  // Only A and B are made whole. A slope of 1 through (1.5, 0) gives -x + y = -1.5, while x = 2.5
  // is scaled to 2x = 5. Coincident points, non-finite coordinates and a slope of 2E9800, beyond
  // long double, are all Undefined with zero coefficients.
  const Case cases[] = {
      {"(0,0) (3,2)", 0, 0, 3, 2, TLineKind::Sloped, -2, 3, 0},
      {"(3,2) (0,0)", 3, 2, 0, 0, TLineKind::Sloped, -2, 3, 0},
      {"(0,12) (12,0)", 0, 12, 12, 0, TLineKind::Sloped, 1, 1, 12},
      {"horizontal y = 5", 1, 5, 4, 5, TLineKind::Sloped, 0, 1, 5},
      {"slope 1 through (1.5,0)", 1.5L, 0, 3.5L, 2, TLineKind::Sloped, -1, 1, -1.5L},
      {"vertical x = 2.5", 2.5L, 0, 2.5L, 7, TLineKind::Vertical, 2, 0, 5},
      {"vertical x = -4", -4, 1, -4, -1, TLineKind::Vertical, 1, 0, -4},
      {"same point", 1, 2, 1, 2, TLineKind::Undefined, 0, 0, 0},
      {"infinite coordinate", 0, 0, Inf, 1, TLineKind::Undefined, 0, 0, 0},
      {"NaN coordinate", NaN, 0, 1, 1, TLineKind::Undefined, 0, 0, 0},
      {"slope overflows", 0, -1E4900L, 1E-4900L, 1E4900L, TLineKind::Undefined, 0, 0, 0},
  };
  for (const auto& c : cases) {
    // Both point orders give -2x + 3y = 0, so the sign is normalised: B is positive on sloped
    // lines and A on vertical ones. A zero A must be +0.
    const TLineCoefficients r = TwoPointsToLine(c.x1, c.y1, c.x2, c.y2);
    EXPECT_EQ(r.Kind, c.kind) << c.text;
    EXPECT_EQ(r.A, c.a) << c.text;
    EXPECT_EQ(r.B, c.b) << c.text;
    EXPECT_EQ(r.C, c.c) << c.text;
    if (c.a == 0) {
      EXPECT_FALSE(std::signbit(r.A)) << c.text;
    }
  }
}

// World 0..10 on both axes over a 100 × 100 viewport: pixel (px, py) is (px / 10, 10 - py / 10).
TCons ProblemOnATenByTenGraph() {
  TCons problem;
  problem.WorldGraph.WorldXMinimum = 0;
  problem.WorldGraph.WorldXMaximum = 10;
  problem.WorldGraph.WorldYMinimum = 0;
  problem.WorldGraph.WorldYMaximum = 10;
  problem.WorldGraph.SetViewport(0, 0, 100, 100);
  return problem;
}

TEST(SetLineFromPoints, ThroughTheWorldGraphMapping) {
  struct Case {
    const char* text;
    int px1, py1, px2, py2;
    bool nearestIntegers;
    bool active;
    long double a, b, c;
  };
  // Rounding sends ties to the even integer: 0.5 goes to 0, 1.5 to 2, 2.5 to 2, 3.5 to 4 and 4.5
  // to 4.
  const Case cases[] = {
      {"(0,0) (3,2)", 0, 100, 30, 80, false, true, -2, 3, 0},
      {"(1.5,0) (3.5,2) as they are", 15, 100, 35, 80, false, true, -1, 1, -1.5L},
      {"(1.5,0) (3.5,2) rounded to (2,0) (4,2)", 15, 100, 35, 80, true, true, -1, 1, -2},
      {"x = 2.5 as it is", 25, 100, 25, 80, false, true, 2, 0, 5},
      {"x = 2.5 rounded to x = 2", 25, 100, 25, 80, true, true, 1, 0, 2},
      {"(0.5,0.5) (1.5,4.5) rounded to (0,0) (2,4)", 5, 95, 15, 55, true, true, -2, 1, 0},
      {"points apart only before rounding", 11, 50, 12, 50, true, false, 1, 1, 1},
      {"the same pixel", 40, 40, 40, 40, false, false, 1, 1, 1},
  };
  for (const auto& c : cases) {
    TCons problem = ProblemOnATenByTenGraph();
    // Active starts opposite to the expected result, so the test sees the call set it either way.
    problem.Constraints[5] = {1, 1, 1, false, !c.active};
    // Pixels 11 and 12 map to x 1.1 and 1.2, which both round to 1. The two points then coincide,
    // so the line is deactivated and keeps 1, 1, 1.
    const bool active = SetLineFromPoints(problem, 5, c.px1, c.py1, c.px2, c.py2, c.nearestIntegers);
    const TConstraint& line = problem.Constraints[5];
    EXPECT_EQ(active, c.active) << c.text;
    EXPECT_EQ(line.Active, c.active) << c.text;
    EXPECT_FALSE(line.LessThan) << c.text;
    EXPECT_EQ(line.A, c.a) << c.text;
    EXPECT_EQ(line.B, c.b) << c.text;
    EXPECT_EQ(line.C, c.c) << c.text;
  }
}

TEST(SetLineFromPoints, UnusableInputChangesNothingElse) {
  TCons problem = ProblemOnATenByTenGraph();
  const TConstraintLines before = problem.Constraints;
  EXPECT_FALSE(SetLineFromPoints(problem, 0, 0, 100, 30, 80, false));
  EXPECT_FALSE(SetLineFromPoints(problem, 15, 0, 100, 30, 80, false));
  EXPECT_EQ(problem.Constraints, before);

  // A collapsed extent over an empty viewport maps every pixel to NaN: no line can be made.
  problem.WorldGraph.WorldXMaximum = problem.WorldGraph.WorldXMinimum;
  problem.WorldGraph.SetViewport(0, 0, 0, 100);
  EXPECT_FALSE(SetLineFromPoints(problem, 1, 0, 100, 30, 80, false));
  EXPECT_FALSE(problem.Constraints[1].Active);
  EXPECT_EQ(problem.Constraints[1].C, 12);
}

TEST(GetLineSlopeOrX, ByKind) {
  struct Case {
    const char* text;
    TConstraint line;
    TLineKind kind;
    long double value;
  };
  const Case cases[] = {
      {"x + y <= 12", {1, 1, 12}, TLineKind::Sloped, -1},
      {"2x + 4y <= 1", {2, 4, 1}, TLineKind::Sloped, -0.5L},
      {"2x >= 5", {2, 0, 5, false}, TLineKind::Vertical, 2.5L},
      {"undefined", {0, 0, 5}, TLineKind::Undefined, 0},
  };
  for (const auto& c : cases) {
    TCons problem;
    problem.Constraints[4] = c.line;
    // The value is -A / B for a sloped line, so x + y <= 12 gives -1. For a vertical line it is C
    // / A, so 2x >= 5 gives 2.5. When A and B are both zero the kind is Undefined and the value is
    // 0.
    const TSlopeOrX r = GetLineSlopeOrX(problem, 4);
    EXPECT_EQ(r.Kind, c.kind) << c.text;
    EXPECT_EQ(r.Value, c.value) << c.text;
  }
  const TCons problem;
  EXPECT_EQ(GetLineSlopeOrX(problem, 0).Kind, TLineKind::Undefined);
  EXPECT_EQ(GetLineSlopeOrX(problem, 15).Kind, TLineKind::Undefined);
}

TEST(SetLineFromSlope, ByKindKeepingTheFlags) {
  struct Case {
    const char* text;
    TLineKind kind;
    long double xValue, intercept, slope;
    bool changed;
    long double a, b, c;
  };
  // The 99s are inputs the kind ignores: xValue for a sloped line, and intercept and slope for a
  // vertical one. Slope 2/3 through (0, 1) becomes -2x + 3y = 3, with C the denominator times the
  // intercept.
  const Case cases[] = {
      {"slope 2/3 through (0,1)", TLineKind::Sloped, 99, 1, 2.0L / 3, true, -2, 3, 3},
      {"slope -1 through (0,12.5)", TLineKind::Sloped, 99, 12.5L, -1, true, 1, 1, 12.5L},
      {"horizontal y = 4", TLineKind::Sloped, 99, 4, 0, true, 0, 1, 4},
      {"vertical x = 2.5", TLineKind::Vertical, 2.5L, 99, 99, true, 2, 0, 5},
      {"vertical x = -3", TLineKind::Vertical, -3, 99, 99, true, 1, 0, -3},
      {"undefined kind", TLineKind::Undefined, 1, 1, 1, false, 7, 8, 9},
      {"infinite intercept", TLineKind::Sloped, 0, Inf, 1, false, 7, 8, 9},
      {"NaN slope", TLineKind::Sloped, 0, 1, NaN, false, 7, 8, 9},
      {"infinite x value", TLineKind::Vertical, Inf, 0, 0, false, 7, 8, 9},
  };
  for (const auto& c : cases) {
    TCons problem;
    // Both flags start false and must stay false. A rejected input leaves 7, 8, 9 in place.
    problem.Constraints[6] = {7, 8, 9, false, false};
    EXPECT_EQ(SetLineFromSlope(problem, 6, c.kind, c.xValue, c.intercept, c.slope), c.changed) << c.text;
    const TConstraint& line = problem.Constraints[6];
    EXPECT_EQ(line.A, c.a) << c.text;
    EXPECT_EQ(line.B, c.b) << c.text;
    EXPECT_EQ(line.C, c.c) << c.text;
    EXPECT_FALSE(line.LessThan) << c.text;
    EXPECT_FALSE(line.Active) << c.text;
  }
  TCons problem;
  const TConstraintLines before = problem.Constraints;
  EXPECT_FALSE(SetLineFromSlope(problem, 15, TLineKind::Sloped, 0, 1, 1));
  EXPECT_EQ(problem.Constraints, before);
}

}  // namespace
}  // namespace kvo
