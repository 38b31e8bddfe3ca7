#include "doc/KinsokuSetNameRule.h"

#include <string>

#include "runtime/StrictUTF8.h"

namespace KinsokuSetNameRule {

namespace {
bool IsStorableChar(char32_t c) {
  if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return false;
  // A name is shown on one line, in lists and messages: no control characters, no line breaks.
  return !(c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029);
}
}  // namespace

bool Accepts(std::u32string_view name) {
  if (name.empty() || name.size() > kMaxLength) return false;
  for (char32_t c : name)
    if (!IsStorableChar(c)) return false;
  return true;
}

bool AcceptsUTF8(std::string_view name) {
  // A byte bound first keeps huge texts cheap to refuse: a character takes at most 4 bytes.
  if (name.size() > kMaxLength * 4) return false;
  std::u32string chars;
  return DecodeUTF8Strictly(name, &chars) == std::string_view::npos && Accepts(chars);
}

}  // namespace KinsokuSetNameRule
