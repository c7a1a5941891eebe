#pragma once
// The copy of the problem used to shade an open feasible region: the real region cut
// off a little outside the visible graph.

#include "core/Messages.h"
#include "core/ProgramState.h"

#include <cstdint>

namespace kvo {

// Rebuilds DisplayConstraints, DisplayIntersections, DisplayVertices and DisplayClosed
// for a drawing area of width × height pixels, mapped by the world graph's viewport.
// Bound lines that are not active become the edges of the view widened by a fifth of
// its extent on each side; redundant lines of the copy are dropped.
void RecomputeDisplay(TProgramState& state, std::int32_t width, std::int32_t height, TMessages& messages);

}  // namespace kvo
