// The line breaker against the plain rules on random sets and texts: the rules of LineBreaker.h
// written out the plain way (every character's classes searched in its run's lists, every ICU
// opportunity of the text found beforehand, one character at a time), so that the table lookups,
// the run search and the lazy reading of ICU are seen to change no line start.
#include <gtest/gtest.h>
#include <unicode/brkiter.h>
#include <unicode/uchar.h>

#include <cctype>
#include <memory>
#include <optional>
#include <random>
#include <sstream>

#include "text/LineBreaker.h"
#include "text/LineBreakerWords.h"

namespace {

struct PlainRun {
  size_t fLength = 0;
  std::optional<KinsokuClassLists> fLists;  // none: no set
};

// The rules before words were kept whole (withWords false): the four classes and hanging alone;
// and the rules as they are now (true): ICU's opportunities between non-CJK characters, and white
// space hanging there.
class PlainRules {
 public:
  PlainRules(std::u32string_view text, const std::vector<PlainRun>& runs, bool withWords)
      : fText(text), fWithWords(withWords), fMasks(text.size(), 0), fIcuBreak(text.size() + 1, false) {
    size_t pos = 0;
    for (const PlainRun& run : runs) {
      for (size_t i = pos; i < std::min(text.size(), pos + run.fLength); ++i)
        if (run.fLists)
          for (size_t k = 0; k < 4; ++k)
            if ((*run.fLists)[k].find(text[i]) != std::u32string::npos) fMasks[i] |= KinsokuClassMask(1u << k);
      pos += run.fLength;
    }
    if (withWords) {
      FindIcuBreaks();
      KeepUrlsWhole();
    }
  }

  std::vector<size_t> LineStarts(int32 measure) const {
    measure = std::max<int32>(measure, 1);
    std::vector<size_t> starts{0};
    for (size_t start = 0;;) {
      const size_t end = LineEnd(start, measure);
      if (end >= fText.size()) break;
      starts.push_back(end);
      start = end;
    }
    return starts;
  }

  const std::vector<KinsokuClassMask>& Masks() const { return fMasks; }

 private:
  static bool IsLineEnd(char32_t c) { return c == U'\n' || c == U'\r'; }
  static bool IsWordCharacter(char32_t c) { return !IsLineEnd(c) && !IsCJKCharacter(c); }
  static bool IsSpace(char32_t c) { return c <= 0x10FFFF && u_isUWhiteSpace(UChar32(c)) && IsWordCharacter(c); }

  // Every opportunity of every stretch of non-CJK characters, ICU reading the stretch with the
  // character on either side.
  void FindIcuBreaks() {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> icu(icu::BreakIterator::createLineInstance(icu::Locale::getRoot(), status));
    ASSERT_TRUE(U_SUCCESS(status));
    for (size_t s = 0; s < fText.size();) {
      if (!IsWordCharacter(fText[s])) {
        ++s;
        continue;
      }
      size_t e = s;
      while (e < fText.size() && IsWordCharacter(fText[e])) ++e;
      const size_t from = s == 0 ? 0 : s - 1, to = std::min(fText.size(), e + 1);
      icu::UnicodeString utf16;
      std::vector<size_t> indexAtOffset;
      for (size_t i = from; i < to; ++i) {
        char32_t c = fText[i];
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = 0xFFFD;
        utf16.append(UChar32(c));
        indexAtOffset.resize(size_t(utf16.length()), SIZE_MAX);
        indexAtOffset[size_t(utf16.length() - U16_LENGTH(c))] = i;
      }
      icu->setText(utf16);
      for (int32_t p = icu->first(); p != icu::BreakIterator::DONE; p = icu->next())
        if (size_t(p) < indexAtOffset.size() && indexAtOffset[size_t(p)] > s && indexAtOffset[size_t(p)] < e)
          fIcuBreak[indexAtOffset[size_t(p)]] = true;
      s = e;
    }
  }

