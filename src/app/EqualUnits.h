#pragma once
// The true-aspect rule: the graph area is kept 1.4 times as wide as it is high, and the
// world graph's x range 1.4 times its y range, so that one unit is as long on both axes.

#include "graph/WorldGraph.h"

#include <optional>

namespace kvo {

inline constexpr long double TrueAspectRatio = 1.4L;

// The window width for a client area `clientHeight` high (menu bar excluded) holding the
// toolbar and the status bar: round(h * 7 / 5 + 0.2) + frameWidth, h being the client
// height less the two bars. The toolbar counts even while it is hidden. None when the
// bars leave no graph area.
std::optional<int> TrueAspectWindowWidth(int clientHeight, int speedBarHeight, int statusBarHeight, int frameWidth);

// WorldXMaximum := (WorldYMaximum - WorldYMinimum) * ratio + WorldXMinimum; left as it
// is when that is not a finite number or the ratio is not positive.
void ApplyTrueAspectExtents(TWorldGraph& graph, long double ratio = TrueAspectRatio);

}  // namespace kvo
