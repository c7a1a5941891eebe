#pragma once
// The constraint lines across the graph, with boxed line numbers where they leave it.

#include "core/Cons.h"
#include "graph/Canvas.h"

#include <cstdint>

namespace kvo {

// Every active line of the problem in CurvePen (its width brought into range), column by
// column across the graph: connected, or as one-pixel strokes when ConnectedCurve is off.
// With `labelLines`, each line gets an "L#n" box at both of its ends: a yellow box with a
// red border by default (LineLabelColor, LineBorderColor). Costs time in proportion to the
// width. Pen, brush and font are kept.
void DrawLines(TCanvas& canvas, TCons& problem, bool labelLines, std::int32_t left, std::int32_t top,
               std::int32_t width, std::int32_t height);

}  // namespace kvo
