// Which characters are CJK for the line breaker, and the break opportunities between the others:
// ICU's line break iterator (the Unicode line-breaking rules), so that words, numbers and the
// parts of a URL stay whole. CJK text never reaches ICU.
#pragma once

#include <unicode/brkiter.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// Whether the line breaker leaves the breaks around c to the kinsoku set alone: the CJK scripts'
// blocks (Hangul Jamo, CJK radicals and description characters, CJK symbols and punctuation, kana,
// Bopomofo, Kanbun, CJK strokes, enclosed CJK, CJK compatibility, the unified ideographs and their
// extensions, Hangul syllables, vertical and compatibility forms, halfwidth and fullwidth forms,
// the kana supplements, the supplementary and tertiary ideographic planes). Shared punctuation
// (dashes, ellipses, quotation marks of U+2000–U+206F, ASCII punctuation) is not CJK.
bool IsCJKCharacter(char32_t c);

// Where a URL that starts at text[i] ends: i when none starts there. A URL is a scheme (an ASCII
// letter, then up to 31 ASCII letters, digits, '+', '-' or '.') followed by "://", or "www." in any letter
// case, not preceded by an ASCII letter or digit; it runs up to the next white space, line end or
// CJK character (or to limit). ICU's rules would break it after its slashes; the line breaker keeps
// it whole like a word, so only a URL longer than the measure is broken, at the measure.
size_t UrlEndAt(std::u32string_view text, size_t i, size_t limit);

// Break opportunities of a text by ICU's rules, asked one place at a time. ICU reads each stretch
// of characters that are neither CJK nor line ends on its own, with the character on either side
// of the stretch as its context; a stretch goes to ICU only when a place in it is asked, and its
// opportunities are kept for the places asked in it after that. Inside a URL (UrlEndAt) there are
// none.
class WordBreaks {
 public:
  // The text must outlive this object.
  explicit WordBreaks(std::u32string_view text);
  ~WordBreaks();
  WordBreaks(const WordBreaks&) = delete;
  WordBreaks& operator=(const WordBreaks&) = delete;

  // Whether ICU's rules allow a line break before text[b]. Both text[b − 1] and text[b] must be
  // neither CJK nor line ends (0 < b < size). True when ICU cannot be used.
  bool AllowsBreakBefore(size_t b);

 private:
  void Load(size_t inside);

  std::u32string_view fText;
  size_t fStart = 0, fEnd = 0;  // the stretch given to ICU, [fStart, fEnd); empty before the first
  std::vector<bool> fAllowed;   // by index from fStart; empty when ICU cannot be used
  std::u16string fUtf16;        // the stretch and its context as ICU reads it
  std::unique_ptr<icu::BreakIterator> fIcu;
  bool fIcuFailed = false;
};
