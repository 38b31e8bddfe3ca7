#include "doc/UndoName.h"

#include "runtime/Translations.h"

namespace {

// The translation of pattern with its ^1 replaced by parameter, as every host text with a
// parameter is made.
std::string WithParameter(const Translations& translations, const char* pattern, const std::string& parameter) {
  KedString text(translations.Translate(pattern));
  ReplaceStringParameters(&text, KedString(parameter));
  return text.GetUTF8();
}

}  // namespace

std::string UndoName::Shown(const Translations& translations) const {
  if (IsEmpty()) return std::string();
  const std::string parameter =
      fParameter.IsTranslatable() ? translations.Translate(fParameter.GetUTF8()) : fParameter.GetUTF8();
  return WithParameter(translations, fKey.c_str(), parameter);
}

std::string UndoCommandText(const Translations& translations, bool undo, const UndoName* name) {
  if (!name || name->IsEmpty()) return translations.Translate(undo ? "Undo" : "Redo");
  return WithParameter(translations, undo ? "Undo ^1" : "Redo ^1", name->Shown(translations));
}
