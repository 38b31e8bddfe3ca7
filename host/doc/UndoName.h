// The name of an undo step, as the Edit menu and the script driver's state show it: a key of the
// host's string tables and the text its ^1 stands for (a kinsoku set's name: a built-in set's name
// key, marked translatable, or a user's name as typed). Kept untranslated in the history, so a step
// made in one locale reads right in another.
#pragma once

#include <string>

#include "KedString.h"

class Translations;

struct UndoName {
  std::string fKey;  // empty: a step that was given no name
  KedString fParameter;

  bool IsEmpty() const { return fKey.empty(); }
  // The name in the current locale: the key translated, ^1 replaced by the parameter (translated
  // when it is marked translatable). Empty for a step without a name.
  std::string Shown(const Translations& translations) const;
};

// The text of the Edit menu's Undo (or Redo) entry for the step named name (nil: none to take back,
// or a step without a name): "Undo Save Kinsoku Set "X"", or "Undo" alone; translated.
std::string UndoCommandText(const Translations& translations, bool undo, const UndoName* name);

// The names the host gives its steps (keys of its string tables; ^1 is a set's name or a file's).
namespace UndoNames {
inline constexpr const char* kSaveSet = "Save Kinsoku Set \"^1\"";
inline constexpr const char* kCreateSet = "Create Kinsoku Set \"^1\"";
inline constexpr const char* kDeleteSet = "Delete Kinsoku Set \"^1\"";
inline constexpr const char* kApplySet = "Apply Kinsoku Set \"^1\"";
inline constexpr const char* kRemoveSet = "Remove Kinsoku Set";
inline constexpr const char* kImportText = "Import Text \"^1\"";
inline constexpr const char* kPaste = "Paste";
}  // namespace UndoNames
