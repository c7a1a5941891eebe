#pragma once
// The drawing extras on the graph: points, lines with arrowheads, rotated text labels,
// placed through the world graph's current mapping.

#include "extras/DrawingExtras.h"
#include "graph/Canvas.h"
#include "graph/WorldGraph.h"

#include <array>

namespace kvo {

// Sizes from a file are drawn within the ranges the extras window offers: PixelSize
// 1..100, EdgeSize 1..15, Thickness 1..25, FontPointSize 6..76. A rotation turns by its
// remainder modulo 360 degrees. Colours use their low 24 bits; fills and text
// backgrounds are solid.
inline constexpr int MaxPointPixelSize = 100;
inline constexpr int MaxPointEdgeSize = 15;
inline constexpr int MaxLineThickness = 25;
inline constexpr int MinLabelPointSize = 6;
inline constexpr int MaxLabelPointSize = 76;

// Tip first, then the back corners A, B (the notch) and C.
using TArrowhead = std::array<TPoint, 4>;

// The head at `tip` of the line from `from` to `tip` in pixels, pointing away from
// `from`: 18 pixels long, 12 wide, with a notch 9 pixels deep. Two equal points have no
// direction; no head is drawn for them.
TArrowhead ArrowheadAt(TPoint from, TPoint tip);

// Every active point, then line (with its arrowheads), then label, in table order; nothing
// when ExtrasEnabled is false. Pen, brush and font are kept.
void DrawDrawingExtras(TCanvas& canvas, const TDrawingExtras& extras, const TWorldGraph& graph);

}  // namespace kvo
