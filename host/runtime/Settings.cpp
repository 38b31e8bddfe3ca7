/*
 * Keeps settings as text and converts them on each read. The typed getters share one lookup, which
 * tries the values set in this session and then the built-in defaults; the caller's fallback
 * covers a missing key and, for the numeric and boolean getters, text that does not parse.
 */
#include "Settings.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>

Settings::Settings(Session&) {}

const Settings::Map& Settings::Defaults() {
  static const Map defaults = {
      {kDefaultFontKey, "Noto Sans CJK JP"},
      {kKoreanDisplayFontKey, "Noto Sans CJK KR"},
      {kSimplifiedChineseDisplayFontKey, "Noto Sans CJK SC"},
      {kTraditionalChineseDisplayFontKey, "Noto Sans CJK TC"},
  };
  return defaults;
}

const char* Settings::DisplayFontKey(DisplayFontScript script) {
  switch (script) {
    case DisplayFontScript::kKorean: return kKoreanDisplayFontKey;
    case DisplayFontScript::kSimplifiedChinese: return kSimplifiedChineseDisplayFontKey;
    case DisplayFontScript::kTraditionalChinese: return kTraditionalChineseDisplayFontKey;
  }
  // A script without a case of its own uses the default font's key.
  return kDefaultFontKey;
}

// The pointer leads into one of the maps, so it must be used before the entry is removed or
// replaced. A value set to empty text still hides the default.
const std::string* Settings::Find(const std::string& key) const {
  auto it = fValues.find(key);
  if (it != fValues.end()) return &it->second;
  auto d = Defaults().find(key);
  return d != Defaults().end() ? &d->second : nullptr;
}

std::string Settings::GetString(const std::string& key, const std::string& fallback) const {
  const std::string* v = Find(key);
  return v ? *v : fallback;
}

int64 Settings::GetInt(const std::string& key, int64 fallback) const {
  const std::string* v = Find(key);
  if (!v || v->empty()) return fallback;
  int64 out = 0;
  auto [end, ec] = std::from_chars(v->data(), v->data() + v->size(), out);
  // The whole text must be a number in range: "12" gives 12, while "12px" stops at the p and gives
  // the fallback.
  return ec == std::errc() && end == v->data() + v->size() ? out : fallback;
}

bool Settings::GetBool(const std::string& key, bool fallback) const {
  const std::string* v = Find(key);
  if (!v) return fallback;
  if (*v == "true" || *v == "1" || *v == "yes" || *v == "on") return true;
  if (*v == "false" || *v == "0" || *v == "no" || *v == "off") return false;
  return fallback;
}

double Settings::GetReal(const std::string& key, double fallback) const {
  const std::string* v = Find(key);
  if (!v || v->empty()) return fallback;
  // strtod follows the C locale of the program, which the host never changes.
  char* end = nullptr;
  double out = std::strtod(v->c_str(), &end);
  return end == v->c_str() + v->size() ? out : fallback;
}

void Settings::SetReal(const std::string& key, double value) {
  char buf[64];
  // Seventeen significant digits are enough for a double to read back unchanged; 0.1 is stored as
  // 0.10000000000000001.
  std::snprintf(buf, sizeof buf, "%.17g", value);
  fValues[key] = buf;
}

KedString GetDisplayFontSetting(DisplayFontScript script) {
  const char* key = Settings::DisplayFontKey(script);
  // Without a session (a plug-in object used on its own) the built-in default stands.
  if (Session* s = Session::Current()) return KedString(s->Service<Settings>().GetString(key));
  // at() cannot throw here, since each key that DisplayFontKey returns has an entry in Defaults.
  return KedString(Settings::Defaults().at(key));
}
