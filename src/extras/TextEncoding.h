#pragma once
// Text as files bring it: UTF-8, or the single-byte Windows-1252 code page of files
// written by the program's earlier platform. Inside the program all text is UTF-8.

#include <cstddef>
#include <string>
#include <string_view>

namespace kvo {

// Strict UTF-8: no overlong forms, no surrogates, nothing beyond U+10FFFF.
bool IsValidUtf8(std::string_view bytes);

// Every byte becomes its Windows-1252 character; the five unassigned bytes become the
// control characters of the same number, as the platform's own conversion does.
std::string Windows1252ToUtf8(std::string_view bytes);

// The contents of a file as UTF-8: a leading byte-order mark is dropped; valid UTF-8 is
// kept as it is, anything else is read as Windows-1252.
std::string DecodeFileText(std::string_view bytes);

// Upper-cases a-z only, so that non-ASCII characters pass unchanged.
std::string UpperCaseAscii(std::string_view text);

// At most `count` characters from the front of UTF-8 text, never cutting a character.
std::string_view LeadingCharacters(std::string_view text, std::size_t count);

}  // namespace kvo
