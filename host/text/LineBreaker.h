// Line breaking: where the lines of a story's text start at a measure given in character cells,
// under the kinsoku set of each character. This is what gives a set's four classes their meaning.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "KedTypes.h"

// The four character lists of a kinsoku table, in table order.
using KinsokuClassLists = std::array<std::u32string, 4>;

// The classes a character belongs to under its set, one bit per class.
using KinsokuClassMask = std::uint8_t;
constexpr KinsokuClassMask kCannotBeginLineBit = 1 << 0;  // class 0
constexpr KinsokuClassMask kCannotEndLineBit = 1 << 1;    // class 1
constexpr KinsokuClassMask kHangingBit = 1 << 2;          // class 2
constexpr KinsokuClassMask kInseparableBit = 1 << 3;      // class 3

// A stretch of text under one set. Empty lists stand for no set: its text breaks anywhere.
struct KinsokuRun {
  size_t fLength = 0;
  KinsokuClassLists fClasses;
};

// The rules, for a line that is full before the character at b (the first that does not fit):
// - a break before b is allowed unless b cannot begin a line (class 0), b − 1 cannot end one
//   (class 1), or b − 1 and b are both inseparable (class 3: "——", "〳〵" stay together);
// - if it is not allowed and b may hang (class 2), b stays on the line past the measure, provided
//   the break after it is allowed;
// - otherwise the break moves back to the nearest allowed place in the line, pushing characters
//   to the next line;
// - a line with no allowed place at all is broken at the measure.
// U+000A (forced line break) and U+000D (paragraph end) end their line and take no cell; every
// other character takes one cell, CJK and Latin alike.
class LineBreaker {
 public:
  using ClassLookup = std::function<KinsokuClassMask(size_t index)>;

  // Start indexes of the lines of text; the first is 0 (also for empty text), each later one is the
  // index of the first character of its line. A measure below 1 counts as 1. classesAt answers the
  // classes of the character at an index of text.
  static std::vector<size_t> BreakLines(std::u32string_view text, int32 measure, const ClassLookup& classesAt);
  // The same with runs laid end to end from the start of text; text past the last run has no set.
  static std::vector<size_t> BreakLines(std::u32string_view text, int32 measure, const std::vector<KinsokuRun>& runs);

  // The classes of c under lists.
  static KinsokuClassMask ClassesOf(char32_t c, const KinsokuClassLists& lists);
  // The classes of every character of text under runs (see BreakLines).
  static std::vector<KinsokuClassMask> ClassMasks(std::u32string_view text, const std::vector<KinsokuRun>& runs);
  // The lines themselves, given the starts that BreakLines answered (line ends included).
  static std::vector<std::u32string_view> Lines(std::u32string_view text, const std::vector<size_t>& starts);

  static bool IsLineEnd(char32_t c) { return c == U'\n' || c == U'\r'; }
  static int32 CellWidth(char32_t c) { return IsLineEnd(c) ? 0 : 1; }
};
