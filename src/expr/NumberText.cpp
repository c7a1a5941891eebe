/*
 * Converts number text to long double or 64-bit integers without depending on the process locale.
 * MatchesDecimal decides which texts are accepted and std::from_chars does the conversion. Only
 * when from_chars reports a value out of range does a C-locale strtold_l decide between overflow,
 * which gives empty, and underflow, which is kept. ParseDecimalNumber and ParseInteger add blank
 * trimming and a leading sign around these rules.
 */
#include "expr/NumberText.h"

#include <cerrno>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <locale.h>
#include <string>

namespace kvo {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// True when text is digits [ "." digits ] [ E [sign] digits ] with at least one
// mantissa digit; allowLeadingPoint also admits ".5".
bool MatchesDecimal(std::string_view text, bool allowLeadingPoint) {
  std::size_t i = 0;
  std::size_t mantissaDigits = 0;
  while (i < text.size() && IsDigit(text[i])) ++i, ++mantissaDigits;
  // Without allowLeadingPoint, a text must begin with a digit, so ".5" is rejected here.
  if (mantissaDigits == 0 && !allowLeadingPoint) return false;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && IsDigit(text[i])) ++i, ++mantissaDigits;
  }
  // A point with no digits on either side fails, so "." and ".E5" are rejected. "5." passes
  // because its digit comes before the point.
  if (mantissaDigits == 0) return false;
  if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t exponentDigits = 0;
    while (i < text.size() && IsDigit(text[i])) ++i, ++exponentDigits;
    // An exponent marker needs at least one digit: "1E" and "1E+" are rejected.
    if (exponentDigits == 0) return false;
  }
  // Any trailing character rejects the whole text, for example "1.5x" or "1.5 ".
  return i == text.size();
}

// from_chars leaves values it cannot represent exactly in range unset, denormals
// included; the C-locale strtold_l tells overflow from underflow and gives the
// nearest denormal or zero.
std::optional<long double> ConvertOutOfRange(std::string_view text) {
  // The C locale is created once, on the first out-of-range text, and reused for every later call.
  static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  if (cLocale == static_cast<locale_t>(nullptr)) return std::nullopt;
  const std::string copy(text);
  errno = 0;
  const long double value = strtold_l(copy.c_str(), nullptr, cLocale);
  // Overflow comes back infinite and gives empty. Underflow comes back as a finite denormal or 0
  // and is kept.
  if (!std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace

std::optional<long double> ConvertDecimalLiteral(std::string_view text) {
  if (!MatchesDecimal(text, false)) return std::nullopt;
  long double value = 0.0L;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error == std::errc::result_out_of_range) return ConvertOutOfRange(text);
  // Any other error, or a conversion that stops before the end, gives empty.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<long double> ParseDecimalNumber(std::string_view text) {
  text = TrimBlanks(text);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (!MatchesDecimal(text, true)) return std::nullopt;
  std::string withLeadingDigit;
  // front() is safe here: MatchesDecimal has already rejected empty text.
  if (text.front() == '.') {
    // ConvertDecimalLiteral refuses a leading point. For example, " -.5 " becomes ".5", then
    // "0.5", and returns -0.5. withLeadingDigit lives in this scope so the view assigned to text
    // stays valid.
    withLeadingDigit = "0" + std::string(text);
    text = withLeadingDigit;
  }
  const std::optional<long double> magnitude = ConvertDecimalLiteral(text);
  if (!magnitude) return std::nullopt;
  return negative ? -*magnitude : *magnitude;
}

std::optional<std::int64_t> ParseInteger(std::string_view text) {
  text = TrimBlanks(text);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty()) return std::nullopt;
  for (const char c : text)
    if (!IsDigit(c)) return std::nullopt;
  // Read the magnitude as unsigned so that the most negative value fits.
  std::uint64_t magnitude = 0;
  // A magnitude beyond the 64-bit unsigned range makes from_chars report an error, which gives
  // empty.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  constexpr std::uint64_t largestPositive = static_cast<std::uint64_t>(INT64_MAX);
  if (negative) {
    if (magnitude > largestPositive + 1) return std::nullopt;
    // "-9223372036854775808" has magnitude 2^63, one past INT64_MAX. Casting it to a signed value
    // and negating would overflow, so the result is returned directly.
    if (magnitude == largestPositive + 1) return INT64_MIN;
    // Here the magnitude is at most INT64_MAX, so both the cast and the negation fit.
    return -static_cast<std::int64_t>(magnitude);
  }
  if (magnitude > largestPositive) return std::nullopt;
  return static_cast<std::int64_t>(magnitude);
}

}  // namespace kvo
