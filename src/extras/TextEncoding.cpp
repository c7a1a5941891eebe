/*
 * Turns file bytes into UTF-8 text. A strict validator decides whether the bytes already are
 * UTF-8, and anything that fails it is converted byte by byte as Windows-1252. SequenceLength is
 * the single decoder of one sequence; the validator uses it, and so does LeadingCharacters, which
 * counts characters without splitting one.
 */
#include "extras/TextEncoding.h"

#include <array>
#include <cstdint>

namespace kvo {
namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// Code points of the bytes 0x80..0x9F; the rest of Windows-1252 equals Latin-1.
constexpr std::array<char32_t, 32> Windows1252High{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Only bytes and table entries reach it here, all below U+10000, so three bytes are enough; for
// example 0xE9 becomes C3 A9.
void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

bool IsContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }

// Length of the valid UTF-8 sequence at text[i], 0 when there is none.
std::size_t SequenceLength(std::string_view text, std::size_t i) {
  const auto b0 = static_cast<unsigned char>(text[i]);
  if (b0 < 0x80) return 1;
  std::size_t length = 0;
  char32_t lowest = 0;
  // C0 and C1 are left out because every sequence they start would be overlong.
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    length = 2, lowest = 0x80;
  } else if ((b0 & 0xF0) == 0xE0) {
    length = 3, lowest = 0x800;
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    length = 4, lowest = 0x10000;
  } else {
    return 0;
  }
  if (i + length > text.size()) return 0;
  // Keeps the lead byte's payload bits, 5, 4 or 3 of them by length; for example, C3 A9 gives 0x03
  // << 6 | 0x29 = 0xE9.
  char32_t c = b0 & (length == 2 ? 0x1F : length == 3 ? 0x0F : 0x07);
  for (std::size_t k = 1; k < length; ++k) {
    const auto b = static_cast<unsigned char>(text[i + k]);
    if (!IsContinuation(b)) return 0;
    c = (c << 6) | (b & 0x3F);
  }
  // Catches overlong forms the lead byte cannot reveal (E0 80 80 decodes to 0), surrogates, and F4
  // sequences past U+10FFFF.
  if (c < lowest || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0;
  return length;
}

}  // namespace

bool IsValidUtf8(std::string_view bytes) {
  for (std::size_t i = 0; i < bytes.size();) {
    const std::size_t length = SequenceLength(bytes, i);
    if (length == 0) return false;
    i += length;
  }
  return true;
}

std::string Windows1252ToUtf8(std::string_view bytes) {
  std::string out;
  // The extra quarter leaves room for high bytes that grow to two or three bytes.
  out.reserve(bytes.size() + bytes.size() / 4);
  for (const char ch : bytes) {
    const auto b = static_cast<unsigned char>(ch);
    if (b >= 0x80 && b < 0xA0)
      AppendUtf8(out, Windows1252High[b - 0x80]);
    else
      AppendUtf8(out, b);
  }
  return out;
}

std::string DecodeFileText(std::string_view bytes) {
  // Both validation and conversion see only the bytes after the mark.
  if (bytes.substr(0, ByteOrderMark.size()) == ByteOrderMark) bytes.remove_prefix(ByteOrderMark.size());
  if (IsValidUtf8(bytes)) return std::string(bytes);
  return Windows1252ToUtf8(bytes);
}

std::string UpperCaseAscii(std::string_view text) {
  std::string upper(text);
  for (char& c : upper)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return upper;
}

std::string_view LeadingCharacters(std::string_view text, std::size_t count) {
  std::size_t i = 0;
  for (std::size_t n = 0; n < count && i < text.size(); ++n) {
    // A stray byte of broken text counts as one character.
    const std::size_t length = SequenceLength(text, i);
    // This keeps the loop moving through broken bytes, which would otherwise stop it at length 0.
    i += length == 0 ? 1 : length;
  }
  return text.substr(0, i);
}

}  // namespace kvo
