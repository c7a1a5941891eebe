/*
 * Tests DrawBackground and FillBackground against a recording canvas, checking grid lines, axes,
 * axis marks, value labels, extent values and the border by their exact pixels. Draw renders a
 * TWorldGraph over a 928 x 664 picture by default. Helpers then sort the recorded LineTo calls
 * into grid lines (by pen) and into X and Y marks (by their fixed half lengths around an axis),
 * and collect text positions. Expected positions come from Column and Row, which match the default
 * graph's world-to-pixel mapping, and from the recording canvas's fixed character width and line
 * height.
 */
#include "graph/Background.h"
#include "graph/RecordingCanvas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace kvo {
namespace {

// The recording canvas's metrics give marks of half length h = 13 div 2 = 6 (X axis) and
// w = 7 * 4 div 5 = 5 (Y axis), so marks closer than 4w = 20 or 4h = 24 pixels are thinned.
constexpr int H = 6;
constexpr int W = 5;

// The default extent drawn into 928 x 664 with the default border 2: the viewport is
// (2, 2, 924, 660), 40 pixels per unit both ways.
constexpr int DrawWidth = 928;
constexpr int DrawHeight = 664;
int Column(long double x) { return static_cast<int>(std::lround(2 + (x + 2) * 40)); }
// A width of 924 over 23.1 units (-2 to 21.1) and a height of 660 over 16.5 units (-1.5 to 15)
// both give 40 pixels per unit, so Column(0) = 82 and Row(0) = 602.
int Row(long double y) { return static_cast<int>(std::lround(2 + (15 - y) * 40)); }

// left, top, width and height describe the whole picture. DrawBackground places the border and the
// viewport inside that rectangle.
TRecordingCanvas Draw(TWorldGraph& g, int left = 0, int top = 0, int width = DrawWidth, int height = DrawHeight) {
  TRecordingCanvas canvas;
  DrawBackground(canvas, g, left, top, width, height);
  return canvas;
}

// Grid lines are told apart from axes and marks only by pen, so a test that changes the grid pen
// must pass that same pen here.
std::vector<TCanvasCall> LinesWith(const TRecordingCanvas& canvas, const TPen& pen) {
  std::vector<TCanvasCall> lines;
  for (const auto& call : canvas.CallsOf(TCanvasCallKind::LineTo))
    if (call.Pen == pen) lines.push_back(call);
  return lines;
}

bool HasLine(const TRecordingCanvas& canvas, TPoint from, TPoint to) {
  for (const auto& call : canvas.CallsOf(TCanvasCallKind::LineTo))
    if (call.Points[0] == from && call.Points[1] == to) return true;
  return false;
}

// Columns of the X marks on an X axis at row py0.
std::set<int> XMarks(const TRecordingCanvas& canvas, int py0) {
  std::set<int> columns;
  // A mark is a vertical segment exactly 2H long centred on the axis row. Vertical grid lines span
  // the whole extent and so never match.
  for (const auto& call : canvas.CallsOf(TCanvasCallKind::LineTo))
    if (call.Points[0].X == call.Points[1].X && call.Points[0].Y == py0 - H && call.Points[1].Y == py0 + H)
      columns.insert(call.Points[0].X);
  return columns;
}

// Rows of the Y marks on a Y axis at column px0.
std::set<int> YMarks(const TRecordingCanvas& canvas, int px0) {
  std::set<int> rows;
  // A mark is a horizontal segment exactly 2W long centred on the axis column. The X axis and the
  // horizontal grid lines are far longer and so never match.
  for (const auto& call : canvas.CallsOf(TCanvasCallKind::LineTo))
    if (call.Points[0].Y == call.Points[1].Y && call.Points[0].X == px0 - W && call.Points[1].X == px0 + W)
      rows.insert(call.Points[0].Y);
  return rows;
}

struct TGridLines {
  std::set<int> Columns;  // of the vertical lines
  std::set<int> Rows;     // of the horizontal lines
};

// Any grid-pen line that is not vertical counts as a row, which assumes the grid holds only
// horizontal and vertical lines.
TGridLines GridLines(const TRecordingCanvas& canvas, const TPen& pen) {
  TGridLines grid;
  for (const auto& line : LinesWith(canvas, pen)) {
    if (line.Points[0].X == line.Points[1].X) grid.Columns.insert(line.Points[0].X);
    else grid.Rows.insert(line.Points[0].Y);
  }
  return grid;
}

std::map<std::string, TPoint> Texts(const TRecordingCanvas& canvas) {
  std::map<std::string, TPoint> texts;
  // Texts are keyed by their content, so a text that repeats keeps only the last position
  // recorded.
  for (const auto& call : canvas.CallsOf(TCanvasCallKind::TextOut)) texts[call.Text] = call.Points[0];
  return texts;
}

// Each byte counts one CharWidth, which suits the ASCII value texts used here.
int TextWidth(const std::string& text) { return TRecordingCanvas::CharWidth * static_cast<int>(text.size()); }

// Where the values of X marks at the given world x go, on an X axis at row py0.
std::map<std::string, TPoint> XValues(const TWorldGraph& g, const std::vector<long double>& xs, int py0) {
  std::map<std::string, TPoint> texts;
  for (long double x : xs) {
    const std::string t = g.FormatScale(x);
    // An X value is centred under its mark, shifted left by half its width with integer division,
    // and placed 2H = 12 pixels below the axis row.
    texts[t] = {Column(x) - TextWidth(t) / 2, py0 + 2 * H};
  }
  return texts;
}

std::map<std::string, TPoint> YValues(const TWorldGraph& g, const std::vector<long double>& ys, int px0) {
  std::map<std::string, TPoint> texts;
  for (long double y : ys) {
    const std::string t = g.FormatScale(y);
    // A Y value ends 2W = 10 pixels left of the axis and is raised by half a line height to centre
    // on its mark.
    texts[t] = {px0 - TextWidth(t) - 2 * W, Row(y) - TRecordingCanvas::LineHeight / 2};
  }
  return texts;
}

// The 1e-9 slack keeps the last value despite rounding in repeated addition of a fractional step.
// The except argument removes one exact value; its NaN default equals nothing, so by default
// nothing is removed.
std::vector<long double> Range(long double from, long double to, long double step = 1, long double except = NAN) {
  std::vector<long double> values;
  for (long double v = from; v <= to + 1e-9L; v += step)
    if (!(v == except)) values.push_back(v);
  return values;
}

std::set<int> Columns(const std::vector<long double>& xs) {
  std::set<int> columns;
  for (long double x : xs) columns.insert(Column(x));
  return columns;
}

std::set<int> Rows(const std::vector<long double>& ys) {
  std::set<int> rows;
  for (long double y : ys) rows.insert(Row(y));
  return rows;
}

// With the defaults, grid lines fall on every integer over the whole extent and the axes cross at
// the origin. X marks cover all 24 integers from -2 to 21 including 0, while Y marks skip 0.
// Neither axis labels 0, which gives 23 X values and 16 Y values.
TEST(Background, DefaultsOnALargeView) {
  TWorldGraph g;
  const TRecordingCanvas canvas = Draw(g);
  const TPen gridPen = g.HorzVertGridPen;

  // Each vertical grid line runs from the bottom of the extent to its top, and each horizontal one
  // from the left of the extent to its right, rather than stopping at the outermost integers.
  for (const auto& line : LinesWith(canvas, gridPen)) {
    const TPoint from = line.Points[0], to = line.Points[1];
    if (from.X == to.X) {
      EXPECT_EQ(from.Y, Row(-1.5L)) << Describe(line);
      EXPECT_EQ(to.Y, Row(15)) << Describe(line);
    } else {
      EXPECT_EQ(from.X, Column(-2)) << Describe(line);
      EXPECT_EQ(to.X, Column(21.1L)) << Describe(line);
    }
  }
  const TGridLines grid = GridLines(canvas, gridPen);
  EXPECT_EQ(grid.Columns, Columns(Range(-2, 21)));
  EXPECT_EQ(grid.Rows, Rows(Range(-1, 15)));

  // The axes run across the full viewport, from column 2 to 926 and from row 2 to 662.
  EXPECT_TRUE(HasLine(canvas, {2, Row(0)}, {926, Row(0)})) << "X axis";
  EXPECT_TRUE(HasLine(canvas, {Column(0), 2}, {Column(0), 662})) << "Y axis";
  EXPECT_EQ(XMarks(canvas, Row(0)), Columns(Range(-2, 21)));
  EXPECT_EQ(YMarks(canvas, Column(0)), Rows(Range(-1, 15, 1, 0)));
  // Every line that is not grid, marks included, is drawn with the axes pen.
  for (const auto& line : canvas.CallsOf(TCanvasCallKind::LineTo))
    if (!(line.Pen == gridPen)) {
      EXPECT_EQ(line.Pen, g.XYAxesPen) << Describe(line);
    }

  EXPECT_EQ(canvas.CallsOf(TCanvasCallKind::TextOut).size(), 23u + 16u);
  for (const auto& [text, at] : XValues(g, Range(-2, 21, 1, 0), Row(0))) {
    bool found = false;
    for (const auto& call : canvas.CallsOf(TCanvasCallKind::TextOut))
      found = found || (call.Text == text && call.Points[0] == at);
    EXPECT_TRUE(found) << "X value " << text;
  }
  for (const auto& [text, at] : YValues(g, Range(-1, 15, 1, 0), Column(0))) {
    bool found = false;
    for (const auto& call : canvas.CallsOf(TCanvasCallKind::TextOut))
      found = found || (call.Text == text && call.Points[0] == at);
    EXPECT_TRUE(found) << "Y value " << text;
  }
  for (const auto& call : canvas.CallsOf(TCanvasCallKind::TextOut)) {
    // Values are drawn over a solid brush in the background colour and in the graph font, so the
    // grid does not show through them.
    EXPECT_EQ(call.Brush, (TBrush{g.BackgroundColor, TBrushStyle::Solid})) << Describe(call);
    EXPECT_EQ(call.Font, g.GraphFont) << Describe(call);
  }

  // Grid under the axes, the border last.
  ASSERT_FALSE(canvas.Calls.empty());
  // Drawing order decides what ends up on top: the first line is a grid line and the border
  // rectangle is the very last call.
  EXPECT_EQ(canvas.CallsOf(TCanvasCallKind::LineTo).front().Pen, gridPen);
  EXPECT_EQ(canvas.Calls.back().Kind, TCanvasCallKind::Rectangle);
}

// A scale of 0 keeps the axis line but gives it no marks or values. A negative scale drops that
// axis's line as well. The other axis is unaffected in both cases.
TEST(Background, ZeroScaleKeepsTheBareAxisAndNegativeHidesIt) {
  struct Case {
    const char* what;
    long double xScale, yScale;
    bool xAxis, yAxis;
  };
  const Case cases[] = {
      {"X scale 0", 0, 1, true, true},
      {"X scale -1", -1, 1, false, true},
      {"Y scale 0", 1, 0, true, true},
      {"Y scale -1", 1, -1, true, false},
      {"both 0", 0, 0, true, true},
  };
  for (const auto& c : cases) {
    TWorldGraph g;
    g.HorzVertGrid = false;
    g.WorldXScale = c.xScale;
    g.WorldYScale = c.yScale;
    const TRecordingCanvas canvas = Draw(g);
    EXPECT_EQ(HasLine(canvas, {2, Row(0)}, {926, Row(0)}), c.xAxis) << c.what;
    EXPECT_EQ(HasLine(canvas, {Column(0), 2}, {Column(0), 662}), c.yAxis) << c.what;
    const bool xMarks = c.xScale > 0, yMarks = c.yScale > 0;
    EXPECT_EQ(XMarks(canvas, Row(0)).size(), xMarks ? 24u : 0u) << c.what;
    EXPECT_EQ(YMarks(canvas, Column(0)).size(), yMarks ? 16u : 0u) << c.what;
    int xValues = 0, yValues = 0;
    for (const auto& call : canvas.CallsOf(TCanvasCallKind::TextOut)) {
      // X values sit 2H below the axis row. Any other text counts as a Y value, which holds
      // because the default draws no other texts (39 in the first test).
      if (call.Points[0].Y == Row(0) + 2 * H) ++xValues;
      else ++yValues;
    }
    EXPECT_EQ(xValues, xMarks ? 23 : 0) << c.what;
    EXPECT_EQ(yValues, yMarks ? 16 : 0) << c.what;
  }
}

TEST(Background, DenseMarksThinToEveryThird) {
  // Marks 0.25 apart are 10 pixels apart; with the 20-pixel rule every third is drawn.
  TWorldGraph g;
  g.HorzVertGrid = false;
  g.WorldXScale = 0.25L;
  const TRecordingCanvas canvas = Draw(g);
  std::vector<long double> marks;  // 0.25 + 0.75 k: upward from 0.25, downward from 0.25
  for (long double x = 0.25L; x <= 21.1L; x += 0.75L) marks.push_back(x);
  for (long double x = -0.5L; x >= -2; x -= 0.75L) marks.push_back(x);
  // The thinned marks form a single series 0.25 + 0.75k on both sides of the axis, so 0 itself
  // carries no mark.
  EXPECT_EQ(XMarks(canvas, Row(0)), Columns(marks));

  std::vector<long double> values;  // upward from 0.25, downward from -0.25
  for (long double x = 0.25L; x <= 21.1L; x += 0.75L) values.push_back(x);
  for (long double x = -0.25L; x >= -2; x -= 0.75L) values.push_back(x);
  std::map<std::string, TPoint> xTexts;
  for (const auto& call : canvas.CallsOf(TCanvasCallKind::TextOut))
    if (call.Points[0].Y == Row(0) + 2 * H) xTexts[call.Text] = call.Points[0];
  // Values below zero start at -0.25 and step down by 0.75 (-0.25, -1, -1.75), mirroring the
  // upward series rather than following the marks below zero.
  EXPECT_EQ(xTexts, XValues(g, values, Row(0)));
}

TEST(Background, TinySpacingThinsPromptly) {
  // 1E-12 apart, every column would carry a mark; the drawing is the thinned one, with
  // lines and marks 21 pixels apart from x = 0 (column 82) to both edges (2 and 926).
  std::set<int> expected;
  for (int p = 82; p <= 926; p += 21) expected.insert(p);
  for (int p = 82; p >= 2; p -= 21) expected.insert(p);

  TWorldGraph tiny;
  tiny.WorldXScale = 1e-12L;
  tiny.HorizontalGridSpacing = 1e-12L;
  // 23.1 units at 1e-12 apart make about 2.3e13 positions. The test expects the same lines and
  // marks as the 0.001 drawing below.
  const TRecordingCanvas canvas = Draw(tiny);
  EXPECT_EQ(XMarks(canvas, Row(0)), expected);
  EXPECT_EQ(GridLines(canvas, tiny.HorzVertGridPen).Columns, expected);

  // A spacing still fine enough to reach every column draws the same lines and marks.
  TWorldGraph fine;
  fine.WorldXScale = 0.001L;
  fine.HorizontalGridSpacing = 0.001L;
  const TRecordingCanvas reference = Draw(fine);
  EXPECT_EQ(XMarks(reference, Row(0)), expected);
  EXPECT_EQ(GridLines(reference, fine.HorzVertGridPen).Columns, expected);
}

TEST(Background, OriginBasedScalesCountFromTheOrigin) {
  TWorldGraph g;
  g.HorzVertGrid = false;
  g.ZeroBasedScales = false;
  g.WorldOriginX = 2.5L;
  g.WorldOriginY = 1;
  const TRecordingCanvas canvas = Draw(g);
  const int py0 = Row(1), px0 = Column(2.5L);
  EXPECT_TRUE(HasLine(canvas, {2, py0}, {926, py0}));
  EXPECT_TRUE(HasLine(canvas, {px0, 2}, {px0, 662}));
  EXPECT_EQ(XMarks(canvas, py0), Columns(Range(-1.5L, 20.5L)));
  EXPECT_EQ(YMarks(canvas, px0), Rows(Range(-1, 15, 1, 1)));

  std::map<std::string, TPoint> xTexts, yTexts;
  for (const auto& call : canvas.CallsOf(TCanvasCallKind::TextOut))
    (call.Points[0].Y == py0 + 2 * H ? xTexts : yTexts)[call.Text] = call.Points[0];
  EXPECT_EQ(xTexts, XValues(g, Range(-1.5L, 20.5L, 1, 2.5L), py0));
  EXPECT_EQ(yTexts, YValues(g, Range(-1, 15, 1, 1), px0));
}

// With ZeroBasedScales on, moving the Y axis to x = 3 (column 202) moves only the axis line. The
// marks stay at integers counted from 0.
TEST(Background, ZeroBasedScalesIgnoreTheOriginForMarks) {
  TWorldGraph g;
  g.HorzVertGrid = false;
  g.WorldOriginX = 3;
  const TRecordingCanvas canvas = Draw(g);
  const int px0 = Column(3);
  EXPECT_TRUE(HasLine(canvas, {px0, 2}, {px0, 662}));
  EXPECT_EQ(XMarks(canvas, Row(0)), Columns(Range(-2, 21)));  // x = 0 included
  EXPECT_EQ(YMarks(canvas, px0), Rows(Range(-1, 15, 1, 0)));  // y = 0 left out
}

// With axes and grid off, only the four extent values are drawn, positive ones with a plus sign.
// The X extents sit on row 338, one blank in from the left edge and, for "+21.1" (5 * 7 = 35
// wide), one blank in from the right. The Y extents sit at column 478, the top one on the top edge
// and the bottom one a text height above the bottom.
TEST(Background, ExtentValuesAtTheFourEdges) {
  TWorldGraph g;
  g.HorzVertGrid = false;
  g.RectangularAxes = false;
  g.PrintXYExtentValues = true;
  const TRecordingCanvas canvas = Draw(g);
  // Viewport (2, 2, 924, 660); a blank is 7 pixels wide, a text 13 high.
  const std::map<std::string, TPoint> expected{
      {"-2", {2 + 7, 2 + 330 + 6}},
      {"+21.1", {926 - 35 - 7, 2 + 330 + 6}},
      {"+15", {2 + 462 + 14, 2}},
      {"-1.5", {2 + 462 + 14, 662 - 13}},
  };
  EXPECT_EQ(Texts(canvas), expected);
  for (const auto& call : canvas.CallsOf(TCanvasCallKind::TextOut))
    EXPECT_EQ(call.Brush, (TBrush{g.BackgroundColor, TBrushStyle::Solid})) << Describe(call);
}

// A thickness of 0 draws no border. Otherwise the rectangle starts one pixel inside, at (11, 21),
// and its far corner is (309, 219) for odd thickness and (310, 220) for even. The pen is black at
// the border's width with a clear brush, and the viewport shrinks by the thickness on every side.
TEST(Background, BorderInsetAndRectangle) {
  struct Case {
    int thickness;
    bool drawn;
    TRect rectangle;
  };
  // Drawing rectangle (10, 20, 300, 200).
  const Case cases[] = {
      {0, false, {}},
      {1, true, {11, 21, 309, 219}},
      {2, true, {11, 21, 310, 220}},
      {3, true, {11, 21, 309, 219}},
      {4, true, {11, 21, 310, 220}},
  };
  for (const auto& c : cases) {
    TWorldGraph g;
    g.HorzVertGrid = false;
    g.BorderThickness = c.thickness;
    const TRecordingCanvas canvas = Draw(g, 10, 20, 300, 200);
    const auto rectangles = canvas.CallsOf(TCanvasCallKind::Rectangle);
    ASSERT_EQ(rectangles.size(), c.drawn ? 1u : 0u) << "thickness " << c.thickness;
    if (c.drawn) {
      EXPECT_EQ(rectangles[0].Box, c.rectangle) << "thickness " << c.thickness;
      EXPECT_EQ(rectangles[0].Pen, (TPen{0x000000, c.thickness, TPenStyle::Solid, TPenMode::Copy}));
      EXPECT_EQ(rectangles[0].Brush.Style, TBrushStyle::Clear);
    }
    // The axes span the inset viewport.
    const int b = c.thickness;
    // Rebuilds the inset viewport so that WorldToPixelY gives the axis row expected for this
    // border.
    g.SetViewport(10 + b, 20 + b, 300 - 2 * b, 200 - 2 * b);
    const int py0 = g.WorldToPixelY(0);
    EXPECT_TRUE(HasLine(canvas, {10 + b, py0}, {310 - b, py0})) << "thickness " << b;
  }
}

// A spacing of 0, -1 or NaN drops only the grid lines that spacing would place.
// HorizontalGridSpacing sets the vertical lines (columns) and VerticalGridSpacing the horizontal
// ones (rows).
TEST(Background, NonPositiveGridSpacingDrawsNoLinesThatWay) {
  const long double nan = std::numeric_limits<long double>::quiet_NaN();
  for (long double spacing : {0.0L, -1.0L, nan}) {
    const std::string what = "spacing " + std::to_string(static_cast<double>(spacing));
    TWorldGraph g;
    g.RectangularAxes = false;
    g.HorizontalGridSpacing = spacing;
    TGridLines grid = GridLines(Draw(g), g.HorzVertGridPen);
    EXPECT_TRUE(grid.Columns.empty()) << what;
    EXPECT_EQ(grid.Rows, Rows(Range(-1, 15))) << what;

    g.HorizontalGridSpacing = 1;
    g.VerticalGridSpacing = spacing;
    grid = GridLines(Draw(g), g.HorzVertGridPen);
    EXPECT_EQ(grid.Columns, Columns(Range(-2, 21))) << what;
    EXPECT_TRUE(grid.Rows.empty()) << what;
  }
}

// After drawing, pen and font are as they were, while the brush is whatever the last brush-using
// step left. A border leaves a clear brush in the background colour. Axes or extent values without
// a border leave it solid. A grid alone leaves the starting brush.
TEST(Background, LeavesPenAndFontAndSetsTheBrush) {
  struct Case {
    const char* what;
    int border;
    bool axes;
    bool extents;
    TBrush brushAfter;
  };
  // A hollow brush given the background colour becomes solid, so labels are opaque.
  const TBrush start{0x123456, TBrushStyle::Clear};
  const Case cases[] = {
      {"border", 2, true, true, {0x00FFFF, TBrushStyle::Clear}},
      {"axes, no border", 0, true, false, {0x00FFFF, TBrushStyle::Solid}},
      {"extent values, no border", 0, false, true, {0x00FFFF, TBrushStyle::Solid}},
      {"grid alone", 0, false, false, start},
  };
  for (const auto& c : cases) {
    TWorldGraph g;
    g.BackgroundColor = 0x00FFFF;
    g.BorderThickness = c.border;
    g.RectangularAxes = c.axes;
    g.PrintXYExtentValues = c.extents;
    g.HorzVertGridPen.Mode = TPenMode::Xor;  // the grid is drawn in copy mode all the same
    TRecordingCanvas canvas;
    const TPen pen{0x0000FF, 3, TPenStyle::Dash, TPenMode::Xor};
    TFont font;
    font.Name = "Courier New";
    canvas.SetPen(pen);
    canvas.SetBrush(start);
    canvas.SetFont(font);
    DrawBackground(canvas, g, 0, 0, 400, 300);
    EXPECT_EQ(canvas.Pen(), pen) << c.what;
    EXPECT_EQ(canvas.Font(), font) << c.what;
    EXPECT_EQ(canvas.Brush(), c.brushAfter) << c.what;
    for (const auto& line : canvas.CallsOf(TCanvasCallKind::LineTo))
      if (line.Pen.Color == g.HorzVertGridPen.Color) {
        EXPECT_EQ(line.Pen.Mode, TPenMode::Copy) << c.what;
      }
  }
}

// FillBackground fills width by height from (0, 0) with a solid brush of the given colour, then
// restores the caller's brush, here a hatched one.
TEST(Background, FillRestoresTheBrush) {
  TRecordingCanvas canvas;
  const TBrush brush{0x123456, TBrushStyle::Horizontal};
  canvas.SetBrush(brush);
  FillBackground(canvas, 640, 480, 0xABCDEF);
  ASSERT_EQ(canvas.Calls.size(), 1u);
  EXPECT_EQ(canvas.Calls[0].Kind, TCanvasCallKind::FillRect);
  EXPECT_EQ(canvas.Calls[0].Box, (TRect{0, 0, 640, 480}));
  EXPECT_EQ(canvas.Calls[0].Brush, (TBrush{0xABCDEF, TBrushStyle::Solid}));
  EXPECT_EQ(canvas.Brush(), brush);
}

// Reversed or single-value extents give no marks, so at most four texts (the extent values) may
// appear. The other cases still draw marks: a border that leaves no room, and infinite or huge
// extents. Every case uses a scale and spacing of 1e-12, so thinning is exercised as well.
TEST(Background, DegenerateViewsDrawWithoutFault) {
  const long double inf = std::numeric_limits<long double>::infinity();
  struct Case {
    const char* what;
    long double xMin, xMax, yMin, yMax;
    int width, height, border;
    bool marks;  // X or Y marks expected
  };
  const Case cases[] = {
      {"reversed extents", 21.1L, -2, 15, -1.5L, 600, 400, 2, false},
      {"extent of one value", 3, 3, 3, 3, 600, 400, 2, false},
      {"no room inside the border", -2, 21.1L, -1.5L, 15, 4, 4, 2, true},
      {"border wider than the picture", -2, 21.1L, -1.5L, 15, 600, 400, 1000, true},
      {"border of absurd width", -2, 21.1L, -1.5L, 15, 600, 400, 2000000000, true},
      {"infinite extent", -inf, inf, -1.5L, 15, 600, 400, 2, true},
      {"huge extent", -1e4000L, 1e4000L, -1e-4000L, 1e-4000L, 600, 400, 2, true},
  };
  for (const auto& c : cases) {
    TWorldGraph g;
    g.WorldXMinimum = c.xMin;
    g.WorldXMaximum = c.xMax;
    g.WorldYMinimum = c.yMin;
    g.WorldYMaximum = c.yMax;
    g.BorderThickness = c.border;
    g.PrintXYExtentValues = true;
    g.WorldXScale = g.WorldYScale = 1e-12L;
    g.HorizontalGridSpacing = g.VerticalGridSpacing = 1e-12L;
    TRecordingCanvas canvas;
    DrawBackground(canvas, g, 0, 0, c.width, c.height);
    // On failure, the transcript of every call is printed to show what was actually drawn.
    EXPECT_EQ(canvas.CallsOf(TCanvasCallKind::TextOut).size() > 4, c.marks) << c.what << "\n" << canvas.Transcript();
  }
}

}  // namespace
}  // namespace kvo
