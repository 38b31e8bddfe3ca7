// The five built-in kinsoku sets: order, names, the editor's insertion rules, and their contents.
#include <gtest/gtest.h>

#include <set>

#include "HostFixture.h"
#include "UtilsBoss.h"
#include "WideString.h"
#include "runtime/Translations.h"
#include "text/BuiltInKinsokuData.h"

namespace {

using namespace std::literals;

// An unknown key fails the test here but still returns a valid reference, to a set whose classes
// are empty, so the caller goes on without a null pointer. That set is static because the
// reference outlives the call.
const BuiltInKinsokuSet& Set(const char* key) {
  const BuiltInKinsokuSet* s = FindBuiltInKinsokuSet(key);
  EXPECT_NE(s, nullptr) << key;
  static const BuiltInKinsokuSet none;
  return s ? *s : none;
}

std::string Utf8(char32_t c) { return EncodeUTF8(std::u32string(1, c)); }

// cls must be 0 to 3, as the index is not checked. The tests below show what the classes hold: 0
// the characters kept from beginning a line, 1 those kept from ending one, 2 the stops and commas
// that may hang, 3 dashes, ellipses and the like.
bool In(const BuiltInKinsokuSet& set, int cls, char32_t c) { return set.fClasses[size_t(cls)].find(c) != std::u32string::npos; }

TEST(BuiltInKinsokuData, FiveSetsInOrder) {
  const auto& sets = BuiltInKinsokuSets();
  // This has to stop the test on failure: the loop below uses the position in sets to index the
  // three arrays of five.
  ASSERT_EQ(sets.size(), 5u);
  const char* const keys[] = {"kHardKinsokuName", "kSoftKinsokuName", "kKoreanKinsokuName", "kSimpChineseKinsokuName",
                              "kTradChineseKinsokuName"};
  const char* const english[] = {"Japanese Hard", "Japanese Soft", "Korean", "Simplified Chinese", "Traditional Chinese"};
  const char* const japanese[] = {"強い禁則", "弱い禁則", "韓国語禁則", "簡体字中国語禁則", "繁体字中国語禁則"};
  for (size_t i = 0; i < sets.size(); ++i) {
    EXPECT_EQ(sets[i].fNameKey, keys[i]);
    EXPECT_EQ(sets[i].fEnglishName, english[i]);
    EXPECT_EQ(sets[i].fJapaneseName, japanese[i]);
    // The addresses are compared, so the lookup must return the element of the table itself and
    // not an equal copy.
    EXPECT_EQ(FindBuiltInKinsokuSet(keys[i]), &sets[i]);
    for (int cls = 0; cls < 4; ++cls) EXPECT_FALSE(sets[i].fClasses[size_t(cls)].empty()) << keys[i] << " class " << cls;
  }
  EXPECT_EQ(FindBuiltInKinsokuSet("kNoSuchName"), nullptr);
}

// The same rules the set manager applies to every insertion hold for the host's own data.
TEST(BuiltInKinsokuData, EverySetObeysTheInsertionRules) {
  for (const auto& set : BuiltInKinsokuSets()) {
    for (int cls = 0; cls < 4; ++cls) {
      // A fresh set for each class means that a repeat counts within one class only. The same
      // character may stand in two classes, as 、 does in 0 and 2.
      std::set<char32_t> seen;
      for (char32_t c : set.fClasses[size_t(cls)]) {
        const std::string where = set.fNameKey + " class " + std::to_string(cls) + " " + Utf8(c);
        EXPECT_TRUE(seen.insert(c).second) << where << " twice";
        EXPECT_NE(c, 0u) << where;
        // With the surrogate check below, this keeps a character to a single UTF-16 unit.
        EXPECT_LE(c, 0xFFFFu) << where;
        EXPECT_FALSE(c >= 0xD800 && c <= 0xDFFF) << where;
        EXPECT_FALSE(UnicodeClass::IsWhiteSpace(c)) << where << " is white space";
        // The two ranges are 0x00 to 0x1F and 0x7F to 0x9F; 0xA0 is already outside them.
        EXPECT_FALSE(c < 0x20 || (c >= 0x7F && c < 0xA0)) << where << " is a control character";
        EXPECT_FALSE(TextChar::IsVornSpecificChar(c)) << where;
        EXPECT_NE(c, 0x1Au) << where;
      }
    }
  }
}

TEST(BuiltInKinsokuData, JapaneseContents) {
  const auto& hard = Set("kHardKinsokuName");
  const auto& soft = Set("kSoftKinsokuName");
  // The list holds pointers because a braced list of the sets themselves would copy them.
  for (const auto* set : {&hard, &soft}) {
    // The sv suffix matters in these loops: a plain literal is an array that ends in a zero
    // character, and the loop would look for that zero in the set too.
    for (char32_t c : U"、。，．"sv) {
      EXPECT_TRUE(In(*set, 0, c) && In(*set, 2, c)) << set->fNameKey << " " << Utf8(c);
    }
    for (char32_t c : U"」』）］｝〕】!?！？"sv) {
      EXPECT_TRUE(In(*set, 0, c)) << set->fNameKey << " " << Utf8(c);
    }
    for (char32_t c : U"「『（［｛〔【"sv) {
      EXPECT_TRUE(In(*set, 1, c)) << set->fNameKey << " " << Utf8(c);
    }
    for (char32_t c : U"—…‥〳〵"sv) {
      EXPECT_TRUE(In(*set, 3, c)) << set->fNameKey << " " << Utf8(c);
    }
    // The brackets must not slip into the opposite class: an opening one may begin a line and a
    // closing one may end it.
    EXPECT_FALSE(In(*set, 0, U'「'));
    EXPECT_FALSE(In(*set, 2, U'」')) << "only stops and commas hang";
    EXPECT_FALSE(In(*set, 1, U'」'));
  }
  // The soft set lets small kana, the prolonged sound mark, iteration marks and the middle dot
  // begin a line; the hard one does not.
  for (char32_t c : U"ゃゅょっャュョッァぁヵヶㇰｯｬーｰゝ々・"sv) {
    EXPECT_TRUE(In(hard, 0, c)) << Utf8(c);
    EXPECT_FALSE(In(soft, 0, c)) << Utf8(c);
  }
  // Otherwise the two agree.
  for (char32_t c : soft.fClasses[0]) EXPECT_TRUE(In(hard, 0, c)) << Utf8(c);
  // Classes 1 to 3 are compared as whole strings, so the order of the characters has to agree too.
  // For class 0 the loop above asks only that the hard set contain all of the soft one.
  for (int cls = 1; cls < 4; ++cls) EXPECT_EQ(hard.fClasses[size_t(cls)], soft.fClasses[size_t(cls)]) << cls;
}

TEST(BuiltInKinsokuData, KoreanAndChineseContents) {
  const auto& ko = Set("kKoreanKinsokuName");
  for (char32_t c : U").,?!:;%℃"sv) EXPECT_TRUE(In(ko, 0, c)) << Utf8(c);
  // The won sign is checked in both its forms, U+20A9 and the fullwidth U+FFE6.
  for (char32_t c : U"(“₩￦$"sv) EXPECT_TRUE(In(ko, 1, c)) << Utf8(c);
  // Small kana belong to the Japanese hard set and must not turn up in the Korean one.
  EXPECT_FALSE(In(ko, 0, U'ゃ'));

  const auto& sc = Set("kSimpChineseKinsokuName");
  const auto& tc = Set("kTradChineseKinsokuName");
  for (const auto* set : {&sc, &tc}) {
    for (char32_t c : U"。．，、：；？！”’）》」·"sv)
      EXPECT_TRUE(In(*set, 0, c)) << set->fNameKey << " " << Utf8(c);
    for (char32_t c : U"“‘（《「"sv)
      EXPECT_TRUE(In(*set, 1, c)) << set->fNameKey << " " << Utf8(c);
    for (char32_t c : U"。，、．：；？！"sv)
      EXPECT_TRUE(In(*set, 2, c)) << set->fNameKey << " " << Utf8(c);
    for (char32_t c : U"—⸺…⋯"sv) EXPECT_TRUE(In(*set, 3, c)) << set->fNameKey << " " << Utf8(c);
  }
  // Mainland practice keeps a solidus off a line's end.
  EXPECT_TRUE(In(sc, 1, U'／'));
  EXPECT_FALSE(In(tc, 1, U'／'));
}

class BuiltInKinsokuNames : public HostFixture {};

TEST_F(BuiltInKinsokuNames, TranslateInEveryLocale) {
  auto& translations = session().Service<Translations>();
  for (const auto& set : BuiltInKinsokuSets()) {
    translations.SetLocale(kEnglishLocale);
    EXPECT_EQ(translations.Translate(set.fNameKey), set.fEnglishName);
    translations.SetLocale(kJapaneseLocale);
    EXPECT_EQ(translations.Translate(set.fNameKey), set.fJapaneseName);
    // The test has no expected names for these three locales, so it checks only that the key does
    // not come back as its own translation.
    for (LocaleID locale : {kKoreanLocale, kSimplifiedChineseLocale, kTraditionalChineseLocale}) {
      translations.SetLocale(locale);
      EXPECT_NE(translations.Translate(set.fNameKey), set.fNameKey) << Translations::LocaleName(locale);
    }
  }
  translations.SetLocale(kJapaneseLocale);
  EXPECT_EQ(translations.Translate("kSimpChineseKinsokuName"), "簡体字中国語禁則");
  translations.SetLocale(kEnglishLocale);
}

}  // namespace
