#include "doc/PlainText.h"

#include <algorithm>
#include <cstdio>

#include "WideString.h"

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string LineOf(std::string_view bytes, size_t offset) {
  return "line " + std::to_string(1 + std::count(bytes.begin(), bytes.begin() + ptrdiff_t(offset), '\n'));
}

// The offset of the first byte that DecodeUTF8 could not take as part of a character; npos when
// chars, decoded from bytes, holds every byte as it is.
size_t FirstUndecoded(std::string_view bytes, std::u32string_view chars) {
  size_t offset = 0;
  for (char32_t c : chars) {
    const std::string encoded = EncodeUTF8(std::u32string_view(&c, 1));
    if (bytes.compare(offset, encoded.size(), encoded) != 0) return offset;
    offset += encoded.size();
  }
  return std::string_view::npos;
}

}  // namespace

namespace PlainText {

bool Read(std::string_view utf8, std::u32string* text, std::string* why) {
  if (utf8.starts_with("\xFF\xFE") || utf8.starts_with("\xFE\xFF")) {
    *why = "is UTF-16 text, not UTF-8";
    return false;
  }
  if (utf8.starts_with(kByteOrderMark)) utf8.remove_prefix(kByteOrderMark.size());
  if (const size_t nul = utf8.find('\0'); nul != std::string_view::npos) {
    *why = "holds a NUL character on " + LineOf(utf8, nul);
    return false;
  }
  const std::u32string chars = DecodeUTF8(utf8);
  // A whole encoding again equals the bytes only when every byte was part of a character; the
  // search for the one that was not runs only then.
  if (EncodeUTF8(chars) != utf8) {
    const size_t bad = std::min(FirstUndecoded(utf8, chars), utf8.size() - 1);
    char hex[8];
    std::snprintf(hex, sizeof hex, "0x%02X", static_cast<unsigned char>(utf8[bad]));
    *why =
        "is not UTF-8 text: byte " + std::string(hex) + " on " + LineOf(utf8, bad) + " is no part of a UTF-8 character";
    return false;
  }
  *text = WithParagraphs(chars);
  return true;
}

std::u32string WithParagraphs(std::u32string_view chars) {
  std::u32string out;
  out.reserve(chars.size());
  for (size_t i = 0; i < chars.size(); ++i) {
    const char32_t c = chars[i];
    if (c == U'\r' && i + 1 < chars.size() && chars[i + 1] == U'\n') continue;  // CR LF: the LF ends it
    if (c == U'\n' || c == U'\r' || c == U'\u0085' || c == U'\u2029')
      out.push_back(U'\r');
    else if (c == U'\u2028')
      out.push_back(U'\n');
    else
      out.push_back(c);
  }
  return out;
}

}  // namespace PlainText
