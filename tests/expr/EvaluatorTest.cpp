/*
 * Tests how TFunction evaluates a parsed formula: operator order, how failures spread through
 * enclosing operators, overflow reports, skipping the right operand after a zero factor, the
 * negative-base power rule, domain checks, and behaviour after a failed reparse. Each TFunction is
 * built from text with OnlyX and a shared TRandomGenerator. Evaluate(x) sets ResultValue, or sets
 * EvalError with ErrorMessage and ErrorDetail, leaving ResultValue at 0.
 */
#include "expr/Function.h"

#include "expr/EvaluationCases.h"
#include "expr/PowerRule.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kvo {
namespace {

using test::ExpectFailures;
using test::FailureCase;

// The expected values fix the grammar. Unary minus binds tighter than ^, since -2^2 gives 4. The ^
// operator groups left, since 2^3^2 = 8^2 = 64. Subtraction and division also group left: 1-2-3 =
// -4 and 8/4/2 = 1. A left operand of 0 makes the product 0 before 1/0 or SQRT(-1) is evaluated,
// and X = ±100 is inside the default domain.
TEST(Evaluate, AppliesOperatorsInTheLanguagesOrder) {
  const struct {
    const char* text;
    long double x;
    long double value;
  } cases[] = {
      {"-2^2", 0, 4},       {"2^3^2", 0, 64},   {"2+3*4", 0, 14},   {"1-2-3", 0, -4},
      {"8/4/2", 0, 1},      {"2^-1", 0, 0.5L},  {"2*-3", 0, -6},    {"X*2", 3, 6},
      {"-X^2", 3, 9},       {"M+1", 5, 1},      {"2^10", 0, 1024},  {"10^6", 0, 1000000},
      {"0*(1/0)", 0, 0},    {"0*SQRT(-1)", 0, 0}, {"X", 100, 100},  {"X", -100, -100},
  };
  TRandomGenerator random;
  for (const auto& c : cases) test::ExpectValue(random, c.text, c.x, c.value);
}

TEST(Evaluate, AnEnclosingFailureReplacesTheOneBeneath) {
  // A failed operand gives the value 0 to its enclosing operator. If 0 is invalid there, the
  // enclosing failure replaces the inner one: 1/SQRT(-1) reports division with X=0, and
  // LN(SQRT(-1)) reports LN at 0. If 0 is acceptable, as in SQRT(-1)/2 or SQRT(-1)+1, the inner
  // message stays. In MAX, the first argument's failure is the one kept.
  const FailureCase cases[] = {
      {"1/0", "division in the form  Y/X.", " X=0"},
      {"(1/0)*0", "division in the form  Y/X.", " X=0"},
      {"1/SQRT(-1)", "division in the form  Y/X.", " X=0"},
      {"SQRT(-1)/0", "division in the form  Y/X.", " X=0"},
      {"SQRT(-1)/2", "Square root in the form SQRT(X).", " X=-1"},
      {"LN(SQRT(-1))", "LN(X) = natural logarithm (base e).", " X=0"},
      {"SQRT(-1)^2", "a power in the form X^Y.", " X=0 and Y=0 "},
      {"SQRT(-1)+1", "Square root in the form SQRT(X).", " X=-1"},
      {"1+SQRT(-4)", "Square root in the form SQRT(X).", " X=-4"},
      {"MAX(SQRT(-1),LN(0))", "Square root in the form SQRT(X).", " X=-1"},
      {"-SQRT(-9)", "Square root in the form SQRT(X).", " X=-9"},
  };
  ExpectFailures(std::begin(cases), std::end(cases));
}

TEST(Evaluate, ReportsResultsBeyondTheRange) {
  const char* tooLarge = "Result too large for the number range.";
  // Each overflow names the operator or function that produced it and shares one detail text.
  // FACT(1000) is finite on its own, but its square exceeds the long double range.
  const FailureCase cases[] = {
      {"1E4000*1E4000", "Result too large in the form X*Y.", tooLarge},
      {"1E4932+1E4932", "Result too large in the form X+Y.", tooLarge},
      {"-1E4932-1E4932", "Result too large in the form X-Y.", tooLarge},
      {"1E4000/1E-4000", "Result too large in the form Y/X.", tooLarge},
      {"10^5000", "Result too large in the form X^Y.", tooLarge},
      {"(-10)^5001", "Result too large in the form X^Y.", tooLarge},
      {"COSH(20000)", "Result too large in the form COSH(X).", tooLarge},
      {"SINH(-20000)", "Result too large in the form SINH(X).", tooLarge},
      {"SQR(1E3000)", "Result too large in the form SQR(X).", tooLarge},
      {"QUOTIENT(1E4000,1E-4000)", "Result too large in the form Quotient(a,b).", tooLarge},
      {"RANDOMU(-1E4932,1E4932)", "Result too large in the form RandomU(a,b).", tooLarge},
      {"BINCOEF(1E18,5E17)", "Result too large in the form BinCoef(a,b).", tooLarge},
      {"FACT(1000)*FACT(1000)", "Result too large in the form X*Y.", tooLarge},
  };
  ExpectFailures(std::begin(cases), std::end(cases));
}

TEST(Evaluate, MultiplicationByZeroSkipsItsRightOperand) {
  TRandomGenerator random;
  TFunction skipped("0*RANDOMU(0,1)", OnlyX, random);
  skipped.Evaluate(0);
  // The generator is shared by reference. State still 0 shows RANDOMU was not evaluated after the
  // zero factor, while the one draw with factor 1 moves State to 1.
  EXPECT_EQ(random.State, 0u);
  TFunction drawn("1*RANDOMU(0,1)", OnlyX, random);
  drawn.Evaluate(0);
  EXPECT_EQ(random.State, 1u);
}

struct PowerCase {
  long double base, exponent;
  bool defined;
  long double value;
};

TEST(NegativeBasePowerRule, AdmitsOddDenominatorsOnly) {
  // A negative base is accepted when the exponent reduces to a fraction with an odd denominator,
  // and the sign follows the numerator: (-8)^(1/3) = -2, (-8)^(2/3) = 4, (-32)^(-0.2) = -0.5,
  // (-1)^0.4 = 1. An even denominator is refused, as in (-8)^0.5 and (-4)^0.25. Both 0^0 and 0^0.5
  // are refused.
  const PowerCase cases[] = {
      {-8, 1.0L / 3, true, -2},  {-8, 2.0L / 3, true, 4},  {-8, 0.5L, false, 0}, {0, 0.5L, false, 0},
      {0, 0, false, 0},          {-2, 0, true, 1},         {0, -1, true, 0},      {0, 2, true, 0},
      {-2, 3, true, -8},         {-2, -2, true, 0.25L},    {-32, 0.2L, true, -2}, {-32, -0.2L, true, -0.5L},
      {-1, 1E-20L, false, 0},    {-1, 0.4L, true, 1},      {-4, 0.25L, false, 0},
  };
  for (const PowerCase& c : cases) {
    long double value = 0;
    const bool defined = PowerValue(c.base, c.exponent, value);
    EXPECT_EQ(defined, c.defined) << c.base << "^" << c.exponent;
    // The value is compared only when both the code and the case agree that the power is defined,
    // so a wrong verdict is reported once.
    if (defined && c.defined) {
      EXPECT_LE(std::fabs(value - c.value), 1E-18L) << c.base << "^" << c.exponent << " = " << value;
    }
  }
  EXPECT_EQ(NegativeBasePowerRule(-8, 1.0L / 3).Negative, true);
  EXPECT_EQ(NegativeBasePowerRule(-8, 2.0L / 3).Negative, false);
}

TEST(Evaluate, RefusedPowersNameBaseAndExponent) {
  const FailureCase cases[] = {
      {"(-4)^0.5", "a power in the form X^Y.", " X=-4 and Y=0.5 "},
      {"0^0", "a power in the form X^Y.", " X=0 and Y=0 "},
      {"(-8)^0.5", "a power in the form X^Y.", " X=-8 and Y=0.5 "},
  };
  ExpectFailures(std::begin(cases), std::end(cases));
}

TEST(Evaluate, ChecksTheDomainInterval) {
  TRandomGenerator random;
  TFunction f("X", OnlyX, random);
  f.Evaluate(100);
  EXPECT_FALSE(f.EvalError);
  // The default domain is closed at ±100. The detail repeats the offending value.
  f.Evaluate(100.5L);
  EXPECT_TRUE(f.EvalError);
  EXPECT_EQ(f.ErrorMessage, "Out of Current Domain Interval");
  EXPECT_EQ(f.ErrorDetail, "Invalid Domain Value = 100.5");
  f.Evaluate(-100.5L);
  EXPECT_TRUE(f.EvalError);

  // SetDomain's two flags choose whether each end is included. (false, false) excludes both 0 and
  // 1, while (true, false) includes 0 and excludes 1. NaN is outside either way, and CheckDomain
  // stores the value even when it is refused.
  f.SetDomain(false, false, 0, 1);
  const struct {
    long double x;
    bool in;
  } points[] = {{0, false}, {1, false}, {0.5L, true}, {-1, false}, {2, false}};
  for (const auto& p : points) {
    f.CheckDomain(p.x);
    EXPECT_EQ(f.InDomain, p.in) << p.x;
    EXPECT_EQ(f.VariableValue, p.x);
  }
  f.SetDomain(true, false, 0, 1);
  f.CheckDomain(0);
  EXPECT_TRUE(f.InDomain);
  f.CheckDomain(1);
  EXPECT_FALSE(f.InDomain);
  f.CheckDomain(std::nanl(""));
  EXPECT_FALSE(f.InDomain);
}

TEST(Evaluate, RefusesAfterAFailedReparse) {
  TRandomGenerator random;
  TFunction f("1+X", OnlyX, random);
  // A failed Parse replaces the formula, so Evaluate reports the parse error instead of using the
  // earlier 1+X. A later good Parse clears the detail again.
  f.Parse("1+", OnlyX);
  f.Evaluate(0);
  EXPECT_TRUE(f.EvalError);
  EXPECT_EQ(f.ErrorMessage, "Unexpected end of expression.  Missing term.");
  EXPECT_EQ(f.ErrorDetail, "Parsing Error: invalid expression.");
  f.Parse("2*X", OnlyX);
  f.Evaluate(4);
  EXPECT_FALSE(f.EvalError);
  EXPECT_EQ(f.ResultValue, 8);
  EXPECT_TRUE(f.ErrorDetail.empty());
}

TEST(Evaluate, TheDeepestAcceptedTreeEvaluates) {
  // Each "-(" is two levels of nesting.
  const int pairs = MaxNestingDepth / 2 - 1;
  std::string nested;
  for (int i = 0; i < pairs; ++i) nested += "-(";
  nested += "X";
  for (int i = 0; i < pairs; ++i) nested += ")";
  std::string sum = "X";
  // A sum of MaxTreeHeight terms X evaluated at X = 1 gives exactly MaxTreeHeight.
  for (int i = 1; i < MaxTreeHeight; ++i) sum += "+X";
  TRandomGenerator random;
  TFunction chain(sum, OnlyX, random);
  chain.Evaluate(1);
  EXPECT_EQ(chain.ResultValue, MaxTreeHeight);
  TFunction signs(nested, OnlyX, random);
  ASSERT_FALSE(signs.ParseError) << signs.ErrorMessage;
  signs.Evaluate(1);
  EXPECT_EQ(signs.ResultValue, pairs % 2 == 0 ? 1 : -1);
}

}  // namespace
}  // namespace kvo