  // No opportunity inside a URL: "scheme://" (an ASCII letter, then up to 31 of letters, digits,
  // '+', '-', '.') or "www." (any case) not preceded by an ASCII letter or digit, up to white space,
  // a line end or a CJK character; each start is tried on its own, the plain way.
  void KeepUrlsWhole() {
    auto alnum = [](char32_t c) { return c < 0x80 && std::isalnum(int(c)); };
    auto lower = [&](size_t k) {
      return k < fText.size() && fText[k] < 0x80 ? char32_t(std::tolower(int(fText[k]))) : 0;
    };
    for (size_t i = 0; i < fText.size(); ++i) {
      if (!IsWordCharacter(fText[i]) || (i > 0 && alnum(fText[i - 1]))) continue;
      size_t head = 0;
      if (lower(i) == U'w' && lower(i + 1) == U'w' && lower(i + 2) == U'w' && lower(i + 3) == U'.') {
        head = 4;
      } else if (fText[i] < 0x80 && std::isalpha(int(fText[i]))) {
        size_t k = i + 1;
        while (k < fText.size() && k - i < 32 &&
               (alnum(fText[k]) || fText[k] == U'+' || fText[k] == U'-' || fText[k] == U'.'))
          ++k;
        if (k + 2 < fText.size() && fText[k] == U':' && fText[k + 1] == U'/' && fText[k + 2] == U'/') head = k + 3 - i;
      }
      bool whole = head > 0;
      for (size_t k = i; whole && k < i + head; ++k) whole = IsWordCharacter(fText[k]);
      if (!whole) continue;
      size_t end = i + head;
      while (end < fText.size() && IsWordCharacter(fText[end]) && !IsSpace(fText[end])) ++end;
      for (size_t k = i + 1; k < end; ++k) fIcuBreak[k] = false;
      i = end - 1;
    }
  }

  bool MayBreakBefore(size_t start, size_t b) const {
    if (b <= start) return false;
    if (b >= fText.size() || IsLineEnd(fText[b])) return true;
    const KinsokuClassMask before = fMasks[b - 1], after = fMasks[b];
    if (after & kCannotBeginLineBit) return false;
    if (before & kCannotEndLineBit) return false;
    if (before & after & kInseparableBit) return false;
    if (!fWithWords || IsCJKCharacter(fText[b - 1]) || IsCJKCharacter(fText[b])) return true;
    return fIcuBreak[b];
  }

  size_t ChooseBreak(size_t start, size_t overflow) const {
    if (MayBreakBefore(start, overflow)) return overflow;
    const bool spaceHangs = fWithWords && IsSpace(fText[overflow]) && !IsCJKCharacter(fText[overflow - 1]);
    if ((fMasks[overflow] & kHangingBit) || spaceHangs) {
      size_t after = overflow + 1;
      while (fWithWords && after < fText.size() && IsSpace(fText[after]) && !IsCJKCharacter(fText[after - 1])) ++after;
      if (MayBreakBefore(start, after)) return after;
    }
    for (size_t b = overflow - 1; b > start; --b)
      if (MayBreakBefore(start, b)) return b;
    return overflow;
  }

  size_t LineEnd(size_t start, int32 measure) const {
    int32 cells = 0;
    size_t i = start;
    for (; i < fText.size(); ++i) {
      const char32_t c = fText[i];
      if (IsLineEnd(c)) return i + 1;
      if (cells + 1 > measure) break;
      cells += 1;
    }
    if (i >= fText.size()) return fText.size();
    size_t end = ChooseBreak(start, i);
    if (end < fText.size() && IsLineEnd(fText[end])) ++end;
    return end;
  }

  std::u32string_view fText;
  bool fWithWords;
  std::vector<KinsokuClassMask> fMasks;
  std::vector<bool> fIcuBreak;  // ICU allows a break before the index (inside a non-CJK stretch)
};

// Random cases from pools of characters that the rules treat differently.
class RandomCases {
 public:
  explicit RandomCases(uint32_t seed) : fRandom(seed) {}

  // CJK characters, the built-in sets' punctuation among them, outside the BMP too.
  const std::u32string fCJK =
      U"あいうかきゃッー々〳〵。、「」『』（）！？：　漢字日本語한국\U00020000\U0002000B\U0003134A";
  // Latin letters and digits, ASCII and shared punctuation, spaces (no-break and en spaces and a
  // tab among them), a combining accent, an emoji, a letter outside the BMP and lone surrogates.
  const std::u32string fOther =
      U"aeiouxyzAB0123456789.,;:!?()[]\"'-/%$ \u00A0\u2002\t\u2014\u2026\u201C\u201D\u0301\U0001F600\U00010400"
      U"\xD800\xDC00";
  const std::u32string fLineEnds = U"\n\r";
  // The heads of URLs and what surrounds them, so that URLs come up among the words.
  static constexpr std::u32string_view kUrlPieces[] = {U"http://", U"a+b://", U"WWW.", U"www.", U"://", U"x.y/z"};

  char32_t From(const std::u32string& pool) { return pool[Below(pool.size())]; }
  size_t Below(size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(fRandom); }

