#pragma once
// The problem drawn on the graph: the shaded feasible region, the intersection points
// with their coordinate labels, and the objective line through a chosen y-intercept.
// The constraint lines themselves are in LineDrawing.h. Each operation is given the
// whole drawing rectangle (left, top, width, height); the graph lies inside it, inset by
// the border thickness.

#include "core/Messages.h"
#include "core/PlacementCodes.h"
#include "core/ProgramState.h"
#include "graph/Canvas.h"

#include <cstdint>

namespace kvo {

// Widest pen the line settings offer; wider widths from a file are drawn this wide.
inline constexpr int MaxCurvePenWidth = 25;

// The world graph's viewport for the drawing rectangle: the rectangle inset by
// BorderThickness on every side, as the background drawing sets it.
void SetInsetViewport(TWorldGraph& graph, std::int32_t left, std::int32_t top, std::int32_t width,
                      std::int32_t height);

// CurvePen with its width brought into 1..MaxCurvePenWidth.
TPen DrawingCurvePen(const TWorldGraph& graph);

// Fills the feasible region in FeasibleInteriorColor and FeasibleBrushStyle, then redraws
// the border over what spilled onto it. Nothing when no user line is active, when the
// lines do not validate (reported through `messages`), or when the region has fewer than
// three vertices. An open region is cut off a fifth of the view beyond each edge of the
// view (the problem's display copy is rebuilt for that). Pen, brush and font are kept.
void ShadeFeasibleRegion(TCanvas& canvas, TProgramState& state, std::int32_t left, std::int32_t top,
                         std::int32_t width, std::int32_t height, TMessages& messages);

// A black dot and the label "(x, y)" at every intersection point, in list order, the
// labels in GraphFont on the background colour, placed by the placement codes. Pen,
// brush and font are kept.
void DrawIntersectionLabels(TCanvas& canvas, TCons& problem, const TPlacementCodes& codes, std::int32_t left,
                            std::int32_t top, std::int32_t width, std::int32_t height);

// The objective's level line through (0, v), v the value of the y-intercept text (0 when
// it does not evaluate), in blue with the dashed style, drawn with the graph's current
// mapping. It runs to the x axis at (v·B / A, 0); when A is 0 the line is horizontal and
// the segment runs to (10, v). The pen is left blue and dashed.
void DrawManualObjectiveLine(TCanvas& canvas, TProgramState& state);

}  // namespace kvo
