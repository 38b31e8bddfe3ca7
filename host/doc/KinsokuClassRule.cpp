#include "doc/KinsokuClassRule.h"

#include "UtilsBoss.h"

namespace KinsokuClassRule {

Refusal Check(char32_t c) {
  if (c == 0) return Refusal::kNul;
  if (c > 0xFFFF) return Refusal::kAboveBMP;
  if (c < 0x20 && !TextChar::IsVornSpecificChar(c)) return Refusal::kControl;
  if (UnicodeClass::IsWhiteSpace(c)) return Refusal::kWhiteSpace;
  // One of the text engine's own characters, and still refused: it stands for the engine's use.
  if (c == 0x1A) return Refusal::kReserved;
  return Refusal::kNone;
}

const char* Describe(Refusal refusal) {
  static constexpr const char* kWords[] = {
      "it may",
      "it is U+0000, which stands for no character",
      "it lies above U+FFFF",
      "it is a control character",
      "it is white space",
      "the text engine reserves it",
  };
  return kWords[static_cast<int>(refusal)];
}

}  // namespace KinsokuClassRule
