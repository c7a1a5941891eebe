#pragma once
// Locale-free conversion of number texts: the literals of the formula language and
// the numbers and integers read from files. Results are the nearest long double.

#include <cstdint>
#include <optional>
#include <string_view>

namespace kvo {

// Digits, an optional "." with optional digits, an optional "E" or "e" with an
// optional sign and at least one digit; nothing else, no sign in front.
// Empty when the text breaks that rule or its value lies beyond the long double range
// (a value too small for the range becomes the nearest denormal or 0).
std::optional<long double> ConvertDecimalLiteral(std::string_view text);

// A decimal number as files write it: optional blanks around, an optional sign,
// digits with an optional "." (".5" and "5." are numbers), an optional exponent.
// Empty for anything else ("1,234.5", "", "inf", junk) and for overflow.
std::optional<long double> ParseDecimalNumber(std::string_view text);

// An integer as files write it: optional blanks around, an optional sign, digits.
// Empty for anything else and for values outside the 64-bit range.
std::optional<std::int64_t> ParseInteger(std::string_view text);

}  // namespace kvo
