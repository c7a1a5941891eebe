#include "graph/ScalePass.h"

#include <cmath>

namespace kvo {

namespace {

constexpr long double Infinity = std::numeric_limits<long double>::infinity();

class TWalker {
 public:
  explicit TWalker(const TScalePass& pass) : Pass(pass) {}

  // One step as the pass takes it; a step lost in rounding moves to the next
  // representable value. False when the value cannot move at all (an infinity).
  bool StepOnce(long double& x) const {
    long double next = Step(x);
    if (next == x) next = std::nextafter(x, Pass.Upward ? Infinity : -Infinity);
    if (next == x) return false;
    x = next;
    return true;
  }

  // The last value of the stepped sequence from x for which `holds` is true, given
  // holds(x) and !holds(bound); `holds` must turn false once and stay false.
  template <class Holds>
  long double JumpAhead(long double x, const Holds& holds, long double bound) const {
    for (;;) {
      if (Step(x) == x) return LastValueHolding(x, holds, bound);
      if (const TRun run = ExactRun(x); run.Count >= 1) {
        const long double k = LastCountHolding(x, run, holds);
        x = Move(x, k * run.Increment);
        if (k < run.Count) return x;
      }
      const long double next = Step(x);
      if (next == x) continue;
      if (!holds(next)) return x;
      x = next;
    }
  }

 private:
  // Inside one binade every step adds the same rounded increment (a multiple of the
  // binade's unit), so Count steps from x are x ± k·Increment, exactly as stepped.
  struct TRun {
    long double Increment = 0;
    long double Count = 0;
  };

  long double Step(long double x) const { return Pass.Upward ? x + Pass.Step : x - Pass.Step; }
  long double Move(long double x, long double distance) const { return Pass.Upward ? x + distance : x - distance; }

  TRun ExactRun(long double x) const {
    if (std::fabs(x) < LowRange) return LowRun(x);
    if (!std::isnormal(x)) return {};
    const int exponent = std::ilogb(x);
    if (exponent >= std::numeric_limits<long double>::max_exponent - 2) return {};
    const long double unit = std::ldexp(1.0L, exponent - (std::numeric_limits<long double>::digits - 1));
    const long double steps = Pass.Step / unit;  // exact: a power-of-two scaling
    if (!(steps < 0x1p62L)) return {};           // a few steps cross the binade; take them one by one
    const long double whole = std::floor(steps);
    const long double fraction = steps - whole;
    long double increment = fraction < 0.5L ? whole : whole + 1;
    if (fraction == 0.5L) {
      // A tie rounds to the even significand; from an even one each step adds the even choice.
      if (std::fmod(x / unit, 2.0L) != 0) return {};
      increment = std::fmod(whole, 2.0L) == 0 ? whole : whole + 1;
    }
    if (increment == 0) return {};
    // Keep every exact sum a unit away from the binade's ends, so that each is rounded
    // on this binade's grid.
    const long double magnitude = std::fabs(x);
    const bool growing = (x > 0) == Pass.Upward;
    const long double room = (growing ? std::ldexp(1.0L, exponent + 1) - unit - magnitude
                                      : magnitude - std::ldexp(1.0L, exponent) - unit) / unit;
    if (room < increment) return {increment * unit, 0};
    long double count = std::floor(room / increment);
    while (count > 0 && count * increment > room) count -= 1;  // exact integers below 2^64
    return {increment * unit, count};
  }

  // Zero, the subnormals and the lowest normal binade, both signs: every value there is a
  // multiple of the smallest subnormal, so every sum that stays inside is exact. A step
  // of a few subnormals would otherwise be taken some 2^62 times.
  static constexpr long double Smallest = std::numeric_limits<long double>::denorm_min();
  static constexpr long double LowRange = 2 * std::numeric_limits<long double>::min();

  TRun LowRun(long double x) const {
    const long double steps = Pass.Step / Smallest;  // whole: every value is such a multiple
    if (!(steps < 0x1p62L) || steps != std::floor(steps)) return {};
    // In units: away from zero up to a unit short of the range's end, towards zero as far
    // as zero (both differences are exact; the pass crosses zero by plain steps).
    const long double magnitude = std::fabs(x);
    const bool growing = x == 0 || (x > 0) == Pass.Upward;
    const long double room = growing ? (LowRange - magnitude) / Smallest - 1 : magnitude / Smallest;
    if (room < steps) return {steps * Smallest, 0};
    long double count = std::floor(room / steps);
    while (count > 0 && count * steps > room) count -= 1;
    return {steps * Smallest, count};
  }

  template <class Holds>
  long double LastCountHolding(long double x, const TRun& run, const Holds& holds) const {
    const auto holdsAt = [&](long double k) { return holds(Move(x, k * run.Increment)); };
    long double inside = 0;
    long double outside = 1;
    while (outside < run.Count && holdsAt(outside)) {
      inside = outside;
      outside *= 2;
    }
    if (outside >= run.Count) {
      if (holdsAt(run.Count)) return run.Count;
      outside = run.Count;
    }
    while (outside - inside > 1) {
      const long double middle = std::floor(inside + (outside - inside) / 2);
      if (holdsAt(middle)) inside = middle;
      else outside = middle;
    }
    return inside;
  }

  // A step lost in rounding: the pass walks the representable values themselves.
  template <class Holds>
  static long double LastValueHolding(long double x, const Holds& holds, long double bound) {
    long double inside = x;
    long double outside = bound;
    for (;;) {
      const long double middle = inside / 2 + outside / 2;
      if (middle == inside || middle == outside) return inside;
      if (holds(middle)) inside = middle;
      else outside = middle;
    }
  }

  const TScalePass& Pass;
};

}  // namespace

void RunScalePass(const TScalePass& pass, const std::function<std::int32_t(long double)>& pixelOf,
                  const std::function<void(long double, std::int32_t)>& draw, long double jumpAfter) {
  if (!(pass.Step > 0)) return;
  const TWalker walker(pass);
  const auto before = [&](long double v) { return pass.Upward ? v < pass.Low : v > pass.High; };
  const auto inside = [&](long double v) { return pass.Upward ? v <= pass.High : v >= pass.Low; };
  const long double entry = pass.Upward ? pass.Low : pass.High;
  const long double limit = pass.Upward ? pass.High : pass.Low;
  const std::int64_t sense = pass.PixelSense >= 0 ? 1 : -1;

  long double x = pass.Start;
  long double run = 0;
  while (before(x)) {
    if (++run >= jumpAfter) {
      x = walker.JumpAhead(x, before, entry);
      run = 0;
    }
    if (!walker.StepOnce(x)) return;
  }

  std::int64_t last = -16000 * sense;
  const auto rejected = [&](long double v) { return sense * (pixelOf(v) - last) <= pass.Gap; };
  const auto insideAndRejected = [&](long double v) { return inside(v) && rejected(v); };
  run = 0;
  while (inside(x)) {
    const std::int32_t p = pixelOf(x);
    if (sense * (p - last) > pass.Gap) {
      draw(x, p);
      last = p;
      run = 0;
    } else if (++run >= jumpAfter) {
      // Pixels that stand still or run backwards, or a limit that is itself rejected:
      // nothing further in this pass can be drawn.
      if (!pass.PixelsFollowValues || rejected(limit)) return;
      x = walker.JumpAhead(x, insideAndRejected, limit);
      run = 0;
    }
    if (!walker.StepOnce(x)) return;
  }
}

}  // namespace kvo
