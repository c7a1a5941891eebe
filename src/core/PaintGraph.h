#pragma once
// The complete picture of the graph, drawn the same way on every surface: the screen,
// the vector copy, the command line's image export.

#include "core/Messages.h"
#include "core/ProgramState.h"
#include "graph/Canvas.h"

#include <cstdint>

namespace kvo {

// Fill, optional shading, grid/axes/extent values/border, optional intersection
// labels, lines, drawing extras, optional manual objective line; the optional layers
// follow state.Options. Shading may rebuild the problem's display copy.
void PaintGraph(TCanvas& canvas, std::int32_t width, std::int32_t height, TProgramState& state, TMessages& messages);

}  // namespace kvo
