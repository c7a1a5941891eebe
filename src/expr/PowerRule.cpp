#include "expr/PowerRule.h"

#include "expr/WholeNumbers.h"

#include <cmath>

namespace kvo {

TNegativeBasePower NegativeBasePowerRule(long double base, long double exponent) {
  if (exponent == 0.0L && base == 0.0L) return {};
  const long double u = std::fabs(exponent);
  long double n = u;
  long double d = 1.0L;
  if (!IsWhole(u)) {
    if (u < 1E-19L || u > 1E19L) return {};
    // Continued fraction of u until a convergent n/d is close enough. d grows at least
    // like the Fibonacci numbers and n/d is within 0.5/d of u, so this ends within a
    // few dozen rounds; the bound only guards against the unforeseen.
    long double z = u;
    long double previousD = 0.0L;
    for (int round = 0; round < 200; ++round) {
      z = 1.0L / (z - std::trunc(z));
      const long double nextD = std::trunc(z) * d + previousD;
      previousD = d;
      d = nextD;
      n = std::trunc(u * d + 0.5L);
      if (std::fabs(u - n / d) < 5E-6L || IsWhole(z)) break;
    }
  }
  if (!IsOdd(d)) return {};
  return {true, IsOdd(n)};
}

bool PowerValue(long double base, long double exponent, long double& value) {
  if (base > 0.0L) {
    value = std::pow(base, exponent);
    return true;
  }
  const TNegativeBasePower rule = NegativeBasePowerRule(base, exponent);
  if (!rule.Defined) return false;
  if (base == 0.0L) {
    value = 0.0L;
    return true;
  }
  const long double magnitude = std::pow(-base, exponent);
  value = rule.Negative ? -magnitude : magnitude;
  return true;
}

}  // namespace kvo
