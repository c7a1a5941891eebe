#include "app/EqualUnits.h"

#include <cmath>
#include <cstdint>

namespace kvo {

std::optional<int> TrueAspectWindowWidth(int clientHeight, int speedBarHeight, int statusBarHeight, int frameWidth) {
  const std::int64_t h = std::int64_t{clientHeight} - speedBarHeight - statusBarHeight;
  if (h <= 0 || frameWidth < 0) return std::nullopt;
  // h * 1.4 + 0.2 = (14h + 2) / 10 never ends in exactly one half, so rounding to the
  // nearest needs no tie rule.
  const std::int64_t width = (14 * h + 2 + 5) / 10 + frameWidth;
  if (width > PixelLimit) return std::nullopt;
  return static_cast<int>(width);
}

void ApplyTrueAspectExtents(TWorldGraph& graph, long double ratio) {
  if (!(ratio > 0.0L) || !std::isfinite(ratio)) return;
  const long double maximum = (graph.WorldYMaximum - graph.WorldYMinimum) * ratio + graph.WorldXMinimum;
  if (std::isfinite(maximum)) graph.WorldXMaximum = maximum;
}

}  // namespace kvo
