/*
 * Checks PaintGraph by drawing onto a TRecordingCanvas and inspecting the recorded calls rather
 * than pixels. LayerOf assigns each call to a named layer from its kind and the pen, brush or text
 * it carries. Layers merges consecutive calls of one layer into a comma-separated order string, so
 * a test can compare a whole drawing sequence in one expectation. Problem supplies a recomputed
 * start-up problem with one extra point and an objective intercept, and each test adjusts its
 * options before painting.
 */
#include "core/PaintGraph.h"

#include "DrawingFixture.h"
#include "core/CapturedMessages.h"
#include "core/Recompute.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kvo {
namespace {

using test::DrawHeight;
using test::DrawWidth;

constexpr TColor ExtraPointColor = 0x123456;

// The layer each drawing call belongs to, told apart by the settings it is drawn with.
std::string LayerOf(const TCanvasCall& call, const TWorldGraph& graph) {
  switch (call.Kind) {
    case TCanvasCallKind::MoveTo:
    case TCanvasCallKind::SetClipRect:
    case TCanvasCallKind::ClearClipRect:
      // Calls that only move the pen or set clipping belong to no layer; Layers skips them, so
      // they neither appear in the order nor break a run of one layer.
      return "";
    case TCanvasCallKind::FillRect:
      return "fill";
    case TCanvasCallKind::Polygon:
      // Only polygons in the feasible interior colour count as shading; any other brush marks the
      // call unknown, so a stray polygon shows up in the order string.
      return call.Brush.Color == graph.FeasibleInteriorColor ? "shading" : "?";
    case TCanvasCallKind::Ellipse:
      // Extra points are told apart from the black intersection dots only by their fill colour,
      // which is why Problem gives its extra point ExtraPointColor.
      if (call.Brush.Color == ExtraPointColor) return "extras";
      return call.Brush.Color == 0x000000 ? "points" : "?";
    case TCanvasCallKind::Rectangle:
      // A rectangle in LineBorderColor is a line label box; the graph frame is a black, solid,
      // Copy-mode pen exactly BorderThickness wide.
      if (call.Pen.Color == graph.LineBorderColor) return "lines";
      return call.Pen == TPen{0x000000, graph.BorderThickness, TPenStyle::Solid, TPenMode::Copy} ? "border" : "?";
    case TCanvasCallKind::TextOut:
      // Text beginning "L#" is a line label and text beginning with a parenthesis an intersection
      // coordinate; any other text is taken to be an axis scale value.
      if (call.Text.starts_with("L#")) return "lines";
      if (call.Text.starts_with("(")) return "points";
      return "axes";
    case TCanvasCallKind::LineTo:
      if (call.Pen == graph.HorzVertGridPen) return "grid";
      if (call.Pen == graph.XYAxesPen) return "axes";
      if (call.Pen == graph.CurvePen) return "lines";
      // A dashed pen of 0xFF0000 is the manual objective line, the same pen the
      // DrawManualObjectiveLine test expects.
      return call.Pen.Color == 0xFF0000 && call.Pen.Style == TPenStyle::Dash ? "objective" : "?";
  }
  return "?";
}

// The layers in drawing order, each run of calls of one layer named once.
std::string Layers(TProgramState& state, TGraphLayers layers = {}) {
  TRecordingCanvas canvas;
  TCapturedMessages messages;
  PaintGraph(canvas, DrawWidth, DrawHeight, state, messages, layers);
  std::string order;
  std::string last;
  for (const TCanvasCall& call : canvas.Calls) {
    const std::string layer = LayerOf(call, state.Problem.WorldGraph);
    // Comparing with the last layer merges runs only; a layer that comes back after another, as
    // the border does in the full case, is listed again.
    if (layer.empty() || layer == last) continue;
    if (!order.empty()) order += ", ";
    // Unknown calls are written out in full, so a failing expectation shows what was actually
    // drawn.
    order += layer == "?" ? "? " + Describe(call) : layer;
    last = layer;
  }
  return order;
}

TProgramState Problem() {
  TProgramState state;
  TCapturedMessages messages;
  RecomputeProblem(state, messages);
  // Extra point 1 is switched on at (5, 5) with ExtraPointColor fill so LayerOf can tell it from
  // the intersection dots.
  state.Extras.ExtraPoints[1] = {true, 5, 5, 0x000000, ExtraPointColor, 15, 1, 0};
  // The intercept is only used when a case turns on GraphObjectiveManually.
  state.Options.ObjectiveInterceptText = "4";
  return state;
}

TEST(PaintGraph, LayersFollowTheRepaintOrderAndTheOptions) {
  const struct {
    const char* what;
    bool shade, intersections, labelLines, objective;
    TGraphLayers layers;
    std::string order;
  } cases[] = {
      {"everything", true, true, true, true, {},
       "fill, shading, border, grid, axes, border, points, lines, extras, objective"},
      {"start-up options", true, true, true, false, {},
       "fill, shading, border, grid, axes, border, points, lines, extras"},
      {"optional layers off", false, false, false, false, {}, "fill, grid, axes, border, lines, extras"},
      {"line labels off still draws the lines", false, false, false, true, {},
       "fill, grid, axes, border, lines, extras, objective"},
      {"the colour dialog's sample: no extras, no objective line", true, true, true, true, {false, false},
       "fill, shading, border, grid, axes, border, points, lines"},
  };
  // In the full order the border appears twice: the shading is followed by the border drawn over
  // its spill, and the frame is drawn again after the axes. The last case passes TGraphLayers
  // {false, false}, which drops the extras and objective layers even though the options ask for
  // them.
  for (const auto& c : cases) {
    TProgramState state = Problem();
    state.Options.ShadeFeasible = c.shade;
    state.Options.ShowIntersections = c.intersections;
    state.Options.LabelLines = c.labelLines;
    state.Options.GraphObjectiveManually = c.objective;
    EXPECT_EQ(Layers(state, c.layers), c.order) << c.what;
  }
}

TEST(PaintGraph, LineLabelsFollowTheOption) {
  for (const bool label : {true, false}) {
    TProgramState state = Problem();
    state.Options.LabelLines = label;
    TRecordingCanvas canvas;
    TCapturedMessages messages;
    PaintGraph(canvas, DrawWidth, DrawHeight, state, messages);
    bool anyBox = false;
    // Label boxes are found by their "L#" text, so this checks only the labels; the lines
    // themselves are drawn either way.
    for (const auto& call : canvas.CallsOf(TCanvasCallKind::TextOut)) anyBox = anyBox || call.Text.starts_with("L#");
    EXPECT_EQ(anyBox, label);
  }
}

TEST(PaintGraph, LeavesTheCanvasAsFoundAndTheViewportInset) {
  TProgramState state = Problem();
  state.Options.GraphObjectiveManually = true;
  TRecordingCanvas canvas;
  // Settings unlike any PaintGraph uses, so restoring them cannot pass by coincidence.
  const TPen pen{0x010203, 4, TPenStyle::Dot, TPenMode::Copy};
  const TBrush brush{0x040506, TBrushStyle::Cross};
  const TFont font{"Elsewhere", 30};
  canvas.SetPen(pen);
  canvas.SetBrush(brush);
  canvas.SetFont(font);
  TCapturedMessages messages;
  PaintGraph(canvas, DrawWidth, DrawHeight, state, messages);
  EXPECT_EQ(canvas.Pen(), pen);
  EXPECT_EQ(canvas.Brush(), brush);
  EXPECT_EQ(canvas.Font(), font);
  const TWorldGraph& graph = state.Problem.WorldGraph;
  // PaintGraph stores in the world graph a viewport inset two pixels on every side: left and top
  // 2, width and height each 4 less than the drawing.
  EXPECT_EQ(graph.ViewLeft, 2);
  EXPECT_EQ(graph.ViewTop, 2);
  EXPECT_EQ(graph.ViewWidth, DrawWidth - 4);
  EXPECT_EQ(graph.ViewHeight, DrawHeight - 4);
  // With the objective line on and a valid intercept, painting reports nothing.
  EXPECT_TRUE(messages.Empty());
}

TEST(PaintGraph, IdenticalLinesLoseShadingAndPointsWithTheMessage) {
  // x + y = 4 and 2x + 2y = 8 are one line, so there is neither a feasible polygon nor an
  // intersection to draw.
  TProgramState state = test::StateWithLines({{1, 1, 4, true, true}, {2, 2, 8, true, true}});
  TCapturedMessages recompute;
  RecomputeProblem(state, recompute);
  TRecordingCanvas canvas;
  TCapturedMessages messages;
  PaintGraph(canvas, DrawWidth, DrawHeight, state, messages);
  EXPECT_TRUE(canvas.CallsOf(TCanvasCallKind::Polygon).empty());
  EXPECT_TRUE(canvas.CallsOf(TCanvasCallKind::Ellipse).empty());
  // The message names the later line first.
  EXPECT_EQ(messages.Errors(), std::vector<std::string>{"Line #2  and  Line #1  are the same line!"});
}

}  // namespace
}  // namespace kvo
