// Strict UTF-8: the first byte that is no part of a character, and the characters before it.
#include <gtest/gtest.h>

#include <string>

#include "runtime/StrictUTF8.h"

namespace {

// The result for input without a bad byte. No real offset can equal it, so empty input, which
// gives kWhole, stays distinct from a bad byte at offset 0.
constexpr size_t kWhole = std::string_view::npos;

TEST(StrictUTF8Test, NamesTheFirstByteThatIsNoPartOfACharacter) {
  struct Case {
    const char* fWhat;
    std::string fBytes;
    // The offset of the broken sequence's first byte, not of the byte where decoding gave up:
    // "ab\xE3\x80" gives 2, although the input runs out at 4.
    size_t fFirstBad;
    std::u32string fChars;  // what comes before it
  } cases[] = {
      {"nothing", "", kWhole, U""},
      {"one to four bytes a character", "a\xC3\xA9\xE3\x80\x82\xF0\xA0\x80\x8B", kWhole, U"a\u00E9\u3002\U0002000B"},
      {"the last character", "\xF4\x8F\xBF\xBF", kWhole, U"\U0010FFFF"},
      {"a stray continuation byte", "ab\x80", 2, U"ab"},
      {"a byte no character begins with", "a\xFF", 1, U"a"},
      {"a sequence cut by the end", "ab\xE3\x80", 2, U"ab"},
      {"a sequence cut by another character", "\xE3\x80z", 0, U""},
      {"an overlong '/'", "x\xC0\xAF", 1, U"x"},
      {"an overlong three-byte form", "\xE0\x80\xAF", 0, U""},
      {"an overlong four-byte form", "\xF0\x80\x80\xAF", 0, U""},
      {"a surrogate", "a\xED\xA0\x80", 1, U"a"},
      {"beyond U+10FFFF", "\xF4\x90\x80\x80", 0, U""},
      {"Latin-1", "caf\xE9", 3, U"caf"},
  };
  for (const Case& c : cases) {
    // The output starts filled, so a decoder that appended to it, or left it alone on empty or bad
    // input, would fail the comparison.
    std::u32string chars = U"left over";
    EXPECT_EQ(DecodeUTF8Strictly(c.fBytes, &chars), c.fFirstBad) << c.fWhat;
    EXPECT_EQ(chars, c.fChars) << c.fWhat;
    // A null output asks for the check alone and must give the same offset.
    EXPECT_EQ(DecodeUTF8Strictly(c.fBytes, nullptr), c.fFirstBad) << c.fWhat << " (checking only)";
    EXPECT_EQ(IsStrictUTF8(c.fBytes), c.fFirstBad == kWhole) << c.fWhat;
  }
}

}  // namespace
