/*
 * Checks RunScalePass. It steps a value from Start by Step in one direction over [Low, High] and
 * maps each value to a pixel through the given function. It reports the drawn (value, pixel)
 * pairs, placing marks at least Gap + 1 pixels apart. The jumpAfter argument lets the pass skip
 * ahead instead of stepping; NoJumps disables that and serves as the reference. The tests require
 * jumping to draw exactly what stepping draws. They also require the pass to end for tiny,
 * subnormal, rounding-lost and invalid steps and for degenerate mappings.
 */
#include "graph/ScalePass.h"
#include "graph/WorldGraph.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace kvo {
namespace {

// An infinite threshold, so the pass never jumps and plain stepping gives the reference output.
constexpr long double NoJumps = std::numeric_limits<long double>::infinity();

struct TDrawn {
  long double Value;
  std::int32_t Pixel;
};

// The default extent over 924 x 660 pixels from (2, 2): 40 pixels per unit both ways.
TWorldGraph FortyPixelsPerUnit() {
  // The default x extent spans 23.1 units over 924 pixels, so x = 0 lands at 2 + 2 * 40 = 82.
  TWorldGraph g;
  g.SetViewport(2, 2, 924, 660);
  return g;
}

// Collects the pairs in the order RunScalePass reports them. alongX picks which mapping the value
// goes through.
std::vector<TDrawn> Walk(const TWorldGraph& g, bool alongX, const TScalePass& pass, long double jumpAfter) {
  std::vector<TDrawn> drawn;
  RunScalePass(
      pass, [&](long double v) { return alongX ? g.WorldToPixelX(v) : g.WorldToPixelY(v); },
      [&](long double v, std::int32_t p) { drawn.push_back({v, p}); }, jumpAfter);
  return drawn;
}

TScalePass Pass(const TWorldGraph& g, bool alongX, bool upward, long double start, long double step, int gap) {
  TScalePass pass;
  pass.Start = start;
  pass.Step = step;
  pass.Upward = upward;
  pass.Low = alongX ? g.WorldXMinimum : g.WorldYMinimum;
  pass.High = alongX ? g.WorldXMaximum : g.WorldYMaximum;
  // Y pixels fall as y rises, so moving upward along x or downward along y moves pixels forward
  // (+1) and the other two cases move them back (-1).
  pass.PixelSense = (upward == alongX) ? 1 : -1;
  pass.Gap = gap;
  // Set true here; the degenerate-mapping test overrides it with whether XPixelsPerUnit is
  // positive.
  pass.PixelsFollowValues = true;
  return pass;
}

// Requires more than three marks, so the item-by-item comparison of value and pixel means
// something. The starts at ±1000 lie far outside the extent, so stepping alone takes about 100000
// steps to reach it.
TEST(ScalePass, JumpingDrawsWhatSteppingDraws) {
  const TWorldGraph g = FortyPixelsPerUnit();
  struct Case {
    const char* what;
    bool alongX;
    bool upward;
    long double start;
    long double step;
    int gap;
  };
  const Case cases[] = {
      {"x up, step 0.001", true, true, 0.001L, 0.001L, 20},
      {"x down, step 0.001", true, false, 0.001L, 0.001L, 20},
      {"x up, step 0.00037 from -5", true, true, -5, 0.00037L, 20},
      {"x down, step 0.0123, wide gap", true, false, 21, 0.0123L, 200},
      {"y up, step 0.0007", false, true, 0, 0.0007L, 24},
      {"y down, step 0.0007 from 40", false, false, 40, 0.0007L, 24},
      {"x up from far below, step 0.01", true, true, -1000, 0.01L, 20},
      {"x down from far above, step 0.01", true, false, 1000, 0.01L, 20},
  };
  for (const auto& c : cases) {
    const TScalePass pass = Pass(g, c.alongX, c.upward, c.start, c.step, c.gap);
    const auto stepped = Walk(g, c.alongX, pass, NoJumps);
    const auto jumped = Walk(g, c.alongX, pass, DefaultJumpAfter);
    ASSERT_GT(stepped.size(), 3u) << c.what;
    ASSERT_EQ(jumped.size(), stepped.size()) << c.what;
    for (std::size_t i = 0; i < stepped.size(); ++i) {
      EXPECT_EQ(jumped[i].Pixel, stepped[i].Pixel) << c.what << ", item " << i;
      EXPECT_EQ(jumped[i].Value, stepped[i].Value) << c.what << ", item " << i;
    }
  }
}

// Each pixel spans a vast number of steps, yet marks land exactly every 21 pixels. Upward from 82
// to 926 that is 844 / 21 = 40 gaps, giving 41 marks. Downward to 2 it is 80 / 21 = 3 gaps, giving
// 4 marks.
TEST(ScalePass, TinyStepsThinToEveryGapPlusOnePixels) {
  const TWorldGraph g = FortyPixelsPerUnit();
  // Pixels of x = 0 and the edges: 82, 2 and 926.
  for (long double step : {1e-12L, 1e-30L, 1e-4000L}) {
    const std::string what = "step " + std::to_string(static_cast<double>(step));
    const auto up = Walk(g, true, Pass(g, true, true, 0, step, 20), DefaultJumpAfter);
    ASSERT_FALSE(up.empty()) << what;
    for (std::size_t i = 0; i < up.size(); ++i) EXPECT_EQ(up[i].Pixel, 82 + 21 * static_cast<int>(i)) << what;
    EXPECT_EQ(up.size(), (926u - 82u) / 21u + 1u) << what;
    const auto down = Walk(g, true, Pass(g, true, false, 0, step, 20), DefaultJumpAfter);
    ASSERT_FALSE(down.empty()) << what;
    for (std::size_t i = 0; i < down.size(); ++i) EXPECT_EQ(down[i].Pixel, 82 - 21 * static_cast<int>(i)) << what;
    EXPECT_EQ(down.size(), (82u - 2u) / 21u + 1u) << what;
  }
}

TEST(ScalePass, SubnormalStepsThinPromptlyToo) {
  // Near zero every value is a multiple of the smallest subnormal one, so these steps are
  // exact there and the pass must jump through that range as through any other.
  const TWorldGraph g = FortyPixelsPerUnit();
  const long double smallest = std::numeric_limits<long double>::denorm_min();
  for (long double step : {smallest, 3 * smallest, 1E-4950L, std::numeric_limits<long double>::min() / 1024}) {
    const std::string what = "step of " + std::to_string(static_cast<double>(step / smallest)) + " smallest subnormals";
    const auto up = Walk(g, true, Pass(g, true, true, 0, step, 20), DefaultJumpAfter);
    ASSERT_EQ(up.size(), (926u - 82u) / 21u + 1u) << what;
    for (std::size_t i = 0; i < up.size(); ++i) EXPECT_EQ(up[i].Pixel, 82 + 21 * static_cast<int>(i)) << what;
    // Downward from just above zero, through zero and the negative subnormals.
    const auto down = Walk(g, true, Pass(g, true, false, 5 * step, step, 20), DefaultJumpAfter);
    ASSERT_EQ(down.size(), (82u - 2u) / 21u + 1u) << what;
    for (std::size_t i = 0; i < down.size(); ++i) EXPECT_EQ(down[i].Pixel, 82 - 21 * static_cast<int>(i)) << what;
  }
}

// 1e6 units over 1000 pixels gives 0.001 pixels per unit. Starting 1e5 below the minimum, the
// first mark appears at pixel 0, then every 21 pixels: 1000 / 21 + 1 = 48 marks.
TEST(ScalePass, StepsLostInRoundingStillEnd) {
  // Around 1e20 a step of 1 does not change an extended value; stepping alone never ends.
  TWorldGraph g;
  g.WorldXMinimum = 1e20L;
  g.WorldXMaximum = 1e20L + 1e6L;
  g.SetViewport(0, 0, 1000, 100);
  const auto up = Walk(g, true, Pass(g, true, true, 1e20L - 1e5L, 1, 20), DefaultJumpAfter);
  ASSERT_FALSE(up.empty());
  EXPECT_EQ(up.front().Pixel, 0);
  EXPECT_EQ(up.size(), 1000u / 21u + 1u);
}

// Zero, negative and NaN steps draw nothing in either direction.
TEST(ScalePass, StepsThatCannotAdvanceDrawNothing) {
  const TWorldGraph g = FortyPixelsPerUnit();
  const long double nan = std::numeric_limits<long double>::quiet_NaN();
  for (long double step : {0.0L, -1.0L, nan}) {
    EXPECT_TRUE(Walk(g, true, Pass(g, true, true, 0, step, 20), DefaultJumpAfter).empty()) << static_cast<double>(step);
    EXPECT_TRUE(Walk(g, true, Pass(g, true, false, 0, step, 20), DefaultJumpAfter).empty()) << static_cast<double>(step);
  }
}

TEST(ScalePass, DegenerateMappingsEndPromptly) {
  struct Case {
    const char* what;
    long double min, max;
    std::int32_t width;
    std::size_t drawn;  // by the upward pass from 0 with a step of 1e-12
  };
  const Case cases[] = {
      {"reversed extent", 5, -5, 600, 0},
      {"extent of one value", 0, 0, 600, 1},
      {"negative viewport width", -5, 5, -600, 1},
      {"zero viewport width", -5, 5, 0, 1},
      {"infinite extent", -5, std::numeric_limits<long double>::infinity(), 600, 1},
  };
  for (const auto& c : cases) {
    TWorldGraph g;
    g.WorldXMinimum = c.min;
    g.WorldXMaximum = c.max;
    g.SetViewport(0, 0, c.width, 100);
    TScalePass pass = Pass(g, true, true, 0, 1e-12L, 20);
    // Not set unconditionally here, because these mappings may not give a positive
    // pixels-per-unit. Only the reversed extent draws nothing; the other degenerate cases draw a
    // single mark.
    pass.PixelsFollowValues = g.XPixelsPerUnit > 0;
    EXPECT_EQ(Walk(g, true, pass, DefaultJumpAfter).size(), c.drawn) << c.what;
  }
}

}  // namespace
}  // namespace kvo
