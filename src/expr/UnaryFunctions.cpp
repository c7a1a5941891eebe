// Functions of one argument. The hyperbolic functions and their inverses use the
// library's own routines: the same values as their exponential and logarithmic
// definitions, without the cancellation and overflow those suffer at the extremes.

#include "expr/FunctionLibrary.h"

#include "expr/Scanner.h"
#include "expr/WholeNumbers.h"
#include "graph/NumberFormat.h"

#include <cmath>

namespace kvo {

namespace {

constexpr long double HalfPi = PiValue / 2.0L;
constexpr long double FactorialLimit = 1753.0L;  // the largest whose factorial fits the range

// Sets the failure and returns 0, so a caller can `return Fail(...)` in one step. A caller must
// check failure, not the value.
long double Fail(std::optional<TEvalFailure>& failure, std::string description, std::string detail) {
  failure = TEvalFailure{std::move(description), std::move(detail)};
  return 0.0L;
}

// Adds the argument, as DetailX writes it, to the message.
long double Fail(std::optional<TEvalFailure>& failure, std::string description, long double x) {
  return Fail(failure, std::move(description), DetailX(x));
}

// Whether INT(x) is odd; empty beyond the 64-bit integer range.
std::optional<bool> WholePartIsOdd(long double x) {
  const long double whole = IntPart(x);
  // The negated test also rejects NaN and infinities, and it keeps the cast below defined.
  if (!(whole >= -0x1p63L && whole < 0x1p63L)) return std::nullopt;
  // Negative values work too: INT(-3.7) is -3, and -3 & 1 is 1, so it counts as odd.
  return (static_cast<std::int64_t>(whole) & 1) != 0;
}

// EVEN and ODD give 1 or 0. PARITY gives -1 for odd and 1 for even: PARITY(4.9) looks at 4 and
// gives 1.
long double ParityFunction(TFunctionId id, long double x, std::optional<TEvalFailure>& failure) {
  const std::optional<bool> odd = WholePartIsOdd(x);
  const std::string name(FunctionInfo(id).Name);
  if (!odd)
    return Fail(failure, "parity beyond the integer range, in the form " + name + "(X).",
                DetailX(x) + " is beyond the 64-bit integer range.");
  switch (id) {
    case TFunctionId::Even: return *odd ? 0.0L : 1.0L;
    case TFunctionId::Odd: return *odd ? 1.0L : 0.0L;
    default: return *odd ? -1.0L : 1.0L;
  }
}

long double Factorial(long double x, std::optional<TEvalFailure>& failure) {
  // IsWhole also refuses NaN and infinities.
  if (!IsWhole(x) || x < 0.0L || x > FactorialLimit) return Fail(failure, "factorial in the form FACT(X)", x);
  long double product = 1.0L;
  // Multiplies x, x-1, ... down to 2, so FACT(0) and FACT(1) skip the loop and give 1.
  for (long double factor = x; factor >= 2.0L; factor -= 1.0L) product *= factor;
  return product;
}

}  // namespace

std::string DetailX(long double x) { return " X=" + FloatToStr(x); }

// Domain errors fill `failure` and return 0. An id that takes other than one argument gives 0 with
// no failure.
long double ApplyUnaryFunction(TFunctionId id, long double x, std::optional<TEvalFailure>& failure) {
  using enum TFunctionId;
  switch (id) {
    case Abs: return std::fabs(x);
    case ArcCos:
      if (x < -1.0L || x > 1.0L) return Fail(failure, "cosine inverse, in the form ARCCOS(X).", x);
      if (x == 1.0L) return 0.0L;
      if (x == -1.0L) return PiValue;
      // Uses arccos(x) = pi/2 - arctan(x/sqrt(1-x^2)), with the endpoints handled above because
      // the divisor is 0 there. For x=0.5: 0.5/sqrt(0.75) gives arctan pi/6, and the result is
      // pi/3.
      return HalfPi - std::atan(x / std::sqrt(1.0L - x * x));
    case ArcCosh:
      if (x < 1.0L) return Fail(failure, "cosh inverse in the form ARCCOSH(X).", x);
      return std::acosh(x);
    // Results lie in (0, pi): ARCCOT(0) is pi/2.
    case ArcCot: return HalfPi - std::atan(x);
    case ArcCoth:
      if (std::fabs(x) <= 1.0L) return Fail(failure, "Coth inverse, in the form ARCCOTH(X).", x);
      return std::atanh(1.0L / x);
    case ArcCsc:
      if (x > -1.0L && x < 1.0L) return Fail(failure, "Cosecant inverse in the form ARCCSC(X).", x);
      if (x == 1.0L) return HalfPi;
      if (x == -1.0L) return 3.0L * HalfPi;
      // For x>=1 the results lie in (0, pi/2]. For x<=-1 they lie in (pi, 3pi/2]: ARCCSC(-2) is pi
      // + pi/6.
      if (x > 1.0L) return std::atan(1.0L / std::sqrt(x * x - 1.0L));
      return PiValue + std::atan(1.0L / std::sqrt(x * x - 1.0L));
    case ArcCsch:
      if (x == 0.0L) return Fail(failure, "Csch inverse, in the form ARCCSCH(X).", x);
      return std::asinh(1.0L / x);
    case ArcSec:
      if (x > -1.0L && x < 1.0L) return Fail(failure, "Secant inverse in the form ARCSEC(X).", x);
      if (x == 1.0L) return 0.0L;
      if (x == -1.0L) return PiValue;
      // ARCSEC(2) is arctan(sqrt 3) = pi/3, and ARCSEC(-2) is pi + pi/3.
      if (x > 1.0L) return std::atan(std::sqrt(x * x - 1.0L));
      return PiValue + std::atan(std::sqrt(x * x - 1.0L));
    case ArcSech:
      if (x <= 0.0L || x > 1.0L) return Fail(failure, "Sech inverse, in the form ARCSECH(X).", x);
      return std::acosh(1.0L / x);
    case ArcSin:
      if (x < -1.0L || x > 1.0L) return Fail(failure, "sine inverse, in the form ARCSIN(X).", x);
      if (x == 1.0L) return HalfPi;
      if (x == -1.0L) return -HalfPi;
      return std::atan(x / std::sqrt(1.0L - x * x));
    case ArcSinh: return std::asinh(x);
    case ArcTan: return std::atan(x);
    case ArcTanh:
      if (std::fabs(x) >= 1.0L) return Fail(failure, "tanh inverse in the form ARCTANH(X).", x);
      return std::atanh(x);
    case Ceil: return std::ceil(x);
    case Cos: return std::cos(x);
    case Cosh: return std::cosh(x);
    case Cot: {
      const long double s = std::sin(x);
      // Only a sine of exactly zero is refused, as at X=0.
      if (s == 0.0L) return Fail(failure, "Cotangent, in the form COT(X).", x);
      return std::cos(x) / s;
    }
    case Coth:
      if (x == 0.0L) return Fail(failure, "Coth, in the form COTH(X).", x);
      return 1.0L / std::tanh(x);
    case Csc: {
      const long double s = std::sin(x);
      if (s == 0.0L) return Fail(failure, "Cosecant, in the form CSC(X).", x);
      return 1.0L / s;
    }
    case Csch:
      if (x == 0.0L) return Fail(failure, "Csch, in the form CSCH(X).", x);
      return 1.0L / std::sinh(x);
    case Even:
    case Odd:
    case Parity: return ParityFunction(id, x, failure);
    case Fact: return Factorial(x, failure);
    case Floor: return std::floor(x);
    // Keeps the sign of x: FRAC(-2.75) is -0.75.
    case Frac: return x - IntPart(x);
    case Int: return IntPart(x);
    case Ln:
      if (x <= 0.0L) return Fail(failure, "LN(X) = natural logarithm (base e).", x);
      return std::log(x);
    case Log:
      if (x <= 0.0L) return Fail(failure, "LOG(X) = common logarithm (base 10).", x);
      return std::log10(x);
    case Sec: {
      const long double c = std::cos(x);
      // As with COT, only an exact zero is refused; TAN below does the same.
      if (c == 0.0L) return Fail(failure, "Secant, in the form SEC(X).", x);
      return 1.0L / c;
    }
    case Sech: return 1.0L / std::cosh(x);
    case Sign: return x > 0.0L ? 1.0L : (x < 0.0L ? -1.0L : 0.0L);
    case Sin: return std::sin(x);
    case Sinh: return std::sinh(x);
    case Sqr: return x * x;
    case Sqrt:
      if (x < 0.0L) return Fail(failure, "Square root in the form SQRT(X).", x);
      return std::sqrt(x);
    case Tan: {
      const long double c = std::cos(x);
      if (c == 0.0L) return Fail(failure, "Tangent, in the form TAN(X).", x);
      return std::sin(x) / c;
    }
    case Tanh: return std::tanh(x);
    default: return 0.0L;  // not a function of one argument
  }
}

}  // namespace kvo
