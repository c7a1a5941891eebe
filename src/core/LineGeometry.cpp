/*
 * Works on constraint lines as equations A·x + B·y = C. It classifies them as sloped or vertical,
 * intersects each active pair by Cramer's rule, and checks that the active lines include no
 * undefined or duplicate line. It also turns two points or a slope into new coefficients.
 * DecimalToFraction scales a decimal slope or x value to a fraction, so stored coefficients come
 * out whole where it can. The build functions validate first and fill the intersection list only
 * when that succeeds.
 */
#include "core/LineGeometry.h"

#include <cmath>
#include <string>

namespace kvo {

namespace {

// Nineteen nines: the largest denominator (tiny x) and numerator (huge x) a fraction gets.
constexpr long double NineteenNines = 9999999999999999999.0L;

// Continued-fraction denominators grow at least like Fibonacci numbers, so any input the
// tolerance can be met for ends long before this; it only stops a tolerance of 0 or NaN.
constexpr int MaxFractionSteps = 200;

template <typename... Values>
bool AllFinite(Values... values) {
  return (std::isfinite(values) && ...);
}

// Ties to the even neighbour in extended precision, so no value ever passes through an int.
long double RoundHalfEven(long double v) {
  const long double lower = std::floor(v);
  const long double fraction = v - lower;
  // Examples: 2.5 has floor 2, which is even, giving 2. 3.5 has odd floor 3, giving 4. -2.5 has
  // floor -3 and fmod -1, giving -2.
  if (fraction > 0.5L || (fraction == 0.5L && std::fmod(lower, 2.0L) != 0.0L)) return lower + 1.0L;
  return lower;
}

std::string UndefinedLineMessage(int n) { return "Line #" + std::to_string(n) + " has not been properly defined."; }

std::string SameLinesMessage(int i, int j) {
  return "Line #" + std::to_string(i) + "  and  Line #" + std::to_string(j) + "  are the same line!";
}

TLineClass Classify(const TConstraint& line) { return ClassifyLine(line.A, line.B, line.C); }

}  // namespace

bool SameLine(const TLineClass& first, const TLineClass& second) {
  // Compares slope and intercept rather than raw coefficients, so 2x + 2y = 4 and x + y = 2 count
  // as the same line.
  if (first.Kind == TLineKind::Sloped && second.Kind == TLineKind::Sloped)
    return first.Slope == second.Slope && first.Intercept == second.Intercept;
  if (first.Kind == TLineKind::Vertical && second.Kind == TLineKind::Vertical) return first.XValue == second.XValue;
  return false;
}

TLineClass ClassifyLine(long double a, long double b, long double c) {
  TLineClass result;
  // B decides first, so any line with a non-zero B is sloped even when A is 0. With both A and B
  // zero the result stays Undefined, whatever C is.
  if (b != 0.0L) {
    result.Kind = TLineKind::Sloped;
    result.Slope = -a / b;
    result.Intercept = c / b;
  } else if (a != 0.0L) {
    result.Kind = TLineKind::Vertical;
    result.XValue = c / a;
  }
  return result;
}

std::optional<TWorldPoint> IntersectLines(const TConstraint& first, const TConstraint& second) {
  // Example: x + y = 12 and 2x + y = 20 give det = 1 - 2 = -1, x = (12 - 20) / -1 = 8 and y = (20
  // - 24) / -1 = 4.
  const long double det = first.A * second.B - second.A * first.B;
  if (det == 0.0L) return std::nullopt;
  return TWorldPoint{(first.C * second.B - second.C * first.B) / det, (first.A * second.C - second.A * first.C) / det};
}

bool ValidateLines(const TConstraintLines& lines, TMessages& messages) {
  for (int i = 1; i <= LineCount; ++i) {
    // The condition j < i visits each unordered pair once. A line is classified only when it is
    // paired with another active line.
    for (int j = 1; j < i; ++j) {
      if (!lines[i].Active || !lines[j].Active) continue;
      const TLineClass first = Classify(lines[i]);
      if (first.Kind == TLineKind::Undefined) {
        messages.Error(UndefinedLineMessage(i));
        return false;
      }
      const TLineClass second = Classify(lines[j]);
      if (second.Kind == TLineKind::Undefined) {
        messages.Error(UndefinedLineMessage(j));
        return false;
      }
      if (SameLine(first, second)) {
        messages.Error(SameLinesMessage(i, j));
        return false;
      }
    }
  }
  return true;
}

bool BuildIntersectionList(const TConstraintLines& lines, std::vector<TIntersectionPoint>& list,
                           TLastPoint& lastPoint, TMessages& messages) {
  // Cleared before validating, so a failed validation leaves no stale points.
  list.clear();
  if (!ValidateLines(lines, messages)) return false;
  for (int i = 1; i <= LineCount; ++i) {
    for (int j = 1; j < i; ++j) {
      if (!lines[i].Active || !lines[j].Active) continue;
      const auto point = IntersectLines(lines[i], lines[j]);
      if (!point) continue;
      TIntersectionPoint entry;
      entry.X = point->X;
      entry.Y = point->Y;
      entry.Line1 = i;
      entry.Line2 = j;
      list.push_back(entry);
      // The stored last point is therefore that of the last active pair in visiting order that
      // meets.
      lastPoint.Store(point->X, point->Y);
    }
  }
  return true;
}

bool BuildIntersections(TCons& problem, TLastPoint& lastPoint, TMessages& messages) {
  return BuildIntersectionList(problem.Constraints, problem.Intersections, lastPoint, messages);
}

bool BuildDisplayIntersections(TCons& problem, TLastPoint& lastPoint, TMessages& messages) {
  return BuildIntersectionList(problem.DisplayConstraints, problem.DisplayIntersections, lastPoint, messages);
}

TFraction DecimalToFraction(long double x, long double tolerance) {
  if (!std::isfinite(x)) return {x, 1.0L};
  const long double sign = x < 0.0L ? -1.0L : 1.0L;
  const long double a = std::fabs(x);
  // A horizontal line's A comes from here; +0 keeps it from being shown as -0.
  if (a == 0.0L) return {0.0L, 1.0L};
  if (a == std::trunc(a)) return {x, 1.0L};
  // Whole numbers, tiny values and huge values return without the loop. For example, 1E-20 gives 1
  // / 9999999999999999999.
  if (a < 1E-19L) return {sign, NineteenNines};
  if (a > 1E19L) return {sign * NineteenNines, 1.0L};

  long double z = a;
  long double previousDenominator = 0.0L;
  long double denominator = 1.0L;
  long double numerator = std::trunc(a + 0.5L);
  for (int step = 0; step < MaxFractionSteps; ++step) {
    // Each step takes the reciprocal of z's fraction part and forms the next convergent. For
    // example, 1.25 takes one step: z becomes 1 / 0.25 = 4, the denominator 1·4 + 0 = 4, and the
    // numerator trunc(1.25·4 + 0.5) = 5, giving 5/4.
    z = 1.0L / (z - std::trunc(z));
    const long double nextDenominator = denominator * std::trunc(z) + previousDenominator;
    const long double nextNumerator = std::trunc(a * nextDenominator + 0.5L);
    if (!AllFinite(z, nextDenominator, nextNumerator)) break;
    previousDenominator = denominator;
    denominator = nextDenominator;
    numerator = nextNumerator;
    // A whole z means the expansion has ended exactly, so the current convergent is the value
    // itself.
    if (std::fabs(a - numerator / denominator) < tolerance || z == std::trunc(z)) break;
  }
  return {sign * numerator, denominator};
}

TLineCoefficients TwoPointsToLine(long double x1, long double y1, long double x2, long double y2) {
  TLineCoefficients line;
  if (!AllFinite(x1, y1, x2, y2)) return line;
  if (x1 == x2 && y1 == y2) return line;
  if (x1 == x2) {
    const TFraction f = DecimalToFraction(x1, FractionTolerance);
    // A vertical line x = p/q becomes q·x = p, so x = 2.5 is stored as 2x + 0y = 5.
    line = {TLineKind::Vertical, f.Denominator, 0.0L, f.Numerator};
  } else {
    const long double m = (y2 - y1) / (x2 - x1);
    const long double b = y1 - m * x1;
    const TFraction f = DecimalToFraction(-m, FractionTolerance);
    // For y = m·x + b with -m = p/q, the line becomes p·x + q·y = q·b. For example, through (0,
    // 12) and (12, 0), m = -1 and b = 12, giving x + y = 12.
    line = {TLineKind::Sloped, f.Numerator, f.Denominator, b * f.Denominator};
  }
  if (!AllFinite(line.A, line.B, line.C)) return {};
  return line;
}

bool SetLineFromPoints(TCons& problem, int n, std::int32_t px1, std::int32_t py1, std::int32_t px2,
                       std::int32_t py2, bool nearestIntegers) {
  if (!TConstraintLines::Contains(n)) return false;
  const TWorldGraph& graph = problem.WorldGraph;
  long double x1 = graph.PixelToWorldX(px1);
  long double y1 = graph.PixelToWorldY(py1);
  long double x2 = graph.PixelToWorldX(px2);
  long double y2 = graph.PixelToWorldY(py2);
  // Rounding happens in world units before the line is built, so points near (2.4, 3.6) become (2,
  // 4).
  if (nearestIntegers) {
    x1 = RoundHalfEven(x1);
    y1 = RoundHalfEven(y1);
    x2 = RoundHalfEven(x2);
    y2 = RoundHalfEven(y2);
  }
  const TLineCoefficients line = TwoPointsToLine(x1, y1, x2, y2);
  TConstraint& target = problem.Constraints[n];
  if (line.Kind == TLineKind::Undefined) {
    // No usable line leaves the old coefficients in place but switches the line off.
    target.Active = false;
    return false;
  }
  target.A = line.A;
  target.B = line.B;
  target.C = line.C;
  target.Active = true;
  return true;
}

TSlopeOrX GetLineSlopeOrX(const TCons& problem, int n) {
  if (!TConstraintLines::Contains(n)) return {};
  const TLineClass c = Classify(problem.Constraints[n]);
  switch (c.Kind) {
    case TLineKind::Sloped: return {c.Kind, c.Slope};
    case TLineKind::Vertical: return {c.Kind, c.XValue};
    default: return {};
  }
}

bool SetLineFromSlope(TCons& problem, int n, TLineKind kind, long double xValue, long double intercept,
                      long double slope) {
  if (!TConstraintLines::Contains(n)) return false;
  long double a = 0.0L, b = 0.0L, c = 0.0L;
  if (kind == TLineKind::Sloped) {
    // Uses the same scaling as TwoPointsToLine. For example, slope 0.5 and intercept 3 give -0.5 =
    // -1/2, so A = -1, B = 2 and C = 6.
    const TFraction f = DecimalToFraction(-slope, FractionTolerance);
    a = f.Numerator;
    b = f.Denominator;
    c = intercept * f.Denominator;
  } else if (kind == TLineKind::Vertical) {
    const TFraction f = DecimalToFraction(xValue, FractionTolerance);
    a = f.Denominator;
    c = f.Numerator;
  } else {
    return false;
  }
  if (!AllFinite(a, b, c)) return false;
  TConstraint& target = problem.Constraints[n];
  target.A = a;
  target.B = b;
  target.C = c;
  return true;
}

}  // namespace kvo
