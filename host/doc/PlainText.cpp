/*
 * Turns bytes from outside into story text in two stages: Read refuses what is not UTF-8 or holds
 * a NUL, then WithParagraphs rewrites the line ends. A refusal sets only the reason; the caller's
 * text is replaced only once the whole input has passed.
 */
#include "doc/PlainText.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>

#include "runtime/StrictUTF8.h"

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string LineOf(std::string_view bytes, size_t offset) {
  return "line " + std::to_string(1 + std::count(bytes.begin(), bytes.begin() + ptrdiff_t(offset), '\n'));
}

}  // namespace

namespace PlainText {

bool Read(std::string_view utf8, std::u32string* text, std::string* why) {
  // Tested first, since UTF-16 bytes would otherwise be refused further down for a NUL or a stray
  // byte, a less helpful reason.
  if (utf8.starts_with("\xFF\xFE") || utf8.starts_with("\xFE\xFF")) {
    *why = "is UTF-16 text, not UTF-8";
    return false;
  }
  if (utf8.starts_with(kByteOrderMark)) utf8.remove_prefix(kByteOrderMark.size());
  if (const size_t nul = utf8.find('\0'); nul != std::string_view::npos) {
    *why = "holds a NUL character on " + LineOf(utf8, nul);
    return false;
  }
  std::u32string chars;
  if (const size_t bad = DecodeUTF8Strictly(utf8, &chars); bad != std::string_view::npos) {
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
    // Skipping the CR leaves one paragraph end per pair: "a", CR, LF, "b" becomes "a", U+000D,
    // "b", with no empty paragraph between.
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
