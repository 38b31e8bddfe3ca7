// Greedy line breaking with kinsoku: fill a line to the measure, then settle where it ends. Only
// the characters around each line's end are looked up, so that composing costs about one pass
// over the text whatever the sets hold.
#include "text/LineBreaker.h"

#include <algorithm>

#include "UtilsBoss.h"
#include "text/LineBreakerWords.h"

namespace {

// White space that ICU keeps off a line's start; it may hang where ICU decides.
bool IsHangingSpace(char32_t c) {
  return UnicodeClass::IsWhiteSpace(c) && !LineBreaker::IsLineEnd(c) && !IsCJKCharacter(c);
}

// The classes of the characters of text under runs laid end to end, for indexes asked near one
// another: the run of the last index is kept, and the search for another starts from it.
class RunClasses {
 public:
  RunClasses(std::u32string_view text, const std::vector<KinsokuRun>& runs) : fText(text), fRuns(runs) {}

  KinsokuClassMask operator()(size_t i) {
    if (i < fStart || i >= fEnd) Seek(i);
    return fTable ? fTable->ClassesOf(fText[i]) : 0;
  }

 private:
  void Seek(size_t i) {
    while (fRun < fRuns.size() && i >= fStart + fRuns[fRun].fLength) fStart += fRuns[fRun++].fLength;
    while (fRun > 0 && i < fStart) fStart -= fRuns[--fRun].fLength;
    const bool inRun = fRun < fRuns.size();
    fEnd = inRun ? fStart + fRuns[fRun].fLength : std::u32string_view::npos;
    fTable = inRun ? fRuns[fRun].fClasses.get() : nullptr;
  }

  std::u32string_view fText;
  const std::vector<KinsokuRun>& fRuns;
  size_t fRun = 0, fStart = 0, fEnd = 0;  // the run of the last index and its extent
  const KinsokuClassTable* fTable = nullptr;
};

template <class Lookup>
class Breaker {
 public:
  Breaker(std::u32string_view text, Lookup& classesAt) : fText(text), fClassesAt(classesAt), fWords(text) {}

  // Whether a line that starts at start may end before b.
  bool MayBreakBefore(size_t start, size_t b) {
    if (b <= start) return false;
    if (b >= fText.size() || LineBreaker::IsLineEnd(fText[b])) return true;  // a line end joins the line above
    const KinsokuClassMask before = fClassesAt(b - 1), after = fClassesAt(b);
    if (after & kCannotBeginLineBit) return false;
    if (before & kCannotEndLineBit) return false;
    if (before & after & kInseparableBit) return false;
    return IsCJKCharacter(fText[b - 1]) || IsCJKCharacter(fText[b]) || fWords.AllowsBreakBefore(b);
  }

  // The end of what may hang from b, the first character past the measure; b when nothing may.
  size_t HangEnd(size_t b) {
    const bool hangs = (fClassesAt(b) & kHangingBit) || (IsHangingSpace(fText[b]) && !IsCJKCharacter(fText[b - 1]));
    if (!hangs) return b;
    size_t e = b + 1;
    while (e < fText.size() && IsHangingSpace(fText[e]) && !IsCJKCharacter(fText[e - 1])) ++e;
    return e;
  }

  // The end of a line from start that is full before overflow (start < overflow < size).
  size_t ChooseBreak(size_t start, size_t overflow) {
    if (MayBreakBefore(start, overflow)) return overflow;
    if (const size_t hung = HangEnd(overflow); hung > overflow && MayBreakBefore(start, hung)) return hung;
    for (size_t b = overflow - 1; b > start; --b)
      if (MayBreakBefore(start, b)) return b;
    return overflow;
  }

  // The index after the last character of the line that starts at start. Every character but a
  // line end takes one cell, so the line is full after measure characters.
  size_t LineEnd(size_t start, size_t measure) {
    const size_t full = std::min(fText.size(), start + measure);
    for (size_t i = start; i < full; ++i)
      if (LineBreaker::IsLineEnd(fText[i])) return i + 1;
    if (full >= fText.size()) return fText.size();
    if (LineBreaker::IsLineEnd(fText[full])) return full + 1;
    size_t end = ChooseBreak(start, full);
    if (end < fText.size() && LineBreaker::IsLineEnd(fText[end])) ++end;
    return end;
  }

 private:
  std::u32string_view fText;
  Lookup& fClassesAt;
  WordBreaks fWords;
};

template <class Lookup>
std::vector<size_t> Compose(std::u32string_view text, int32 measure, Lookup& classesAt) {
  const size_t cells = size_t(std::max<int32>(measure, 1));
  std::vector<size_t> starts;
  starts.reserve(text.size() / cells + 1);
  starts.push_back(0);
  Breaker<Lookup> breaker(text, classesAt);
  for (size_t start = 0;;) {
    const size_t end = breaker.LineEnd(start, cells);
    if (end >= text.size()) break;
    starts.push_back(end);
    start = end;
  }
  return starts;
}

}  // namespace

std::vector<size_t> LineBreaker::BreakLines(std::u32string_view text, int32 measure, const ClassLookup& classesAt) {
  return Compose(text, measure, classesAt);
}

std::vector<size_t> LineBreaker::BreakLines(std::u32string_view text, int32 measure,
                                            const std::vector<KinsokuRun>& runs) {
  RunClasses classesAt(text, runs);
  return Compose(text, measure, classesAt);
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
