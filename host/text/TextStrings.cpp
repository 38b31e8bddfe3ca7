// The host's own string tables: the names of the built-in kinsoku sets and of the encodings of
// the character-code service, and what a proposed name adds to the set it copies, for every
// user-interface locale the host offers.
#include "text/TextStrings.h"

#include <map>
#include <string>

#include "runtime/Translations.h"
#include "text/BuiltInKinsokuData.h"
#include "text/CharacterCodes.h"

namespace {

using Table = std::map<std::string, std::string>;

// Encoding names per locale, in the order of EncodingChoices.
const char* const kEnglishEncodings[] = {"Characters", "Unicode",  "Shift JIS", "JIS",      "Kuten",
                                         "EUC-JP",     "GB 18030", "Big5",      "KS X 1001"};
const char* const kJapaneseEncodings[] = {"文字",   "Unicode",  "シフトJIS", "JIS",      "区点",
                                          "EUC-JP", "GB 18030", "Big5",      "KS X 1001"};
const char* const kKoreanEncodings[] = {"문자",   "Unicode",  "Shift JIS", "JIS",      "구점",
                                        "EUC-JP", "GB 18030", "Big5",      "KS X 1001"};
const char* const kSimplifiedChineseEncodings[] = {"字符",   "Unicode",  "Shift JIS", "JIS",      "区点",
                                                   "EUC-JP", "GB 18030", "Big5",      "KS X 1001"};
const char* const kTraditionalChineseEncodings[] = {"字元",   "Unicode",  "Shift JIS", "JIS",      "區點",
                                                    "EUC-JP", "GB 18030", "Big5",      "KS X 1001"};

// Set names per locale, in the order of BuiltInKinsokuSets (English and Japanese live with the data).
const char* const kKoreanSetNames[] = {"일본어 강한 금칙", "일본어 약한 금칙", "한국어 금칙", "중국어 간체 금칙",
                                       "중국어 번체 금칙"};
const char* const kSimplifiedChineseSetNames[] = {"日文强禁则", "日文弱禁则", "韩文禁则", "简体中文禁则",
                                                  "繁体中文禁则"};
const char* const kTraditionalChineseSetNames[] = {"日文強禁則", "日文弱禁則", "韓文禁則", "簡體中文禁則",
                                                   "繁體中文禁則"};

template <size_t N>
void AddEncodingNames(Table& table, const char* const (&names)[N]) {
  const auto& choices = EncodingChoices();
  for (size_t i = 0; i < choices.size() && i < N; ++i) table[choices[i].fLabelKey] = names[i];
}

template <size_t N>
void AddSetNames(Table& table, const char* const (&names)[N]) {
  const auto& sets = BuiltInKinsokuSets();
  for (size_t i = 0; i < sets.size() && i < N; ++i) table[sets[i].fNameKey] = names[i];
}

void AddTextStrings(Translations& translations) {
  Table en, ja, ko, zhCN, zhTW;
  for (const auto& set : BuiltInKinsokuSets()) {
    en[set.fNameKey] = set.fEnglishName;
    ja[set.fNameKey] = set.fJapaneseName;
  }
  AddSetNames(ko, kKoreanSetNames);
  AddSetNames(zhCN, kSimplifiedChineseSetNames);
  AddSetNames(zhTW, kTraditionalChineseSetNames);
  AddEncodingNames(en, kEnglishEncodings);
  AddEncodingNames(ja, kJapaneseEncodings);
  AddEncodingNames(ko, kKoreanEncodings);
  AddEncodingNames(zhCN, kSimplifiedChineseEncodings);
  AddEncodingNames(zhTW, kTraditionalChineseEncodings);
  // "Japanese Hard copy", "Japanese Hard copy 2": the words a copy's name is given in each language.
  en[kCopySuffixKey] = " copy";
  ja[kCopySuffixKey] = " のコピー";
  ko[kCopySuffixKey] = " 사본";
  zhCN[kCopySuffixKey] = " 副本";
  zhTW[kCopySuffixKey] = " 副本";
  translations.AddTable("en_US", en);
  translations.AddTable("ja_JP", ja);
  translations.AddTable("ko_KR", ko);
  translations.AddTable("zh_CN", zhCN);
  translations.AddTable("zh_TW", zhTW);
}

HostStrings gStrings(AddTextStrings);

}  // namespace
