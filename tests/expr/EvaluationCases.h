#pragma once
// Formulas with the value or the failure their evaluation must give, checked case by
// case with the formula in every failure message.

#include "expr/Function.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kvo::test {

// The formula parses and evaluates at `x` to `value`, exactly when `tolerance` is 0.
inline void ExpectValue(TRandomGenerator& random, const char* text, long double x, long double value,
                        long double tolerance = 0) {
  TFunction f(text, OnlyX, random);
  ASSERT_FALSE(f.ParseError) << text << ": " << f.ErrorMessage;
  f.Evaluate(x);
  EXPECT_FALSE(f.EvalError) << text << ": " << f.ErrorMessage << " /" << f.ErrorDetail;
  if (tolerance == 0) {
    EXPECT_EQ(f.ResultValue, value) << text;
  } else {
    EXPECT_LE(std::fabs(f.ResultValue - value), tolerance) << text << " = " << f.ResultValue;
  }
}

// Evaluated at X = 0.
struct ValueCase {
  const char* text;
  long double value;
  long double tolerance;  // 0: exact
};

inline void ExpectValues(const ValueCase* begin, const ValueCase* end) {
  TRandomGenerator random;
  for (const ValueCase* c = begin; c != end; ++c) ExpectValue(random, c->text, 0, c->value, c->tolerance);
}

// The formula parses but its evaluation at X = 0 fails with these texts and gives 0.
struct FailureCase {
  const char* text;
  const char* description;
  const char* detail;
};

inline void ExpectFailures(const FailureCase* begin, const FailureCase* end) {
  TRandomGenerator random;
  for (const FailureCase* c = begin; c != end; ++c) {
    TFunction f(c->text, OnlyX, random);
    ASSERT_FALSE(f.ParseError) << c->text << ": " << f.ErrorMessage;
    f.Evaluate(0);
    EXPECT_TRUE(f.EvalError) << c->text;
    EXPECT_EQ(f.ErrorMessage, c->description) << c->text;
    EXPECT_EQ(f.ErrorDetail, c->detail) << c->text;
    EXPECT_EQ(f.ResultValue, 0) << c->text;
  }
}

}  // namespace kvo::test
