// Characters' code points and Unicode names, as the editor's status line shows them.
#include <gtest/gtest.h>

#include "text/CharacterNames.h"

namespace {

// Runs a table of code points through CodePointText, UnicodeName and IsPrivateUse and compares the
// answers with each row. Characters that look alike, such as U+2014 and U+2015, must come out with
// different names, and code points listed without a name must give an empty string.
TEST(CharacterNames, CodePointsAndNamesTellLookAlikesApart) {
  const struct {
    UTF32TextChar fChar;
    const char* fCode;
    const char* fName;  // empty: none
    bool fPrivateUse;
  } cases[] = {
      {0x2014, "U+2014", "EM DASH", false},
      {0x2015, "U+2015", "HORIZONTAL BAR", false},
      {0x30FC, "U+30FC", "KATAKANA-HIRAGANA PROLONGED SOUND MARK", false},
      {0x2985, "U+2985", "LEFT WHITE PARENTHESIS", false},
      {0xFF5F, "U+FF5F", "FULLWIDTH LEFT WHITE PARENTHESIS", false},
      {0x00A2, "U+00A2", "CENT SIGN", false},
      {0xFFE0, "U+FFE0", "FULLWIDTH CENT SIGN", false},
      {0x4E00, "U+4E00", "CJK UNIFIED IDEOGRAPH-4E00", false},
      {0xAC00, "U+AC00", "HANGUL SYLLABLE GA", false},
      {0x20000, "U+20000", "CJK UNIFIED IDEOGRAPH-20000", false},
      {0xFE18, "U+FE18", "PRESENTATION FORM FOR VERTICAL RIGHT WHITE LENTICULAR BRACKET", false},  // corrected
      {0x0041, "U+0041", "LATIN CAPITAL LETTER A", false},
      {0xE000, "U+E000", "", true},
      {0x10FFFD, "U+10FFFD", "", true},
      {0x0378, "U+0378", "", false},  // unassigned
      {0xFFFF, "U+FFFF", "", false},  // a noncharacter
      {0x0009, "U+0009", "", false},  // a control character
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fCode);
    EXPECT_EQ(CodePointText(c.fChar), c.fCode);
    EXPECT_EQ(UnicodeName(c.fChar), c.fName);
    EXPECT_EQ(IsPrivateUse(c.fChar), c.fPrivateUse);
  }
  // The last Unicode code point is 0x10FFFF, so 0x110000 is the first value past the range. It
  // must give an empty name like an unassigned one, and stands outside the table because only its
  // name is checked.
  EXPECT_EQ(UnicodeName(0x110000), "");
}

}  // namespace
