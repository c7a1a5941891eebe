// Functions of two and three arguments.

#include "expr/FunctionLibrary.h"

#include "expr/WholeNumbers.h"
#include "graph/NumberFormat.h"

#include <cmath>

namespace kvo {

namespace {

// Beyond this magnitude every long double is a whole number.
constexpr long double WholeRange = 0x1p64L;

long double Fail(std::optional<TEvalFailure>& failure, std::string description, std::string detail) {
  failure = TEvalFailure{std::move(description), std::move(detail)};
  return 0.0L;
}

// C(n, k) as the product of (n-m+i)/i for i = 1..m, m = min(k, n-k): every partial
// product is itself a binomial coefficient, so small results come out exact. Each
// factor is at least 2, so a huge m overflows within some 16400 rounds instead of
// looping m times.
long double BinomialCoefficient(long double a, long double b, std::optional<TEvalFailure>& failure) {
  const long double n = IntPart(std::fabs(a));
  const long double k = IntPart(std::fabs(b));
  if (n < k)
    return Fail(failure, "Binomial Coefficient N<K", " N=" + FloatToStr(n) + "  and  K=" + FloatToStr(k) + ".");
  const long double m = k <= n / 2.0L ? k : n - k;
  long double result = 1.0L;
  for (long double i = 1.0L; i <= m && std::isfinite(result); i += 1.0L) result = result * (n - m + i) / i;
  return result;
}

long double PowerOfTen(long double exponent) { return std::pow(10.0L, exponent); }

// The n-th digit after the point (n > 0) or the |n|-th digit left of it (n < 0).
long double Digit(long double a, long double b, std::optional<TEvalFailure>& failure) {
  const long double n = IntPart(b);
  if (n == 0.0L) return Fail(failure, "Digit(x,n)", " n=" + FloatToStr(n) + ".");
  // A shift beyond the range leaves no digit in view: the digit is 0.
  const long double shifted = n > 0.0L ? std::fabs(a) * PowerOfTen(n - 1.0L) : std::fabs(a) / PowerOfTen(-n);
  if (!std::isfinite(shifted)) return 0.0L;
  return IntPart((shifted - IntPart(shifted)) * 10.0L);
}

long double GreatestCommonFactor(long double a, long double b) {
  // fmodl is the exact remainder p - INT(p/q)·q, whatever the size of p/q; with exact
  // remainders the loop ends after at most some 24000 rounds.
  long double p = IntPart(std::fabs(a));
  long double q = IntPart(std::fabs(b));
  while (q != 0.0L) {
    const long double r = std::fmod(p, q);
    p = q;
    q = r;
  }
  return p;
}

long double LeastCommonMultiple(long double a, long double b, std::optional<TEvalFailure>& failure) {
  const long double g = GreatestCommonFactor(a, b);
  if (g == 0.0L) return Fail(failure, "LCM(a,b) of zero and zero.", "LCM(0,0) is undefined.");
  // Dividing first keeps a representable result from overflowing on the way.
  return IntPart(std::fabs(a)) / g * IntPart(std::fabs(b));
}

long double LogarithmToBase(long double a, long double b, std::optional<TEvalFailure>& failure) {
  const std::string description = "logarithm base B, LOGB(B,X).";
  if (a == 1.0L || a <= 0.0L) return Fail(failure, description, " B=" + FloatToStr(a));
  if (b <= 0.0L) return Fail(failure, description, " X=" + FloatToStr(b));
  return std::log(b) / std::log(a);
}

long double Root(long double a, long double b, std::optional<TEvalFailure>& failure) {
  const long double n = IntPart(std::fabs(a));
  const std::string description = "a root in the form ROOT(N,X).";
  if (n == 0.0L) return Fail(failure, description, " N=0.0 and X=" + FloatToStr(b) + " ");
  const bool odd = IsOdd(n);
  if (!odd && b < 0.0L) return Fail(failure, description, " N=" + FloatToStr(n) + " and X=" + FloatToStr(b) + " ");
  if (b == 0.0L) return 0.0L;
  const long double magnitude = std::fabs(b);
  // Square and cube roots exactly where the result is representable.
  const long double root = n == 1.0L ? magnitude
                           : n == 2.0L ? std::sqrt(magnitude)
                           : n == 3.0L ? std::cbrt(magnitude)
                                       : std::exp(std::log(magnitude) / n);
  return odd && b < 0.0L ? -root : root;
}

long double RoundHalfAway(long double v) { return IntPart(v >= 0.0L ? v + 0.5L : v - 0.5L); }

// n > 0: n decimal places; n = -1 whole units, -2 tens, and so on; n = 0: the sign.
long double Round(long double a, long double b) {
  const long double n = IntPart(b);
  if (n == 0.0L) return a > 0.0L ? 1.0L : (a < 0.0L ? -1.0L : 0.0L);
  // Where the rounding step is finer than a's own precision, a is its own rounding;
  // where it is coarser than any long double, the rounding is 0.
  if (n > 0.0L) {
    const long double scale = PowerOfTen(n);
    const long double scaled = a * scale;
    if (!std::isfinite(scaled) || std::fabs(scaled) >= WholeRange) return a;
    return RoundHalfAway(scaled) / scale;
  }
  const long double step = PowerOfTen(-(n + 1.0L));
  if (!std::isfinite(step)) return 0.0L;
  const long double scaled = a / step;
  if (std::fabs(scaled) >= WholeRange) return a;
  return RoundHalfAway(scaled) * step;
}

// A normal deviate by the polar method, from pairs of uniform values.
long double NormalRandom(long double mean, long double deviation, TRandomGenerator& random) {
  long double u1 = 0.0L;
  long double u2 = 0.0L;
  long double q = 0.0L;
  do {
    u1 = 2.0L * random.NextUniform() - 1.0L;
    u2 = 2.0L * random.NextUniform() - 1.0L;
    q = u1 * u1 + u2 * u2;
  } while (q >= 1.0L || q == 0.0L);
  return mean + deviation * u1 * std::sqrt(-2.0L * std::log(q) / q);
}

}  // namespace

long double ApplyBinaryFunction(TFunctionId id, long double a, long double b, TRandomGenerator& random,
                                std::optional<TEvalFailure>& failure) {
  using enum TFunctionId;
  switch (id) {
    case BinCoef: return BinomialCoefficient(a, b, failure);
    case Digit: return kvo::Digit(a, b, failure);
    case Eq: return a == b ? 1.0L : 0.0L;
    case Neq: return a != b ? 1.0L : 0.0L;
    case Gt: return a > b ? 1.0L : 0.0L;
    case Gte: return a >= b ? 1.0L : 0.0L;
    case Lt: return a < b ? 1.0L : 0.0L;
    case Lte: return a <= b ? 1.0L : 0.0L;
    case Gcf: return GreatestCommonFactor(a, b);
    case Lcm: return LeastCommonMultiple(a, b, failure);
    case LogB: return LogarithmToBase(a, b, failure);
    case Max: return b > a ? b : a;
    case Min: return a < b ? a : b;
    // fmodl: the exact a - INT(a/b)·b, also where a/b is beyond the whole-number range.
    case Mod: return b == 0.0L ? a : std::fmod(a, b);
    case Quotient:
      if (b == 0.0L) return Fail(failure, "Quotient(X,Y).", "Y is zero.");
      return IntPart(a / b);
    case RandomG: return NormalRandom(a, b, random);
    case RandomU: return a + (b - a) * random.NextUniform();
    case Root: return kvo::Root(a, b, failure);
    case Round: return kvo::Round(a, b);
    default: return 0.0L;  // not a function of two arguments
  }
}

long double ApplyTernaryFunction(TFunctionId id, long double a, long double b, long double c) {
  using enum TFunctionId;
  switch (id) {
    case Bt: return a < c && c < b ? 1.0L : 0.0L;
    case Bte: return a < c && c <= b ? 1.0L : 0.0L;
    case Bet: return a <= c && c < b ? 1.0L : 0.0L;
    case Bete: return a <= c && c <= b ? 1.0L : 0.0L;
    default: return 0.0L;  // not a function of three arguments
  }
}

}  // namespace kvo
