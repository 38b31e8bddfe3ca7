/*
 * Turns a script word into a value or a refusal, leaving the caller's variable untouched on
 * refusal. std::from_chars does the parsing, and a number counts only when it used up the whole
 * word. The UTF-8 check works apart from that, decoding one sequence at a time and answering the
 * offset where a bad one starts.
 */
#include "ScriptWords.h"

#include <charconv>
#include <cmath>

WholeWord ReadWhole(std::string_view word, int32* value) {
  const char* first = word.data();
  const char* last = word.data() + word.size();
  int base = 10;
  if (word.size() > 2 && word[0] == '0' && (word[1] == 'x' || word[1] == 'X')) {
    first += 2;
    base = 16;
    if (*first == '-') return WholeWord::kNotANumber;  // from_chars would take it
  }
  int32 parsed = 0;
  auto r = std::from_chars(first, last, parsed, base);
  // Out of range, from_chars still ends past the digits; anything after them makes no number.
  if (r.ptr != last) return WholeWord::kNotANumber;
  if (r.ec == std::errc::result_out_of_range) return WholeWord::kOutOfRange;
  if (r.ec != std::errc()) return WholeWord::kNotANumber;
  *value = parsed;
  return WholeWord::kNumber;
}

bool ReadCoordinate(std::string_view word, double* value) {
  double parsed = 0;
  auto r = std::from_chars(word.data(), word.data() + word.size(), parsed);
  if (word.empty() || r.ec != std::errc() || r.ptr != word.data() + word.size() || !std::isfinite(parsed)) return false;
  *value = parsed;
  return true;
}

size_t InvalidUTF8At(std::string_view text) {
  size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    if (lead < 0x80) {
      ++i;
      continue;
    }
    const int length = (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || i + size_t(length) > text.size()) return i;
    // Keeps the payload bits of the lead byte: for E3 81 82 the mask is 0x0F, so c starts at 3 and
    // ends as 0x3042.
    char32_t c = lead & (0x7F >> length);
    for (int k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + size_t(k)]);
      if ((next & 0xC0) != 0x80) return i;
      c = (c << 6) | (next & 0x3F);
    }
    // The smallest code point that needs this length. C0 AF decodes to 0x2F, below 0x80, so it is
    // refused as overlong.
    const char32_t least = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
    if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return i;
    i += size_t(length);
  }
  return std::string_view::npos;
}