  // A text in which two non-CJK characters never stand side by side (line ends aside): where the
  // rules have not changed.
  std::u32string CJKText(size_t length) {
    std::u32string text;
    while (text.size() < length) {
      const size_t roll = Below(10);
      const bool afterOther = !text.empty() && fOther.find(text.back()) != std::u32string::npos;
      text += roll < 1 ? From(fLineEnds) : roll < 3 && !afterOther ? From(fOther) : From(fCJK);
    }
    return text;
  }

  // Any mixture, with words: runs of Latin letters and spaces between CJK text.
  std::u32string MixedText(size_t length) {
    std::u32string text;
    while (text.size() < length) {
      const size_t roll = Below(20);
      if (roll < 1)
        text += From(fLineEnds);
      else if (roll < 6)
        text += From(fCJK);
      else if (roll < 9)
        text += U' ';
      else if (roll < 14)
        text += char32_t(U'a' + Below(3));
      else if (roll < 15)
        text += kUrlPieces[Below(std::size(kUrlPieces))];
      else
        text += From(fOther);
    }
    return text;
  }

  // Classes drawn from every pool, with characters twice and in several classes; sometimes empty.
  KinsokuClassLists Lists() {
    KinsokuClassLists lists;
    const std::u32string all = fCJK + fOther + fLineEnds + U"abc";
    for (auto& list : lists)
      for (size_t n = Below(12); n > 0; --n) list += From(all);
    return lists;
  }

  // Runs over text, a few naming no set, the last one stopping short now and then.
  std::vector<PlainRun> Runs(size_t length) {
    std::vector<PlainRun> runs;
    size_t covered = 0;
    const size_t cover = Below(5) == 0 ? Below(length + 1) : length;
    while (covered < cover) {
      PlainRun run;
      run.fLength = std::min(cover - covered, 1 + Below(12));
      if (Below(4) != 0) run.fLists = Lists();
      covered += run.fLength;
      runs.push_back(std::move(run));
    }
    return runs;
  }

 private:
  std::mt19937 fRandom;
};

std::vector<KinsokuRun> ProductRuns(const std::vector<PlainRun>& runs) {
  std::vector<KinsokuRun> out;
  for (const PlainRun& run : runs)
    out.push_back({run.fLength, run.fLists ? KinsokuClassTable::Make(*run.fLists) : nullptr});
  return out;
}

std::string Describe(std::u32string_view text, const std::vector<PlainRun>& runs, int32 measure) {
  std::ostringstream out;
  out << "measure " << measure << ", text";
  for (char32_t c : text) out << " U+" << std::hex << uint32_t(c);
  out << std::dec << ", runs";
  for (const PlainRun& run : runs) {
    out << " [" << run.fLength;
    if (run.fLists)
      for (const auto& list : *run.fLists) {
        out << " {";
        for (char32_t c : list) out << " U+" << std::hex << uint32_t(c) << std::dec;
        out << " }";
      }
    out << "]";
  }
  return out.str();
}

// Both ways of giving the classes, runs and a lookup by index, against the plain rules.
void ExpectPlainLineStarts(std::u32string_view text, const std::vector<PlainRun>& runs, bool withWords) {
  const PlainRules plain(text, runs, withWords);
  const std::vector<KinsokuRun> productRuns = ProductRuns(runs);
  const auto& masks = plain.Masks();
  for (int32 measure : {1, 2, 3, 5, 8, 13}) {
    const std::vector<size_t> expected = plain.LineStarts(measure);
    ASSERT_EQ(LineBreaker::BreakLines(text, measure, productRuns), expected) << Describe(text, runs, measure);
    ASSERT_EQ(LineBreaker::BreakLines(text, measure, [&masks](size_t i) { return masks[i]; }), expected)
        << Describe(text, runs, measure);
  }
}

TEST(LineBreakerProperty, CJKTextBreaksAsBeforeWords) {
  RandomCases random(20240611);
  for (int round = 0; round < 1500; ++round) {
    const std::u32string text = random.CJKText(random.Below(60));
    ExpectPlainLineStarts(text, random.Runs(text.size()), false);
  }
}

TEST(LineBreakerProperty, AnyTextBreaksByThePlainRules) {
  RandomCases random(7);
  for (int round = 0; round < 1500; ++round) {
    const std::u32string text = random.MixedText(random.Below(80));
    ExpectPlainLineStarts(text, random.Runs(text.size()), true);
  }
}

}  // namespace
