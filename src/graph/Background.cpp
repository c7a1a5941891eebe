/*
 * Paints the graph's background layers: grid lines, axes with tick marks and scale values, the
 * world values at the view's edges, and a border. DrawBackground insets the rectangle by the
 * border thickness and draws the grid first, so that axes and labels paint over it; the border
 * comes last, on the outer rectangle. Each layer first sets the graph's viewport, so its
 * world-to-pixel mapping fits the rectangle it was given, and restores the pen and any font it
 * set. Repeated marks along an axis come from two scale passes, one upward and one downward from
 * their start values.
 */
#include "graph/Background.h"

#include "graph/ScalePass.h"

#include <algorithm>
#include <limits>
#include <string>

namespace kvo {

namespace {

// Sums of pixel positions are taken in 64 bits and brought back into range, so that
// absurd sizes or border widths cannot overflow.
std::int32_t Clamp32(std::int64_t value) {
  // Values beyond int32 clamp to its ends; for example, 2^31 becomes 2147483647.
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                             std::numeric_limits<std::int32_t>::max()));
}

// Half lengths of the marks, and the spacing units of the thinning, from the current font.
struct TMarkUnits {
  std::int64_t H;  // along Y: half the height of "X"
  std::int64_t W;  // along X: four fifths of the width of "X"
};

// With an "X" 16 high and 10 wide, H and W are both 8; tiny fonts still get at least 2.
TMarkUnits MarkUnits(TCanvas& canvas) {
  return {std::max<std::int64_t>(canvas.TextHeight("X") / 2, 2),
          std::max<std::int64_t>(std::int64_t{canvas.TextWidth("X")} * 4 / 5, 2)};
}

enum class TAxis { X, Y };

// A pass along one axis. Pixels grow with x but shrink with y, so the sense of the
// spacing test depends on both the axis and the direction.
TScalePass AxisPass(const TWorldGraph& graph, TAxis axis, bool upward, long double start, long double step,
                    std::int64_t gap) {
  TScalePass pass;
  pass.Start = start;
  pass.Step = step;
  pass.Upward = upward;
  pass.Low = axis == TAxis::X ? graph.WorldXMinimum : graph.WorldYMinimum;
  pass.High = axis == TAxis::X ? graph.WorldXMaximum : graph.WorldYMaximum;
  // X upward and Y downward give +1: a higher x moves right in pixels, while a higher y moves up,
  // to a smaller pixel row.
  pass.PixelSense = (upward == (axis == TAxis::X)) ? 1 : -1;
  pass.Gap = gap;
  pass.PixelsFollowValues = (axis == TAxis::X ? graph.XPixelsPerUnit : graph.YPixelsPerUnit) > 0;
  return pass;
}

// Runs the upward pass from upStart and the downward pass from downStart.
void BothPasses(const TWorldGraph& graph, TAxis axis, long double upStart, long double downStart, long double step,
                std::int64_t gap, const std::function<void(long double, std::int32_t)>& draw) {
  const std::function<std::int32_t(long double)> pixelOf = [&graph, axis](long double v) {
    return axis == TAxis::X ? graph.WorldToPixelX(v) : graph.WorldToPixelY(v);
  };
  RunScalePass(AxisPass(graph, axis, true, upStart, step, gap), pixelOf, draw);
  RunScalePass(AxisPass(graph, axis, false, downStart, step, gap), pixelOf, draw);
}

void Line(TCanvas& canvas, std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) {
  canvas.MoveTo(Clamp32(x1), Clamp32(y1));
  canvas.LineTo(Clamp32(x2), Clamp32(y2));
}

void Text(TCanvas& canvas, std::int64_t x, std::int64_t y, const std::string& text) {
  canvas.TextOut(Clamp32(x), Clamp32(y), text);
}

}  // namespace

// Fills from the canvas origin rather than from a viewport, and puts back the previous brush.
void FillBackground(TCanvas& canvas, std::int32_t width, std::int32_t height, TColor color) {
  const TBrush saved = canvas.Brush();
  canvas.SetBrush({color, TBrushStyle::Solid});
  canvas.FillRect({0, 0, width, height});
  canvas.SetBrush(saved);
}

