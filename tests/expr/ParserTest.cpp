/*
 * Tests the expression parser inside TFunction through the tree it builds, the message it sets on
 * failure, and its limits on nesting. Render prints a tree in prefix form, so each case compares
 * one string. Each case constructs a TFunction from text, a variable set and a shared
 * TRandomGenerator, then checks ParseError, ErrorMessage and Root. Further tests cover which
 * variables a TVariableSet admits, reparsing an existing TFunction, deep input, and
 * NormaliseExpressionText.
 */
#include "expr/Function.h"
#include "expr/Scanner.h"

#include <gtest/gtest.h>

#include <string>

namespace kvo {
namespace {

// The tree in prefix form, numbers with up to 21 significant digits: "(^ (neg 2) 2)".
std::string Render(const ExpressionNode* node) {
  // A missing subtree prints as "<null>", so a broken tree shows up in the failure text instead of
  // being dereferenced.
  if (!node) return "<null>";
  switch (node->NodeKind) {
    case TNodeKind::Number: {
      char buffer[64];
      // Twenty-one significant digits expose rounding in the parsed constant: "0.1" prints as
      // 0.100000000000000000001 and PI as 3.14159265358979323851.
      std::snprintf(buffer, sizeof buffer, "%.21Lg", node->ConstantValue);
      return buffer;
    }
    // Every variable node prints as X, whatever name was typed, so "TAN(T)" under a set allowing T
    // prints as "(TAN X)".
    case TNodeKind::Variable: return "X";
    case TNodeKind::MemorySymbol: return "M";
    case TNodeKind::Negate: return "(neg " + Render(node->First.get()) + ")";
    case TNodeKind::Function: {
      std::string text = "(" + std::string(FunctionInfo(node->Function).Name);
      // Arguments print in the order First, Second, Third, and empty slots are skipped, so the
      // number printed equals the arity the parser filled.
      for (const auto* child : {&node->First, &node->Second, &node->Third})
        if (*child) text += " " + Render(child->get());
      return text + ")";
    }
    default: {
      // Every kind not handled above lands here, and any kind other than the four named prints as
      // "^".
      const char* op = node->NodeKind == TNodeKind::Add        ? "+"
                       : node->NodeKind == TNodeKind::Subtract ? "-"
                       : node->NodeKind == TNodeKind::Multiply ? "*"
                       : node->NodeKind == TNodeKind::Divide   ? "/"
                                                               : "^";
      return std::string("(") + op + " " + Render(node->First.get()) + " " + Render(node->Second.get()) + ")";
    }
  }
}

struct TreeCase {
  const char* text;
  const char* tree;
};

// These cases fix the grammar. Subtraction, division and power all group to the left ("2^3^2" is
// (2^3)^2). Unary minus binds tighter than power ("-2^2" is (-2)^2). Blanks vanish before parsing,
// so "2 5" is the number 25 and "S IN(1)" is SIN. A longer name wins over its prefix (SINH over
// SIN, LOGB over LOG). PI and E become constants. A leading "+" is dropped, but each "-" stays a
// node.
TEST(Parser, BuildsTreesWithTheLanguagesPrecedence) {
  const TreeCase cases[] = {
      {"2+3*4", "(+ 2 (* 3 4))"},
      {"2 + 3", "(+ 2 3)"},
      {"2 5", "25"},
      {"1-2-3", "(- (- 1 2) 3)"},
      {"8/4/2", "(/ (/ 8 4) 2)"},
      {"2^3^2", "(^ (^ 2 3) 2)"},
      {"-2^2", "(^ (neg 2) 2)"},
      {"-X^2", "(^ (neg X) 2)"},
      {"2^-3", "(^ 2 (neg 3))"},
      {"2*-3", "(* 2 (neg 3))"},
      {"+5", "5"},
      {"--5", "(neg (neg 5))"},
      {"(1+2)*3", "(* (+ 1 2) 3)"},
      {"sin(x)", "(SIN X)"},
      {"S IN(1)", "(SIN 1)"},
      {"SINH(1)+SIN(1)+SIGN(1)", "(+ (+ (SINH 1) (SIN 1)) (SIGN 1))"},
      {"SQRT(4)*SQR(2)", "(* (SQRT 4) (SQR 2))"},
      {"ARCCOSH(2)-ARCCOS(1)", "(- (ARCCOSH 2) (ARCCOS 1))"},
      {"LOGB(2,8)+LOG(1)+LN(1)+LTE(1,2)+LT(1,2)", "(+ (+ (+ (+ (LOGB 2 8) (LOG 1)) (LN 1)) (LTE 1 2)) (LT 1 2))"},
      {"BETE(1,2,3)*BET(1,2,3)*BTE(1,2,3)*BT(1,2,3)", "(* (* (* (BETE 1 2 3) (BET 1 2 3)) (BTE 1 2 3)) (BT 1 2 3))"},
      {"MAX(1,MIN(2,3))", "(MAX 1 (MIN 2 3))"},
      {"TANH(1)/TAN(1)", "(/ (TANH 1) (TAN 1))"},
      {"PARITY(3)^PI", "(^ (PARITY 3) 3.14159265358979323851)"},
      {"E", "2.71828182845904523499"},
      {"2*E", "(* 2 2.71828182845904523499)"},
      {"EQ(1,1)+EVEN(2)", "(+ (EQ 1 1) (EVEN 2))"},
      {"M", "M"},
      {"M+MOD(7,3)", "(+ M (MOD 7 3))"},
      {"1E5", "100000"},
      {"2E3", "2000"},
      {"1E+2", "100"},
      {"25E-1", "2.5"},
      {"5.", "5"},
      {"0.1", "0.100000000000000000001"},
      {"5.E1", "50"},
      {"1E-5000", "0"},
      {"BINCOEF(5,2)", "(BINCOEF 5 2)"},
  };
  TRandomGenerator random;
  for (const TreeCase& c : cases) {
    // Construction parses at once, so the object is already either failed or holding a Root.
    const TFunction f(c.text, OnlyX, random);
    EXPECT_FALSE(f.ParseError) << c.text << ": " << f.ErrorMessage;
    EXPECT_EQ(Render(f.Root.get()), c.tree) << c.text;
  }
}

struct MessageCase {
  const char* text;
  const char* message;
};

// Each failure has its own text, including doubled and leading blanks, and must leave Root null. A
// name followed by anything but "(" reports a missing left parenthesis. "EXP(1)" reads the
// constant E and then finds an extra factor. "2EVEN(4)" reads the E as an exponent. ".5" needs a
// digit before the point. A tab survives normalisation, so "1\t+2" fails as an unknown symbol.
TEST(Parser, ReportsEachFailureWithItsOwnText) {
  const MessageCase cases[] = {
      {"", "Empty expression or unexpected end of expression."},
      {"   ", "Empty expression or unexpected end of expression."},
      {"(", "Empty expression or unexpected end of expression."},
      {"SIN(", "Empty expression or unexpected end of expression."},
      {"MAX(1,", "Empty expression or unexpected end of expression."},
      {"2+", "Unexpected end of expression.  Missing term."},
      {"2-", "Unexpected end of expression.  Missing term."},
      {"2*", "Unexpected end of term.  Missing component."},
      {"2/", "Unexpected end of term.  Missing component."},
      {"2^", "Missing factor following a power operator."},
      {"2*+", "Missing factor following  +  symbol."},
      {"+", "Missing factor following  +  symbol."},
      {"2*-", "Missing factor following  -  symbol."},
      {"(1+2", "Missing right parenthesis ) of a parenthesized expression."},
      {"SIN 2", "Missing left parenthesis ( of SIN function."},
      {"SINX", "Missing left parenthesis ( of SIN function."},
      {"SIN%", "Missing left parenthesis ( of SIN function."},
      {"SIN2E", "Missing left parenthesis ( of SIN function."},
      {"SQRT(4", "Missing right parenthesis ) of SQRT function."},
      {"MAX", " Missing left parentheses ( of Max(a,b)"},
      {"MAX%", " Missing left parentheses ( of Max(a,b)"},
      {"MAX(1 2)", " Missing comma , of Max(a,b)"},
      {"ROUND(1,2", " Missing right parentheses ) of Round(x,n)"},
      {"BINCOEF 5", " Missing left parentheses ( of BinCoef(a,b)"},
      {"QUOTIENT(1)", " Missing comma , of Quotient(a,b)"},
      {"BT", "Missing left parenthesis ( of BT(a,b,c) expression"},
      {"BETE(1)", " Missing 1st comma of BETE(a,b,c) expression "},
      {"BT(1,2", " Missing 2nd comma of BT(a,b,c) expression "},
      {"BTE(1,2,3", " Missing right parentheses ) of BTE(a,b,c)"},
      {"()", "Syntax error; unrecognizable or improper factor."},
      {"*2", "Syntax error; unrecognizable or improper factor."},
      {"2^^3", "Syntax error; unrecognizable or improper factor."},
      {"MAX(,1)", "Syntax error; unrecognizable or improper factor."},
      {"2X", "Extraneous factor or missing operator."},
      {"2(3)", "Extraneous factor or missing operator."},
      {"PIX", "Extraneous factor or missing operator."},
      {"EXP(1)", "Extraneous factor or missing operator."},
      {"(1))", "Extraneous factor or missing operator."},
      {".5", "Unrecognizable symbol or improper function name."},
      {"2*.5", "Unrecognizable symbol or improper function name."},
      {"2+%", "Unrecognizable symbol or improper function name."},
      {"T", "Unrecognizable symbol or improper function name."},
      {"@", "Unrecognizable symbol or improper function name."},
      {"Y", "Unrecognizable symbol or improper function name."},
      {"1\t+2", "Unrecognizable symbol or improper function name."},
      {"2!", "Unrecognizable symbol or improper function name."},
      {"\xC3\xA9", "Unrecognizable symbol or improper function name."},
      {"2E", "Your exponent following E or E+ or E- must begin with a digit."},
      {"1E+", "Your exponent following E or E+ or E- must begin with a digit."},
      {"1EX", "Your exponent following E or E+ or E- must begin with a digit."},
      {"2EVEN(4)", "Your exponent following E or E+ or E- must begin with a digit."},
      {"1E5000", "Your numeric digit string does not represent a valid number."},
  };
  TRandomGenerator random;
  for (const MessageCase& c : cases) {
    const TFunction f(c.text, OnlyX, random);
    EXPECT_TRUE(f.ParseError) << c.text;
    EXPECT_EQ(f.ErrorMessage, c.message) << c.text;
    EXPECT_EQ(f.Root, nullptr) << c.text;
  }
}

// TVariableSet flags decide which names count as the variable: an empty set rejects even X, while
// T and @ parse only when flagged. In "TAN(T)" the scanner still reads TAN as a function, and the
// trailing T becomes the variable.
TEST(Parser, AdmitsOnlyTheVariablesOfItsSet) {
  TRandomGenerator random;
  EXPECT_TRUE(TFunction("X", TVariableSet{}, random).ParseError);
  EXPECT_FALSE(TFunction("T", TVariableSet{.T = true}, random).ParseError);
  EXPECT_FALSE(TFunction("@+1", TVariableSet{.At = true}, random).ParseError);
  const TFunction tan("TAN(T)", TVariableSet{.T = true}, random);
  EXPECT_EQ(Render(tan.Root.get()), "(TAN X)");
  EXPECT_FALSE(TFunction("TAN(1)", OnlyX, random).ParseError);
}

// A failed Parse on a live object sets ParseError but leaves ExpressionText and Root from the last
// success. A later good parse stores the normalised text, so "sin (x)" becomes "SIN(X)".
TEST(Parser, AFailedReparseKeepsTheOldTreeButStaysFailed) {
  TRandomGenerator random;
  TFunction f("1+X", OnlyX, random);
  ASSERT_FALSE(f.ParseError);
  f.Parse("2+", OnlyX);
  EXPECT_TRUE(f.ParseError);
  EXPECT_EQ(f.ExpressionText, "1+X");
  ASSERT_NE(f.Root, nullptr);
  f.Parse("sin (x)", OnlyX);
  EXPECT_FALSE(f.ParseError);
  EXPECT_EQ(f.ExpressionText, "SIN(X)");
}

// Each case passes some limit and must end with the tooDeep message rather than recursing until
// the stack runs out. The two checks after the loop show the limits: MaxNestingDepth minus one
// pairs of parentheses parse, and so does a sum of MaxTreeHeight ones.
TEST(Parser, DeepNestingEndsInAMessageNotAStackOverflow) {
  const std::string tooDeep = "Expression is too long or nested too deeply.";
  const int huge = 100000;
  const struct {
    std::string name, text;
  } cases[] = {
      {"parentheses", std::string(huge, '(') + "1" + std::string(huge, ')')},
      {"minus signs", std::string(huge, '-') + "1"},
      {"plus signs", std::string(huge, '+') + "1"},
      {"function calls", [] {
         std::string t;
         // Only 5000 nested calls, far fewer than the other cases, yet they still exceed the depth
         // limit.
         for (int i = 0; i < 5000; ++i) t += "SIN(";
         return t + "1" + std::string(5000, ')');
       }()},
      {"long sum", [] {
         std::string t = "1";
         for (int i = 0; i < huge; ++i) t += "+1";
         return t;
       }()},
      {"power chain", [] {
         std::string t = "1";
         for (int i = 0; i < huge; ++i) t += "^1";
         return t;
       }()},
  };
  TRandomGenerator random;
  for (const auto& c : cases) {
    const TFunction f(c.text, OnlyX, random);
    EXPECT_TRUE(f.ParseError) << c.name;
    EXPECT_EQ(f.ErrorMessage, tooDeep) << c.name;
  }
  // Within the limits nesting is fine.
  EXPECT_FALSE(TFunction(std::string(MaxNestingDepth - 1, '(') + "1" + std::string(MaxNestingDepth - 1, ')'), OnlyX, random).ParseError);
  std::string sum = "1";
  for (int i = 1; i < MaxTreeHeight; ++i) sum += "+1";
  EXPECT_FALSE(TFunction(sum, OnlyX, random).ParseError);
}

TEST(Parser, NormalisationRemovesOnlySpaces) {
  // Normalisation upper-cases letters and removes blanks only, so the tab between B and C stays.
  EXPECT_EQ(NormaliseExpressionText(" a b\tc "), "AB\tC");
}

}  // namespace
}  // namespace kvo
