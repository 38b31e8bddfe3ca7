// The settings store: built-in defaults, typed getters with fallbacks, and wholesale replacement
// (what a settings file does when it loads).
#include <gtest/gtest.h>

#include "HostFixture.h"
#include "runtime/Settings.h"

namespace {

// S() asks the session for the store on each call, so no test keeps a reference to it.
class SettingsTest : public HostFixture {
 protected:
  Settings& S() { return session().Service<Settings>(); }
};

TEST_F(SettingsTest, DefaultsNameTheCjkFamilies) {
  EXPECT_EQ(S().GetString(Settings::kDefaultFontKey), "Noto Sans CJK JP");
  EXPECT_EQ(S().GetString(Settings::kKoreanDisplayFontKey), "Noto Sans CJK KR");
  EXPECT_EQ(S().GetString(Settings::kSimplifiedChineseDisplayFontKey), "Noto Sans CJK SC");
  EXPECT_EQ(S().GetString(Settings::kTraditionalChineseDisplayFontKey), "Noto Sans CJK TC");
  // GetDisplayFontSetting takes no store as an argument, so these lines check that it reaches the
  // same defaults the session's store returns by key.
  EXPECT_EQ(GetDisplayFontSetting(DisplayFontScript::kKorean), KedString("Noto Sans CJK KR"));
  EXPECT_EQ(GetDisplayFontSetting(DisplayFontScript::kSimplifiedChinese), KedString("Noto Sans CJK SC"));
  EXPECT_EQ(GetDisplayFontSetting(DisplayFontScript::kTraditionalChinese), KedString("Noto Sans CJK TC"));
  EXPECT_TRUE(S().Values().empty()) << "defaults are not values that were set";
  // Has() speaks only of values that were set: it is false here although GetString() has just
  // returned a name for the same key.
  EXPECT_FALSE(S().Has(Settings::kDefaultFontKey));
  EXPECT_EQ(S().GetString("no.such.key", "fallback"), "fallback");
}

TEST_F(SettingsTest, SetValuesWinOverDefaultsUntilRemoved) {
  S().SetString(Settings::kTraditionalChineseDisplayFontKey, "Noto Serif CJK TC");
  EXPECT_TRUE(S().Has(Settings::kTraditionalChineseDisplayFontKey));
  EXPECT_EQ(GetDisplayFontSetting(DisplayFontScript::kTraditionalChinese), KedString("Noto Serif CJK TC"));
  // Remove() takes away the set value only. The built-in default beneath it shows again.
  S().Remove(Settings::kTraditionalChineseDisplayFontKey);
  EXPECT_EQ(GetDisplayFontSetting(DisplayFontScript::kTraditionalChinese), KedString("Noto Sans CJK TC"));
}

TEST_F(SettingsTest, TypedGettersReadTheirTextOrFallBack) {
  struct Case {
    const char* fText;
    // No case may use the text "-1", because a parsed -1 would look the same as the fallback.
    int64 fInt;     // with fallback -1
    int fBool;      // -1: fallback
  };
  // A text counts only if all of it fits the type: "12abc" gives the fallback, not 12. "42" is an
  // integer but no boolean, while "1" and "0" are both.
  const Case cases[] = {
      {"42", 42, -1}, {"-7", -7, -1}, {"1", 1, 1}, {"0", 0, 0}, {"true", -1, 1}, {"yes", -1, 1},
      {"on", -1, 1},  {"false", -1, 0}, {"no", -1, 0}, {"off", -1, 0}, {"12abc", -1, -1}, {"", -1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fText);
    S().SetString("k", c.fText);
    EXPECT_EQ(S().GetInt("k", -1), c.fInt);
    // Both fallbacks are tried, since a single call could not tell a parsed true from a returned
    // fallback of true.
    if (c.fBool < 0) {
      EXPECT_TRUE(S().GetBool("k", true));
      EXPECT_FALSE(S().GetBool("k", false));
    } else {
      // The fallback is the opposite of the expected answer. For "0", fBool is 0 and the fallback
      // is true, so false can only come from the text.
      EXPECT_EQ(S().GetBool("k", c.fBool == 0), c.fBool == 1);
    }
  }
  // This number does not fit in 32 bits, so a narrowing anywhere between setter and getter would
  // show.
  S().SetInt("i", -123456789012);
  EXPECT_EQ(S().GetInt("i"), -123456789012);
  S().SetBool("b", true);
  EXPECT_EQ(S().GetString("b"), "true");
  S().SetReal("r", 0.1);
  EXPECT_EQ(S().GetReal("r"), 0.1) << "reals keep every digit";
  S().SetString("r", "2.5x");
  EXPECT_EQ(S().GetReal("r", -1), -1);
  EXPECT_EQ(S().GetInt("missing", 9), 9);
}

TEST_F(SettingsTest, ReplaceAllTakesAWholeStore) {
  S().SetString("old", "1");
  S().ReplaceAll({{Settings::kKoreanDisplayFontKey, "DejaVu Sans"}, {"window.width", "800"}});
  EXPECT_FALSE(S().Has("old"));
  EXPECT_EQ(S().GetInt("window.width"), 800);
  EXPECT_EQ(GetDisplayFontSetting(DisplayFontScript::kKorean), KedString("DejaVu Sans"));
  EXPECT_EQ(S().Values().size(), 2u);
}

// A plain TEST without HostFixture, so that no session is made for it. The assertion guards this:
// with a session current, the name could come from a store instead of the built-in defaults.
TEST(SettingsWithoutSession, DisplayFontsAreTheDefaults) {
  ASSERT_EQ(Session::Current(), nullptr);
  EXPECT_EQ(GetDisplayFontSetting(DisplayFontScript::kKorean), KedString("Noto Sans CJK KR"));
}

}  // namespace
