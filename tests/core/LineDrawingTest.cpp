/*
 * Tests DrawLines, which strokes each active, defined constraint line across the drawing area of a
 * recording canvas. When asked, it also adds a numbered label box where each end of a line leaves
 * the drawing. A sloped line is walked column by column, and a vertical line is one stroke between
 * the borders. The tests read back the recorded points, pens and brushes, and check that the
 * canvas's own pen and brush are restored. They also check that out-of-range pen widths, borders
 * and sizes keep the work bounded.
 */
#include "core/LineDrawing.h"

#include "DrawingFixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

namespace kvo {
namespace {

using test::CallsWhere;
using test::Column;
using test::DrawHeight;
using test::DrawWidth;
using test::Row;

constexpr TConstraint Rising{-1, 1, 0, true, true};    // y = x
constexpr TConstraint Falling{1, 1, 10, true, true};   // y = 10 - x
constexpr TConstraint Level{0, 1, 5, true, true};      // y = 5
constexpr TConstraint Upright{1, 0, 3, true, true};    // x = 3

// Each call draws onto a fresh canvas at origin (0, 0), so the counts below hold for one drawing
// only.
TRecordingCanvas Draw(TProgramState& state, bool labelLines = true, int width = DrawWidth, int height = DrawHeight) {
  TRecordingCanvas canvas;
  DrawLines(canvas, state.Problem, labelLines, 0, 0, width, height);
  return canvas;
}

std::vector<TRect> Boxes(const TRecordingCanvas& canvas) {
  std::vector<TRect> boxes;
  for (const auto& call : canvas.CallsOf(TCanvasCallKind::Rectangle)) boxes.push_back(call.Box);
  return boxes;
}

// The boxes are compared as one string so that a mismatch prints every box at once.
std::string Text(const std::vector<TRect>& boxes) {
  std::string text;
  for (const TRect& b : boxes)
    text += "(" + std::to_string(b.Left) + "," + std::to_string(b.Top) + "," + std::to_string(b.Right) + "," +
            std::to_string(b.Bottom) + ") ";
  return text;
}

TEST(DrawLines, ASlopedLineIsOneConnectedStrokePerColumnOfTheGraph) {
  TProgramState state = test::StateWithLines({Rising});
  const TRecordingCanvas canvas = Draw(state, false);
  const auto moves = canvas.CallsOf(TCanvasCallKind::MoveTo);
  const auto strokes = canvas.CallsOf(TCanvasCallKind::LineTo);
  // Columns 2..926, the viewport's own, each at row 684 - column on this line.
  ASSERT_EQ(moves.size(), 1u);
  EXPECT_EQ(moves[0].Points[0], (TPoint{2, 682}));
  // A single MoveTo followed by 925 strokes, one per column from 2 to 926, means the connected
  // curve is one unbroken run.
  ASSERT_EQ(strokes.size(), 925u);
  EXPECT_EQ(strokes[0].Points[0], (TPoint{2, 682})) << "the run starts with a stroke onto its own point";
  EXPECT_EQ(strokes[0].Points[1], (TPoint{2, 682}));
  for (std::size_t i = 1; i < strokes.size(); ++i) {
    const int px = 2 + static_cast<int>(i);
    ASSERT_EQ(strokes[i].Points[1], (TPoint{px, 684 - px})) << Describe(strokes[i]);
    ASSERT_EQ(strokes[i].Pen, state.Problem.WorldGraph.CurvePen) << Describe(strokes[i]);
  }
}

TEST(DrawLines, WithoutConnectedCurveEachColumnIsAOnePixelStroke) {
  TProgramState state = test::StateWithLines({Rising});
  state.Problem.WorldGraph.ConnectedCurve = false;
  const TRecordingCanvas canvas = Draw(state, false);
  const auto moves = canvas.CallsOf(TCanvasCallKind::MoveTo);
  const auto strokes = canvas.CallsOf(TCanvasCallKind::LineTo);
  // With ConnectedCurve off, every column gets its own MoveTo and a one-pixel horizontal stroke to
  // the next column.
  ASSERT_EQ(moves.size(), 925u);
  ASSERT_EQ(strokes.size(), 925u);
  for (std::size_t i = 0; i < strokes.size(); ++i) {
    const int px = 2 + static_cast<int>(i);
    ASSERT_EQ(strokes[i].Points[0], (TPoint{px, 684 - px})) << Describe(strokes[i]);
    ASSERT_EQ(strokes[i].Points[1], (TPoint{px + 1, 684 - px})) << Describe(strokes[i]);
  }
}

TEST(DrawLines, ColumnsOutsideTheMappingsRangeAreLeftOut) {
  // y = 1000x maps into the pixel range only near x = 0. The other columns are skipped, so there
  // is one run and no recorded y reaches PixelLimit.
  TProgramState state = test::StateWithLines({{-1000, 1, 0, true, true}});  // y = 1000 x
  const TRecordingCanvas canvas = Draw(state, false);
  const auto moves = canvas.CallsOf(TCanvasCallKind::MoveTo);
  const auto strokes = canvas.CallsOf(TCanvasCallKind::LineTo);
  ASSERT_EQ(moves.size(), 1u) << "one run, around x = 0";
  EXPECT_GT(moves[0].Points[0].X, Column(-1));
  EXPECT_LT(strokes.back().Points[1].X, Column(1));
  for (const auto& stroke : strokes) ASSERT_LT(std::abs(stroke.Points[1].Y), PixelLimit) << Describe(stroke);
}

TEST(DrawLines, NumberBoxesSitWhereEachEndLeavesTheDrawing) {
  // "L#1" is 21 by 13: half sizes 10 and 6, boxes 27 by 16.
  const struct {
    const char* what;
    TConstraint line;
    std::vector<TRect> boxes;
  } cases[] = {
      {"rising: enters through the bottom, leaves through the top, box centred on the crossing column 684",
       Rising,
       {{20 - 14, 664 - 16, 20 - 14 + 27, 664}, {684 - 13, 2, 684 - 13 + 27, 18}}},
      {"falling: enters at the left edge, leaves through the bottom at column 544",
       Falling,
       {{2, 120 - 8, 2 + 27, 120 - 8 + 16}, {544 - 14, 664 - 16 - 2, 544 - 14 + 27, 664 - 2}}},
      {"level: both ends at the side edges",
       Level,
       {{2, Row(5) - 8, 29, Row(5) + 8}, {928 - 27 - 2, Row(5) - 8, 928 - 2, Row(5) + 8}}},
      {"vertical: boxes at the top and the bottom, centred on the line",
       Upright,
       {{Column(3) - 13, 2, Column(3) + 14, 18}, {Column(3) - 13, 664 - 2 - 16, Column(3) + 14, 664 - 2}}},
  };
  // A box sits where its end crosses an edge, kept inside by the 2-pixel border. At the top or
  // bottom it is centred on the crossing column, and at the left or right on the crossing row. The
  // rising line meets row 664 at column 20 and row 0 at column 684.
  for (const auto& c : cases) {
    TProgramState state = test::StateWithLines({c.line});
    const TRecordingCanvas canvas = Draw(state);
    EXPECT_EQ(Text(Boxes(canvas)), Text(c.boxes)) << c.what;
    const auto labels = canvas.CallsOf(TCanvasCallKind::TextOut);
    ASSERT_EQ(labels.size(), c.boxes.size()) << c.what;
    for (std::size_t i = 0; i < labels.size(); ++i) {
      EXPECT_EQ(labels[i].Text, "L#1") << c.what;
      // The label text starts 3 pixels right of and 2 below the box's top-left corner.
      EXPECT_EQ(labels[i].Points[0], (TPoint{c.boxes[i].Left + 3, c.boxes[i].Top + 2})) << c.what;
    }
  }
}

TEST(DrawLines, AVerticalLineRunsBetweenTheBorders) {
  TProgramState state = test::StateWithLines({Upright});
  const TRecordingCanvas canvas = Draw(state, false);
  const auto strokes = canvas.CallsOf(TCanvasCallKind::LineTo);
  ASSERT_EQ(strokes.size(), 1u);
  // The stroke runs from row 2 to row 662, between the top and bottom borders, at the line's own
  // column.
  EXPECT_EQ(strokes[0].Points[0], (TPoint{Column(3), 2}));
  EXPECT_EQ(strokes[0].Points[1], (TPoint{Column(3), 662}));
}

TEST(DrawLines, BoxesAreYellowWithARedBorderAndThePenReturnsForTheNextLine) {
  TProgramState state = test::StateWithLines({Rising, Falling});
  TWorldGraph& graph = state.Problem.WorldGraph;
  graph.CurvePen = {0x808000, 3, TPenStyle::Solid, TPenMode::Copy};
  TRecordingCanvas canvas;
  const TPen before{0x123456, 7, TPenStyle::Dot, TPenMode::Xor};
  const TBrush brushBefore{0x654321, TBrushStyle::Cross};
  canvas.SetPen(before);
  canvas.SetBrush(brushBefore);
  // The canvas starts with a pen and brush that DrawLines never uses, so the last checks can tell
  // that both were restored.
  DrawLines(canvas, state.Problem, true, 0, 0, DrawWidth, DrawHeight);

  for (const auto& box : canvas.CallsOf(TCanvasCallKind::Rectangle)) {
    EXPECT_EQ(box.Pen.Color, graph.LineBorderColor) << Describe(box);
    EXPECT_EQ(box.Pen.Width, 1) << Describe(box);
    EXPECT_EQ(box.Brush, (TBrush{graph.LineLabelColor, TBrushStyle::Solid})) << Describe(box);
  }
  for (const auto& label : canvas.CallsOf(TCanvasCallKind::TextOut))
    EXPECT_EQ(label.Brush, (TBrush{graph.LineLabelColor, TBrushStyle::Solid})) << "text on the box's colour";
  const auto strokes = canvas.CallsOf(TCanvasCallKind::LineTo);
  ASSERT_FALSE(strokes.empty());
  // Drawing the first line's boxes changes the pen, so the second line's strokes prove that
  // CurvePen is set again.
  EXPECT_EQ(strokes.back().Pen, graph.CurvePen) << "the second line, drawn after the first line's boxes";
  EXPECT_EQ(canvas.Pen(), before);
  EXPECT_EQ(canvas.Brush(), brushBefore);
}

TEST(DrawLines, InactiveAndUndefinedLinesAndLabelsOffDrawNoBoxes) {
  TProgramState state = test::StateWithLines({Rising, {0, 0, 5, true, true}, Falling});
  state.Problem.Constraints[3].Active = false;
  const TRecordingCanvas canvas = Draw(state, false);
  EXPECT_TRUE(canvas.CallsOf(TCanvasCallKind::Rectangle).empty());
  EXPECT_TRUE(canvas.CallsOf(TCanvasCallKind::TextOut).empty());
  EXPECT_EQ(canvas.CallsOf(TCanvasCallKind::MoveTo).size(), 1u) << "only the rising line";

  const TRecordingCanvas labelled = Draw(state, true);
  for (const auto& label : labelled.CallsOf(TCanvasCallKind::TextOut)) EXPECT_EQ(label.Text, "L#1");
}

TEST(DrawLines, PenWidthsFromAFileAreBroughtIntoRange) {
  const struct {
    int width;
    int drawn;
  } cases[] = {{0, 1}, {-7, 1}, {25, 25}, {26, 25}, {std::numeric_limits<int>::max(), 25}};
  for (const auto& c : cases) {
    TProgramState state = test::StateWithLines({Upright});
    state.Problem.WorldGraph.CurvePen.Width = c.width;
    const TRecordingCanvas canvas = Draw(state, false);
    const auto strokes = canvas.CallsOf(TCanvasCallKind::LineTo);
    ASSERT_EQ(strokes.size(), 1u) << c.width;
    EXPECT_EQ(strokes[0].Pen.Width, c.drawn) << c.width;
  }
}

TEST(DrawLines, AbsurdBordersAndSizesCostNoMoreThanTheColumnsOfTheDrawing) {
  const struct {
    std::int32_t border;
    int width;
    int height;
  } cases[] = {
      {-1000, DrawWidth, DrawHeight},
      {std::numeric_limits<std::int32_t>::min(), DrawWidth, DrawHeight},
      {std::numeric_limits<std::int32_t>::max(), DrawWidth, DrawHeight},
      {2, 0, 0},
      {2, -5, -5},
      {0, std::numeric_limits<std::int32_t>::max() / 100000, 100},
  };
  for (const auto& c : cases) {
    TProgramState state = test::StateWithLines({Rising, Upright});
    // Extreme borders, and zero, negative or very wide sizes, must not multiply the work.
    state.Problem.WorldGraph.BorderThickness = c.border;
    const TRecordingCanvas canvas = Draw(state, true, c.width, c.height);
    std::size_t strokes = 0;
    for (const auto& call : canvas.Calls)
      if (call.Kind == TCanvasCallKind::LineTo && call.Pen.Color == 0) ++strokes;
    // The bound is one stroke per column of the requested width, or none for a zero or negative
    // width, plus two. Only strokes in pen colour 0 are counted.
    EXPECT_LE(strokes, static_cast<std::size_t>(std::max(c.width, 0)) + 2) << c.border << " " << c.width;
  }
}

}  // namespace
}  // namespace kvo
