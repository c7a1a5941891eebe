#pragma once
// A constraint line as a geometric object: its kind, where two lines meet, whether the
// active lines form a proper problem, and how a line is defined from points or a slope.
// Every comparison is exact: lines parallel or identical only within rounding are not.

#include "core/Cons.h"
#include "core/LastPoint.h"
#include "core/Messages.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace kvo {

// The numbers are those the mouse modes keep and pass back.
enum class TLineKind : std::int32_t { Sloped = 1, Vertical = 2, Undefined = 3 };

// Sloped: y = Slope·x + Intercept. Vertical: x = XValue. Undefined: no value is set.
struct TLineClass {
  TLineKind Kind = TLineKind::Undefined;
  long double Slope = 0.0L;
  long double Intercept = 0.0L;
  long double XValue = 0.0L;
};

struct TWorldPoint {
  long double X = 0.0L;
  long double Y = 0.0L;
  friend bool operator==(const TWorldPoint&, const TWorldPoint&) = default;
};

struct TFraction {
  long double Numerator = 0.0L;
  long double Denominator = 1.0L;
  friend bool operator==(const TFraction&, const TFraction&) = default;
};

// A line A·x + B·y = C with its kind; Undefined leaves A, B, C at 0.
struct TLineCoefficients {
  TLineKind Kind = TLineKind::Undefined;
  long double A = 0.0L;
  long double B = 0.0L;
  long double C = 0.0L;
};

// The slope of a sloped line or the x value of a vertical one; 0 for an undefined line.
struct TSlopeOrX {
  TLineKind Kind = TLineKind::Undefined;
  long double Value = 0.0L;
};

// The tolerance every caller of DecimalToFraction in the problem code uses.
inline constexpr long double FractionTolerance = 1E-5L;

TLineClass ClassifyLine(long double a, long double b, long double c);

// Both sloped with exactly equal slope and intercept, or both vertical with exactly equal
// x value. Undefined lines are never the same.
bool SameLine(const TLineClass& first, const TLineClass& second);

// None when the determinant is exactly 0 (parallel or identical lines).
std::optional<TWorldPoint> IntersectLines(const TConstraint& first, const TConstraint& second);

// True when every active line is defined and no two active lines are the same; otherwise
// reports the first problem in visiting order as an error and returns false.
bool ValidateLines(const TConstraintLines& lines, TMessages& messages);

// Rebuilds `list` from the active pairs (i > j) in the order (2,1), (3,1), (3,2), (4,1), ...;
// each point found is stored as the last point. Leaves the list empty and returns false
// when the lines do not validate.
bool BuildIntersectionList(const TConstraintLines& lines, std::vector<TIntersectionPoint>& list,
                           TLastPoint& lastPoint, TMessages& messages);
// `Intersections` from `Constraints`.
bool BuildIntersections(TCons& problem, TLastPoint& lastPoint, TMessages& messages);
// `DisplayIntersections` from `DisplayConstraints`, for shading an open region.
bool BuildDisplayIntersections(TCons& problem, TLastPoint& lastPoint, TMessages& messages);

// Continued-fraction approximation of x to within tolerance. NaN and ±inf come back as
// x / 1; the loop is bounded, and a denominator that would overflow keeps the last
// convergent. A zero numerator is always +0.
TFraction DecimalToFraction(long double x, long double tolerance);

// The line through two points, scaled to whole coefficients where the slope allows.
// Undefined for two equal points, and also for non-finite coordinates or coefficients
// (no line that the rest of the program could use).
TLineCoefficients TwoPointsToLine(long double x1, long double y1, long double x2, long double y2);

// Defines line n through two pixel points of the graph (mapped through the world graph's
// current viewport), rounding the world coordinates to the nearest integers (halves to
// even) when `nearestIntegers`. Returns true when line n is now active with the new
// coefficients (its LessThan is kept); equal points (or no usable line) make it inactive
// and return false. A line number outside 1..14 changes nothing.
bool SetLineFromPoints(TCons& problem, int n, std::int32_t px1, std::int32_t py1, std::int32_t px2,
                       std::int32_t py2, bool nearestIntegers);

// Undefined for a line number outside 1..14.
TSlopeOrX GetLineSlopeOrX(const TCons& problem, int n);

// Redefines line n from a slope and intercept (Sloped) or an x value (Vertical), keeping
// LessThan and Active. Returns whether the line changed: an Undefined kind, a line number
// outside 1..14 or a non-finite result leave it as it was.
bool SetLineFromSlope(TCons& problem, int n, TLineKind kind, long double xValue, long double intercept,
                      long double slope);

}  // namespace kvo