void DrawGrid(TCanvas& canvas, TWorldGraph& graph, std::int32_t left, std::int32_t top, std::int32_t width,
              std::int32_t height) {
  graph.SetViewport(left, top, width, height);
  const TPen saved = canvas.Pen();
  TPen pen = graph.HorzVertGridPen;
  // Copy mode replaces whatever mode the grid pen carries.
  pen.Mode = TPenMode::Copy;
  canvas.SetPen(pen);
  const TMarkUnits units = MarkUnits(canvas);

  // A spacing that is not positive would never advance: no lines in that direction.
  if (graph.HorizontalGridSpacing > 0) {
    const long double base = graph.ZeroBasedGrid ? 0.0L : graph.WorldOriginX;
    // Spacing along x gives vertical lines, each spanning the pixel rows of the world y range.
    const std::int32_t bottom = graph.WorldToPixelY(graph.WorldYMinimum);
    const std::int32_t topEdge = graph.WorldToPixelY(graph.WorldYMaximum);
    // The x passes get a gap of four W units, which is 32 pixels when W is 8.
    BothPasses(graph, TAxis::X, base, base, graph.HorizontalGridSpacing, 4 * units.W,
               [&](long double, std::int32_t p) { Line(canvas, p, bottom, p, topEdge); });
  }
  if (graph.VerticalGridSpacing > 0) {
    const long double base = graph.ZeroBasedGrid ? 0.0L : graph.WorldOriginY;
    const std::int32_t leftEdge = graph.WorldToPixelX(graph.WorldXMinimum);
    const std::int32_t right = graph.WorldToPixelX(graph.WorldXMaximum);
    BothPasses(graph, TAxis::Y, base, base, graph.VerticalGridSpacing, 4 * units.H,
               [&](long double, std::int32_t p) { Line(canvas, leftEdge, p, right, p); });
  }
  canvas.SetPen(saved);
}

void DrawAxes(TCanvas& canvas, TWorldGraph& graph, std::int32_t left, std::int32_t top, std::int32_t width,
              std::int32_t height) {
  graph.SetViewport(left, top, width, height);
  const TPen savedPen = canvas.Pen();
  const TFont savedFont = canvas.Font();
  canvas.SetBrushColor(graph.BackgroundColor);  // the opaque background of every label
  canvas.SetPen(graph.XYAxesPen);
  canvas.SetFont(graph.GraphFont);
  const TMarkUnits units = MarkUnits(canvas);
  const std::int64_t h = units.H;
  const std::int64_t w = units.W;

  // These are the pixel column and row of the world origin, where the axes cross and the ticks
  // sit.
  const std::int32_t px0 = graph.WorldToPixelX(graph.WorldOriginX);
  const std::int32_t py0 = graph.WorldToPixelY(graph.WorldOriginY);
  const std::int64_t viewRight = std::int64_t{graph.ViewLeft} + graph.ViewWidth;
  const std::int64_t viewBottom = std::int64_t{graph.ViewTop} + graph.ViewHeight;
  // A zero scale still draws the axis line across the whole view; only a positive scale adds ticks
  // and values.
  if (graph.WorldXScale >= 0) Line(canvas, graph.ViewLeft, py0, viewRight, py0);
  if (graph.WorldYScale >= 0) Line(canvas, px0, graph.ViewTop, px0, viewBottom);

  if (graph.WorldXScale > 0) {
    const long double base = graph.ZeroBasedScales ? 0.0L : graph.WorldOriginX;
    const long double s = graph.WorldXScale;
    BothPasses(graph, TAxis::X, base + s, base + s, s, 4 * w,
               [&](long double, std::int32_t p) { Line(canvas, p, py0 - h, p, py0 + h); });
    if (graph.PrintXScaleValues)
      BothPasses(graph, TAxis::X, base + s, base - s, s, 4 * w, [&](long double x, std::int32_t p) {
        const std::string t = graph.FormatScale(x);
        // Each value is centred under its tick, one h below the tick's lower end.
        Text(canvas, p - canvas.TextWidth(t) / 2, py0 + 2 * h, t);
      });
  }
  if (graph.WorldYScale > 0) {
    const long double base = graph.ZeroBasedScales ? 0.0L : graph.WorldOriginY;
    const long double s = graph.WorldYScale;
    BothPasses(graph, TAxis::Y, base + s, base - s, s, 4 * h,
               [&](long double, std::int32_t p) { Line(canvas, px0 - w, p, px0 + w, p); });
    if (graph.PrintYScaleValues)
      BothPasses(graph, TAxis::Y, base + s, base - s, s, 4 * h, [&](long double y, std::int32_t p) {
        const std::string t = graph.FormatScale(y);
        // Right-aligned 2w left of the axis, which leaves w clear of the tick's left end, and
        // centred on the tick's row.
        Text(canvas, px0 - std::int64_t{canvas.TextWidth(t)} - 2 * w, p - canvas.TextHeight(t) / 2, t);
      });
  }
  canvas.SetPen(savedPen);
  canvas.SetFont(savedFont);
}

