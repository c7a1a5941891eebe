/*
 * Checks the built-in functions of TFunction through the shared case helpers. Value tables are
 * evaluated at X = 0 with exact or tolerance-based comparison, and failure tables give the
 * expected message and detail. Separate tests cover the factorial limit, the random functions'
 * draws from a shared generator that can be reset, and a time limit on huge arguments. A fresh
 * TRandomGenerator starts at State 0, which makes the random values repeatable.
 */
#include "expr/Function.h"

#include "expr/EvaluationCases.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>

namespace kvo {
namespace {

constexpr long double Pi = 3.14159265358979323846264338327950288L;

using test::ExpectFailures;
using test::ExpectValues;
using test::FailureCase;
using test::ValueCase;

// A tolerance of 1E-17 is used where a result passes through π or a transcendental function. Exact
// integer-valued results use tolerance 0 instead.
constexpr long double Near = 1E-17L;

TEST(UnaryFunctions, ComputeTheirValues) {
  // The expected values fix the ranges and rounding. ARCCOT lies in (0, π), with ARCCOT(-1) =
  // 3π/4. ARCSEC and ARCCSC of negative arguments are above π, so ARCSEC(-2) = π + π/3. CEIL and
  // FLOOR are true ceiling and floor, while INT and FRAC cut toward zero, so -2.75 splits into -2
  // and -0.75. EVEN and ODD give 0 for non-integers, and PARITY gives -1 for odd and 1 for even.
  // For 20000, SECH, TANH and COTH give their limits rather than the overflow that COSH reports.
  const ValueCase cases[] = {
      {"ABS(-3)", 3, 0},
      {"ARCCOS(1)", 0, 0},
      {"ARCCOS(-1)", Pi, Near},
      {"ARCCOS(0)", Pi / 2, Near},
      {"ARCCOS(0.5)", Pi / 3, Near},
      {"ARCCOSH(1)", 0, 0},
      {"ARCCOSH(2)", 1.31695789692481670862504634730796844L, Near},
      {"ARCCOT(0)", Pi / 2, Near},
      {"ARCCOT(-1)", 3 * Pi / 4, Near},
      {"ARCCOTH(2)", 0.549306144334054845697622618461262852L, Near},
      {"ARCCSC(1)", Pi / 2, Near},
      {"ARCCSC(-1)", 3 * Pi / 2, 1E-18L},
      {"ARCCSC(2)", Pi / 6, Near},
      {"ARCCSC(-2)", Pi + Pi / 6, Near},
      {"ARCCSCH(1)", 0.881373587019543025232609324979792309L, Near},
      {"ARCCSCH(-1)", -0.881373587019543025232609324979792309L, Near},
      {"ARCSEC(1)", 0, 0},
      {"ARCSEC(-1)", Pi, Near},
      {"ARCSEC(2)", Pi / 3, Near},
      {"ARCSEC(-2)", Pi + Pi / 3, Near},
      {"ARCSECH(1)", 0, 0},
      {"ARCSECH(0.5)", 1.31695789692481670862504634730796844L, Near},
      {"ARCSIN(1)", Pi / 2, Near},
      {"ARCSIN(-1)", -Pi / 2, Near},
      {"ARCSIN(0.5)", Pi / 6, Near},
      {"ARCSINH(1)", 0.881373587019543025232609324979792309L, Near},
      // Huge negative arguments keep their precision.
      {"ARCSINH(-1E10)", -23.7189981105004021496L, 1E-17L},
      {"ARCTAN(1)", Pi / 4, Near},
      {"ARCTANH(0.5)", 0.549306144334054845697622618461262852L, Near},
      {"CEIL(2.1)", 3, 0},
      {"CEIL(2)", 2, 0},
      {"CEIL(-0.5)", 0, 0},
      {"CEIL(-2.5)", -2, 0},
      {"COS(0)", 1, 0},
      {"COSH(0)", 1, 0},
      {"COT(1)", 0.642092615934330703006419974862953347L, Near},
      {"COTH(1)", 1.31303528549933130363616124693084783L, Near},
      {"CSC(1)", 1.18839510577812121626159945237455100L, Near},
      {"CSCH(1)", 0.850918128239321545133842763287175284L, Near},
      {"EVEN(4)", 1, 0},
      {"EVEN(3.7)", 0, 0},
      {"EVEN(-3)", 0, 0},
      {"FACT(0)", 1, 0},
      {"FACT(1)", 1, 0},
      {"FACT(5)", 120, 0},
      {"FACT(20)", 2432902008176640000.0L, 0},
      {"FLOOR(2.5)", 2, 0},
      {"FLOOR(-2.5)", -3, 0},
      {"FLOOR(-2)", -2, 0},
      {"FLOOR(0)", 0, 0},
      {"FRAC(-2.75)", -0.75L, 0},
      {"INT(-2.75)", -2, 0},
      {"LN(1)", 0, 0},
      {"LOG(1000)", 3, 0},
      {"ODD(3)", 1, 0},
      {"ODD(-3)", 1, 0},
      {"ODD(2)", 0, 0},
      {"PARITY(3)", -1, 0},
      {"PARITY(-4)", 1, 0},
      {"SEC(0)", 1, 0},
      {"SECH(0)", 1, 0},
      {"SECH(20000)", 0, 0},
      {"SIGN(-5)", -1, 0},
      {"SIGN(0)", 0, 0},
      {"SIGN(2)", 1, 0},
      {"SIN(0)", 0, 0},
      {"SINH(1)", 1.17520119364380145688238185059560082L, Near},
      {"SQR(-3)", 9, 0},
      {"SQRT(2)", 1.41421356237309504880168872420969808L, Near},
      {"SQRT(0)", 0, 0},
      {"TAN(1)", 1.55740772465490223050697480745836017L, Near},
      {"TANH(1)", 0.761594155955764888119458282604793497L, Near},
      {"TANH(20000)", 1, 0},
      {"COTH(-20000)", -1, 0},
  };
  ExpectValues(std::begin(cases), std::end(cases));
}

TEST(UnaryFunctions, FactorialReachesItsLimit) {
  TRandomGenerator random;
  // 1753 is the largest argument accepted, and its factorial is still finite above 1E4927; 1754 is
  // refused below.
  TFunction f("FACT(1753)", OnlyX, random);
  f.Evaluate(0);
  ASSERT_FALSE(f.EvalError);
  EXPECT_TRUE(std::isfinite(f.ResultValue));
  EXPECT_GT(f.ResultValue, 1E4927L);
}

TEST(UnaryFunctions, RefuseArgumentsOutsideTheirDomain) {
  // Domain ends are exact, so ARCCOS(1.0000001) is refused. FACT refuses anything that is not a
  // whole number from 0 to 1753. EVEN, ODD and PARITY refuse values outside the 64-bit integer
  // range, and the detail names that range.
  const FailureCase cases[] = {
      {"ARCCOS(1.0000001)", "cosine inverse, in the form ARCCOS(X).", " X=1.0000001"},
      {"ARCCOS(-2)", "cosine inverse, in the form ARCCOS(X).", " X=-2"},
      {"ARCCOSH(0.5)", "cosh inverse in the form ARCCOSH(X).", " X=0.5"},
      {"ARCCOTH(1)", "Coth inverse, in the form ARCCOTH(X).", " X=1"},
      {"ARCCOTH(-0.5)", "Coth inverse, in the form ARCCOTH(X).", " X=-0.5"},
      {"ARCCSC(0.5)", "Cosecant inverse in the form ARCCSC(X).", " X=0.5"},
      {"ARCCSCH(0)", "Csch inverse, in the form ARCCSCH(X).", " X=0"},
      {"ARCSEC(0)", "Secant inverse in the form ARCSEC(X).", " X=0"},
      {"ARCSECH(0)", "Sech inverse, in the form ARCSECH(X).", " X=0"},
      {"ARCSECH(1.5)", "Sech inverse, in the form ARCSECH(X).", " X=1.5"},
      {"ARCSIN(-2)", "sine inverse, in the form ARCSIN(X).", " X=-2"},
      {"ARCTANH(1)", "tanh inverse in the form ARCTANH(X).", " X=1"},
      {"COT(0)", "Cotangent, in the form COT(X).", " X=0"},
      {"COTH(0)", "Coth, in the form COTH(X).", " X=0"},
      {"CSC(0)", "Cosecant, in the form CSC(X).", " X=0"},
      {"CSCH(0)", "Csch, in the form CSCH(X).", " X=0"},
      {"FACT(1754)", "factorial in the form FACT(X)", " X=1754"},
      {"FACT(2.5)", "factorial in the form FACT(X)", " X=2.5"},
      {"FACT(-1)", "factorial in the form FACT(X)", " X=-1"},
      {"LN(0)", "LN(X) = natural logarithm (base e).", " X=0"},
      {"LOG(-1)", "LOG(X) = common logarithm (base 10).", " X=-1"},
      {"SQRT(-4)", "Square root in the form SQRT(X).", " X=-4"},
      {"EVEN(1E19)", "parity beyond the integer range, in the form EVEN(X).",
       " X=1E19 is beyond the 64-bit integer range."},
      {"ODD(-1E19)", "parity beyond the integer range, in the form ODD(X).",
       " X=-1E19 is beyond the 64-bit integer range."},
      {"PARITY(1E300)", "parity beyond the integer range, in the form PARITY(X).",
       " X=1E300 is beyond the 64-bit integer range."},
  };
  ExpectFailures(std::begin(cases), std::end(cases));
}

TEST(BinaryFunctions, ComputeTheirValues) {
  // Integer functions truncate their arguments and drop signs: BINCOEF(-5,2.9) is C(5,2) = 10,
  // GCF(-12.5,18) is gcd(12,18) = 6, and LCM(-4,6.9) = 12. DIGIT counts positive n after the point
  // (3.14159, 2 gives 4) and negative n leftward from the units (1234.5, -2 gives 3). ROUND works
  // the same way and rounds halves away from zero, so 1250 with -3 gives 1300. With n = 0 it gives
  // the sign. ROOT ignores N's sign, so ROOT(-2,9) = 3. MOD takes the dividend's sign and MOD(x,0)
  // = x. The exact MOD case is 18446744073709555712 mod 10 = 2.
  const ValueCase cases[] = {
      {"BINCOEF(5,2)", 10, 0},
      {"BINCOEF(-5,2.9)", 10, 0},
      {"BINCOEF(5,5)", 1, 0},
      {"BINCOEF(5,0)", 1, 0},
      {"BINCOEF(10,3)", 120, 0},
      {"BINCOEF(60,30)", 118264581564861424.0L, 0},
      {"BINCOEF(1000,500)/1E299", 2.70288240945436569515614693625L, 1E-16L},
      {"DIGIT(3.14159,2)", 4, 0},
      {"DIGIT(3.14159,1)", 1, 0},
      {"DIGIT(-3.14159,3)", 1, 0},
      {"DIGIT(1234.5,-1)", 4, 0},
      {"DIGIT(1234.5,-2)", 3, 0},
      {"DIGIT(1234.5,-5)", 0, 0},
      {"EQ(1,1)", 1, 0},
      {"EQ(1,2)", 0, 0},
      {"NEQ(1,1)", 0, 0},
      {"NEQ(1,2)", 1, 0},
      {"GT(2,1)", 1, 0},
      {"GT(1,1)", 0, 0},
      {"GTE(1,1)", 1, 0},
      {"LT(1,1)", 0, 0},
      {"LT(1,2)", 1, 0},
      {"LTE(1,1)", 1, 0},
      {"GCF(12,18)", 6, 0},
      {"GCF(0,0)", 0, 0},
      {"GCF(0,7)", 7, 0},
      {"GCF(7,0)", 7, 0},
      {"GCF(-12.5,18)", 6, 0},
      {"LCM(4,6)", 12, 0},
      {"LCM(0,5)", 0, 0},
      {"LCM(-4,6.9)", 12, 0},
      {"LOGB(2,8)", 3, 0},
      {"LOGB(10,1000)", 3, Near},
      {"LOGB(0.5,4)", -2, Near},
      {"MAX(1,2)", 2, 0},
      {"MAX(2,1)", 2, 0},
      {"MIN(1,2)", 1, 0},
      {"MIN(2,1)", 1, 0},
      {"MOD(7,0)", 7, 0},
      {"MOD(-7,3)", -1, 0},
      {"MOD(7,-3)", 1, 0},
      {"MOD(7.5,2)", 1.5L, 0},
      // The exact remainder, also where 7/2 would lose the units.
      {"MOD(2^64+2^12,10)", 2, 0},
      {"QUOTIENT(7,2)", 3, 0},
      {"QUOTIENT(-7,2)", -3, 0},
      {"ROOT(3,-27)", -3, 0},
      {"ROOT(2,9)", 3, 0},
      {"ROOT(-2,9)", 3, 0},
      {"ROOT(3,0)", 0, 0},
      {"ROOT(1,-5)", -5, 0},
      {"ROOT(5,32)", 2, Near},
      {"ROOT(5,-32)", -2, Near},
      {"ROUND(2.346,2)", 2.35L, 0},
      {"ROUND(-2.346,2)", -2.35L, 0},
      {"ROUND(2.5,-1)", 3, 0},
      {"ROUND(-2.5,-1)", -3, 0},
      {"ROUND(1234,-2)", 1230, 0},
      {"ROUND(1250,-3)", 1300, 0},
      {"ROUND(7,0)", 1, 0},
      {"ROUND(-7,0)", -1, 0},
      {"ROUND(0,0)", 0, 0},
      {"ROUND(1/3,30)", 1.0L / 3, 0},
      {"ROUND(12345,-100000)", 0, 0},
      {"ROUND(2.5,100000)", 2.5L, 0},
  };
  ExpectValues(std::begin(cases), std::end(cases));
}

TEST(BinaryFunctions, RefuseArgumentsOutsideTheirDomain) {
  // Refusals report the arguments after truncation: BINCOEF(2.7,-5.2) becomes N=2 and K=5, and
  // ROOT(0.5,-8) shows N=0.0. LOGB checks B before X, so LOGB(0,0) names B. ROOT refuses an even
  // or huge N with a negative X.
  const FailureCase cases[] = {
      {"BINCOEF(2,5)", "Binomial Coefficient N<K", " N=2  and  K=5."},
      {"BINCOEF(2.7,-5.2)", "Binomial Coefficient N<K", " N=2  and  K=5."},
      {"DIGIT(5,0)", "Digit(x,n)", " n=0."},
      {"DIGIT(5,0.7)", "Digit(x,n)", " n=0."},
      {"LOGB(1,5)", "logarithm base B, LOGB(B,X).", " B=1"},
      {"LOGB(-2,5)", "logarithm base B, LOGB(B,X).", " B=-2"},
      {"LOGB(2,-1)", "logarithm base B, LOGB(B,X).", " X=-1"},
      {"LOGB(2,0)", "logarithm base B, LOGB(B,X).", " X=0"},
      {"LOGB(0,0)", "logarithm base B, LOGB(B,X).", " B=0"},
      {"QUOTIENT(7,0)", "Quotient(X,Y).", "Y is zero."},
      {"ROOT(0,8)", "a root in the form ROOT(N,X).", " N=0.0 and X=8 "},
      {"ROOT(0.5,-8)", "a root in the form ROOT(N,X).", " N=0.0 and X=-8 "},
      {"ROOT(2,-4)", "a root in the form ROOT(N,X).", " N=2 and X=-4 "},
      {"ROOT(1E30,-4)", "a root in the form ROOT(N,X).", " N=1E30 and X=-4 "},
      {"LCM(0,0)", "LCM(a,b) of zero and zero.", "LCM(0,0) is undefined."},
      {"LCM(0.5,-0.9)", "LCM(a,b) of zero and zero.", "LCM(0,0) is undefined."},
  };
  ExpectFailures(std::begin(cases), std::end(cases));
}

TEST(TernaryFunctions, TestTheThirdArgumentAgainstTheEnds) {
  // BT excludes both ends, BTE includes only the second, BET includes only the first, and BETE
  // includes both. The ends are not reordered, so BT(3,1,2) is 0.
  const ValueCase cases[] = {
      {"BT(1,3,2)", 1, 0},   {"BT(1,3,3)", 0, 0},   {"BT(1,3,1)", 0, 0},   {"BTE(1,3,3)", 1, 0},
      {"BTE(1,3,1)", 0, 0},  {"BET(1,3,1)", 1, 0},  {"BET(1,3,3)", 0, 0},  {"BETE(1,3,1)", 1, 0},
      {"BETE(1,3,3)", 1, 0}, {"BETE(1,3,4)", 0, 0}, {"BT(3,1,2)", 0, 0},
  };
  ExpectValues(std::begin(cases), std::end(cases));
}

TEST(RandomFunctions, DrawFromTheSharedGeneratorFromStateZero) {
  // The four expected numerators over 2^32 are successive generator values. The first is 1,
  // matching State 1 after one draw in the evaluator test, and the RANDOMG check below ends at the
  // fourth.
  TRandomGenerator random;
  TFunction uniform("RANDOMU(0,1)", OnlyX, random);
  const long double expected[] = {1.0L / 4294967296.0L, 134775814.0L / 4294967296.0L,
                                  3698175007.0L / 4294967296.0L, 870078620.0L / 4294967296.0L};
  for (const long double value : expected) {
    uniform.Evaluate(0);
    EXPECT_EQ(uniform.ResultValue, value);
  }
  random.Reset();
  // After Reset, RANDOMU(a,b) maps the same first draw to a + (b - a)·draw.
  TFunction scaled("RANDOMU(10,20)", OnlyX, random);
  scaled.Evaluate(0);
  EXPECT_EQ(scaled.ResultValue, 10 + 10.0L / 4294967296.0L);

  // The first pair lies outside the unit circle; the second gives the value.
  random.Reset();
  TFunction normal("RANDOMG(0,1)", OnlyX, random);
  // Ending at the fourth numerator shows that RANDOMG used all four draws to give one value.
  normal.Evaluate(0);
  EXPECT_NEAR(normal.ResultValue, 0.39843524921440865L, 1E-14L);
  EXPECT_EQ(random.State, 870078620u);
  // Built before the Reset but evaluated after it, so the draws repeat, and the result is the
  // first argument plus the second times the same value.
  TFunction shifted("RANDOMG(5,2)", OnlyX, random);
  random.Reset();
  shifted.Evaluate(0);
  EXPECT_NEAR(shifted.ResultValue, 5 + 2 * 0.39843524921440865L, 1E-13L);
}

// Arguments that would take a naive loop years to finish end at once.
TEST(Functions, HugeArgumentsEndQuickly) {
  // Each formula must parse and evaluate within two seconds, counting the parse. It may fail or
  // succeed, but a failure must explain itself and a success must be finite.
  const char* texts[] = {
      "BINCOEF(1E4000,5E3999)", "BINCOEF(1E18,5E17)", "BINCOEF(1E4000,3)", "FACT(1753)",
      "ROUND(1/3,1E4000)",      "ROUND(1/3,-1E4000)", "ROUND(1E4000,-4000)", "DIGIT(1/3,1E4000)",
      "DIGIT(1/3,-1E4000)",     "DIGIT(0,1E4000)",    "GCF(1E4000,3)",      "GCF(1E4932,1E-4000+7)",
      "LCM(1E4000,1E3999)",     "LCM(1E2000,3^4000)", "ROOT(1E4000,5)",     "MOD(1E4932,3)",
      "QUOTIENT(1E4932,3)",     "(-8)^(1/3+1E-18)",   "(-1)^(1E18+0.5)",    "RANDOMG(0,1E4000)",
  };
  TRandomGenerator random;
  // The generator is not reset between formulas, so RANDOMG here takes whatever draws come next.
  for (const char* text : texts) {
    const auto start = std::chrono::steady_clock::now();
    TFunction f(text, OnlyX, random);
    ASSERT_FALSE(f.ParseError) << text << ": " << f.ErrorMessage;
    f.Evaluate(0);
    const auto elapsed = std::chrono::steady_clock::now() - start;
    EXPECT_LT(elapsed, std::chrono::seconds(2)) << text;
    if (f.EvalError) {
      EXPECT_FALSE(f.ErrorDetail.empty()) << text;
    } else {
      EXPECT_TRUE(std::isfinite(f.ResultValue)) << text;
    }
  }
}

}  // namespace
}  // namespace kvo
