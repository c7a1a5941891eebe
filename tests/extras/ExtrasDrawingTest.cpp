/*
 * Tests DrawDrawingExtras and ArrowheadAt against a recording canvas, which keeps each call
 * together with the pen, brush and font in force at that moment, so a test can read back
 * positions, styles and colours. Every drawing goes through Draw, which renders one TDrawingExtras
 * onto a fresh canvas over the graph that Graph builds. Column and Row give the pixel where a
 * world point should land. Items are filled in by slot index with brace initializers, so each
 * field's meaning follows from its position in the aggregate.
 */
#include "extras/ExtrasDrawing.h"

#include "graph/RecordingCanvas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace kvo {
namespace {

// The default extent on the viewport (2, 2, 924, 660): 40 pixels per unit both ways.
int Column(long double x) { return static_cast<int>(std::lround(2 + (x + 2) * 40)); }
// Column(0) = lround(2 + 2 * 40) = 82 and Row(0) = 2 + 15 * 40 = 602. Rows grow downward, so a
// larger y gives a smaller row: Row(5) = 402.
int Row(long double y) { return static_cast<int>(std::lround(2 + (15 - y) * 40)); }

// A background colour of 0xABCDEF lets the dashed-line test tell the gap brush apart from the line
// colour.
TWorldGraph Graph() {
  TWorldGraph graph;
  graph.SetViewport(2, 2, 924, 660);
  graph.BackgroundColor = 0xABCDEF;
  return graph;
}

TRecordingCanvas Draw(const TDrawingExtras& extras) {
  TRecordingCanvas canvas;
  DrawDrawingExtras(canvas, extras, Graph());
  return canvas;
}

// Writes a head's points in order as text, so a mismatch shows every corner at once instead of
// stopping at the first point that differs.
std::string Text(const TArrowhead& head) {
  std::string text;
  for (const TPoint& p : head) text += "(" + std::to_string(p.X) + "," + std::to_string(p.Y) + ") ";
  return text;
}

// In each expected head the vertices run tip, corner, notch on the axis, other corner. In the
// horizontal case the corners lie 18 pixels back from the tip and 6 to either side, and the notch
// lies 9 back. The first corner always falls on the same side of the direction of travel, so
// reversing a line mirrors the head and swaps which side comes first.
TEST(ArrowheadAt, CornersAwayFromTheLineAtEitherEnd) {
  const struct {
    const char* what;
    TPoint from, tip;
    TArrowhead head;
  } cases[] = {
      {"horizontal, end to the right", {100, 300}, {200, 300}, {{{200, 300}, {182, 294}, {191, 300}, {182, 306}}}},
      {"horizontal, start to the left", {200, 300}, {100, 300}, {{{100, 300}, {118, 306}, {109, 300}, {118, 294}}}},
      {"vertical, tip below", {82, 402}, {82, 602}, {{{82, 602}, {88, 584}, {82, 593}, {76, 584}}}},
      {"vertical, tip above", {82, 602}, {82, 402}, {{{82, 402}, {76, 420}, {82, 411}, {88, 420}}}},
      // A 3-4-5 line: the head's axis is (0.6, -0.8) in pixels, 18 long: back at (119.2, 274.4).
      {"sloped, end up and right", {100, 300}, {130, 260}, {{{130, 260}, {114, 270}, {124, 267}, {124, 278}}}},
      {"sloped, start down and left", {130, 260}, {100, 300}, {{{100, 300}, {116, 290}, {106, 293}, {106, 282}}}},
  };
  for (const auto& c : cases) EXPECT_EQ(Text(ArrowheadAt(c.from, c.tip)), Text(c.head)) << c.what;
}

TEST(DrawDrawingExtras, AnUprightLineWithBothArrowsPointsAwayFromItAtBothEnds) {
  TDrawingExtras extras;
  // By position the fields are: active, from (0, 0) to (0, 5), start arrow and end arrow on,
  // colour 0x0000FF, width 3, and style 1, which the style test maps to Dash.
  extras.ExtraLines[1] = {true, 0, 0, 0, 5, true, true, 0x0000FF, 3, 1};
  const TRecordingCanvas canvas = Draw(extras);
  const auto strokes = canvas.CallsOf(TCanvasCallKind::LineTo);
  ASSERT_EQ(strokes.size(), 1u);
  EXPECT_EQ(strokes[0].Points[0], (TPoint{Column(0), Row(0)}));
  EXPECT_EQ(strokes[0].Points[1], (TPoint{Column(0), Row(5)}));
  EXPECT_EQ(strokes[0].Pen, (TPen{0x0000FF, 3, TPenStyle::Dash, TPenMode::Copy}));
  EXPECT_EQ(strokes[0].Brush, (TBrush{0xABCDEF, TBrushStyle::Solid})) << "the gaps show the background";

  // The start's head comes first. Each head is drawn with a solid pen and filled with the line's
  // colour, whatever the line's style.
  const auto heads = canvas.CallsOf(TCanvasCallKind::Polygon);
  ASSERT_EQ(heads.size(), 2u);
  // The start (0, 0) is below the end: its head points down (rows grow), the end's up.
  EXPECT_EQ(heads[0].Points[0], (TPoint{Column(0), Row(0)}));
  // Points[2] is the notch, which lies behind the tip along the line. Here the tip is on row 602
  // and the notch must lie on a smaller row.
  EXPECT_LT(heads[0].Points[2].Y, heads[0].Points[0].Y) << "start head's notch above its tip";
  EXPECT_EQ(heads[1].Points[0], (TPoint{Column(0), Row(5)}));
  EXPECT_GT(heads[1].Points[2].Y, heads[1].Points[0].Y) << "end head's notch below its tip";
  for (const auto& head : heads) {
    EXPECT_EQ(head.Pen, (TPen{0x0000FF, 3, TPenStyle::Solid, TPenMode::Copy})) << Describe(head);
    EXPECT_EQ(head.Brush, (TBrush{0x0000FF, TBrushStyle::Solid})) << Describe(head);
  }
}

// Styles 0 to 4 select the five pen styles in order, and 5 and -1 fall back to Solid. Only the end
// arrow is asked for, so each case yields exactly one polygon.
TEST(DrawDrawingExtras, LineStylesAndArrowsOnlyWhereAsked) {
  const struct {
    std::int32_t style;
    TPenStyle pen;
  } styles[] = {{0, TPenStyle::Solid}, {1, TPenStyle::Dash}, {2, TPenStyle::Dot}, {3, TPenStyle::DashDot},
                {4, TPenStyle::DashDotDot}, {5, TPenStyle::Solid}, {-1, TPenStyle::Solid}};
  for (const auto& s : styles) {
    TDrawingExtras extras;
    // From (1, 1) to (4, 5), with the start arrow off, the end arrow on, colour 0 and width 1.
    extras.ExtraLines[4] = {true, 1, 1, 4, 5, false, true, 0, 1, s.style};
    const TRecordingCanvas canvas = Draw(extras);
    const auto strokes = canvas.CallsOf(TCanvasCallKind::LineTo);
    ASSERT_EQ(strokes.size(), 1u) << s.style;
    EXPECT_EQ(strokes[0].Pen.Style, s.pen) << s.style;
    EXPECT_EQ(canvas.CallsOf(TCanvasCallKind::Polygon).size(), 1u) << "the end arrow alone";
  }
  TDrawingExtras samePoint;
  // Both ends sit at (2, 2) with both arrows on. A head needs a direction to point along, so no
  // polygon may appear.
  samePoint.ExtraLines[1] = {true, 2, 2, 2, 2, true, true, 0, 1, 0};
  EXPECT_TRUE(Draw(samePoint).CallsOf(TCanvasCallKind::Polygon).empty()) << "no head on a line of no length";
}

// The box is centred on the point with a half side of PixelSize div 2. For 15 that is 7, giving
// (195, 435, 209, 449), a 14-pixel square, and 16 gives 8. The expected values cap the half side
// at 50 and floor it at 0, and they use EdgeSize as the pen width held between 1 and 15. Shape 0
// draws an ellipse and shape 1 a rectangle.
TEST(DrawDrawingExtras, PointsInTheirBoxes) {
  const struct {
    const char* what;
    std::int32_t pixelSize, edgeSize, shape;
    int half, pen;
    TCanvasCallKind kind;
  } cases[] = {
      {"PixelSize 15: a 14 x 14 circle", 15, 1, 0, 7, 1, TCanvasCallKind::Ellipse},
      {"a square", 15, 4, 1, 7, 4, TCanvasCallKind::Rectangle},
      {"even size", 16, 15, 0, 8, 15, TCanvasCallKind::Ellipse},
      {"sizes from a file beyond the ranges", std::numeric_limits<std::int32_t>::max(), 1000, 0, 50, 15,
       TCanvasCallKind::Ellipse},
      {"sizes below the ranges", -3, -3, 1, 0, 1, TCanvasCallKind::Rectangle},
  };
  for (const auto& c : cases) {
    TDrawingExtras extras;
    // By position: active, at (3, 4), edge colour 0x00FF00 for the pen, fill 0xFF00FF for the
    // brush, then the pixel size, edge size and shape of the case.
    extras.ExtraPoints[7] = {true, 3, 4, 0x00FF00, 0xFF00FF, c.pixelSize, c.edgeSize, c.shape};
    const TRecordingCanvas canvas = Draw(extras);
    ASSERT_EQ(canvas.Calls.size(), 1u) << c.what;
    const TCanvasCall& call = canvas.Calls[0];
    EXPECT_EQ(call.Kind, c.kind) << c.what;
    const int px = Column(3), py = Row(4);
    EXPECT_EQ(call.Box, (TRect{px - c.half, py - c.half, px + c.half, py + c.half})) << c.what;
    EXPECT_EQ(call.Pen.Color, 0x00FF00u) << c.what;
    EXPECT_EQ(call.Pen.Width, c.pen) << c.what;
    EXPECT_EQ(call.Brush, (TBrush{0xFF00FF, TBrushStyle::Solid})) << c.what;
  }
  TDrawingExtras unknownShape;
  // Shape 2 is neither ellipse nor rectangle, and the test expects nothing at all to be drawn for
  // it.
  unknownShape.ExtraPoints[1] = {true, 3, 4, 0, 0, 15, 1, 2};
  EXPECT_TRUE(Draw(unknownShape).Calls.empty());
}

// RotationTenths is the angle times ten after reduction modulo 360 with its sign kept. So 360
// gives 0 and -45 gives -450. For 2147483647, since 360 * 5965232 = 2147483520, the remainder is
// 127, hence 1270. Point size is held between 6 and 76: 1000 gives 76 and 0 gives 6.
TEST(DrawDrawingExtras, LabelsWithTheirFontRotationAndBackground) {
  const struct {
    const char* what;
    std::int32_t angle, pointSize;
    int tenths, size;
  } cases[] = {
      {"upright", 0, 10, 0, 10},
      {"a quarter turn", 90, 12, 900, 12},
      {"a whole turn", 360, 6, 0, 6},
      {"a negative angle from a file", -45, 76, -450, 76},
      {"the largest angle from a file", std::numeric_limits<std::int32_t>::max(), 1000, 1270, 76},
      {"a size below the range", 30, 0, 300, 6},
  };
  for (const auto& c : cases) {
    TDrawingExtras extras;
    TExtraLabel& label = extras.ExtraLabels[20];
    label.Active = true;
    label.X = 1.5L;
    label.Y = 2;
    label.RotationAngle = c.angle;
    label.FontPointSize = c.pointSize;
    label.FontName = "Serif";
    label.FontColor = 0x0000FF;
    label.BackgroundColor = -1;  // read as a 32-bit integer with its sign: white
    label.FontBold = true;
    label.FontUnderline = true;
    label.TextMessage = "Peak";
    const TRecordingCanvas canvas = Draw(extras);
    const auto texts = canvas.CallsOf(TCanvasCallKind::TextOut);
    ASSERT_EQ(texts.size(), 1u) << c.what;
    // The text starts at the label's own point, Column(1.5) = 142 and Row(2) = 522, with no offset
    // for rotation or size.
    EXPECT_EQ(texts[0].Points[0], (TPoint{Column(1.5L), Row(2)})) << c.what;
    EXPECT_EQ(texts[0].Text, "Peak");
    const TFont& font = texts[0].Font;
    EXPECT_EQ(font.RotationTenths, c.tenths) << c.what;
    EXPECT_EQ(font.PointSize, c.size) << c.what;
    EXPECT_EQ(font.Name, "Serif");
    EXPECT_EQ(font.Color, 0x0000FFu);
    EXPECT_TRUE(font.Bold && !font.Italic && font.Underline);
    EXPECT_EQ(texts[0].Brush, (TBrush{0xFFFFFF, TBrushStyle::Solid})) << c.what;
  }
}

// Turning ExtrasEnabled off suppresses every active item. After it is turned back on, the pen,
// brush and font set beforehand must all be in force again once drawing ends.
TEST(DrawDrawingExtras, NothingWhenDisabledOrInactiveAndTheCanvasIsKept) {
  TDrawingExtras extras;
  extras.ExtraPoints[1].Active = true;
  extras.ExtraLines[1].Active = true;
  extras.ExtraLabels[1].Active = true;
  extras.ExtrasEnabled = false;
  EXPECT_TRUE(Draw(extras).Calls.empty());
  EXPECT_TRUE(Draw(TDrawingExtras{}).Calls.empty()) << "every item starts inactive";

  extras.ExtrasEnabled = true;
  TRecordingCanvas canvas;
  const TPen pen{0x111111, 2, TPenStyle::Dot, TPenMode::Copy};
  const TBrush brush{0x222222, TBrushStyle::Clear};
  const TFont font{"Kept", 11};
  canvas.SetPen(pen);
  canvas.SetBrush(brush);
  canvas.SetFont(font);
  DrawDrawingExtras(canvas, extras, Graph());
  // The test expects a point left at its default fields to draw as an ellipse and a default label
  // to produce one text call.
  EXPECT_EQ(canvas.CallsOf(TCanvasCallKind::Ellipse).size(), 1u);
  EXPECT_EQ(canvas.CallsOf(TCanvasCallKind::TextOut).size(), 1u);
  EXPECT_EQ(canvas.Pen(), pen);
  EXPECT_EQ(canvas.Brush(), brush);
  EXPECT_EQ(canvas.Font(), font);
}

}  // namespace
}  // namespace kvo
