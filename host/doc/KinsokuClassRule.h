// Which characters may stand in a kinsoku class: the editor's insertion rule, kept by the host for
// the sets that come from outside (set files), so that no set reaches a document with a character
// that the editor would refuse to insert. The plug-in's set manager applies the same rule to every
// insertion; a test holds the two to the same answer for every character.
#pragma once

namespace KinsokuClassRule {

// Why a character may not enter a class, in the order the rule tests; kNone when it may.
enum class Refusal { kNone, kNul, kAboveBMP, kControl, kWhiteSpace, kReserved };

// The rule, test by test: U+0000 and everything above U+FFFF; a character below U+0020 that the
// text engine does not use itself (TextChar::IsVornSpecificChar); white space
// (UnicodeClass::IsWhiteSpace: tab, line and paragraph ends included); U+001A, which the text
// engine reserves. Every other code point may enter, the control characters U+0003, U+0007,
// U+0008, U+0018, U+0019 and U+007F to U+009F (but U+0085, white space) and the surrogate code
// points included, as the editor has it; whether a file can hold a character is the file's rule.
Refusal Check(char32_t c);
inline bool Accepts(char32_t c) {
  return Check(c) == Refusal::kNone;
}
// The refusal in words, to follow "may not enter a class: " ("it is white space").
const char* Describe(Refusal refusal);

}  // namespace KinsokuClassRule
