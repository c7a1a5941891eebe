#pragma once
// Whole-number tests on long doubles that are exact over the whole range.

#include <cmath>

namespace kvo {

// INT of the formula language: truncation toward zero.
inline long double IntPart(long double v) { return std::trunc(v); }

inline bool IsWhole(long double v) { return std::isfinite(v) && v == std::trunc(v); }

// For whole v; every long double beyond 2^64 is even.
inline bool IsOdd(long double whole) { return std::fabs(std::fmod(whole, 2.0L)) == 1.0L; }

}  // namespace kvo
