// What a kinsoku set must satisfy to travel in a set file: the New Set dialog's checks of a name,
// the editor's insertion rules for each class (KinsokuClassRule), and bounds of size. The set
// file's reader refuses a file whose set breaks one; its writer writes no such set, so that every
// file it writes reads back.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace KinsokuSetChecks {

// The New Set dialog's bound on a name, in characters.
constexpr size_t kMaxNameLength = 25;
// A class of more characters could only repeat one (the rule admits no more distinct ones); the
// bound refuses such a class before its characters are looked at.
constexpr size_t kMaxClassLength = 65536;

// What keeps name from being a new set's name, in words ("the name is empty or only white
// space"), tested in this order: empty or only white space (UnicodeClass::IsWhiteSpace), longer
// than kMaxNameLength characters, or a name no document can store (KinsokuSetNameRule). Empty when
// nothing does. Whether a set has the name already is not tested: an import gives a taken name the
// naming service's proposal.
std::string NameFault(std::u32string_view name);

// The first fault of a class, in words: more than kMaxClassLength characters, a character the
// insertion rule refuses or that is no Unicode character (a surrogate code point, a value above
// U+10FFFF), or a character that stands twice. Empty when there is none.
std::string ClassFault(std::u32string_view chars);

// A character for messages: "U+3001 IDEOGRAPHIC COMMA", or only "U+0009" where Unicode gives no
// name.
std::string CharacterInWords(char32_t c);

}  // namespace KinsokuSetChecks
