// The host's user-visible string: a WideString with a translatable mark; keys are translated before display.
#pragma once

#include "WideString.h"

class KedString : public WideString {
 public:
  KedString() = default;
  KedString(const char* utf8) : WideString(utf8) {}  // NOLINT: literals read naturally
  explicit KedString(std::string_view utf8) : WideString(utf8) {}
  KedString(const WideString& s) : WideString(s) {}        // NOLINT: a host string is a wide string
  KedString(WideString&& s) : WideString(std::move(s)) {}  // NOLINT: as above, without a copy

  // Whether the text is a translation key. The host's names of built-in items are marked
  // translatable; text typed by the user and translated text are not.
  bool16 IsTranslatable() const { return fTranslatable; }
  void SetTranslatable(bool16 translatable) { fTranslatable = translatable ? kTrue : kFalse; }

  // Replaces the text by its translation in the user-interface locale (the key itself when the
  // string tables do not know it) and marks it not translatable.
  KED_EXPORT void Translate();

 private:
  bool16 fTranslatable = kFalse;
};

// Replaces ^1, ^2 and ^3 in text by the given parameters (empty parameters are left out).
KED_EXPORT void ReplaceStringParameters(KedString* text, const KedString& p1, const KedString& p2 = KedString(),
                                        const KedString& p3 = KedString());
