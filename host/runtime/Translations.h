// Translations: the string tables of every loaded plug-in and of the host, per locale, and the
// user-interface locale. A key missing from the tables translates to itself.
#pragma once

#include <map>
#include <span>
#include <string>

#include "LocaleSetting.h"
#include "Session.h"

class Translations;

// A host area adds its own string tables (names of its built-in items) to every session's
// translations, as it registers its classes (HostRegistration).
class HostStrings {
 public:
  using Func = void (*)(Translations&);
  explicit HostStrings(Func f);
  static void AddAll(Translations& translations);
};

// One text of a host area in each locale the host offers. Its English text is the key itself,
// unless fEnglish gives it (a paragraph has a short key).
struct LocalizedText {
  const char* fKey;
  const char* fJapanese;
  const char* fKorean;
  const char* fSimplifiedChinese;
  const char* fTraditionalChinese;
  const char* fEnglish = nullptr;
};

class Translations : public SessionService {
 public:
  explicit Translations(Session&);
  // Adds a table (later tables win for a key they share with earlier ones).
  void AddTable(const std::string& localeName, const std::map<std::string, std::string>& table);
  // Adds texts to the tables of their five locales.
  void AddTexts(std::span<const LocalizedText> texts);
  // The translation of key in the current locale; falls back to English, then to the key.
  std::string Translate(const std::string& key) const;
  bool IsKey(const std::string& key) const;

  LocaleID GetLocale() const { return fLocale; }
  void SetLocale(LocaleID locale) {
    fLocale = locale;
    ++fGeneration;
  }
  // Changes whenever a translation may have changed (a table added, the locale set), so that what
  // is kept of translations can tell that it is current.
  uint64 Generation() const { return fGeneration; }
  // "en_US", "ja_JP", "ko_KR", "zh_CN", "zh_TW"; and back (unknown names give English).
  static std::string LocaleName(LocaleID locale);
  static LocaleID LocaleFromName(const std::string& name);

 private:
  std::map<std::string, std::map<std::string, std::string>> fTables;  // locale name -> key -> text
  LocaleID fLocale = kEnglishLocale;
  uint64 fGeneration = 0;
};
