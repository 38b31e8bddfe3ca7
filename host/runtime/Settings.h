// The host's settings: one key -> text value store per session, with typed getters and the
// defaults of the host. The store is a plain map so that a settings file can load and save it
// wholesale; a key that was never set answers its default (or the caller's fallback).
#pragma once

#include <map>
#include <string>

#include "IFontMgr.h"
#include "Session.h"

class Settings : public SessionService {
 public:
  using Map = std::map<std::string, std::string>;

  // Keys of the host's own settings.
  static constexpr const char* kDefaultFontKey = "font.default";
  static constexpr const char* kKoreanDisplayFontKey = "font.display.korean";
  static constexpr const char* kSimplifiedChineseDisplayFontKey = "font.display.simplified-chinese";
  static constexpr const char* kTraditionalChineseDisplayFontKey = "font.display.traditional-chinese";

  explicit Settings(Session&);

  // The built-in defaults (the fonts name installed CJK families explicitly, so that no
  // fontconfig rule picks the shapes of another script).
  static const Map& Defaults();
  static const char* DisplayFontKey(DisplayFontScript script);

  bool Has(const std::string& key) const { return fValues.count(key) != 0; }
  // The value set for key, else its built-in default, else fallback.
  std::string GetString(const std::string& key, const std::string& fallback = std::string()) const;
  // Decimal integers; a value that is not one answers fallback.
  int64 GetInt(const std::string& key, int64 fallback = 0) const;
  // "true"/"1"/"yes"/"on" and "false"/"0"/"no"/"off"; anything else answers fallback.
  bool GetBool(const std::string& key, bool fallback = false) const;
  double GetReal(const std::string& key, double fallback = 0) const;

  void SetString(const std::string& key, const std::string& value) { fValues[key] = value; }
  void SetInt(const std::string& key, int64 value) { fValues[key] = std::to_string(value); }
  void SetBool(const std::string& key, bool value) { fValues[key] = value ? "true" : "false"; }
  void SetReal(const std::string& key, double value);
  // Forgets the value set for key; it answers its default again.
  void Remove(const std::string& key) { fValues.erase(key); }

  // The values set (defaults not included), and replacing them all at once (loading a file).
  const Map& Values() const { return fValues; }
  void ReplaceAll(Map values) { fValues = std::move(values); }

 private:
  const std::string* Find(const std::string& key) const;

  Map fValues;
};
