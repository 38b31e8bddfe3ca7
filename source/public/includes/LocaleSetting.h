// The user-interface locale and its script.
#pragma once

#include "KedTypes.h"

using LocaleID = int32;
constexpr LocaleID kEnglishLocale = 0;
constexpr LocaleID kJapaneseLocale = 1;
constexpr LocaleID kKoreanLocale = 2;
constexpr LocaleID kSimplifiedChineseLocale = 3;
constexpr LocaleID kTraditionalChineseLocale = 4;

// Script codes of the user-interface locale.
constexpr int32 kRomanScript = 0;
constexpr int32 kJapaneseScript = 1;
constexpr int32 kTradChineseScript = 2;
constexpr int32 kKoreanScript = 3;
constexpr int32 kSimpChineseScript = 25;

class KED_EXPORT WLocaleSetting {
 public:
  static LocaleID GetLocale();
  // The script of the user-interface locale.
  static int32 GetUIScript();
};
