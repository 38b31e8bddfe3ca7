// The character-code service: selector table, code text to character and back, in every encoding.
#include <gtest/gtest.h>

#include <random>
#include <set>

#include "HostFixture.h"
#include "InterfacePtr.h"
#include "UtilsBoss.h"
#include "runtime/Translations.h"
#include "text/BuiltInKinsokuData.h"
#include "text/CharacterCodes.h"

namespace {

// Used in failure messages only. A value outside the list, such as the 42 and -1 of the cases
// below, is shown as its number.
std::string Name(int32 encoding) {
  switch (encoding) {
    case kEncodingCharacters:
      return "Characters";
    case kEncodingUnicode:
      return "Unicode";
    case kEncodingShiftJIS:
      return "ShiftJIS";
    case kEncodingJIS:
      return "JIS";
    case kEncodingKuten:
      return "Kuten";
    case kEncodingEUCJP:
      return "EUCJP";
    case kEncodingGB18030:
      return "GB18030";
    case kEncodingUTF32Label:
      return "UTF32Label";
    case kEncodingBig5:
      return "Big5";
    case kEncodingKSX1001:
      return "KSX1001";
    default:
      return "encoding " + std::to_string(encoding);
  }
}

std::string Utf8(std::u32string_view s) {
  return EncodeUTF8(s);
}

// kEncodingCharacters is left out because it has no code syntax: CharToCode gives the character
// itself and CodeToChar refuses whatever it is given, so nothing would read back.
const int32 kAllEncodings[] = {kEncodingUnicode, kEncodingShiftJIS,   kEncodingJIS,  kEncodingKuten,  kEncodingEUCJP,
                               kEncodingGB18030, kEncodingUTF32Label, kEncodingBig5, kEncodingKSX1001};

TEST(CharacterCodes, SelectorEntriesMapToEncodings) {
  // A selector index is a position in the list and not an encoding value, hence the table.
  // kEncodingUTF32Label is missing from it: no selector entry leads there, though the conversions
  // accept it.
  const std::vector<std::pair<int32, int32>> expected = {
      {0, kEncodingCharacters}, {1, kEncodingUnicode}, {2, kEncodingShiftJIS},
      {3, kEncodingJIS},        {4, kEncodingKuten},   {5, kEncodingEUCJP},
      {6, kEncodingGB18030},    {7, kEncodingBig5},    {8, kEncodingKSX1001},
  };
  // The loop below indexes EncodingChoices() by the expected position, so a list of another length
  // must end the test here.
  ASSERT_EQ(EncodingChoices().size(), expected.size());
  std::set<std::string> keys;
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(EncodingChoices()[i].fIndex, int32(i));
    EXPECT_EQ(EncodingChoices()[i].fEncoding, expected[i].second) << "index " << i;
    EXPECT_EQ(CharacterCodes::EncodingForIndex(expected[i].first), expected[i].second) << "index " << i;
    // The set drops repeats, so its size equals the number of entries only when no two share a
    // label key.
    keys.insert(EncodingChoices()[i].fLabelKey);
  }
  EXPECT_EQ(keys.size(), expected.size()) << "label keys are distinct";
  // Indexes without an entry mean characters as typed.
  for (int32 index : {-1, 9, 100, INT32_MIN, INT32_MAX})
    EXPECT_EQ(CharacterCodes::EncodingForIndex(index), kEncodingCharacters) << "index " << index;
}

// One row of the table for CodeToChar. Refusal and the character 0 share the same answer, which is
// why the code text "0" is expected to give 0 as well.
struct CodeCase {
  int32 fEncoding;
  std::u32string fCode;
  UTF32TextChar fExpected;  // 0: refused
};

