#include "graph/WorldGraph.h"

#include <algorithm>
#include <cmath>

namespace kvo {

namespace {

// Ties go to the even neighbour, whatever rounding mode the process runs in.
std::int32_t RoundHalfEven(long double p) {
  const long double lower = std::floor(p);
  const long double fraction = p - lower;
  auto result = static_cast<std::int32_t>(lower);
  if (fraction > 0.5L || (fraction == 0.5L && (result % 2 != 0))) ++result;
  return result;
}

// p is a pixel position in extended precision; `above` and `below` tell whether the
// world value lies past the extent's far or near edge. NaN (a zero-width extent at
// its own edge, or a NaN value) lands on the viewport's edge instead of reaching an
// integer conversion, and that edge, which an absurd border can put anywhere, is kept
// within the range like every other result.
std::int32_t ClampPixel(long double p, bool above, bool below, std::int32_t aboveResult, std::int32_t edge) {
  if (std::fabs(p) < PixelLimit) return RoundHalfEven(p);
  std::int32_t result;
  if (above) result = aboveResult;
  else if (std::isnan(p)) result = std::clamp(edge, -PixelLimit, PixelLimit);
  else result = p > 0 ? PixelLimit : -PixelLimit;
  if (below) result = -aboveResult;
  return result;
}

}  // namespace

TWorldGraph::TWorldGraph() { SetViewport(ViewLeft, ViewTop, ViewWidth, ViewHeight); }

void TWorldGraph::SetViewport(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height) {
  ViewLeft = left;
  ViewTop = top;
  ViewWidth = width;
  ViewHeight = height;
  XPixelsPerUnit = static_cast<long double>(width) / (WorldXMaximum - WorldXMinimum);
  YPixelsPerUnit = static_cast<long double>(height) / (WorldYMaximum - WorldYMinimum);
}

std::int32_t TWorldGraph::WorldToPixelX(long double x) const {
  const long double p = (x - WorldXMinimum) * XPixelsPerUnit + ViewLeft;
  return ClampPixel(p, x > WorldXMaximum, x < WorldXMinimum, PixelLimit, ViewLeft);
}

std::int32_t TWorldGraph::WorldToPixelY(long double y) const {
  const long double p = (WorldYMaximum - y) * YPixelsPerUnit + ViewTop;
  return ClampPixel(p, y > WorldYMaximum, y < WorldYMinimum, -PixelLimit, ViewTop);
}

// The differences are taken in 64 bits: pixels far from the viewport cannot overflow.
long double TWorldGraph::PixelToWorldX(std::int32_t px) const {
  return static_cast<long double>(std::int64_t{px} - ViewLeft) / XPixelsPerUnit + WorldXMinimum;
}

long double TWorldGraph::PixelToWorldY(std::int32_t py) const {
  return static_cast<long double>(std::int64_t{ViewTop} - py) / YPixelsPerUnit + WorldYMaximum;
}

int TWorldGraph::GetGridIndex() const {
  return (RectangularAxes ? 1 : 0) + (AuxGridFlag ? 2 : 0) + (HorzVertGrid ? 4 : 0);
}

void TWorldGraph::SetGridIndex(std::int32_t code) {
  // Truncating division: a negative code sets the flags from the low bits of its magnitude.
  RectangularAxes = code % 2 != 0;
  AuxGridFlag = (code / 2) % 2 != 0;
  HorzVertGrid = (code / 4) % 2 != 0;
}

void TWorldGraph::CycleGridIndex() {
  // Successor of each code: the visible sequence runs axes+grid, grid, nothing, axes, ...
  static constexpr std::array<int, 8> next{1, 5, 3, 6, 2, 4, 7, 0};
  SetGridIndex(next[static_cast<std::size_t>(GetGridIndex())]);
}

void TWorldGraph::ForceExtentLabels() {
  SavedExtentFlag = PrintXYExtentValues;
  PrintXYExtentValues = true;
}

void TWorldGraph::RestoreExtentLabels() { PrintXYExtentValues = SavedExtentFlag; }

const std::array<TNamedColor, 16> StandardColors{{
    {"Black", 0x000000}, {"Maroon", 0x000080}, {"Green", 0x008000}, {"Olive", 0x008080},
    {"Navy", 0x800000},  {"Purple", 0x800080}, {"Teal", 0x808000},  {"Gray", 0x808080},
    {"Silver", 0xC0C0C0}, {"Red", 0x0000FF},   {"Lime", 0x00FF00},  {"Yellow", 0x00FFFF},
    {"Blue", 0xFF0000},  {"Fuchsia", 0xFF00FF}, {"Aqua", 0xFFFF00}, {"White", 0xFFFFFF},
}};

std::optional<TColor> ColorIndexToColor(int index) {
  if (index < 0 || index >= static_cast<int>(StandardColors.size())) return std::nullopt;
  return StandardColors[static_cast<std::size_t>(index)].Color;
}

std::optional<int> ColorToColorIndex(TColor color) {
  for (std::size_t i = 0; i < StandardColors.size(); ++i)
    if (StandardColors[i].Color == color) return static_cast<int>(i);
  return std::nullopt;
}

namespace {
bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}
}  // namespace

std::optional<TColor> ColorFromName(std::string_view name) {
  for (const auto& entry : StandardColors)
    if (EqualsIgnoringAsciiCase(entry.Name, name)) return entry.Color;
  return std::nullopt;
}

std::optional<std::string_view> ColorName(TColor color) {
  if (auto index = ColorToColorIndex(color)) return StandardColors[static_cast<std::size_t>(*index)].Name;
  return std::nullopt;
}

}  // namespace kvo