void DrawExtentValues(TCanvas& canvas, TWorldGraph& graph, std::int32_t left, std::int32_t top, std::int32_t width,
                      std::int32_t height) {
  graph.SetViewport(left, top, width, height);
  const TPen savedPen = canvas.Pen();
  const TFont savedFont = canvas.Font();
  canvas.SetBrushColor(graph.BackgroundColor);
  canvas.SetFont(graph.GraphFont);
  canvas.SetPen({0x000000, 1, TPenStyle::Solid, TPenMode::Copy});
  // sp, the width of a blank, spaces these texts from the view's edges.
  const std::int64_t sp = canvas.TextWidth(" ");
  const auto label = [&graph](long double v) {
    // Positive values get a plus; zero and negative values get no prefix.
    std::string text = v > 0 ? "+" : "";
    return text.append(graph.FormatScale(v));
  };

  const std::int64_t viewLeft = graph.ViewLeft;
  const std::int64_t viewTop = graph.ViewTop;
  const std::int64_t viewRight = viewLeft + graph.ViewWidth;
  const std::int64_t viewBottom = viewTop + graph.ViewHeight;
  const std::int64_t middleRow = viewTop + graph.ViewHeight / 2;
  const std::int64_t middleColumn = viewLeft + graph.ViewWidth / 2;

  // The left and right values sit on the middle row, the right one ending one blank inside the
  // edge; the top and bottom values start two blanks right of the middle column.
  const std::string leftText = label(graph.PixelToWorldX(graph.ViewLeft));
  Text(canvas, viewLeft + sp, middleRow + canvas.TextHeight(leftText) / 2, leftText);
  const std::string rightText = label(graph.PixelToWorldX(Clamp32(viewRight)));
  Text(canvas, viewRight - canvas.TextWidth(rightText) - sp, middleRow + canvas.TextHeight(rightText) / 2,
       rightText);
  const std::string topText = label(graph.PixelToWorldY(graph.ViewTop));
  Text(canvas, middleColumn + 2 * sp, viewTop, topText);
  const std::string bottomText = label(graph.PixelToWorldY(Clamp32(viewBottom)));
  Text(canvas, middleColumn + 2 * sp, viewBottom - canvas.TextHeight(bottomText), bottomText);

  canvas.SetPen(savedPen);
  canvas.SetFont(savedFont);
}

void DrawBorder(TCanvas& canvas, TWorldGraph& graph, std::int32_t left, std::int32_t top, std::int32_t width,
                std::int32_t height) {
  graph.SetViewport(left, top, width, height);
  const std::int32_t b = graph.BorderThickness;
  // A zero or negative thickness draws nothing, but the viewport has already been set.
  if (b <= 0) return;
  const TPen saved = canvas.Pen();
  canvas.SetPen({0x000000, b, TPenStyle::Solid, TPenMode::Copy});
  // A clear brush leaves the inside unpainted, so only the frame is drawn.
  canvas.SetBrushStyle(TBrushStyle::Clear);
  // A centred pen of odd width has its spare pixel right and below: pulling the far
  // corner in by one keeps the border inside the rectangle.
  const std::int64_t inset = b % 2 != 0 ? 1 : 0;
  // For example, left 0, width 100 and thickness 3 give a rectangle from 1 to 99.
  canvas.Rectangle({Clamp32(std::int64_t{left} + 1), Clamp32(std::int64_t{top} + 1),
                    Clamp32(std::int64_t{left} + width - inset), Clamp32(std::int64_t{top} + height - inset)});
  canvas.SetPen(saved);
}

void DrawBackground(TCanvas& canvas, TWorldGraph& graph, std::int32_t left, std::int32_t top, std::int32_t width,
                    std::int32_t height) {
  // Held in 64 bits, so left + b and width - 2 * b are computed before they are clamped.
  const std::int64_t b = graph.BorderThickness;
  const std::int32_t innerLeft = Clamp32(left + b);
  const std::int32_t innerTop = Clamp32(top + b);
  // With width 200 and border 3, the inner width is 194, starting at left + 3.
  const std::int32_t innerWidth = Clamp32(width - 2 * b);
  const std::int32_t innerHeight = Clamp32(height - 2 * b);
  if (graph.HorzVertGrid) DrawGrid(canvas, graph, innerLeft, innerTop, innerWidth, innerHeight);
  if (graph.RectangularAxes) DrawAxes(canvas, graph, innerLeft, innerTop, innerWidth, innerHeight);
  if (graph.PrintXYExtentValues) DrawExtentValues(canvas, graph, innerLeft, innerTop, innerWidth, innerHeight);
  // DrawBorder sets the viewport to the outer rectangle, so after a border the graph keeps that
  // mapping; without one, it keeps the inner mapping set by any layer that ran.
  if (b > 0) DrawBorder(canvas, graph, left, top, width, height);
}

}  // namespace kvo
