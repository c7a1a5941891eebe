/*
 * Checks TWorldGraph's default extent and its world-to-pixel mapping. The mapping cases cover
 * rounding of halves to even, clamping of far, infinite and NaN values, zero-width extents and
 * pixel round trips. The tests also cover the grid index codes and their cycle, forcing and
 * restoring extent labels, and the standard color table's lookups by index, value and name.
 */
#include "graph/WorldGraph.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace kvo {
namespace {

TEST(WorldGraph, DefaultsSatisfyTheTrueAspectRule) {
  TWorldGraph g;
  // The default x width equals 1.4 times the y height. The check is exact equality, so it passes
  // only if the long double arithmetic lands exactly on 21.1L.
  EXPECT_EQ((g.WorldYMaximum - g.WorldYMinimum) * 1.4L + g.WorldXMinimum, 21.1L);
  EXPECT_EQ(g.GetGridIndex(), 5);
  EXPECT_EQ(g.DefaultXMaximum, g.WorldXMaximum);
}

TEST(WorldGraph, MapsTheOriginOfTheDefaultExtent) {
  TWorldGraph g;
  g.SetViewport(2, 2, 600, 400);
  // x = 0 lies two units above the minimum of -2, so 2 + 2 * 600 / 23.1 = 53.95 rounds to 54.
  EXPECT_EQ(g.XPixelsPerUnit, 600.0L / 23.1L);
  EXPECT_EQ(g.WorldToPixelX(0), 54);
  EXPECT_EQ(g.WorldToPixelY(0), 366);
}

// With one pixel per unit from 0, pixel equals x. Since y pixels run downward over 100 pixels, y =
// 100 - x lands on the same pixel, so both axes check the same halves.
TEST(WorldGraph, RoundsHalvesToEven) {
  TWorldGraph g;
  g.WorldXMinimum = 0;
  g.WorldXMaximum = 100;
  g.WorldYMinimum = 0;
  g.WorldYMaximum = 100;
  g.SetViewport(0, 0, 100, 100);
  struct Case { long double x; int pixel; };
  for (const Case c : {Case{2.5L, 2}, Case{3.5L, 4}, Case{-0.5L, 0}, Case{-1.5L, -2}, Case{2.4999L, 2}, Case{2.5001L, 3}}) {
    EXPECT_EQ(g.WorldToPixelX(c.x), c.pixel) << "x = " << static_cast<double>(c.x);
    EXPECT_EQ(g.WorldToPixelY(100 - c.x), c.pixel) << "y = 100 - " << static_cast<double>(c.x);
  }
}

// Far and infinite values clamp to ±32766, with the sign reversed for y. NaN lands on the viewport
// origin (2, 2).
TEST(WorldGraph, ClampsFarPointsToTheMappingRange) {
  TWorldGraph g;
  g.SetViewport(2, 2, 600, 400);
  const long double inf = std::numeric_limits<long double>::infinity();
  const long double nan = std::numeric_limits<long double>::quiet_NaN();
  struct Case { const char* what; long double value; int x; int y; };
  const Case cases[] = {
      {"far right / top", 1e12L, 32766, -32766},
      {"far left / bottom", -1e12L, -32766, 32766},
      {"infinity", inf, 32766, -32766},
      {"minus infinity", -inf, -32766, 32766},
      {"not a number", nan, 2, 2},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(g.WorldToPixelX(c.value), c.x) << c.what;
    EXPECT_EQ(g.WorldToPixelY(c.value), c.y) << c.what;
  }
}

// A zero-width extent must not compute 0/0. The extent's own value maps to the origin, and values
// on either side clamp toward that side.
TEST(WorldGraph, ZeroWidthExtentNeverConvertsNaN) {
  TWorldGraph g;
  g.WorldXMinimum = g.WorldXMaximum = 3;
  g.WorldYMinimum = g.WorldYMaximum = 3;
  g.SetViewport(5, 7, 600, 400);
  EXPECT_EQ(g.WorldToPixelX(3), 5);
  EXPECT_EQ(g.WorldToPixelY(3), 7);
  EXPECT_EQ(g.WorldToPixelX(4), 32766);
  EXPECT_EQ(g.WorldToPixelX(2), -32766);
  EXPECT_EQ(g.WorldToPixelY(4), -32766);
  EXPECT_EQ(g.WorldToPixelY(2), 32766);
}

// A position that is not a number lands on the viewport's edge, and that edge may lie
// anywhere when a file brings an absurd border width; the result still keeps to the
// mapping's range, which every drawing step relies on for its own sums.
TEST(WorldGraph, NaNPositionsKeepToTheMappingRangeWhereverTheViewportIs) {
  // From -huge to huge the width exceeds the largest long double, so the span overflows. The
  // viewport origins at the int32 limits also push NaN's edge result far outside the mapping
  // range.
  constexpr long double huge = 1E4932L;
  const long double nan = std::numeric_limits<long double>::quiet_NaN();
  constexpr std::int32_t low = std::numeric_limits<std::int32_t>::min();
  constexpr std::int32_t high = std::numeric_limits<std::int32_t>::max();
  struct Case {
    const char* what;
    long double minimum, maximum, value;
    std::int32_t origin;
  };
  const Case cases[] = {
      {"NaN value, far negative viewport", -2, 21.1L, nan, low},
      {"NaN value, far positive viewport", -2, 21.1L, nan, high},
      {"extent wider than the range, at its edge", -huge, huge, huge, low},
      {"zero-width extent at its edge", 3, 3, 3, high},
  };
  for (const auto& c : cases) {
    TWorldGraph g;
    g.WorldXMinimum = g.WorldYMinimum = c.minimum;
    g.WorldXMaximum = g.WorldYMaximum = c.maximum;
    g.SetViewport(c.origin, c.origin, 600, 400);
    for (const std::int32_t p : {g.WorldToPixelX(c.value), g.WorldToPixelY(c.value)}) {
      EXPECT_GE(p, -PixelLimit) << c.what;
      EXPECT_LE(p, PixelLimit) << c.what;
    }
  }
}

// Steps of 7 pixels across each axis; every pixel must map to world and back to itself.
TEST(WorldGraph, PixelRoundTripInsideTheViewport) {
  TWorldGraph g;
  g.SetViewport(2, 2, 600, 400);
  for (int px = 2; px <= 602; px += 7) EXPECT_EQ(g.WorldToPixelX(g.PixelToWorldX(px)), px);
  for (int py = 2; py <= 402; py += 7) EXPECT_EQ(g.WorldToPixelY(g.PixelToWorldY(py)), py);
}

// Codes 0 through 7 read back unchanged, while the out-of-range 13 reads back as 5.
TEST(WorldGraph, GridIndexSetAndGet) {
  TWorldGraph g;
  for (int code = 0; code <= 7; ++code) {
    g.SetGridIndex(code);
    EXPECT_EQ(g.GetGridIndex(), code);
  }
  g.SetGridIndex(13);
  EXPECT_EQ(g.GetGridIndex(), 5);
  g.SetGridIndex(-3);  // magnitude 3: axes and the auxiliary flag
  EXPECT_EQ(g.GetGridIndex(), 3);
}

// Starting from the default 5, eight cycles visit every other code once and end on 5 again.
TEST(WorldGraph, GridCycleVisitsEveryCodeAndReturns) {
  TWorldGraph g;
  const int expected[] = {4, 2, 3, 6, 7, 0, 1, 5};
  for (int next : expected) {
    g.CycleGridIndex();
    EXPECT_EQ(g.GetGridIndex(), next);
  }
}

// Restore returns the flag to its value before Force, whether that was false or true.
TEST(WorldGraph, ExtentLabelsForcedAndRestored) {
  for (bool initial : {false, true}) {
    TWorldGraph g;
    g.PrintXYExtentValues = initial;
    g.ForceExtentLabels();
    EXPECT_TRUE(g.PrintXYExtentValues);
    g.RestoreExtentLabels();
    EXPECT_EQ(g.PrintXYExtentValues, initial);
  }
}

// Index lookups cover only 0 through 15, and lookups by value or by name return nullopt when
// nothing matches. Name matching ignores case, as "fUCHSIA" shows.
TEST(StandardColors, IndexNameAndValueAgree) {
  EXPECT_EQ(ColorIndexToColor(0), TColor{0x000000});
  EXPECT_EQ(ColorIndexToColor(9), TColor{0x0000FF});
  EXPECT_EQ(ColorIndexToColor(15), TColor{0xFFFFFF});
  EXPECT_EQ(ColorIndexToColor(16), std::nullopt);
  EXPECT_EQ(ColorIndexToColor(-1), std::nullopt);
  EXPECT_EQ(ColorToColorIndex(0xFFFF00), 14);
  EXPECT_EQ(ColorToColorIndex(0x123456), std::nullopt);
  EXPECT_EQ(ColorFromName("fUCHSIA"), TColor{0xFF00FF});
  EXPECT_EQ(ColorFromName("Pink"), std::nullopt);
  EXPECT_EQ(ColorName(0x00FF00), "Lime");
}

}  // namespace
}  // namespace kvo
