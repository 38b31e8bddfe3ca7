// The rule for the names that a document can store: the same answer for the store, the create
// command's characters and the utility that the New Set dialog asks.
#include <gtest/gtest.h>

#include <string>

#include "TextModelTest.h"
#include "doc/KinsokuSetNameRule.h"
#include "doc/StoreCheck.h"

namespace {

// The name is held as UTF-32 so that a row can carry lone surrogates and values above U+10FFFF,
// which a UTF-8 string could not.
struct NameCase {
  const char* what;
  std::u32string name;
  bool storable;
};

// Shared by the test of the rule and the test of the utility, so both answer for the same names.
// Length counts code points: 255 pass and 256 do not. The U+0000 row gives its length of 3, since
// the literal would otherwise end at the zero and become the plain name "a".
const NameCase kNames[] = {
    {"a plain name", U"Newspaper", true},
    {"Japanese with an ideographic space", U"新聞\u3000用", true},
    {"spaces inside and around", U" a b ", true},
    {"no-break space", U"a\u00A0b", true},
    {"a character above U+FFFF", U"\U0002000B", true},
    {"exactly 255 characters", std::u32string(255, U'x'), true},
    {"empty", U"", false},
    {"256 characters", std::u32string(256, U'x'), false},
    {"a tab", U"a\tb", false},
    {"BEL", U"a\u0007", false},
    {"a line feed", U"a\nb", false},
    {"U+0000", std::u32string(U"a\0b", 3), false},
    {"DEL", U"a\u007F", false},
    {"a C1 control (next line)", U"a\u0085", false},
    {"U+009F", U"\u009F", false},
    {"line separator", U"a\u2028b", false},
    {"paragraph separator", U"\u2029", false},
    {"a lone high surrogate", std::u32string{U'a', char32_t(0xD800)}, false},
    {"a lone low surrogate", std::u32string{char32_t(0xDFFF), U'a'}, false},
    {"above U+10FFFF", std::u32string{char32_t(0x110000)}, false},
};

TEST(KinsokuSetNameRule, AcceptsPrintableNamesOfOneTo255Characters) {
  for (const NameCase& c : kNames) {
    EXPECT_EQ(KinsokuSetNameRule::Accepts(c.name), c.storable) << c.what;
    // The store reads names as UTF-8; a surrogate or a value above U+10FFFF has no UTF-8 form.
    const std::string utf8 = EncodeUTF8(c.name);
    // A name that does not survive the round trip would reach the store as different text, so just
    // the rule is asked about it.
    if (DecodeUTF8(utf8) == c.name) {
      EXPECT_EQ(StoreCheck::IsValidName(utf8), c.storable) << c.what << " (store)";
    }
  }
}

// Builds long multi-byte names: 255 times a three-byte character makes 765 bytes.
std::string Repeated(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

TEST(KinsokuSetNameRule, UTF8MustBeStrict) {
  struct Case {
    const char* what;
    std::string bytes;
    bool storable;
  };
  // The limit is on characters, not bytes, so 765 bytes pass and 768 do not. The malformed rows
  // must fail even where a lenient decoder would read something: ED A0 80 would give U+D800, and
  // C0 AF would give the slash U+002F in two bytes instead of one.
  const Case cases[] = {
      {"well formed", "\xE6\x96\xB0\xE8\x81\x9E", true},
      {"an encoded surrogate", "a\xED\xA0\x80", false},
      {"an overlong slash", "\xC0\xAF", false},
      {"a cut sequence", "\xE6\x96", false},
      {"a stray continuation byte", "a\x80", false},
      {"255 characters of three bytes", Repeated("\xE6\x96\xB0", 255), true},
      {"256 characters of three bytes", Repeated("\xE6\x96\xB0", 256), false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(KinsokuSetNameRule::AcceptsUTF8(c.bytes), c.storable) << c.what;
    EXPECT_EQ(StoreCheck::IsValidName(c.bytes), c.storable) << c.what << " (store)";
  }
}

// A suite of its own, because GoogleTest does not allow TEST and TEST_F under one suite name, and
// the utility has to be queried with the fixture's session running.
class StorableNameTest : public TextModelTest {};

// Each name goes in as a wide string, without passing through UTF-8, so the rows with surrogates
// and out-of-range values are asked here too.
TEST_F(StorableNameTest, TheUtilityAnswersTheRule) {
  InterfacePtr<IKinsokuTableUtils> utils(UtilsBoss::QueryUtils<IKinsokuTableUtils>());
  ASSERT_TRUE(utils);
  for (const NameCase& c : kNames)
    EXPECT_EQ(bool(utils->IsStorableTableName(KedString(WideString(c.name)))), c.storable) << c.what;
}

}  // namespace
