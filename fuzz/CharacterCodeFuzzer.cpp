// The character-code reader on any text: the input's first byte picks the encoding (as a signed
// number, so that unknown ones come too), the rest is the code text in UTF-8 as typed.
//
// Beyond not crashing, the reader keeps the promises of its header: it answers one Unicode scalar
// value or 0; white space around the text, upper case and fullwidth forms read the same; the code
// of a character it read reads back as that character. And the code of every character of the
// text, in every encoding, reads back as the character (or is "-").
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzFailure.h"
#include "WideString.h"
#include "text/CharacterCodes.h"

namespace {

// Characters of the text whose codes are checked in every encoding: enough for variety, few
// enough that the converters do not set the pace.
constexpr size_t kCharsRoundTripped = 4;

std::string Show(std::u32string_view code, int32 encoding) {
  return "\"" + EncodeUTF8(code) + "\" in encoding " + std::to_string(encoding);
}

bool IsScalarValue(UTF32TextChar c) {
  return c <= 0x10FFFF && !(c >= 0xD800 && c <= 0xDFFF);
}

std::u32string Upper(std::u32string s) {
  for (char32_t& c : s)
    if (c >= U'a' && c <= U'z') c -= 0x20;
  return s;
}

std::u32string Fullwidth(std::u32string s) {
  for (char32_t& c : s)
    if (c >= 0x21 && c <= 0x7E) c += 0xFEE0;
  return s;
}

void RequireReadsBack(UTF32TextChar c, int32 encoding) {
  const std::u32string code = CharacterCodes::CharToCode(c, encoding);
  if (code.empty())
    FuzzFailure("U+" + std::to_string(c) + " has an empty code in encoding " + std::to_string(encoding));
  if (code == U"-") return;
  const UTF32TextChar back = CharacterCodes::CodeToChar(code, encoding);
  if (back != c)
    FuzzFailure("the code " + Show(code, encoding) + " of character " + std::to_string(c) + " reads as " +
                std::to_string(back));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const int32 encoding = int8_t(data[0]);
  const std::u32string code = DecodeUTF8(std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));

  const UTF32TextChar c = CharacterCodes::CodeToChar(code, encoding);
  if (!IsScalarValue(c)) FuzzFailure(Show(code, encoding) + " reads as no Unicode scalar value");
  for (const std::u32string& same : {U" " + code + U"\t", Upper(code), Fullwidth(code)}) {
    if (CharacterCodes::CodeToChar(same, encoding) != c)
      FuzzFailure(Show(same, encoding) + " reads otherwise than " + Show(code, encoding));
  }
  if (c != 0) RequireReadsBack(c, encoding);

  for (size_t i = 0; i < code.size() && i < kCharsRoundTripped; ++i) {
    if (code[i] == 0) continue;
    if (CharacterCodes::CharToCode(code[i], kEncodingCharacters) != std::u32string(1, code[i]))
      FuzzFailure("encoding 0 does not show character " + std::to_string(code[i]) + " as itself");
    for (const EncodingChoice& choice : EncodingChoices())
      if (choice.fEncoding != kEncodingCharacters) RequireReadsBack(code[i], choice.fEncoding);
    RequireReadsBack(code[i], kEncodingUTF32Label);
  }
  return 0;
}
