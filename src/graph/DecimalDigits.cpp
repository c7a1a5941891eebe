#include "graph/DecimalDigits.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace kvo {
namespace {

constexpr int MaxDigits = 18;

// d.ddd...e±x as the digit string and the exponent of its first digit.
struct TScientificText {
  std::string Digits;
  int Exponent = 0;
};

// Correctly rounded (to nearest, ties to even) from the exact binary value; no locale.
TScientificText Scientific(long double magnitude, int fractionDigits) {
  char buffer[64];
  const auto written = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                     std::chars_format::scientific, fractionDigits);
  TScientificText text;
  const char* p = buffer;
  for (; p != written.ptr && *p != 'e'; ++p) {
    if (*p != '.') text.Digits += *p;
  }
  if (p != written.ptr) ++p;  // 'e'
  if (p != written.ptr && *p == '+') ++p;
  std::from_chars(p, written.ptr, text.Exponent);
  return text;
}

std::uint64_t PowerOfFive(int n) {
  std::uint64_t power = 1;
  for (int i = 0; i < n; ++i) power *= 5;
  return power;
}

// Whether the digits (19 of them, first at 10^exponent) are exactly the binary value.
// Such a decimal is a binary value only if its odd part fits the 64-bit mantissa, which
// bounds the powers of five involved by 27.
bool IsExactly(long double magnitude, const TScientificText& text) {
  std::uint64_t whole = 0;
  for (const char c : text.Digits) whole = whole * 10 + static_cast<std::uint64_t>(c - '0');
  const int scale = text.Exponent - (static_cast<int>(text.Digits.size()) - 1);
  constexpr int MaxFivePower = 27;
  if (scale < 0) {
    if (-scale > MaxFivePower) return false;
    const std::uint64_t five = PowerOfFive(-scale);
    if (whole % five != 0) return false;
    return magnitude == std::ldexp(static_cast<long double>(whole / five), scale);
  }
  if (scale > MaxFivePower) return false;
  unsigned __int128 product = static_cast<unsigned __int128>(whole) * PowerOfFive(scale);
  int twos = scale;
  while (product != 0 && (product & 1) == 0) {
    product >>= 1;
    ++twos;
  }
  if (product > std::numeric_limits<std::uint64_t>::max()) return false;
  return magnitude == std::ldexp(static_cast<long double>(static_cast<std::uint64_t>(product)), twos);
}

void StripTrailingZeros(TDecimalDigits& number) {
  const auto last = number.Digits.find_last_not_of('0');
  number.Digits.erase(last == std::string::npos ? 0 : last + 1);
  if (number.Digits.empty()) number.Exponent = 0;
}

}  // namespace

TDecimalDigits ToDecimalDigits(long double value) {
  TDecimalDigits number;
  const long double magnitude = std::fabs(value);
  if (magnitude == 0) return number;
  number.Negative = std::signbit(value);

  // One digit more than kept shows whether the rounding to 18 digits met an exact tie,
  // which to_chars would settle to even rather than away from zero.
  const TScientificText wide = Scientific(magnitude, MaxDigits);
  if (wide.Digits[MaxDigits] == '5' && !IsExactly(magnitude, wide)) {
    const TScientificText narrow = Scientific(magnitude, MaxDigits - 1);
    number.Digits = narrow.Digits;
    number.Exponent = narrow.Exponent + 1;
    StripTrailingZeros(number);
    return number;
  }
  number.Digits = wide.Digits;
  number.Exponent = wide.Exponent + 1;
  RoundToSignificant(number, MaxDigits);
  return number;
}

void RoundToSignificant(TDecimalDigits& number, int keep) {
  if (static_cast<int>(number.Digits.size()) <= keep) {
    StripTrailingZeros(number);
    return;
  }
  const bool roundUp = keep >= 0 && number.Digits[static_cast<std::size_t>(keep)] >= '5';
  number.Digits.erase(static_cast<std::size_t>(keep < 0 ? 0 : keep));
  if (roundUp) {
    std::size_t i = number.Digits.size();
    while (i > 0 && number.Digits[i - 1] == '9') number.Digits[--i] = '0';
    if (i > 0) {
      ++number.Digits[i - 1];
    } else {
      // All nines (or nothing kept): the carry becomes a new leading digit.
      number.Digits.insert(number.Digits.begin(), '1');
      ++number.Exponent;
    }
  }
  StripTrailingZeros(number);
}

}  // namespace kvo
