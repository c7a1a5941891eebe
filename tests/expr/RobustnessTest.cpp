// Generated texts, from the language's own pieces mixed with junk: every one must end
// in a finite value or a message.

#include "expr/Function.h"
#include "expr/InputText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace kvo {
namespace {

// The pieces mix the language's tokens, each function name with its "(", and characters the
// scanner rejects. Random joins of them therefore reach many different parse errors.
const std::vector<std::string> Pieces = {
    "(", ")", ",", "+", "-", "*", "/", "^", "0", "1", "2", "7", "9", ".", "E", "E+", "E-", "X", "M", "PI",
    " ", "1753", "1E4000", "1E-4000", "0.5", "1E19", "-1", "ABS(", "ARCCOS(", "ARCCOSH(", "ARCCOT(",
    "ARCCOTH(", "ARCCSC(", "ARCCSCH(", "ARCSEC(", "ARCSECH(", "ARCSIN(", "ARCSINH(", "ARCTAN(", "ARCTANH(",
    "CEIL(", "COS(", "COSH(", "COT(", "COTH(", "CSC(", "CSCH(", "EVEN(", "FACT(", "FLOOR(", "FRAC(", "INT(",
    "LN(", "LOG(", "ODD(", "PARITY(", "SEC(", "SECH(", "SIGN(", "SIN(", "SINH(", "SQR(", "SQRT(", "TAN(",
    "TANH(", "BINCOEF(", "DIGIT(", "EQ(", "GCF(", "GT(", "GTE(", "LCM(", "LOGB(", "LT(", "LTE(", "MAX(",
    "MIN(", "MOD(", "NEQ(", "QUOTIENT(", "RANDOMG(", "RANDOMU(", "ROOT(", "ROUND(", "BET(", "BETE(", "BT(",
    "BTE(", "%", "\t", "@", "T", "Y", "!", "\xC3\xA9", "sin", "e", "\x7F", ";", "[", "\\",
};

// Leaves include values past the number range at both ends (1E4000, 1E-4000) and one near its top
// (1E4932), so evaluation meets overflow and underflow.
const std::vector<std::string> Numbers = {"0", "1", "2", "0.5", "3", "1753", "1754", "1E19", "1E4000", "1E-4000",
                                          "4.5", "1E4932", "X", "PI", "E", "M", "100"};

// One to 24 pieces are joined with nothing between them, so the pieces can merge into new tokens.
std::string RandomPieces(std::mt19937& engine) {
  std::uniform_int_distribution<std::size_t> count(1, 24);
  std::uniform_int_distribution<std::size_t> pick(0, Pieces.size() - 1);
  std::string text;
  for (std::size_t n = count(engine); n > 0; --n) text += Pieces[pick(engine)];
  return text;
}

// A well-formed formula, so that evaluation gets deep into the library.
std::string RandomFormula(std::mt19937& engine, int depth) {
  // At depth zero only choices 0 and 1 remain, both leaves, so recursion always ends. Otherwise
  // each of the eight choices is equally likely: 0–1 give a leaf, 2 a negation, 3–4 a bracketed
  // binary operation, and 5–7 a function call.
  std::uniform_int_distribution<int> choice(0, depth <= 0 ? 1 : 7);
  std::uniform_int_distribution<std::size_t> number(0, Numbers.size() - 1);
  std::uniform_int_distribution<int> function(0, FunctionCount - 1);
  static const char* const operators[] = {"+", "-", "*", "/", "^"};
  std::uniform_int_distribution<int> op(0, 4);
  switch (choice(engine)) {
    case 0:
    case 1: return Numbers[number(engine)];
    case 2: return "-" + RandomFormula(engine, depth - 1);
    case 3:
    case 4: return "(" + RandomFormula(engine, depth - 1) + operators[op(engine)] + RandomFormula(engine, depth - 1) + ")";
    default: {
      const TFunctionInfo& info = FunctionInfo(static_cast<TFunctionId>(function(engine)));
      std::string text = std::string(info.Name) + "(" + RandomFormula(engine, depth - 1);
      // Arity from FunctionInfo sets the comma count, so each generated call has exactly as many
      // arguments as its function takes.
      for (int i = 1; i < info.Arity; ++i) text += "," + RandomFormula(engine, depth - 1);
      return text + ")";
    }
  }
}

// Each text is tried twice. First EvaluateInputText must give either a finite value with no
// message, or a message with value zero. Then TFunction must either fail to parse with a message,
// or evaluate at X=1.5 to a finite result, or set both a message and a detail.
void ExpectAValueOrAMessage(const std::string& text, TRandomGenerator& random) {
  const TInputValue v = EvaluateInputText(text, random);
  if (v.Ok) {
    EXPECT_TRUE(std::isfinite(v.Value)) << text;
    EXPECT_TRUE(v.Message.empty()) << text;
  } else {
    EXPECT_FALSE(v.Message.empty()) << text;
    EXPECT_EQ(v.Value, 0) << text;
  }
  TFunction f(text, OnlyX, random);
  if (f.ParseError) {
    EXPECT_FALSE(f.ErrorMessage.empty()) << text;
    return;
  }
  f.Evaluate(1.5L);
  if (f.EvalError) {
    EXPECT_FALSE(f.ErrorMessage.empty()) << text;
    EXPECT_FALSE(f.ErrorDetail.empty()) << text;
  } else {
    EXPECT_TRUE(std::isfinite(f.ResultValue)) << text;
  }
}

TEST(Robustness, EveryGeneratedTextEndsInAValueOrAMessage) {
  // A fixed seed makes the same texts come back on every run, so a failing text can be reproduced.
  // The one TRandomGenerator advances across all 6000 texts.
  std::mt19937 engine(20240613);
  TRandomGenerator random;
  for (int i = 0; i < 3000; ++i) ExpectAValueOrAMessage(RandomPieces(engine), random);
  for (int i = 0; i < 3000; ++i) ExpectAValueOrAMessage(RandomFormula(engine, 5), random);
}

}  // namespace
}  // namespace kvo
