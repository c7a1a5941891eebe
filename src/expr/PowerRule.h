#pragma once
// Powers with a base of zero or below: defined only for exponents that are (close to)
// fractions with an odd denominator, as (-8)^(1/3) = -2.

namespace kvo {

struct TNegativeBasePower {
  bool Defined = false;
  bool Negative = false;  // the power is below zero
};

// For base <= 0 and any finite exponent.
TNegativeBasePower NegativeBasePowerRule(long double base, long double exponent);

// base^exponent, or empty when the power is refused (0^0, an even root of a negative number, ...).
// The value may be infinite when it lies beyond the range.
bool PowerValue(long double base, long double exponent, long double& value);

}  // namespace kvo
