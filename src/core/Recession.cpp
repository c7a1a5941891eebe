/*
 * Decides whether the feasible region or the objective runs off to infinity by testing candidate
 * directions against every active line. IsRecessionDirection does the per-direction check, and the
 * other two functions feed it candidates taken from the lines and the objective.
 */
#include "core/Recession.h"

namespace kvo {

bool IsRecessionDirection(const TConstraintLines& lines, long double dx, long double dy) {
  // The zero vector would pass every line trivially, so it is rejected here; otherwise every
  // region would count as unbounded.
  if (dx == 0.0L && dy == 0.0L) return false;
  for (const TConstraint& line : lines) {
    if (!line.Active) continue;
    const long double s = line.A * dx + line.B * dy;
    // The comparisons are negated so that a NaN product also rejects the direction.
    if (line.LessThan ? !(s <= 0.0L) : !(s >= 0.0L)) return false;
  }
  return true;
}

bool HasRecessionDirection(const TConstraintLines& lines) {
  for (const TConstraint& line : lines) {
    if (!line.Active) continue;
    if (IsRecessionDirection(lines, line.B, -line.A) || IsRecessionDirection(lines, -line.B, line.A)) return true;
  }
  return false;
}

bool ObjectiveUnbounded(const TConstraintLines& lines, long double a, long double b, bool maximize) {
  const long double sign = maximize ? 1.0L : -1.0L;
  const auto improves = [&](long double dx, long double dy) {
    return sign * (a * dx + b * dy) > 0.0L && IsRecessionDirection(lines, dx, dy);
  };
  if (improves(sign * a, sign * b)) return true;
  for (const TConstraint& line : lines) {
    if (!line.Active) continue;
    if (improves(line.B, -line.A) || improves(-line.B, line.A)) return true;
  }
  return false;
}

}  // namespace kvo
