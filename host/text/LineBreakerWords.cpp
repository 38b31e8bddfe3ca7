#include "text/LineBreakerWords.h"

#include <unicode/uchar.h>
#include <unicode/utext.h>

#include <algorithm>
#include <cctype>

#include "text/LineBreaker.h"

namespace {

struct Range {
  char32_t fFirst, fLast;
};

// In code point order, so that the search can stop at the first range past c.
constexpr Range kCJKRanges[] = {
    {0x1100, 0x11FF},    // Hangul Jamo
    {0x2E80, 0x2FDF},    // CJK Radicals Supplement, Kangxi Radicals
    {0x2FF0, 0x303F},    // Ideographic Description Characters, CJK Symbols and Punctuation
    {0x3040, 0x31FF},    // Hiragana, Katakana, Bopomofo, Hangul Compatibility Jamo, Kanbun, Bopomofo
                         // Extended, CJK Strokes, Katakana Phonetic Extensions
    {0x3200, 0x4DBF},    // Enclosed CJK Letters and Months, CJK Compatibility, Extension A
    {0x4E00, 0x9FFF},    // CJK Unified Ideographs
    {0xA960, 0xA97F},    // Hangul Jamo Extended-A
    {0xAC00, 0xD7FF},    // Hangul Syllables, Hangul Jamo Extended-B
    {0xF900, 0xFAFF},    // CJK Compatibility Ideographs
    {0xFE10, 0xFE1F},    // Vertical Forms
    {0xFE30, 0xFE4F},    // CJK Compatibility Forms
    {0xFF00, 0xFFEF},    // Halfwidth and Fullwidth Forms
    {0x16FE0, 0x16FFF},  // Ideographic Symbols and Punctuation
    {0x1AFF0, 0x1B16F},  // Kana Extended-B, Kana Supplement, Kana Extended-A, Small Kana Extension
    {0x1F200, 0x1F2FF},  // Enclosed Ideographic Supplement
    {0x20000, 0x3FFFF},  // Supplementary and Tertiary Ideographic Planes
};

// Neither CJK nor a line end: where ICU decides.
bool IsWordCharacter(char32_t c) {
  return !IsCJKCharacter(c) && !LineBreaker::IsLineEnd(c);
}

bool IsAsciiLetter(char32_t c) {
  return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
}
bool IsAsciiAlnum(char32_t c) {
  return IsAsciiLetter(c) || (c >= U'0' && c <= U'9');
}

// Whether c ends a URL: white space, a line end or a CJK character.
bool EndsUrl(char32_t c) {
  return !IsWordCharacter(c) || (c <= 0x10FFFF && u_isUWhiteSpace(UChar32(c)));
}

// The length of the URL's head at text[i] ("scheme://" or "www."), 0 when there is none.
size_t UrlHead(std::u32string_view text, size_t i) {
  auto lower = [&](size_t k) { return k < text.size() && text[k] < 0x80 ? char32_t(std::tolower(int(text[k]))) : 0; };
  if (lower(i) == U'w' && lower(i + 1) == U'w' && lower(i + 2) == U'w' && i + 3 < text.size() && text[i + 3] == U'.')
    return 4;
  if (i >= text.size() || !IsAsciiLetter(text[i])) return 0;
  // Schemes are short; the bound keeps a long run such as "a.a.a…" from being read again and again.
  constexpr size_t kLongestScheme = 32;
  size_t k = i + 1;
  while (k < text.size() && k - i < kLongestScheme &&
         (IsAsciiAlnum(text[k]) || text[k] == U'+' || text[k] == U'-' || text[k] == U'.'))
    ++k;
  if (k + 2 < text.size() && text[k] == U':' && text[k + 1] == U'/' && text[k + 2] == U'/') return k + 3 - i;
  return 0;
}

}  // namespace

size_t UrlEndAt(std::u32string_view text, size_t i, size_t limit) {
  limit = std::min(limit, text.size());
  if (i >= limit || (i > 0 && IsAsciiAlnum(text[i - 1]))) return i;
  const size_t head = UrlHead(text, i);
  if (head == 0 || i + head > limit) return i;
  size_t end = i + head;
  while (end < limit && !EndsUrl(text[end])) ++end;
  return end;
}

bool IsCJKCharacter(char32_t c) {
  for (const Range& r : kCJKRanges) {
    if (c < r.fFirst) return false;
    if (c <= r.fLast) return true;
  }
  return false;
}

WordBreaks::WordBreaks(std::u32string_view text) : fText(text) {}

WordBreaks::~WordBreaks() = default;

bool WordBreaks::AllowsBreakBefore(size_t b) {
  if (b <= fStart || b >= fEnd) Load(b);
  return fAllowed.empty() || fAllowed[b - fStart];
}

void WordBreaks::Load(size_t inside) {
  fStart = inside;
  while (fStart > 0 && IsWordCharacter(fText[fStart - 1])) --fStart;
  fEnd = inside;
  while (fEnd < fText.size() && IsWordCharacter(fText[fEnd])) ++fEnd;
  fAllowed.clear();
  if (!fIcu && !fIcuFailed) {
    UErrorCode status = U_ZERO_ERROR;
    fIcu.reset(icu::BreakIterator::createLineInstance(icu::Locale::getRoot(), status));
    fIcuFailed = U_FAILURE(status) || !fIcu;
    if (fIcuFailed) fIcu.reset();
  }
  if (!fIcu) return;

  // ICU reads UTF-16, a lone surrogate as U+FFFD (it could pair with its neighbour otherwise).
  const size_t from = fStart > 0 ? fStart - 1 : fStart, to = std::min(fText.size(), fEnd + 1);
  fUtf16.clear();
  for (size_t i = from; i < to; ++i) {
    const char32_t c = fText[i];
    if (c >= 0x10000 && c <= 0x10FFFF) {
      fUtf16.push_back(char16_t(U16_LEAD(c)));
      fUtf16.push_back(char16_t(U16_TRAIL(c)));
    } else {
      fUtf16.push_back(char16_t(c < 0xD800 || (c > 0xDFFF && c < 0x10000) ? c : 0xFFFD));
    }
  }
  // ICU keeps a shallow copy of the UText: it reads fUtf16 itself, which stays until the next Load.
  UErrorCode status = U_ZERO_ERROR;
  UText text = UTEXT_INITIALIZER;
  utext_openUChars(&text, fUtf16.data(), int64_t(fUtf16.size()), &status);
  fIcu->setText(&text, status);
  utext_close(&text);
  if (U_FAILURE(status)) return;

  // Every opportunity at once: ICU goes through a text much faster than it answers place by place.
  fAllowed.assign(fEnd - fStart, false);
  size_t index = from, offset = 0;  // a character of the text and its UTF-16 offset
  for (int32_t p = fIcu->next(); p != icu::BreakIterator::DONE; p = fIcu->next()) {
    for (; offset < size_t(p); ++index) offset += U16_IS_LEAD(fUtf16[offset]) ? 2 : 1;
    if (index > fStart && index < fEnd) fAllowed[index - fStart] = true;
  }
  for (size_t i = fStart; i < fEnd;) {
    const size_t end = UrlEndAt(fText, i, fEnd);
    if (end == i) {
      ++i;
      continue;
    }
    std::fill(fAllowed.begin() + std::ptrdiff_t(i - fStart + 1), fAllowed.begin() + std::ptrdiff_t(end - fStart),
              false);
    i = end;
  }
}
