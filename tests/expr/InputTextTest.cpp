/*
 * Checks that EvaluateInputText turns a typed text into a long double, or into a failure with a
 * message, drawing any random values from the TRandomGenerator it is given. A success must report
 * Ok, the exact expected value and an empty message. A failure must report not Ok, a value of
 * zero, and either the parser's message or an evaluation detail. A last test shows that the
 * generator is advanced by each call and that resetting it repeats the draws.
 */
#include "expr/InputText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace kvo {
namespace {

struct ValueCase {
  std::string text;
  long double value;
};

// The cases mark what this entry point accepts. "-.5" passes here, but the failure test shows that
// " .5" with a leading blank fails, while "  12 " passes. "x" and "X+1" show that the variable
// evaluates as 0, and the long case shows that 1200 blanks between the parts still give 0.5.
TEST(EvaluateInputText, ConvertsNumbersAndFormulas) {
  const ValueCase cases[] = {
      {".5", 0.5L},
      {"-.5", -0.5L},
      {"-.5E1", -5},
      {"x", 0},
      {"X+1", 1},
      {"PI", 3.14159265358979323846L},
      {"2^-1", 0.5L},
      {"1E3", 1000},
      {"1/4", 0.25L},
      {"  12 ", 12},
      {"round(2.346, 2)", 2.35L},
      // The repair keeps every character of a long text.
      {"-.5" + std::string(1200, ' ') + "+1", 0.5L},
  };
  TRandomGenerator random;
  for (const ValueCase& c : cases) {
    const TInputValue v = EvaluateInputText(c.text, random);
    EXPECT_TRUE(v.Ok) << c.text << ": " << v.Message;
    // EXPECT_EQ on long double needs an exact match, so "1/4" must give 0.25L to the last bit and
    // "round(2.346, 2)" must give the literal 2.35L.
    EXPECT_EQ(v.Value, c.value) << c.text;
    EXPECT_TRUE(v.Message.empty()) << c.text;
  }
}

struct FailureCase {
  std::string text;
  std::string message;
};

// Messages are compared byte for byte. Parse failures give full sentences, and evaluation failures
// give a detail such as " X=0", with its leading blank. "1/X" fails like "1/0" because X evaluates
// as 0.
TEST(EvaluateInputText, ReportsTheParseMessageOrTheEvaluationDetail) {
  const FailureCase cases[] = {
      {"", "Empty expression or unexpected end of expression."},
      {"   ", "Empty expression or unexpected end of expression."},
      {" .5", "Unrecognizable symbol or improper function name."},
      {"1,5", "Extraneous factor or missing operator."},
      {"-", "Missing factor following  -  symbol."},
      {"1/0", " X=0"},
      {"SQRT(-4)", " X=-4"},
      {"1/X", " X=0"},
      {"QUOTIENT(1,0)", "Y is zero."},
      {"(-4)^0.5", " X=-4 and Y=0.5 "},
      {"1E4000*1E4000", "Result too large for the number range."},
      {"EVEN(1E20)", " X=1E20 is beyond the 64-bit integer range."},
      {"LCM(0,0)", "LCM(0,0) is undefined."},
  };
  TRandomGenerator random;
  for (const FailureCase& c : cases) {
    const TInputValue v = EvaluateInputText(c.text, random);
    EXPECT_FALSE(v.Ok) << c.text;
    // A failed evaluation must also leave the value at zero, never a partial result.
    EXPECT_EQ(v.Value, 0) << c.text;
    EXPECT_EQ(v.Message, c.message) << c.text;
  }
}

// The generator is taken by reference. Two calls give two successive draws, and Reset returns it
// to its start, so the third call repeats the first value.
TEST(EvaluateInputText, DrawsFromTheGeneratorItIsGiven) {
  TRandomGenerator random;
  EXPECT_EQ(EvaluateInputText("RANDOMU(0,4294967296)", random).Value, 1);
  EXPECT_EQ(EvaluateInputText("RANDOMU(0,4294967296)", random).Value, 134775814);
  random.Reset();
  EXPECT_EQ(EvaluateInputText("RANDOMU(0,4294967296)", random).Value, 1);
}

}  // namespace
}  // namespace kvo
