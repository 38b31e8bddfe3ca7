/*
 * Collects string tables by locale name and looks keys up in them. Static HostStrings objects
 * queue their functions at program start, and each Translations runs the queue when it is made.
 * The KedString and WLocaleSetting functions reach the result through the current session's
 * service.
 */
#include "Translations.h"

#include <cstdlib>
#include <vector>

#include "KedString.h"

namespace {
// A local static exists from its first use, so HostStrings objects in other source files can
// register whatever the order of static initialization.
std::vector<HostStrings::Func>& StringSources() {
  static std::vector<HostStrings::Func> all;
  return all;
}
}  // namespace

HostStrings::HostStrings(Func f) {
  StringSources().push_back(f);
}

void HostStrings::AddAll(Translations& translations) {
  for (Func f : StringSources()) f(translations);
}

Translations::Translations(Session&) {
  // The locale of the environment, as the desktop would choose it; KED_LOCALE overrides it.
  const char* env = std::getenv("KED_LOCALE");
  // An empty variable counts as unset and passes the choice on to the next one.
  if (!env || !*env) env = std::getenv("LC_ALL");
  if (!env || !*env) env = std::getenv("LANG");
  fLocale = env ? LocaleFromName(env) : kEnglishLocale;
  HostStrings::AddAll(*this);
}

void Translations::AddTable(const std::string& localeName, const std::map<std::string, std::string>& table) {
  auto& t = fTables[localeName];
  // Merges key by key, so an earlier table keeps the entries that the new one does not name.
  for (const auto& [k, v] : table) t[k] = v;
  ++fGeneration;
}

void Translations::AddTexts(std::span<const LocalizedText> texts) {
  std::map<std::string, std::string> en, ja, ko, zhCN, zhTW;
  // A locale without a text of its own shows the English one.
  auto add = [](std::map<std::string, std::string>& table, const char* key, const char* text) {
    if (text) table[key] = text;
  };
  for (const LocalizedText& t : texts) {
    // English always gets an entry, the key itself if need be, so the fallback in Translate finds
    // each key added here.
    en[t.fKey] = t.fEnglish ? t.fEnglish : t.fKey;
    add(ja, t.fKey, t.fJapanese);
    add(ko, t.fKey, t.fKorean);
    add(zhCN, t.fKey, t.fSimplifiedChinese);
    add(zhTW, t.fKey, t.fTraditionalChinese);
  }
  AddTable("en_US", en);
  AddTable("ja_JP", ja);
  AddTable("ko_KR", ko);
  AddTable("zh_CN", zhCN);
  AddTable("zh_TW", zhTW);
}

std::string Translations::Translate(const std::string& key) const {
  // The current locale comes first, then English; a missing table is skipped like a missing key.
  for (const std::string& name : {LocaleName(fLocale), std::string("en_US")}) {
    auto t = fTables.find(name);
    if (t == fTables.end()) continue;
    auto it = t->second.find(key);
    if (it != t->second.end()) return it->second;
  }
  return key;
}

// A key found in any locale's table counts, not just the current one's.
bool Translations::IsKey(const std::string& key) const {
  for (const auto& [locale, table] : fTables)
    if (table.count(key)) return true;
  return false;
}

std::string Translations::LocaleName(LocaleID locale) {
  switch (locale) {
    case kJapaneseLocale:
      return "ja_JP";
    case kKoreanLocale:
      return "ko_KR";
    case kSimplifiedChineseLocale:
      return "zh_CN";
    case kTraditionalChineseLocale:
      return "zh_TW";
    default:
      return "en_US";
  }
}

LocaleID Translations::LocaleFromName(const std::string& name) {
  auto starts = [&](const char* p) { return name.rfind(p, 0) == 0; };
  if (starts("ja")) return kJapaneseLocale;
  if (starts("ko")) return kKoreanLocale;
  // These prefixes must be tested before the plain "zh", which would take them too: "zh_TW.UTF-8"
  // is Traditional, "zh_CN.UTF-8" falls through to Simplified.
  if (starts("zh_TW") || starts("zh_HK") || starts("zh-Hant")) return kTraditionalChineseLocale;
  if (starts("zh")) return kSimplifiedChineseLocale;
  return kEnglishLocale;
}

void KedString::Translate() {
  if (Session* s = Session::Current()) *this = KedString(s->Service<Translations>().Translate(GetUTF8()));
  // Cleared even without a session, when the text itself stays as it was.
  SetTranslatable(kFalse);
}

void ReplaceStringParameters(KedString* text, const KedString& p1, const KedString& p2, const KedString& p3) {
  if (!text) return;
  std::u32string s = text->Chars();
  const KedString* params[] = {&p1, &p2, &p3};
  std::u32string out;
  for (size_t i = 0; i < s.size(); ++i) {
    // With p1 "A", "Open ^1" becomes "Open A". A "^4" or a final "^" is copied as it is, and
    // inserted text is not scanned again, so a "^2" inside p1 stays.
    if (s[i] == U'^' && i + 1 < s.size() && s[i + 1] >= U'1' && s[i + 1] <= U'3') {
      out += params[s[i + 1] - U'1']->Chars();
      ++i;
    } else {
      out.push_back(s[i]);
    }
  }
  // Saved first because the assignment below replaces the whole string, flag included.
  bool16 translatable = text->IsTranslatable();
  *text = KedString(WideString(out));
  text->SetTranslatable(translatable);
}

LocaleID WLocaleSetting::GetLocale() {
  Session* s = Session::Current();
  return s ? s->Service<Translations>().GetLocale() : kEnglishLocale;
}

int32 WLocaleSetting::GetUIScript() {
  switch (GetLocale()) {
    case kJapaneseLocale:
      return kJapaneseScript;
    case kKoreanLocale:
      return kKoreanScript;
    case kSimplifiedChineseLocale:
      return kSimpChineseScript;
    case kTraditionalChineseLocale:
      return kTradChineseScript;
    default:
      return kRomanScript;
  }
}