// In the byte encodings the text is the hex of a character's bytes, and these must decode to
// exactly one character. Leading zeros do not count as a character of their own: "0041" in
// Shift_JIS is A. The prefix U+ belongs to Unicode, so "U+82A0" is refused for Shift_JIS while
// "0x82A0" is read.
TEST(CharacterCodes, CodeToCharReadsEveryEncoding) {
  // The JIS X 0208 forms of one character are tied by arithmetic, which helps when adding rows. あ
  // is row 4, cell 2 in kuten; adding 0x20 to both numbers gives the JIS bytes 24 22, and adding
  // 0x80 to those gives the EUC-JP bytes A4 A2. Kuten digits are decimal, and without a hyphen the
  // last two are the cell: "402" is row 4, cell 2, while "42" is too short. Row and cell both run
  // from 1 to 94, so 95-01 and 04-00 are refused.
  const CodeCase cases[] = {
      // Unicode: prefixes, case, white space, fullwidth digits, planes above the first
      {kEncodingUnicode, U"3042", U'あ'},
      {kEncodingUnicode, U"u+3042", U'あ'},
      {kEncodingUnicode, U"U+3042", U'あ'},
      {kEncodingUnicode, U"0x3042", U'あ'},
      {kEncodingUnicode, U"  3042 \t", U'あ'},
      {kEncodingUnicode, U"\u30003042\u3000", U'あ'},
      {kEncodingUnicode, U"３０４２", U'あ'},
      {kEncodingUnicode, U"ｕ＋３０４２", U'あ'},
      {kEncodingUnicode, U"41", U'A'},
      {kEncodingUnicode, U"000041", U'A'},
      {kEncodingUnicode, U"2000b", U'\U0002000B'},
      {kEncodingUnicode, U"10FFFF", U'\U0010FFFF'},
      {kEncodingUnicode, U"ff5e", U'～'},
      {kEncodingUnicode, U"", 0},
      {kEncodingUnicode, U"   ", 0},
      {kEncodingUnicode, U"U+", 0},
      {kEncodingUnicode, U"0x", 0},
      {kEncodingUnicode, U"xyz", 0},
      {kEncodingUnicode, U"30 42", 0},
      {kEncodingUnicode, U"3042あ", 0},
      {kEncodingUnicode, U"110000", 0},
      {kEncodingUnicode, U"1000000", 0},
      {kEncodingUnicode, U"FFFFFFFFFFFF", 0},
      {kEncodingUnicode, U"D800", 0},
      {kEncodingUnicode, U"DFFF", 0},
      {kEncodingUnicode, U"-1", 0},
      {kEncodingUnicode, U"0", 0},
      {kEncodingUTF32Label, U"2000B", U'\U0002000B'},
      {kEncodingUTF32Label, U"4E00", U'一'},
      // Shift_JIS (the converter maps like code page 932)
      {kEncodingShiftJIS, U"82A0", U'あ'},
      {kEncodingShiftJIS, U"82a0", U'あ'},
      {kEncodingShiftJIS, U"0x82A0", U'あ'},
      {kEncodingShiftJIS, U" 889F ", U'亜'},
      {kEncodingShiftJIS, U"8160", U'～'},
      {kEncodingShiftJIS, U"815C", U'―'},
      {kEncodingShiftJIS, U"41", U'A'},
      {kEncodingShiftJIS, U"0041", U'A'},
      {kEncodingShiftJIS, U"B1", U'ｱ'},
      {kEncodingShiftJIS, U"82", 0},        // a lead byte alone
      {kEncodingShiftJIS, U"80", 0},        // unassigned
      {kEncodingShiftJIS, U"82A082A2", 0},  // two characters
      {kEncodingShiftJIS, U"4142", 0},      // two characters
      {kEncodingShiftJIS, U"U+82A0", 0},
      {kEncodingShiftJIS, U"123456789", 0},
      // JIS X 0208 row-cell as bytes 21..7E
      {kEncodingJIS, U"2422", U'あ'},
      {kEncodingJIS, U"3021", U'亜'},
      {kEncodingJIS, U"41", U'A'},
      {kEncodingJIS, U"2400", 0},
      {kEncodingJIS, U"A4A2", 0},
      {kEncodingJIS, U"7F7F", 0},
      {kEncodingJIS, U"1B", 0},
      {kEncodingJIS, U"242224", 0},
      // kuten
      {kEncodingKuten, U"04-02", U'あ'},
      {kEncodingKuten, U"0402", U'あ'},
      {kEncodingKuten, U"4-2", U'あ'},
      {kEncodingKuten, U"402", U'あ'},
      {kEncodingKuten, U" 16-01 ", U'亜'},
      {kEncodingKuten, U"1601", U'亜'},
      {kEncodingKuten, U"１６－０１", U'亜'},
      {kEncodingKuten, U"01-01", U'\u3000'},  // the converter's answer; the set manager refuses white space
      {kEncodingKuten, U"95-01", 0},
      {kEncodingKuten, U"00-01", 0},
      {kEncodingKuten, U"04-00", 0},
      {kEncodingKuten, U"04-95", 0},
      {kEncodingKuten, U"4-", 0},
      {kEncodingKuten, U"-2", 0},
      {kEncodingKuten, U"04--02", 0},
      {kEncodingKuten, U"abcd", 0},
      {kEncodingKuten, U"12345", 0},
      {kEncodingKuten, U"42", 0},
      // EUC-JP, two and three bytes and halfwidth katakana
      {kEncodingEUCJP, U"A4A2", U'あ'},
      {kEncodingEUCJP, U"8EB1", U'ｱ'},
      {kEncodingEUCJP, U"8FB0A1", U'丂'},
      {kEncodingEUCJP, U"A4", 0},
      // GB 18030: two and four bytes
      {kEncodingGB18030, U"B0A1", U'啊'},
      {kEncodingGB18030, U"A4A2", U'あ'},
      {kEncodingGB18030, U"95328337", U'\U0002000B'},
      {kEncodingGB18030, U"B0", 0},
      {kEncodingGB18030, U"953283", 0},
      // Big5, KS X 1001
      {kEncodingBig5, U"A440", U'一'},
      {kEncodingBig5, U"A4", 0},
      {kEncodingKSX1001, U"B0A1", U'가'},
      {kEncodingKSX1001, U"0xb0a1", U'가'},
      {kEncodingKSX1001, U"B0", 0},
      // no code syntax
      {kEncodingCharacters, U"3042", 0},
      {42, U"3042", 0},
      {-1, U"3042", 0},
  };
  // EXPECT rather than ASSERT lets the remaining rows run after a failure; the message names the
  // encoding and the code text, since the rows have no names.
  for (const auto& c : cases)
    EXPECT_EQ(CharacterCodes::CodeToChar(c.fCode, c.fEncoding), c.fExpected)
        << Name(c.fEncoding) << " \"" << Utf8(c.fCode) << "\"";
}

