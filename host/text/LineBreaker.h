// Line breaking: where the lines of a story's text start at a measure given in character cells,
// under the kinsoku set of each character. This is what gives a set's four classes their meaning.
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "KedTypes.h"
#include "text/KinsokuClassTable.h"

// A stretch of text under one set. No table stands for no set: no class applies to its text.
struct KinsokuRun {
  size_t fLength = 0;
  std::shared_ptr<const KinsokuClassTable> fClasses;
};

// The rules, for a line that is full before the character at b (the first that does not fit):
// - a break before b is allowed unless b cannot begin a line (class 0), b − 1 cannot end one
//   (class 1), or b − 1 and b are both inseparable (class 3: "——", "〳〵" stay together); and,
//   where neither b − 1 nor b is a CJK character (IsCJKCharacter), unless ICU's line-breaking rules
//   (the Unicode rules, LineBreakerWords.h) find no opportunity there, so that a Latin word, a
//   number or a part of a URL between its slashes is not split. Next to a CJK character the set
//   alone decides: CJK text breaks between any two characters that its set does not hold together,
//   also where it meets a Latin word;
// - if it is not allowed, what may hang stays on the line past the measure, provided the break
//   after it is allowed: a class 2 character at b, or white space at b where ICU decides (b − 1 is
//   not CJK either); the white space after it hangs with it where ICU decides;
// - otherwise the break moves back to the nearest allowed place in the line, pushing characters
//   to the next line;
// - a line with no allowed place at all is broken at the measure (a word longer than the measure,
//   a row of class 0 characters).
// U+000A (forced line break) and U+000D (paragraph end) end their line and take no cell; every
// other character takes one cell, CJK and Latin alike. The classes of a character are those of
// the set of its own run (text under no set has none, but its words still stay whole). Only the
// characters around each line's end are looked up, and ICU reads only the non-CJK text there.
class LineBreaker {
 public:
  using ClassLookup = std::function<KinsokuClassMask(size_t index)>;

  // Start indexes of the lines of text; the first is 0 (also for empty text), each later one is the
  // index of the first character of its line. A measure below 1 counts as 1. classesAt answers the
  // classes of the character at an index of text.
  static std::vector<size_t> BreakLines(std::u32string_view text, int32 measure, const ClassLookup& classesAt);
  // The same with runs laid end to end from the start of text; text past the last run has no set.
  static std::vector<size_t> BreakLines(std::u32string_view text, int32 measure, const std::vector<KinsokuRun>& runs);

  // The lines themselves, given the starts that BreakLines answered (line ends included).
  static std::vector<std::u32string_view> Lines(std::u32string_view text, const std::vector<size_t>& starts);

  static bool IsLineEnd(char32_t c) { return c == U'\n' || c == U'\r'; }
  static int32 CellWidth(char32_t c) { return IsLineEnd(c) ? 0 : 1; }
};
