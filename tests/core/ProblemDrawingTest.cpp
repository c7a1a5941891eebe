/*
 * Tests the drawing helpers behind the graph: ShadeFeasibleRegion, DrawIntersectionLabels and
 * DrawManualObjectiveLine, each called directly on a TRecordingCanvas with a viewport covering the
 * whole drawing size. States go through RecomputeProblem first, because the shading and labels
 * read the feasible vertices and intersections it leaves in the problem. Expected positions are
 * written with the fixture's Pixel, Column and Row, and failing checks print the canvas transcript
 * or the point list.
 */
#include "core/ProblemDrawing.h"

#include "DrawingFixture.h"
#include "core/CapturedMessages.h"
#include "core/Recompute.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace kvo {
namespace {

using test::Column;
using test::DrawHeight;
using test::DrawWidth;
using test::Pixel;
using test::Row;

// Takes the state by value and returns it recomputed, so a case can be built in one expression;
// its messages are dropped.
TProgramState Recomputed(TProgramState state) {
  TCapturedMessages messages;
  RecomputeProblem(state, messages);
  return state;
}

TRecordingCanvas Shade(TProgramState& state, TCapturedMessages& messages) {
  TRecordingCanvas canvas;
  ShadeFeasibleRegion(canvas, state, 0, 0, DrawWidth, DrawHeight, messages);
  return canvas;
}

std::string Text(const std::vector<TPoint>& points) {
  std::string text;
  // Each point prints as "(x,y) ", so a whole polygon compares as one string and a mismatch shows
  // every point.
  for (const TPoint& p : points) text += "(" + std::to_string(p.X) + "," + std::to_string(p.Y) + ") ";
  return text;
}

TEST(ShadeFeasibleRegion, ABoundedRegionIsItsVerticesInWalkOrderThenTheBorder) {
  TProgramState state = Recomputed(TProgramState{});
  TWorldGraph& graph = state.Problem.WorldGraph;
  graph.FeasibleBrushStyle = TBrushStyle::ForwardDiagonal;
  TCapturedMessages messages;
  TRecordingCanvas canvas;
  const TPen penBefore{0x000000, 3, TPenStyle::Solid, TPenMode::Xor};
  // The pen is set first to check that the shading pen keeps its width but takes the interior
  // colour and Copy mode, and that the caller's pen is restored afterwards.
  canvas.SetPen(penBefore);
  ShadeFeasibleRegion(canvas, state, 0, 0, DrawWidth, DrawHeight, messages);

  ASSERT_EQ(canvas.Calls.size(), 2u) << canvas.Transcript();
  const TCanvasCall& polygon = canvas.Calls[0];
  ASSERT_EQ(polygon.Kind, TCanvasCallKind::Polygon);
  // The start-up problem's region has five corners, listed in the order the walk visits them.
  EXPECT_EQ(Text(polygon.Points), Text({Pixel(8, 4), Pixel(10, 0), Pixel(0, 0), Pixel(0, 10), Pixel(3, 9)}));
  EXPECT_EQ(polygon.Brush, (TBrush{graph.FeasibleInteriorColor, TBrushStyle::ForwardDiagonal}));
  EXPECT_EQ(polygon.Pen, (TPen{graph.FeasibleInteriorColor, 3, TPenStyle::Solid, TPenMode::Copy}));
  EXPECT_EQ(canvas.Calls[1].Kind, TCanvasCallKind::Rectangle) << "the border over the spilled shading";
  EXPECT_EQ(canvas.Pen(), penBefore);
  EXPECT_TRUE(messages.Empty());

  // With a zero border thickness the rectangle over the shading is left out and only the polygon
  // is drawn.
  graph.BorderThickness = 0;
  const TRecordingCanvas noBorder = Shade(state, messages);
  EXPECT_EQ(noBorder.Calls.size(), 1u) << noBorder.Transcript();
}

TEST(ShadeFeasibleRegion, AnOpenRegionReachesAFifthOfTheViewBeyondItsEdges) {
  // The two constraints leave the region open, as the assertion checks, so the polygon has to be
  // cut off beyond the view.
  TProgramState state = Recomputed(test::StateWithLines({{1, 1, 4, false, true}, {1, 3, 6, false, true}}));
  ASSERT_FALSE(state.Problem.FeasibleClosed);
  TCapturedMessages messages;
  const TRecordingCanvas canvas = Shade(state, messages);
  const auto polygons = canvas.CallsOf(TCanvasCallKind::Polygon);
  ASSERT_EQ(polygons.size(), 1u) << canvas.Transcript();
  std::vector<TPoint> points = polygons[0].Points;
  // The view's columns 0..928 span x -2.05..21.15 and its rows 0..664 span y 15.05..-1.55:
  // widened by a fifth, x reaches 25.79 (column 1113.6) and y 18.37 (row -132.8).
  const auto [left, right] = std::minmax_element(points.begin(), points.end(),
                                                 [](TPoint a, TPoint b) { return a.X < b.X; });
  const auto [top, bottom] = std::minmax_element(points.begin(), points.end(),
                                                 [](TPoint a, TPoint b) { return a.Y < b.Y; });
  // 1113.6 rounds to 1114 and -132.8 to -133; the other two sides stop at the axes, column 0 and
  // row 0.
  EXPECT_EQ(right->X, 1114) << Text(points);
  EXPECT_EQ(top->Y, -133) << Text(points);
  EXPECT_EQ(left->X, Column(0)) << Text(points);
  EXPECT_EQ(bottom->Y, Row(0)) << Text(points);
  // Six points: the three corners on the lines and axes, and three more on the widened cut.
  EXPECT_EQ(points.size(), 6u) << Text(points);
  for (TPoint corner : {Pixel(3, 1), Pixel(6, 0), Pixel(0, 4)})
    EXPECT_NE(std::find(points.begin(), points.end(), corner), points.end()) << Text(points);
  EXPECT_TRUE(messages.Empty());

  // Scrolled right by ten units, the cut follows the view.
  state.Problem.WorldGraph.WorldXMinimum += 10;
  state.Problem.WorldGraph.WorldXMaximum += 10;
  const TRecordingCanvas scrolled = Shade(state, messages);
  const auto moved = scrolled.CallsOf(TCanvasCallKind::Polygon);
  ASSERT_EQ(moved.size(), 1u);
  int rightmost = 0;
  for (TPoint p : moved[0].Points) rightmost = std::max(rightmost, p.X);
  // The rightmost column stays 1114 because the cut is measured from the view, which moved with
  // the world bounds, not from fixed world coordinates.
  EXPECT_EQ(rightmost, 1114);
}

TEST(ShadeFeasibleRegion, NothingIsShadedWithoutARegionToShade) {
  struct Case {
    const char* what;
    TProgramState state;
    std::vector<std::string> messages;
  };
  TProgramState twoVertices = Recomputed(TProgramState{});
  // Keeping only two vertices of a valid closed region reaches the fewer-than-three case.
  twoVertices.Problem.FeasibleVertices.resize(2);
  Case cases[] = {
      {"no user line active: only the bounds", Recomputed(test::StateWithLines({})), {}},
      {"an empty region", Recomputed(test::StateWithLines({{1, 1, -5, true, true}})), {}},
      {"a closed region of fewer than three vertices", twoVertices, {}},
      {"two identical lines", Recomputed(test::StateWithLines({{1, 1, 4, true, true}, {2, 2, 8, true, true}})),
       {"Line #2  and  Line #1  are the same line!"}},
      {"an undefined line", Recomputed(test::StateWithLines({{0, 0, 1, true, true}})),
       {"Line #1 has not been properly defined."}},
  };
  // No case draws anything, and only the identical and undefined lines report an error.
  for (Case& c : cases) {
    TCapturedMessages messages;
    const TRecordingCanvas canvas = Shade(c.state, messages);
    EXPECT_TRUE(canvas.Calls.empty()) << c.what << "\n" << canvas.Transcript();
    EXPECT_EQ(messages.Errors(), c.messages) << c.what;
  }
}

TEST(DrawIntersectionLabels, ADotAndACoordinateLabelAtEveryPointInListOrder) {
  TProgramState state = Recomputed(TProgramState{});
  TCons& problem = state.Problem;
  const TWorldGraph& graph = problem.WorldGraph;
  // Code 71 is direction 7, South, with stretch 1, which moves the second label below its point.
  ASSERT_TRUE(state.PlacementCodes.SetCode(3, 1, 71));
  TRecordingCanvas canvas;
  const TFont fontBefore{"Other", 20};
  canvas.SetFont(fontBefore);
  DrawIntersectionLabels(canvas, problem, state.PlacementCodes, 0, 0, DrawWidth, DrawHeight);

  const auto dots = canvas.CallsOf(TCanvasCallKind::Ellipse);
  const auto labels = canvas.CallsOf(TCanvasCallKind::TextOut);
  ASSERT_EQ(dots.size(), problem.Intersections.size());
  ASSERT_EQ(labels.size(), problem.Intersections.size());
  for (std::size_t i = 0; i < dots.size(); ++i) {
    const TPoint at = Pixel(problem.Intersections[i].X, problem.Intersections[i].Y);
    // Each dot is an 8 by 8 box around its point, filled black and outlined with the curve pen.
    EXPECT_EQ(dots[i].Box, (TRect{at.X - 4, at.Y - 4, at.X + 4, at.Y + 4})) << i;
    EXPECT_EQ(dots[i].Brush, (TBrush{0x000000, TBrushStyle::Solid})) << i;
    EXPECT_EQ(dots[i].Pen, graph.CurvePen) << i;
    EXPECT_EQ(labels[i].Font, graph.GraphFont) << i;
    // Labels are written in the graph font on a solid brush of the background colour.
    EXPECT_EQ(labels[i].Brush, (TBrush{graph.BackgroundColor, TBrushStyle::Solid})) << i;
  }
  // (8, 4) of lines 2 and 1 with the start-up code 21: one "X" (7) right of the point and
  // one "(" (13) above the text's centred position.
  EXPECT_EQ(labels[0].Text, "(8, 4)");
  EXPECT_EQ(labels[0].Points[0], (TPoint{Column(8) + 7, Row(4) - 6 - 13}));
  // (3, 9) of lines 3 and 1, moved south: centred under the point.
  EXPECT_EQ(labels[1].Text, "(3, 9)");
  EXPECT_EQ(labels[1].Points[0], (TPoint{Column(3) - 21, Row(9) - 6 + 13}));
  // The caller's font is put back afterwards.
  EXPECT_EQ(canvas.Font(), fontBefore);
}

TEST(DrawIntersectionLabels, NothingWithoutIntersections) {
  TProgramState state = Recomputed(test::StateWithLines({{1, 1, 4, true, true}, {2, 2, 8, true, true}}));
  // Identical lines leave no intersections, so neither a dot nor a label is drawn.
  ASSERT_TRUE(state.Problem.Intersections.empty());
  TRecordingCanvas canvas;
  DrawIntersectionLabels(canvas, state.Problem, state.PlacementCodes, 0, 0, DrawWidth, DrawHeight);
  EXPECT_TRUE(canvas.Calls.empty());
}

TEST(DrawManualObjectiveLine, TheLevelLineThroughTheInterceptInBlueDashes) {
  const struct {
    const char* what;
    long double a, b;
    std::string text;
    TPoint from, to;
  } cases[] = {
      {"2x + 3y through (0, 4) meets the x axis at 6", 2, 3, "4", Pixel(0, 4), Pixel(6, 0)},
      {"a formula", 2, 3, "8/2", Pixel(0, 4), Pixel(6, 0)},
      {"A = 0: horizontal, to x = 10", 0, 3, "4", Pixel(0, 4), Pixel(10, 4)},
      {"a text that does not evaluate counts as 0", 2, 3, "4+", Pixel(0, 0), Pixel(0, 0)},
      {"an empty text counts as 0, A = 0", 0, 3, "", Pixel(0, 0), Pixel(10, 0)},
  };
  // The line drawn is A x + B y = B times the intercept: for 2x + 3y with intercept 4 that is 12,
  // giving (0, 4) and (6, 0). The intercept text is evaluated as an expression, so 8/2 works too,
  // while a text that fails to evaluate or is empty counts as 0; with A = 0 the line runs
  // horizontally to x = 10.
  for (const auto& c : cases) {
    TProgramState state;
    state.Problem.ObjectiveFunction = {c.a, c.b};
    state.Options.ObjectiveInterceptText = c.text;
    // The objective line reads its viewport from the world graph, so that is set before drawing.
    SetInsetViewport(state.Problem.WorldGraph, 0, 0, DrawWidth, DrawHeight);
    TRecordingCanvas canvas;
    canvas.SetPen({0x000000, 2, TPenStyle::Solid, TPenMode::Copy});
    DrawManualObjectiveLine(canvas, state);
    const auto strokes = canvas.CallsOf(TCanvasCallKind::LineTo);
    ASSERT_EQ(strokes.size(), 1u) << c.what;
    EXPECT_EQ(strokes[0].Points[0], c.from) << c.what;
    EXPECT_EQ(strokes[0].Points[1], c.to) << c.what;
    // Only the width comes from the canvas pen; the colour, dash style and mode are fixed.
    EXPECT_EQ(strokes[0].Pen, (TPen{0xFF0000, 2, TPenStyle::Dash, TPenMode::Copy})) << c.what;
  }
}

}  // namespace
}  // namespace kvo