// One row of the table for CharToCode. The expected text "-" means that the character has no code
// in that encoding. An empty text is a different answer, kept for the character 0 and tested on
// its own below.
struct CharCase {
  UTF32TextChar fChar;
  int32 fEncoding;
  std::u32string fExpected;
};

// The written forms are fixed: capitals for hex, at least four digits for Unicode (A is 0041,
// U+2000B is 2000B), no padding for a single byte (A is 41 in Shift_JIS), and two digits on both
// sides of the hyphen for kuten.
TEST(CharacterCodes, CharToCodeWritesEveryEncoding) {
  // A character gets "-" not only when the encoding lacks it but also when its code would read
  // back as another one. Values that are no characters, a surrogate or a number above 10FFFF, get
  // "-" too, as does an unknown encoding.
  const CharCase cases[] = {
      {U'あ', kEncodingCharacters, U"あ"},
      {U'\U0002000B', kEncodingCharacters, U"\U0002000B"},
      {U'あ', kEncodingUnicode, U"3042"},
      {U'A', kEncodingUnicode, U"0041"},
      {U'\U0002000B', kEncodingUnicode, U"2000B"},
      {U'\U0010FFFF', kEncodingUnicode, U"10FFFF"},
      {U'\U0002000B', kEncodingUTF32Label, U"2000B"},
      {U'\U00100000', kEncodingUTF32Label, U"100000"},
      {U'あ', kEncodingUTF32Label, U"3042"},
      {U'あ', kEncodingShiftJIS, U"82A0"},
      {U'A', kEncodingShiftJIS, U"41"},
      {U'ｱ', kEncodingShiftJIS, U"B1"},
      {U'～', kEncodingShiftJIS, U"8160"},
      {U'〜', kEncodingShiftJIS, U"-"},  // no code in the code-page-932 mapping
      {U'\U0002000B', kEncodingShiftJIS, U"-"},
      {U'가', kEncodingShiftJIS, U"-"},
      {U'あ', kEncodingJIS, U"2422"},
      {U'亜', kEncodingJIS, U"3021"},
      {U'A', kEncodingJIS, U"41"},
      {U'¥', kEncodingJIS, U"-"},  // only in the JIS X 0201 Roman set
      {U'ｱ', kEncodingJIS, U"-"},
      {U'あ', kEncodingKuten, U"04-02"},
      {U'亜', kEncodingKuten, U"16-01"},
      {U'A', kEncodingKuten, U"-"},
      {U'ｱ', kEncodingKuten, U"-"},
      {U'丂', kEncodingKuten, U"-"},  // JIS X 0212, outside the row-cell plane
      {U'あ', kEncodingEUCJP, U"A4A2"},
      {U'ｱ', kEncodingEUCJP, U"8EB1"},
      {U'丂', kEncodingEUCJP, U"8FB0A1"},
      {U'～', kEncodingEUCJP, U"A1C1"},
      {U'～', kEncodingJIS, U"2141"},
      {U'〜', kEncodingEUCJP, U"-"},  // encodes to A1C1 one way only: A1C1 reads as U+FF5E
      {U'啊', kEncodingGB18030, U"B0A1"},
      {U'\U0002000B', kEncodingGB18030, U"95328337"},
      {U'一', kEncodingBig5, U"A440"},
      {U'가', kEncodingKSX1001, U"B0A1"},
      {U'\U0002000B', kEncodingKSX1001, U"-"},
      {U'あ', 42, U"-"},
      {0xD800, kEncodingUnicode, U"-"},
      {0x110000, kEncodingUnicode, U"-"},
      {0x110000, kEncodingShiftJIS, U"-"},
  };
  // Both sides are turned into UTF-8 so that a mismatch is printed as readable text.
  for (const auto& c : cases)
    EXPECT_EQ(Utf8(CharacterCodes::CharToCode(c.fChar, c.fEncoding)), Utf8(c.fExpected))
        << Name(c.fEncoding) << " U+" << std::hex << uint32(c.fChar);
}

