#pragma once
// The complete picture of the graph, drawn the same way on every surface: the screen,
// the vector copy, the command line's image export.

#include "core/Messages.h"
#include "core/ProgramState.h"
#include "graph/Canvas.h"

#include <cstdint>

namespace kvo {

// The layers a picture may leave out beyond those the Options menu switches: the line
// colour dialog's sample shows the problem without the extras and the objective line.
struct TGraphLayers {
  bool DrawingExtras = true;
  bool ManualObjective = true;  // still only when the Options menu asks for it
};

// Fill, optional shading, grid/axes/extent values/border, optional intersection
// labels, lines (with their number boxes when Options.LabelLines), drawing extras,
// optional manual objective line; the optional layers follow state.Options. Shading may
// rebuild the problem's display copy and report lines that do not validate. The
// viewport is left inset in the picture; pen, brush and font are kept.
void PaintGraph(TCanvas& canvas, std::int32_t width, std::int32_t height, TProgramState& state, TMessages& messages,
                TGraphLayers layers = {});

}  // namespace kvo
