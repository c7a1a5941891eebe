#pragma once
// One pass of lattice lines, scale marks or scale values along an axis: the values
// start, start ± step, start ± 2·step, ... (accumulated, x += step), first skipped up to
// the extent, then each mapped to a pixel and drawn unless it lies within `Gap` pixels
// of the last one drawn in this pass.
//
// A pass that takes the values one by one costs extent / step steps however little it
// draws. This one steps one by one as long as that stays cheap; after JumpAfter values
// in a row that were skipped or rejected it jumps ahead to the last value that would
// still be rejected, and steps on from there. The jump lands on the very value the
// one-by-one stepping reaches: inside one binary exponent range every addition of the
// step adds the same rounded amount, so k steps are computed exactly as one product,
// and k is found by a search on the pixel test (which only turns one way as the pass
// advances). So the lines, marks and values drawn are those of plain stepping. Where a
// step is too small to change the value at all (plain stepping would never end), the
// pass moves to the next representable value instead, so every pass ends.

#include <cstdint>
#include <functional>
#include <limits>

namespace kvo {

struct TScalePass {
  long double Start = 0;
  long double Step = 1;  // must be > 0
  bool Upward = true;    // upward: skip while x < Low, run while x <= High; downward the mirror
  long double Low = 0;
  long double High = 0;
  // +1: a value is drawn when pixel - last > Gap; -1: when last - pixel > Gap.
  // The first "last" is -16000 * PixelSense.
  int PixelSense = 1;
  std::int64_t Gap = 0;
  // True when the pixel moves the way PixelSense asks as the pass advances (a positive
  // pixels-per-unit factor). Otherwise no later value can pass once one is rejected.
  bool PixelsFollowValues = true;
};

inline constexpr long double DefaultJumpAfter = 16;

// Calls draw(value, pixel) for every value the pass draws, in pass order.
void RunScalePass(const TScalePass& pass, const std::function<std::int32_t(long double)>& pixelOf,
                  const std::function<void(long double, std::int32_t)>& draw,
                  long double jumpAfter = DefaultJumpAfter);

}  // namespace kvo
