/*
 * Finds the first fault of a name or a class and returns it as words for a message, or an empty
 * string when there is none. The tests run in a fixed order and stop at the first that fails, and
 * later ones rely on what earlier ones have ruled out.
 */
#include "doc/KinsokuSetChecks.h"

#include <unicode/uchar.h>

#include <bitset>
#include <cstdio>
#include <memory>

#include "UtilsBoss.h"
#include "doc/KinsokuClassRule.h"
#include "doc/KinsokuSetNameRule.h"

namespace KinsokuSetChecks {

std::string CharacterInWords(char32_t c) {
  char code[16];
  // Pads to at least four digits: 0x9 gives "U+0009", 0x1F600 gives "U+1F600". Even "U+FFFFFFFF"
  // fits the buffer.
  std::snprintf(code, sizeof code, "U+%04X", unsigned(c));
  if (c > 0x10FFFF) return code;
  char name[128];
  UErrorCode status = U_ZERO_ERROR;
  const int32_t length = u_charName(UChar32(c), U_UNICODE_CHAR_NAME, name, sizeof name, &status);
  if (U_FAILURE(status) || length <= 0) return code;
  return std::string(code) + " " + std::string(name, size_t(length));
}

std::string NameFault(std::u32string_view name) {
  // Stays true when the loop has nothing to look at, so the one test covers the empty name too.
  bool blank = true;
  for (char32_t c : name) blank = blank && UnicodeClass::IsWhiteSpace(c);
  if (blank) return "the name is empty or only white space";
  if (name.size() > kMaxNameLength)
    return "the name has " + std::to_string(name.size()) + " characters; a set's name has at most " +
           std::to_string(kMaxNameLength);
  if (!KinsokuSetNameRule::Accepts(name))
    return "the name holds a control character or a line or paragraph separator, which no name may hold";
  return std::string();
}

std::string ClassFault(std::u32string_view chars) {
  if (chars.size() > kMaxClassLength)
    return "it has " + std::to_string(chars.size()) + " characters; a class has at most " +
           std::to_string(kMaxClassLength);
  // Every character the rule admits lies in the BMP, so a bit for each of those finds repeats.
  auto seen = std::make_unique<std::bitset<0x10000>>();
  for (size_t i = 0; i < chars.size(); ++i) {
    const char32_t c = chars[i];
    // Built only when a fault needs it, which spares the name lookup for good characters.
    // Positions are told from 1.
    auto what = [&] { return CharacterInWords(c) + " (character " + std::to_string(i + 1) + ")"; };
    const KinsokuClassRule::Refusal refusal = KinsokuClassRule::Check(c);
    // Returning here also keeps c below 0x10000; the bitset's test and set throw for anything
    // higher.
    if (refusal != KinsokuClassRule::Refusal::kNone)
      return what() + " may not enter a class: " + KinsokuClassRule::Describe(refusal);
    // The insertion rule lets surrogates pass, so they are stopped here.
    if (c >= 0xD800 && c <= 0xDFFF) return what() + " is no character but half of a UTF-16 surrogate pair";
    if (seen->test(c)) {
      // For "、。、" the repeat is met at i = 2 and find gives 0, so the message names characters 1
      // and 3.
      const size_t first = chars.find(c);
      return CharacterInWords(c) + " stands twice (characters " + std::to_string(first + 1) + " and " +
             std::to_string(i + 1) + ")";
    }
    seen->set(c);
  }
  return std::string();
}

}  // namespace KinsokuSetChecks
