// UTF-8 read strictly, for text that comes from outside (files, resource data): a byte that is no
// part of a character (a cut sequence, an overlong form, a surrogate, a code beyond U+10FFFF)
// refuses the text, where DecodeUTF8 would put U+FFFD for it and go on.
#pragma once

#include <string>
#include <string_view>

// The offset of the first byte of bytes that is no part of a character; npos when every byte is.
// out (nil to check only) gets the characters before that byte.
size_t DecodeUTF8Strictly(std::string_view bytes, std::u32string* out);

inline bool IsStrictUTF8(std::string_view bytes) {
  return DecodeUTF8Strictly(bytes, nullptr) == std::string_view::npos;
}
