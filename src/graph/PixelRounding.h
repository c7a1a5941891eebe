#pragma once
// Pixel arithmetic that cannot overflow: sums are taken in 64 bits and brought back into
// the int32 range, and real positions are rounded only after their range is checked.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace kvo {

inline std::int32_t ClampToInt32(std::int64_t value) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                             std::numeric_limits<std::int32_t>::max()));
}

// Nearest integer, ties to the even neighbour whatever the process rounding mode, as the
// world graph's mapping rounds. Values beyond the int32 range give its ends; NaN gives 0.
inline std::int32_t RoundToPixel(long double value) {
  if (std::isnan(value)) return 0;
  constexpr long double low = std::numeric_limits<std::int32_t>::min();
  constexpr long double high = std::numeric_limits<std::int32_t>::max();
  if (value <= low) return std::numeric_limits<std::int32_t>::min();
  if (value >= high) return std::numeric_limits<std::int32_t>::max();
  const long double lower = std::floor(value);
  const long double fraction = value - lower;
  auto result = static_cast<std::int64_t>(lower);
  if (fraction > 0.5L || (fraction == 0.5L && result % 2 != 0)) ++result;
  return ClampToInt32(result);
}

}  // namespace kvo
