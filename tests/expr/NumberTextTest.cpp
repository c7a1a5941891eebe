/*
 * Checks the two strict parsers, ParseDecimalNumber giving an optional long double and
 * ParseInteger giving an optional int64_t, with nullopt for every rejected text. Blanks, tabs, CR
 * and LF around the number are accepted. Inner blanks, separators, hex, inf, nan, a bare sign,
 * point or exponent, doubled signs and trailing letters are rejected. Range is handled per parser:
 * too large is rejected, and a decimal that is too small becomes zero.
 */
#include "expr/NumberText.h"

#include <gtest/gtest.h>

#include <limits>

namespace kvo {
namespace {

struct DecimalCase {
  const char* text;
  std::optional<long double> value;
};

// An exponent far too small gives 0 ("1E-5000"), while one too large gives nullopt ("1E5000").
// "1E-4940" must equal the compiler's own rounding of that literal. A lone "." or a bare "E5" has
// no digits and fails, whereas "5." and ".5" succeed.
TEST(ParseDecimalNumber, AcceptsPlainNumbersAndRejectsTheRest) {
  const DecimalCase cases[] = {
      {"2.5", 2.5L},
      {"  -2.5  ", -2.5L},
      {"\t+7\r\n", 7.0L},
      {".5", 0.5L},
      {"-.5", -0.5L},
      {"5.", 5.0L},
      {"1E3", 1000.0L},
      {"1e-3", 0.001L},
      {"2.5E+2", 250.0L},
      {"0.1", 0.1L},
      {"1E-5000", 0.0L},
      {"1E-4940", 1E-4940L},
      {"1,234.5", std::nullopt},
      {"1 234", std::nullopt},
      {"", std::nullopt},
      {"   ", std::nullopt},
      {"-", std::nullopt},
      {".", std::nullopt},
      {"1E", std::nullopt},
      {"1E+", std::nullopt},
      {"E5", std::nullopt},
      {"inf", std::nullopt},
      {"nan", std::nullopt},
      {"0x10", std::nullopt},
      {"--1", std::nullopt},
      {"1.2.3", std::nullopt},
      {"12abc", std::nullopt},
      {"1E5000", std::nullopt},
  };
  // Optionals compare equal only when both are empty or both hold equal values, so any parse that
  // returns a value for a rejected text fails the case.
  for (const DecimalCase& c : cases) EXPECT_EQ(ParseDecimalNumber(c.text), c.value) << '"' << c.text << '"';
}

// The parse must round to the nearest long double. Thirty-six digits of pi must equal the
// compiler's rounding of the same literal, and a text at the top of the range must give exactly
// numeric_limits max rather than overflowing to a rejection.
TEST(ParseDecimalNumber, GivesTheNearestLongDouble) {
  EXPECT_EQ(ParseDecimalNumber("3.14159265358979323846264338327950288"), 3.14159265358979323846264338327950288L);
  EXPECT_EQ(ParseDecimalNumber("1.18973149535723176502e+4932"), std::numeric_limits<long double>::max());
}

struct IntegerCase {
  const char* text;
  std::optional<std::int64_t> value;
};

// Both ends of the int64_t range are accepted, and one step past either end is rejected. A point
// or exponent fails even when the value is whole, as with "1.0" and "1e3".
TEST(ParseInteger, AcceptsSignedDigitsWithinRange) {
  const IntegerCase cases[] = {
      {"42", 42},
      {" -17 ", -17},
      {"+3", 3},
      {"9223372036854775807", INT64_MAX},
      {"-9223372036854775808", INT64_MIN},
      {"9223372036854775808", std::nullopt},
      {"-9223372036854775809", std::nullopt},
      {"99999999999999999999999", std::nullopt},
      {"", std::nullopt},
      {"-", std::nullopt},
      {"1.0", std::nullopt},
      {"1e3", std::nullopt},
      {"12 3", std::nullopt},
      {"0x1F", std::nullopt},
  };
  for (const IntegerCase& c : cases) EXPECT_EQ(ParseInteger(c.text), c.value) << '"' << c.text << '"';
}

}  // namespace
}  // namespace kvo
