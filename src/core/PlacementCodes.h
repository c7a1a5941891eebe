#pragma once
// Where each intersection point's label sits: one code per unordered pair of lines,
// code = direction × 10 + stretch, direction 1..8 from east counter-clockwise.

#include "core/Cons.h"
#include "core/OneBased.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace kvo {

inline constexpr int PlacementPairCount = LineCount * (LineCount - 1) / 2;  // 91
inline constexpr std::int32_t DefaultPlacementCode = 21;                     // north-east, stretch 1

// Names of directions 1..8 as files and the placement dialog show them; index 0 is direction 1.
inline constexpr std::array<std::string_view, 8> PlacementDirectionNames{
    "East", "North-East", "North", "North-West", "West", "South-West", "South", "South-East"};

// Name of direction 1..8; none outside that range.
std::optional<std::string_view> PlacementDirectionName(int direction);

constexpr std::int32_t PlacementDirection(std::int32_t code) { return code / 10; }
constexpr std::int32_t PlacementStretch(std::int32_t code) { return code % 10; }

class TPlacementCodes {
 public:
  // Every code starts as DefaultPlacementCode.
  TPlacementCodes();

  // Table position 1..91 of the pair {i, j} given in either order: (1,2) = 1, ..., (1,14) = 13,
  // (2,3) = 14, ..., (13,14) = 91. None when i == j or either lies outside 1..14.
  static std::optional<int> PairIndex(int i, int j);

  // The code of the pair in either order; none for an invalid pair (see PairIndex).
  std::optional<std::int32_t> Code(int i, int j) const;
  // Stores the code of the pair in either order. An invalid pair changes nothing and
  // returns false.
  bool SetCode(int i, int j, std::int32_t code);
  void SetAll(std::int32_t code);

  friend bool operator==(const TPlacementCodes&, const TPlacementCodes&) = default;

 private:
  OneBased<std::int32_t, PlacementPairCount> codes_;
};

}  // namespace kvo
