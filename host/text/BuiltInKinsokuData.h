// The contents of the host's five built-in kinsoku sets, which every document and the defaults
// carry beside the user's own sets and which can never be edited.
#pragma once

#include <array>
#include <string>
#include <vector>

// One built-in set. Classes in table order: 0 cannot begin a line, 1 cannot end a line,
// 2 may hang past the measure at a line's end, 3 cannot be broken apart.
struct BuiltInKinsokuSet {
  std::string fNameKey;       // the record's name: a translation key of the host's string tables
  std::string fEnglishName;   // its en_US translation
  std::string fJapaneseName;  // its ja_JP translation
  std::array<std::u32string, 4> fClasses;
};

// The five sets, in this order: Japanese hard ("kHardKinsokuName"), Japanese soft
// ("kSoftKinsokuName"), Korean ("kKoreanKinsokuName"), Simplified Chinese
// ("kSimpChineseKinsokuName"), Traditional Chinese ("kTradChineseKinsokuName"). Each obeys the
// editor's insertion rules: no character twice within a class, no white space, no control
// characters, no U+0000, nothing above U+FFFF.
const std::vector<BuiltInKinsokuSet>& BuiltInKinsokuSets();

// The set with the given name key; nil when none has it.
const BuiltInKinsokuSet* FindBuiltInKinsokuSet(const std::string& nameKey);