// The character 0 stands for no character (a table's end cell): no encoding gives it a code that
// would read as a real one.
TEST(CharacterCodes, TheCharacterZeroHasAnEmptyCodeInEveryEncoding) {
  std::vector<int32> encodings(std::begin(kAllEncodings), std::end(kAllEncodings));
  encodings.push_back(kEncodingCharacters);
  encodings.push_back(42);  // no encoding at all
  // Zero takes precedence over the encoding: 42 answers "-" for あ in the table above, but for the
  // character 0 it has to give the empty text like the others.
  for (int32 enc : encodings) EXPECT_EQ(Utf8(CharacterCodes::CharToCode(0, enc)), "") << Name(enc);
}

// Whatever a code shows reads back as the character it was made from, for every character of the
// built-in sets and a sample of the planes.
TEST(CharacterCodes, CodesReadBackAsTheirCharacter) {
  // A set, because the built-in sets share many characters and the ranges below overlap them; a
  // character is then tested once for an encoding.
  std::set<UTF32TextChar> chars;
  for (const auto& set : BuiltInKinsokuSets())
    for (const auto& cls : set.fClasses) chars.insert(cls.begin(), cls.end());
  // The steps thin out the large blocks: this range starts after the control characters and yields
  // 1,898 characters. The next two sample the common ideographs and the Hangul syllables, which
  // end at U+D7A3, short of the surrogates.
  for (UTF32TextChar c = 0x20; c < 0x3400; c += 7) chars.insert(c);
  for (UTF32TextChar c = 0x4E00; c < 0xA000; c += 97) chars.insert(c);
  for (UTF32TextChar c = 0xAC00; c < 0xD7A4; c += 101) chars.insert(c);
  // The fullwidth and halfwidth forms are taken without gaps, since they are easily confused with
  // their ordinary counterparts in the East Asian encodings.
  for (UTF32TextChar c = 0xFF01; c < 0xFFEF; ++c) chars.insert(c);
  // Characters above the first plane take more than four hex digits, and U+10FFFF is the last code
  // point there is.
  chars.insert({0x2000B, 0x20000, 0x10FFFF});
  int shown = 0;
  for (int32 enc : kAllEncodings) {
    for (UTF32TextChar c : chars) {
      if (c >= 0xD800 && c <= 0xDFFF) continue;
      std::u32string code = CharacterCodes::CharToCode(c, enc);
      // An empty code is the answer for the character 0, which is not in the sample, so an empty
      // one here is a failure.
      ASSERT_FALSE(code.empty()) << Name(enc) << " U+" << std::hex << uint32(c);
      // "-" says that there is no code. It cannot be read back, so such a pair is passed over and
      // not counted.
      if (code == U"-") continue;
      ++shown;
      EXPECT_EQ(CharacterCodes::CodeToChar(code, enc), c)
          << Name(enc) << " U+" << std::hex << uint32(c) << " shown as " << Utf8(code);
    }
  }
  // Without this count the test would pass even if every conversion answered "-".
  EXPECT_GT(shown, 1000);
}

