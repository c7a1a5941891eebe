/*
 * Stores one label placement code per unordered pair of constraint lines in a 1-based table of 91
 * entries. A closed formula maps each pair to its slot.
 */
#include "core/PlacementCodes.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace kvo {

std::optional<std::string_view> PlacementDirectionName(int direction) {
  if (direction < 1 || direction > static_cast<int>(PlacementDirectionNames.size())) return std::nullopt;
  return PlacementDirectionNames[static_cast<std::size_t>(direction - 1)];
}

TPlacementCodes::TPlacementCodes() { SetAll(DefaultPlacementCode); }

std::optional<int> TPlacementCodes::PairIndex(int i, int j) {
  if (!TConstraintLines::Contains(i) || !TConstraintLines::Contains(j) || i == j) return std::nullopt;
  if (i > j) std::swap(i, j);
  // Rows for i = 1, 2, ... hold 13, 12, ... pairs. For example, (2,3) gives (25·2)/2 + 3 − 14 =
  // 14, and (13,14) gives (14·13)/2 + 14 − 14 = 91.
  return ((27 - i) * i) / 2 + j - 14;
}

std::optional<std::int32_t> TPlacementCodes::Code(int i, int j) const {
  const auto k = PairIndex(i, j);
  if (!k) return std::nullopt;
  return codes_[*k];
}

bool TPlacementCodes::SetCode(int i, int j, std::int32_t code) {
  const auto k = PairIndex(i, j);
  if (!k) return false;
  codes_[*k] = code;
  return true;
}

void TPlacementCodes::SetAll(std::int32_t code) { std::fill(codes_.begin(), codes_.end(), code); }

}  // namespace kvo
