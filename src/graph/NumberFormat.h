#pragma once
// The one rule that turns a real into the text the user sees.

#include <string>

namespace kvo {

// kind: 0 general, 1 scientific, 2 fixed, 3 number (fixed with "," grouping),
// 4 currency (fixed); any other kind formats as general.
// precision: significant digits, clamped to 2..18.
// digits: decimal places (fixed kinds) or minimum exponent digits (general, scientific).
std::string Format(long double value, int kind, int precision, int digits);

// Full precision for values shown for editing or written to files.
std::string FloatToStr(long double value);

}  // namespace kvo