// Random code text never crashes a conversion and gives either 0 or one valid character.
TEST(CharacterCodes, ArbitraryCodeTextGivesZeroOrOneCharacter) {
  // The fixed seed gives the same texts on each run, so a failure can be repeated. Taking
  // remainders of the generator's output keeps them the same across standard libraries too, which
  // a distribution object would not promise.
  std::mt19937 random(20240611);
  // The alphabet is chosen to come close to valid codes: hex digits in both cases, the letters and
  // signs of the prefixes, the kuten hyphen, white space, and two characters that belong in no
  // code, one of them above the first plane.
  std::u32string alphabet = U"0123456789abcdefABCDEFxXuU+- \t\u3000あ\U0002000B";
  // The zero character is added by hand because a string made from a literal stops at the first
  // zero.
  alphabet.push_back(0);
  for (int i = 0; i < 5000; ++i) {
    std::u32string code;
    // Lengths run from 0 to 11, which covers the empty text and texts longer than the eight digits
    // of a four-byte code.
    const int length = int(random() % 12);
    for (int k = 0; k < length; ++k) code += alphabet[random() % alphabet.size()];
    for (int32 enc : kAllEncodings) {
      UTF32TextChar c = CharacterCodes::CodeToChar(code, enc);
      // 0 passes this check like a valid character, so the test asks nothing about which texts are
      // refused, only that the result is never a surrogate or beyond 10FFFF.
      EXPECT_TRUE(c <= 0x10FFFF && !(c >= 0xD800 && c <= 0xDFFF)) << Name(enc) << " \"" << Utf8(code) << "\"";
    }
  }
}

class CharacterCodeService : public HostFixture {};

// The plug-in's path: the service on the utility boss, through its interface.
TEST_F(CharacterCodeService, ServesTheConversionsOnTheUtilityBoss) {
  InterfacePtr<ICharacterCodeUtils> codes(UtilsBoss::QueryUtils<ICharacterCodeUtils>());
  ASSERT_TRUE(codes);
  // The interface must sit on the session's utility boss itself, not on a separate object.
  EXPECT_EQ(Boss::Of(codes.get()), session().GetUtilsBoss());
  EXPECT_EQ(codes->EncodingForIndex(0), kEncodingCharacters);
  EXPECT_EQ(codes->EncodingForIndex(2), kEncodingShiftJIS);
  // An index without an entry falls back to plain characters here just as in the function behind
  // the selector.
  EXPECT_EQ(codes->EncodingForIndex(99), kEncodingCharacters);
  EXPECT_EQ(codes->CodeToChar(KedString("82A0"), kEncodingShiftJIS), U'あ');
  EXPECT_EQ(codes->CodeToChar(KedString("U+2000B"), kEncodingUnicode), U'\U0002000B');
  // The service reports a refusal as the character 0 and not as an error, so a caller has to test
  // for 0 before using the result.
  EXPECT_EQ(codes->CodeToChar(KedString("not a code"), kEncodingUnicode), UTF32TextChar(0));
  EXPECT_EQ(codes->CharToCode(U'あ', kEncodingKuten).GetUTF8(), "04-02");
  EXPECT_EQ(codes->CharToCode(U'\U0002000B', kEncodingUTF32Label).GetUTF8(), "2000B");
  EXPECT_EQ(codes->CharToCode(U'あ', kEncodingCharacters).GetUTF8(), "あ");
  // For the character 0 the service gives an empty string, where a real character without a code
  // gives "-" as below. A caller can tell the two apart.
  EXPECT_TRUE(codes->CharToCode(0, kEncodingCharacters).IsEmpty());
  EXPECT_TRUE(codes->CharToCode(0, kEncodingUnicode).IsEmpty());
  EXPECT_TRUE(codes->CharToCode(0, kEncodingKuten).IsEmpty());
  EXPECT_EQ(codes->CharToCode(U'\U0002000B', kEncodingShiftJIS).GetUTF8(), "-");
  // This stands last so that it covers the calls above, the refused text and the unknown index
  // included: bad input must not raise an assertion in the host.
  EXPECT_TRUE(AssertionMessages().empty());
}

TEST_F(CharacterCodeService, SelectorLabelsAreTranslated) {
  auto& translations = session().Service<Translations>();
  for (const auto& choice : EncodingChoices()) {
    translations.SetLocale(kEnglishLocale);
    // The label must differ from its key, which would otherwise appear in the selector; the exact
    // wording is checked only for the few samples below.
    EXPECT_NE(translations.Translate(choice.fLabelKey), choice.fLabelKey);
    translations.SetLocale(kJapaneseLocale);
    EXPECT_NE(translations.Translate(choice.fLabelKey), choice.fLabelKey);
  }
  // The loop ends with the locale set to Japanese, so English has to be chosen again before its
  // labels are compared.
  translations.SetLocale(kEnglishLocale);
  EXPECT_EQ(translations.Translate("kEncodingShiftJISName"), "Shift JIS");
  EXPECT_EQ(translations.Translate("kEncodingKutenName"), "Kuten");
  translations.SetLocale(kJapaneseLocale);
  EXPECT_EQ(translations.Translate("kEncodingKutenName"), "区点");
  EXPECT_EQ(translations.Translate("kEncodingCharactersName"), "文字");
}

}  // namespace
