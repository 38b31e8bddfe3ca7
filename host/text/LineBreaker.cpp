// Greedy line breaking with kinsoku: fill a line to the measure, then settle where it ends.
#include "LineBreaker.h"

#include <algorithm>

namespace {

class Breaker {
 public:
  Breaker(std::u32string_view text, const LineBreaker::ClassLookup& classesAt) : fText(text), fClassesAt(classesAt) {}

  // Whether a line that starts at start may end before b.
  bool MayBreakBefore(size_t start, size_t b) const {
    if (b <= start) return false;
    if (b >= fText.size() || LineBreaker::IsLineEnd(fText[b])) return true;  // a line end joins the line above
    const KinsokuClassMask before = fClassesAt(b - 1), after = fClassesAt(b);
    if (after & kCannotBeginLineBit) return false;
    if (before & kCannotEndLineBit) return false;
    if (before & after & kInseparableBit) return false;
    return true;
  }

  // The end of a line from start that is full before overflow (start < overflow < size).
  size_t ChooseBreak(size_t start, size_t overflow) const {
    if (MayBreakBefore(start, overflow)) return overflow;
    if ((fClassesAt(overflow) & kHangingBit) && MayBreakBefore(start, overflow + 1)) return overflow + 1;
    for (size_t b = overflow - 1; b > start; --b)
      if (MayBreakBefore(start, b)) return b;
    return overflow;
  }

  // The index after the last character of the line that starts at start.
  size_t LineEnd(size_t start, int32 measure) const {
    int32 cells = 0;
    size_t i = start;
    for (; i < fText.size(); ++i) {
      const char32_t c = fText[i];
      if (LineBreaker::IsLineEnd(c)) return i + 1;
      if (cells + LineBreaker::CellWidth(c) > measure) break;
      cells += LineBreaker::CellWidth(c);
    }
    if (i >= fText.size()) return fText.size();
    size_t end = ChooseBreak(start, i);
    if (end < fText.size() && LineBreaker::IsLineEnd(fText[end])) ++end;
    return end;
  }

 private:
  std::u32string_view fText;
  const LineBreaker::ClassLookup& fClassesAt;
};

}  // namespace

std::vector<size_t> LineBreaker::BreakLines(std::u32string_view text, int32 measure, const ClassLookup& classesAt) {
  measure = std::max<int32>(measure, 1);
  std::vector<size_t> starts{0};
  Breaker breaker(text, classesAt);
  for (size_t start = 0;;) {
    const size_t end = breaker.LineEnd(start, measure);
    if (end >= text.size()) break;
    starts.push_back(end);
    start = end;
  }
  return starts;
}

std::vector<size_t> LineBreaker::BreakLines(std::u32string_view text, int32 measure,
                                            const std::vector<KinsokuRun>& runs) {
  const std::vector<KinsokuClassMask> masks = ClassMasks(text, runs);
  return BreakLines(text, measure, [&masks](size_t i) { return masks[i]; });
}

KinsokuClassMask LineBreaker::ClassesOf(char32_t c, const KinsokuClassLists& lists) {
  KinsokuClassMask mask = 0;
  for (size_t k = 0; k < lists.size(); ++k)
    if (lists[k].find(c) != std::u32string::npos) mask |= KinsokuClassMask(1u << k);
  return mask;
}

std::vector<KinsokuClassMask> LineBreaker::ClassMasks(std::u32string_view text, const std::vector<KinsokuRun>& runs) {
  std::vector<KinsokuClassMask> masks(text.size(), 0);
  size_t pos = 0;
  for (const KinsokuRun& run : runs) {
    const size_t end = std::min(text.size(), pos + run.fLength);
    for (; pos < end; ++pos) masks[pos] = ClassesOf(text[pos], run.fClasses);
    if (pos >= text.size()) break;
  }
  return masks;
}

std::vector<std::u32string_view> LineBreaker::Lines(std::u32string_view text, const std::vector<size_t>& starts) {
  std::vector<std::u32string_view> lines;
  for (size_t i = 0; i < starts.size(); ++i) {
    const size_t b = std::min(starts[i], text.size());
    const size_t e = i + 1 < starts.size() ? std::min(starts[i + 1], text.size()) : text.size();
    lines.push_back(text.substr(b, e > b ? e - b : 0));
  }
  return lines;
}
