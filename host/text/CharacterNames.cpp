/*
 * Gives a character's code point as text, its Unicode name and whether it is for private use; the
 * last two come from ICU's character data.
 */
#include "text/CharacterNames.h"

#include <unicode/uchar.h>

#include <cstdio>

std::string CodePointText(UTF32TextChar c) {
  char text[16];
  std::snprintf(text, sizeof text, "U+%04X", unsigned(c));
  return text;
}

namespace {

std::string NameOf(UTF32TextChar c, UCharNameChoice choice) {
  char name[128];
  UErrorCode status = U_ZERO_ERROR;
  const int32_t length = u_charName(UChar32(c), choice, name, int32_t(sizeof name), &status);
  return U_SUCCESS(status) && length > 0 ? std::string(name, size_t(length)) : std::string();
}

}  // namespace

std::string UnicodeName(UTF32TextChar c) {
  if (c > 0x10FFFF) return {};
  // Asked first because it answers only for characters with a corrected name; for others the
  // ordinary name is used.
  std::string corrected = NameOf(c, U_CHAR_NAME_ALIAS);
  return corrected.empty() ? NameOf(c, U_UNICODE_CHAR_NAME) : corrected;
}

bool IsPrivateUse(UTF32TextChar c) {
  return c <= 0x10FFFF && u_charType(UChar32(c)) == U_PRIVATE_USE_CHAR;
}
