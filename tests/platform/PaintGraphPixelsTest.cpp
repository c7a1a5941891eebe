/*
 * Paints the default problem into an off-screen 900 by 643 image through the same PaintGraph call
 * the window uses, then samples pixels at chosen world coordinates. The fixture recomputes the
 * problem before painting, and the tests read the world graph from the state only after Paint
 * returns, so the world-to-pixel mapping they use is the one the picture was drawn with. Any
 * message captured during recompute or painting fails the test.
 */
#include "core/CapturedMessages.h"
#include "core/PaintGraph.h"
#include "core/Recompute.h"
#include "platform/CanvasImage.h"

#include <QImage>

#include <gtest/gtest.h>

namespace kvo {
namespace {

constexpr int Width = 900;
constexpr int Height = 643;

class PaintGraphPixels : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { test::EnsureGuiApplication(); }

  // The default problem as the window draws it.
  static QImage Paint(TProgramState& state) {
    TCapturedMessages messages;
    // The problem must be recomputed first; PaintGraph draws from the solved state and reports
    // into the same message list.
    RecomputeProblem(state, messages);
    const QImage image = test::PaintImage(
        Width, Height, [&](TCanvas& canvas) { PaintGraph(canvas, Width, Height, state, messages); }, 0xFF000000);
    EXPECT_TRUE(messages.Empty());
    return image;
  }

  // Maps world coordinates through the graph, so each check follows the viewport that painting
  // left behind.
  static QColor At(const QImage& image, const TWorldGraph& graph, long double x, long double y) {
    return image.pixelColor(graph.WorldToPixelX(x), graph.WorldToPixelY(y));
  }
};

TEST_F(PaintGraphPixels, RegionBackgroundAxesAndLinesOfTheDefaultProblem) {
  TProgramState state;
  const QImage image = Paint(state);
  const TWorldGraph& graph = state.Problem.WorldGraph;  // left with the picture's inset viewport
  const QColor lime(0, 255, 0), white(255, 255, 255), blue(0, 0, 255), black(0, 0, 0), yellow(255, 255, 0);

  EXPECT_EQ(At(image, graph, 4.5L, 3.5L), lime) << "inside the feasible region, between grid lines";
  EXPECT_EQ(At(image, graph, 1.5L, 8.5L), lime);
  EXPECT_EQ(At(image, graph, 18.5L, 13.5L), white) << "outside it";
  EXPECT_EQ(At(image, graph, 12.5L, 0.5L), white) << "just above the x axis, beyond the region";
  // The axes are two pixels wide; the lower bound lines lie on them, one pixel wide.
  const auto axisBeside = [&](int x, int y, int dx, int dy) {
    // Either neighbour may carry the two-pixel axis, because the mapped pixel itself holds the
    // black one-pixel bound line.
    return image.pixelColor(x - dx, y - dy) == blue || image.pixelColor(x + dx, y + dy) == blue;
  };
  EXPECT_TRUE(axisBeside(graph.WorldToPixelX(15.5L), graph.WorldToPixelY(0), 0, 1)) << "the x axis";
  EXPECT_TRUE(axisBeside(graph.WorldToPixelX(0), graph.WorldToPixelY(12.5L), 1, 0)) << "the y axis";
  EXPECT_EQ(At(image, graph, 15.5L, 0), black) << "the bound line y >= 0 over the x axis";
  // Line 3 (x + 3y = 30) crosses the open part of the graph: black over the background.
  EXPECT_EQ(At(image, graph, 15.5L, (30 - 15.5L) / 3), black) << "a constraint line";
  EXPECT_EQ(At(image, graph, 8, 4), black) << "the dot at an intersection point";
  EXPECT_EQ(image.pixelColor(0, Height / 2), black) << "the border";
  // The box of line 3 at the right edge, centred on the line's row there.
  const int boxRow = graph.WorldToPixelY((30 - graph.PixelToWorldX(Width)) / 3);
  int yellowPixels = 0;
  // Four rows above that row lies inside the box, so the last 60 columns should hold at least a
  // few yellow pixels.
  for (int x = Width - 60; x < Width; ++x) yellowPixels += image.pixelColor(x, boxRow - 4) == yellow ? 1 : 0;
  EXPECT_GE(yellowPixels, 5) << "a line-number box";
}

TEST_F(PaintGraphPixels, HatchedShadingLeavesTheBackgroundBetweenItsLines) {
  TProgramState state;
  state.Problem.WorldGraph.FeasibleBrushStyle = TBrushStyle::Vertical;
  const QImage image = Paint(state);
  const TWorldGraph& graph = state.Problem.WorldGraph;
  int lime = 0, white = 0;
  const int row = graph.WorldToPixelY(3.5L);
  // This span sits inside the region between grid lines; a solid fill would give only lime, but a
  // hatch must leave mostly white.
  for (int x = graph.WorldToPixelX(4.1L); x < graph.WorldToPixelX(4.9L); ++x) {
    const QColor c = image.pixelColor(x, row);
    if (c == QColor(0, 255, 0)) ++lime;
    if (c == QColor(255, 255, 255)) ++white;
  }
  EXPECT_GT(lime, 0);
  EXPECT_GT(white, lime) << "hatch lines with the background between them";
}

}  // namespace
}  // namespace kvo
