/*
 * Tests the text helpers on raw byte strings. DecodeFileText turns file bytes into UTF-8,
 * UpperCaseAscii changes ASCII letters only, and LeadingCharacters counts whole UTF-8 characters
 * rather than bytes.
 */
#include "extras/TextEncoding.h"

#include <gtest/gtest.h>

#include <string>

namespace kvo {
namespace {

TEST(TextEncoding, FileTextBecomesUtf8) {
  struct Case {
    const char* what;
    std::string bytes;
    std::string text;
  };
  // Valid UTF-8 passes through unchanged. In the other cases every non-ASCII byte is re-encoded as
  // its Windows-1252 character, so overlong forms, surrogates, cut sequences and code points past
  // U+10FFFF come out as two or three bytes per input byte. A leading byte-order mark is removed.
  const Case cases[] = {
      {"ASCII", "LP.Constraint[1].A = 1", "LP.Constraint[1].A = 1"},
      {"UTF-8 kept", "Z\xC3\xBCrich \xE2\x82\xAC", "Z\xC3\xBCrich \xE2\x82\xAC"},
      {"four-byte UTF-8 kept", "\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
      {"Windows-1252 Latin letter", "Z\xFCrich", "Z\xC3\xBCrich"},
      {"Windows-1252 euro and quotes", "\x80 \x93q\x94", "\xE2\x82\xAC \xE2\x80\x9Cq\xE2\x80\x9D"},
      {"unassigned byte becomes its control character", "a\x81", "a\xC2\x81"},
      {"byte-order mark dropped", "\xEF\xBB\xBFLP.", "LP."},
      {"overlong form is not UTF-8", "\xC0\xAF", "\xC3\x80\xC2\xAF"},
      {"surrogate is not UTF-8", "\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xE2\x82\xAC"},
      {"cut sequence at the end is not UTF-8", "ab\xC3", "ab\xC3\x83"},
      {"beyond U+10FFFF is not UTF-8", "\xF4\x90\x80\x80", "\xC3\xB4\xC2\x90\xE2\x82\xAC\xE2\x82\xAC"},
      {"empty", "", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(DecodeFileText(c.bytes), c.text) << c.what;
}

TEST(TextEncoding, UpperCasingTouchesAsciiLettersOnly) {
  // Only a to z change. The bytes of multi-byte characters pass through untouched, as do digits,
  // spaces and brackets.
  EXPECT_EQ(UpperCaseAscii("font name = z\xC3\xBCrich \xC3\xA9t\xC3\xA9 [1]"), "FONT NAME = Z\xC3\xBCRICH \xC3\xA9T\xC3\xA9 [1]");
}

TEST(TextEncoding, LeadingCharactersNeverCutACharacter) {
  struct Case {
    std::string text;
    std::size_t count;
    std::string expected;
  };
  // Counts are in characters: a count of 1 on a two-byte character returns both bytes, and a count
  // past the end returns the whole text.
  const Case cases[] = {
      {"abc", 2, "ab"},
      {"\xC3\xA4" "bc", 1, "\xC3\xA4"},
      {"a\xE2\x82\xAC" "b", 2, "a\xE2\x82\xAC"},
      {"abc", 99, "abc"},
      {"", 5, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(LeadingCharacters(c.text, c.count), c.expected) << c.text << " " << c.count;
}

}  // namespace
}  // namespace kvo
