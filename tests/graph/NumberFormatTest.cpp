/*
 * Checks Format(value, kind, precision, digits) and FloatToStr against expected strings. Each test
 * is a table of FormatCase rows passed to ExpectFormats, which reports the row's label and
 * arguments on any mismatch. The rows cover the general, scientific, fixed, number and currency
 * kinds and unknown kinds. They also cover how precision P and digits D are clamped, rounding that
 * carries into a new digit, fixed falling back to general when the integer digits E exceed P,
 * non-finite and extreme long double values, and the two format settings TWorldGraph applies.
 */
#include "graph/NumberFormat.h"

#include "graph/WorldGraph.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace kvo {
namespace {

// The extended constant the numeric formatting dialog shows its samples with.
constexpr long double Pi = 3.14159265358979323851L;
// Max serves both as an extreme value to format and as the direction for std::nextafter in the
// rounding test.
constexpr long double Max = std::numeric_limits<long double>::max();
constexpr long double Inf = std::numeric_limits<long double>::infinity();

// One row of a table. precision is P, the count of significant digits. digits is D: the decimal
// places in fixed and number layouts, and the minimum exponent digits in scientific and general
// layouts.
struct FormatCase {
  const char* what;
  long double value;
  int kind;
  int precision;
  int digits;
  const char* expected;
};

// Uses EXPECT rather than ASSERT, so every row is checked and reported even after an earlier row
// fails.
void ExpectFormats(const FormatCase* begin, const FormatCase* end) {
  for (const FormatCase* c = begin; c != end; ++c) {
    EXPECT_EQ(Format(c->value, c->kind, c->precision, c->digits), c->expected)
        << c->what << " (kind " << c->kind << ", P " << c->precision << ", D " << c->digits << ")";
  }
}

// Deduces N from the array, so each test passes its table without writing a count.
template <std::size_t N>
void ExpectFormats(const FormatCase (&cases)[N]) { ExpectFormats(cases, cases + N); }

// P = 5 gives 3.1416 for pi. 1E6*pi has E = 7 > 5, so fixed falls back to general. 1E-6*pi in
// fixed rounds to 0.00000 at five places. With P = 18 and D = 3, D alone limits fixed to three
// places.
TEST(NumberFormat, DialogSamples) {
  const FormatCase cases[] = {
      {"pi general", Pi, FormatGeneral, 5, 5, "3.1416"},
      {"1E+6*pi general", 1E6L * Pi, FormatGeneral, 5, 5, "3.1416E6"},
      {"1E-6*pi general", 1E-6L * Pi, FormatGeneral, 5, 5, "3.1416E-6"},
      {"pi scientific, D above 4 pads nothing", Pi, FormatScientific, 5, 5, "3.1416E+0"},
      {"1E+6*pi scientific", 1E6L * Pi, FormatScientific, 5, 5, "3.1416E+6"},
      {"1E-6*pi scientific", 1E-6L * Pi, FormatScientific, 5, 5, "3.1416E-6"},
      {"pi fixed", Pi, FormatFixed, 5, 5, "3.14160"},
      {"1E+6*pi fixed falls back to general", 1E6L * Pi, FormatFixed, 5, 5, "3.1416E6"},
      {"1E-6*pi fixed", 1E-6L * Pi, FormatFixed, 5, 5, "0.00000"},
      {"pi fixed with 18 digits, 3 places", Pi, FormatFixed, 18, 3, "3.142"},
      {"pi scientific, 2 exponent digits", Pi, FormatScientific, 5, 2, "3.1416E+00"},
      {"pi to 18 digits", Pi, FormatGeneral, 18, 0, "3.14159265358979324"},
  };
  ExpectFormats(cases);
}

// P is clamped to 2..18. 99999.5 rounds at five digits to 100000, whose E = 6 > P, so general
// switches to 1E5. General stays positional down to 0.0001 and goes to exponent form at 0.00001.
// Fixed rounds halves away from zero in both signs. The last four rows use P = 3, D = 1.
TEST(NumberFormat, EdgeCases) {
  const FormatCase cases[] = {
      {"precision 1 behaves as 2", 3.14159L, FormatGeneral, 1, 5, "3.1"},
      {"precision below 1 behaves as 2", 3.14159L, FormatGeneral, -7, 5, "3.1"},
      {"precision above 18 behaves as 18", Pi, FormatGeneral, 40, 0, "3.14159265358979324"},
      {"99999.5 carries to E = 6", 99999.5L, FormatGeneral, 5, 5, "1E5"},
      {"12345 fits", 12345.0L, FormatGeneral, 5, 5, "12345"},
      {"0.0001 stays fixed", 0.0001L, FormatGeneral, 5, 0, "0.0001"},
      {"0.00001 does not", 0.00001L, FormatGeneral, 5, 0, "1E-5"},
      {"fixed falls back when E > P", 123456.7L, FormatFixed, 5, 2, "1.2346E5"},
      {"fixed, D = 0 rounds half up", 2.5L, FormatFixed, 5, 0, "3"},
      {"fixed, D = 0 rounds half away from zero", -2.5L, FormatFixed, 5, 0, "-3"},
      {"zero in general", 0.0L, FormatGeneral, 5, 5, "0"},
      {"zero in fixed", 0.0L, FormatFixed, 5, 3, "0.000"},
      {"scientific with D = 0", 1234.0L, FormatScientific, 5, 0, "1.2340E+3"},
      {"label default 2.5", 2.5L, FormatGeneral, 3, 1, "2.5"},
      {"label default 10", 10.0L, FormatGeneral, 3, 1, "10"},
      {"label default 1234", 1234.0L, FormatGeneral, 3, 1, "1.23E3"},
      {"label default -0.5", -0.5L, FormatGeneral, 3, 1, "-0.5"},
  };
  ExpectFormats(cases);
}

// 9.99 to one place gains an integer digit. 99999.7 at two places becomes 100000.00, whose E = 6
// exceeds P = 5, so it falls back to general. -0.0001 rounds to zero and loses its sign.
// 0.00099999 at three digits carries to 0.001.
TEST(NumberFormat, RoundingCarriesIntoANewDigit) {
  const FormatCase cases[] = {
      {"fixed 9.99 to one place", 9.99L, FormatFixed, 5, 1, "10.0"},
      {"fixed 0.96 to one place", 0.96L, FormatFixed, 5, 1, "1.0"},
      {"fixed 0.05 to one place", 0.05L, FormatFixed, 5, 1, "0.1"},
      {"fixed 0.04 to one place is zero", 0.04L, FormatFixed, 5, 1, "0.0"},
      {"fixed -0.0001 to two places has no sign", -0.0001L, FormatFixed, 5, 2, "0.00"},
      {"fixed 99999.7 carries past P and falls back", 99999.7L, FormatFixed, 5, 2, "1E5"},
      {"scientific 9.9999 to 3 digits", 9.9999L, FormatScientific, 3, 0, "1.00E+1"},
      {"general 0.00099999 carries to E = -2", 0.00099999L, FormatGeneral, 3, 0, "0.001"},
      {"general -0.00099999", -0.00099999L, FormatGeneral, 3, 0, "-0.001"},
      {"general 999.96 to 4 digits", 999.96L, FormatGeneral, 4, 0, "1000"},
  };
  ExpectFormats(cases);
}

// General keeps positional form while E <= P: 123456 has E = 6 = P. 1234567 has E = 7 and becomes
// 1.23457E6. Its exponent carries no plus sign and is zero-padded to D digits; a negative D pads
// nothing.
TEST(NumberFormat, GeneralLayout) {
  const FormatCase cases[] = {
      {"integer digits padded with zeros", 120000.0L, FormatGeneral, 6, 0, "120000"},
      {"E = P stays fixed", 123456.0L, FormatGeneral, 6, 0, "123456"},
      {"E = P + 1 switches", 1234567.0L, FormatGeneral, 6, 0, "1.23457E6"},
      {"fraction after the integer part", -1234.5L, FormatGeneral, 6, 0, "-1234.5"},
      {"negative exponent padded", 0.00001L, FormatGeneral, 5, 3, "1E-005"},
      {"positive exponent padded", 1E7L, FormatGeneral, 5, 4, "1E0007"},
      {"negative D pads nothing", 1E7L, FormatGeneral, 5, -3, "1E7"},
  };
  ExpectFormats(cases);
}

// Scientific always shows P significant digits, keeping trailing zeros. The exponent is signed and
// padded to at least D digits. Negative zero prints without a minus sign.
TEST(NumberFormat, ScientificLayout) {
  const FormatCase cases[] = {
      {"pads to P digits", 2.0L, FormatScientific, 4, 0, "2.000E+0"},
      {"four exponent digits", 1234.0L, FormatScientific, 5, 4, "1.2340E+0003"},
      {"negative value and exponent", -0.0125L, FormatScientific, 3, 2, "-1.25E-02"},
      {"zero", 0.0L, FormatScientific, 5, 0, "0.0000E+0"},
      {"zero with exponent digits", 0.0L, FormatScientific, 3, 2, "0.00E+00"},
      {"negative zero has no sign", -0.0L, FormatScientific, 5, 0, "0.0000E+0"},
  };
  ExpectFormats(cases);
}

// Places beyond P significant digits are filled with zeros. 0.0314159 with P = 2 keeps 0.031 and
// pads to six places. D = 25 counts as 18 places, so pi shows 19 significant digits, the last one
// a zero. A negative D prints no point at all.
TEST(NumberFormat, FixedLayout) {
  const FormatCase cases[] = {
      {"leading zeros after the point", 0.0314L, FormatFixed, 5, 5, "0.03140"},
      {"P limits the places", 0.0314159L, FormatFixed, 2, 6, "0.031000"},
      {"places limit P", 1234.5678L, FormatFixed, 18, 2, "1234.57"},
      {"D above 18 counts as 18", Pi, FormatFixed, 18, 25, "3.141592653589793240"},
      {"negative D counts as 0", Pi, FormatFixed, 5, -2, "3"},
      {"negative zero", -0.0L, FormatFixed, 5, 2, "0.00"},
      {"tiny value rounds to zero", 1E-30L, FormatFixed, 5, 18, "0.000000000000000000"},
      {"0.5 to D = 0 rounds up", 0.5L, FormatFixed, 5, 0, "1"},
      {"0.4 to D = 0 is zero", 0.4L, FormatFixed, 5, 0, "0"},
  };
  ExpectFormats(cases);
}

// Number groups integer digits by threes with commas. Currency prints like fixed without grouping.
// When E > P, both fall back to the general layout, and that layout has no grouping.
TEST(NumberFormat, NumberKindGroupsTheIntegerDigits) {
  const FormatCase cases[] = {
      {"millions", 1234567.891L, FormatNumber, 10, 2, "1,234,567.89"},
      {"negative thousands", -1234.5L, FormatNumber, 5, 1, "-1,234.5"},
      {"six digits", 123456.0L, FormatNumber, 6, 0, "123,456"},
      {"three digits need no comma", 123.0L, FormatNumber, 5, 0, "123"},
      {"below one", 0.5L, FormatNumber, 5, 2, "0.50"},
      {"falls back to general without grouping", 1234567.0L, FormatNumber, 5, 2, "1.2346E6"},
      {"currency is fixed", 1234.5L, FormatCurrency, 6, 2, "1234.50"},
      {"currency falls back", 1234567.0L, FormatCurrency, 5, 2, "1.2346E6"},
  };
  ExpectFormats(cases);
}

// Any kind outside the known set, including negative values and INT_MIN, formats exactly as
// general.
TEST(NumberFormat, UnknownKindsFormatAsGeneral) {
  const FormatCase cases[] = {
      {"kind 5", Pi, 5, 5, 5, "3.1416"},
      {"kind 99", 1E6L * Pi, 99, 5, 5, "3.1416E6"},
      {"kind -1", Pi, -1, 5, 5, "3.1416"},
      {"kind INT_MIN", 0.00001L, std::numeric_limits<int>::min(), 5, 0, "1E-5"},
  };
  ExpectFormats(cases);
}

// Kind 7 is included as an unknown kind. Infinities keep their sign and NaN drops it, whatever the
// kind.
TEST(NumberFormat, NonFiniteValues) {
  for (const int kind : {0, 1, 2, 3, 4, 7}) {
    EXPECT_EQ(Format(Inf, kind, 5, 5), "INF") << "kind " << kind;
    EXPECT_EQ(Format(-Inf, kind, 5, 5), "-INF") << "kind " << kind;
    EXPECT_EQ(Format(std::numeric_limits<long double>::quiet_NaN(), kind, 5, 5), "NAN") << "kind " << kind;
    EXPECT_EQ(Format(-std::numeric_limits<long double>::quiet_NaN(), kind, 5, 5), "NAN") << "kind " << kind;
  }
}

// The largest value has E = 4933, above any P, so fixed and number fall back to general. The
// smallest denormal in fixed rounds to eighteen zero places. In scientific its four-digit exponent
// already meets D = 4.
TEST(NumberFormat, ExtremeMagnitudes) {
  const long double minNormal = std::numeric_limits<long double>::min();
  const long double denormMin = std::numeric_limits<long double>::denorm_min();
  const FormatCase cases[] = {
      {"largest, general", Max, FormatGeneral, 5, 0, "1.1897E4932"},
      {"largest, negative", -Max, FormatGeneral, 5, 0, "-1.1897E4932"},
      {"largest, scientific, all digits", Max, FormatScientific, 18, 4, "1.18973149535723177E+4932"},
      {"largest, fixed falls back", Max, FormatFixed, 18, 18, "1.18973149535723177E4932"},
      {"largest, number falls back", Max, FormatNumber, 5, 2, "1.1897E4932"},
      {"smallest normal", minNormal, FormatGeneral, 15, 0, "3.36210314311209E-4932"},
      {"smallest denormal", denormMin, FormatGeneral, 18, 0, "3.6451995318824746E-4951"},
      {"smallest denormal, scientific", -denormMin, FormatScientific, 3, 4, "-3.65E-4951"},
      {"smallest denormal, fixed", denormMin, FormatFixed, 18, 18, "0.000000000000000000"},
  };
  ExpectFormats(cases);
}

// The 18 digits come from the exact binary value; a dropped part of exactly one half
// rounds away from zero there too, and anything short of it rounds down.
TEST(NumberFormat, EighteenDigitsRoundHalfAwayFromZero) {
  // Has 18 integer digits, so at P = 18 exactly the .5 is dropped. The 19-digit integer rows also
  // drop an exact 5. Their rounded result has E = 19 or 20 > 18, so general switches to exponent
  // form. 0.1 prints as 0.1 because general drops its trailing zeros.
  const long double half = 123456789012345678.5L;  // exact: its last bit is 1/2
  const FormatCase cases[] = {
      {"exact half with fraction", half, FormatGeneral, 18, 0, "123456789012345679"},
      {"negative exact half", -half, FormatGeneral, 18, 0, "-123456789012345679"},
      {"just below the half", std::nextafter(half, 0.0L), FormatGeneral, 18, 0, "123456789012345678"},
      {"just above the half", std::nextafter(half, Max), FormatGeneral, 18, 0, "123456789012345679"},
      {"exact half of an integer", 1000000000000000005.0L, FormatGeneral, 18, 0, "1.00000000000000001E18"},
      {"exact half, scaled by ten", 10000000000000000050.0L, FormatGeneral, 18, 0, "1.00000000000000001E19"},
      {"one third", 1.0L / 3.0L, FormatGeneral, 18, 0, "0.333333333333333333"},
      {"one tenth", 0.1L, FormatGeneral, 18, 0, "0.1"},
  };
  ExpectFormats(cases);
}

// FloatToStr behaves like general with P = 15. 1E14 has E = 15 and stays positional, while 1E15
// has E = 16 and switches. Two thirds rounds its fifteenth digit up to 7.
TEST(NumberFormat, FloatToStrKeepsFifteenDigits) {
  struct Case { const char* what; long double value; const char* expected; };
  const Case cases[] = {
      {"zero", 0.0L, "0"},
      {"negative zero", -0.0L, "0"},
      {"-4", -4.0L, "-4"},
      {"2.5", 2.5L, "2.5"},
      {"0.0001", 0.0001L, "0.0001"},
      {"1E-5", 1E-5L, "1E-5"},
      {"1E14 has E = 15", 1E14L, "100000000000000"},
      {"1E15 has E = 16", 1E15L, "1E15"},
      {"one third", 1.0L / 3.0L, "0.333333333333333"},
      {"two thirds", 2.0L / 3.0L, "0.666666666666667"},
      {"21.1", 21.1L, "21.1"},
      {"largest", Max, "1.18973149535723E4932"},
  };
  for (const Case& c : cases) EXPECT_EQ(FloatToStr(c.value), c.expected) << c.what;
}

// FormatResult uses NumericFormat, SignificantDigits and DecimalPlaces. FormatScale uses the
// Scale-prefixed three. By default they match general with P = 5 and the label rows' P = 3, D = 1.
// New field values apply on the next call.
TEST(NumberFormat, WorldGraphUsesItsTwoFormats) {
  TWorldGraph g;
  EXPECT_EQ(g.FormatResult(Pi), "3.1416");
  EXPECT_EQ(g.FormatScale(Pi), "3.14");
  EXPECT_EQ(g.FormatScale(1234.0L), "1.23E3");

  g.NumericFormat = FormatFixed;
  g.SignificantDigits = 18;
  g.DecimalPlaces = 3;
  g.ScaleNumericFormat = FormatScientific;
  g.ScaleSignificantDigits = 5;
  g.ScaleDecimalPlaces = 2;
  EXPECT_EQ(g.FormatResult(Pi), "3.142");
  EXPECT_EQ(g.FormatScale(Pi), "3.1416E+00");
}

}  // namespace
}  // namespace kvo
