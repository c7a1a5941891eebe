/*
 * Turns a long double into the text the user sees. Format handles NaN and infinities itself,
 * clamps the precision, converts the value to decimal digits once and hands a copy to General,
 * Scientific or Fixed by kind, and each rounds its own copy to the digits it shows. Fixed falls
 * back to General when the integer part needs more digits than the precision allows.
 */
#include "graph/NumberFormat.h"

#include "graph/DecimalDigits.h"
#include "graph/WorldGraph.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace kvo {
namespace {

constexpr int MinPrecision = 2;
constexpr int MaxPrecision = 18;
constexpr int MaxExponentPadding = 4;
constexpr int MaxDecimalPlaces = 18;

// Digit i of the number (0-based), '0' past its last digit.
char DigitAt(const TDecimalDigits& number, int i) {
  return i < static_cast<int>(number.Digits.size()) ? number.Digits[static_cast<std::size_t>(i)] : '0';
}

std::string Sign(const TDecimalDigits& number) { return number.Negative && !number.IsZero() ? "-" : ""; }

// Zeros are padded only for minDigits 0..4; other values give no padding. Exponent -5 with
// minDigits 3 gives "-005"; 12 with plusSign gives "+12".
std::string ExponentText(int exponent, int minDigits, bool plusSign) {
  const std::string magnitude = std::to_string(std::abs(exponent));
  std::string text = exponent < 0 ? "-" : plusSign ? "+" : "";
  if (minDigits >= 0 && minDigits <= MaxExponentPadding && static_cast<int>(magnitude.size()) < minDigits)
    text.append(static_cast<std::size_t>(minDigits) - magnitude.size(), '0');
  return text + magnitude;
}

// Plain notation while the exponent lies in -3..precision, otherwise one leading digit and an
// exponent. 0.00012 (digits "12", Exponent -3) gives "0.00012"; 1234567 at precision 5 rounds to
// "12346" with Exponent 7 > 5 and gives "1.2346E6".
std::string General(TDecimalDigits number, int precision, int digits) {
  RoundToSignificant(number, precision);
  const int e = number.Exponent;
  const int count = static_cast<int>(number.Digits.size());
  if (number.IsZero()) return "0";
  std::string text = Sign(number);
  if (e >= -3 && e <= precision) {
    if (e <= 0) return text + "0." + std::string(static_cast<std::size_t>(-e), '0') + number.Digits;
    // DigitAt supplies the zeros past the last digit: 1200 (digits "12", e 4) gives "1200".
    for (int i = 0; i < e; ++i) text += DigitAt(number, i);
    if (count > e) text.append(".").append(number.Digits, static_cast<std::size_t>(e));
    return text;
  }
  text += number.Digits[0];
  if (count > 1) text.append(".").append(number.Digits, 1);
  return text + "E" + ExponentText(e - 1, digits, false);
}

// Always precision digits, zeros filled: 1.5 at precision 4 gives "1.500E+0".
std::string Scientific(TDecimalDigits number, int precision, int digits) {
  RoundToSignificant(number, precision);
  // Zero keeps the shape of every other value: 0.0000E+0.
  const int e = number.IsZero() ? 1 : number.Exponent;
  std::string text = Sign(number) + DigitAt(number, 0) + ".";
  for (int i = 1; i < precision; ++i) text += DigitAt(number, i);
  return text + "E" + ExponentText(e - 1, digits, true);
}

std::string GroupByThrees(const std::string& integerPart) {
  std::string grouped;
  const std::size_t n = integerPart.size();
  for (std::size_t i = 0; i < n; ++i) {
    // A comma goes before each digit whose remaining count is a multiple of three: "1234567" gives
    // "1,234,567".
    if (i > 0 && (n - i) % 3 == 0) grouped += ',';
    grouped += integerPart[i];
  }
  return grouped;
}

std::string Fixed(TDecimalDigits number, int precision, int digits, bool grouped) {
  const int places = std::clamp(digits, 0, MaxDecimalPlaces);
  // The unrounded copy lets the General fallback round once from the full digits rather than from
  // digits already cut to the decimal places.
  const TDecimalDigits exact = number;
  // Both precision and decimal places bound the kept digits. 3.14159 with 2 places: e 1, keep 3,
  // "3.14". 0.001 with 2 places: keep 0, rounds to zero, "0.00".
  RoundToSignificant(number, std::min(precision, number.Exponent + places));
  const int e = number.Exponent;
  // Too many integer digits: general notation. The decimal places mean nothing to an
  // exponent, so it is not padded (123456.7 with 5 digits, 2 places gives 1.2346E5).
  if (e > precision) return General(exact, precision, 0);

  // The first e digits, padded with zeros; 0 when there are none.
  std::string integerPart = e > 0 ? number.Digits.substr(0, static_cast<std::size_t>(e)) : std::string("0");
  integerPart.resize(static_cast<std::size_t>(std::max(e, 1)), '0');
  std::string text = Sign(number);
  text += grouped ? GroupByThrees(integerPart) : integerPart;
  if (places == 0) return text;
  text += '.';
  // Rounded to `places`, so no digit lies beyond them; zeros lead when e < 0.
  for (int position = e; position < e + places; ++position) text += position < 0 ? '0' : DigitAt(number, position);
  return text;
}

}  // namespace

// NaN and infinities are caught first because ToDecimalDigits requires a finite value.
std::string Format(long double value, int kind, int precision, int digits) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
  const int p = std::clamp(precision, MinPrecision, MaxPrecision);
  const TDecimalDigits number = ToDecimalDigits(value);
  switch (kind) {
    case FormatScientific: return Scientific(number, p, digits);
    case FormatFixed:
    // Currency text is the same as fixed; no symbol is added.
    case FormatCurrency: return Fixed(number, p, digits, false);
    case FormatNumber: return Fixed(number, p, digits, true);
    default: return General(number, p, digits);
  }
}

// Fifteen significant digits; digits 0 gives an exponent without padding.
std::string FloatToStr(long double value) { return Format(value, FormatGeneral, 15, 0); }

std::string TWorldGraph::FormatResult(long double value) const {
  return Format(value, NumericFormat, SignificantDigits, DecimalPlaces);
}

std::string TWorldGraph::FormatScale(long double value) const {
  return Format(value, ScaleNumericFormat, ScaleSignificantDigits, ScaleDecimalPlaces);
}

}  // namespace kvo
