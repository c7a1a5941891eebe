#pragma once
// A finite real as sign, decimal digits and exponent: |value| = 0.d1d2...dn x 10^Exponent.

#include <string>

namespace kvo {

struct TDecimalDigits {
  bool Negative = false;
  std::string Digits;  // at most 18, first not '0', no trailing '0'; empty for zero
  int Exponent = 0;    // 0 for zero

  bool IsZero() const { return Digits.empty(); }
};

// The exact binary value rounded to 18 significant digits, ties away from zero.
// The value must be finite.
TDecimalDigits ToDecimalDigits(long double value);

// Keeps at most `keep` significant digits (none when keep <= 0), rounding half away
// from zero; a value that rounds to nothing becomes zero.
void RoundToSignificant(TDecimalDigits& number, int keep);

}  // namespace kvo
