// Line breaking under kinsoku sets: each class moves a break, and the set decides where lines end.
#include <gtest/gtest.h>

#include "WideString.h"
#include "text/BuiltInKinsokuData.h"
#include "text/LineBreaker.h"
#include "text/LineBreakerWords.h"

namespace {

// The lines of text as UTF-8, joined by "|".
std::string Broken(std::u32string_view text, int32 measure, const std::vector<KinsokuRun>& runs) {
  const std::vector<size_t> starts = LineBreaker::BreakLines(text, measure, runs);
  std::string out;
  for (std::u32string_view line : LineBreaker::Lines(text, starts)) {
    if (!out.empty()) out += "|";
    std::u32string shown(line);
    for (auto& c : shown)
      if (c == U'\n') c = U'⏎';
    out += EncodeUTF8(shown);
  }
  return out;
}

KinsokuRun SetRun(size_t length, const KinsokuClassLists& lists) {
  return KinsokuRun{length, KinsokuClassTable::Make(lists)};
}

std::string Broken(std::u32string_view text, int32 measure, const KinsokuClassLists& lists) {
  return Broken(text, measure, {SetRun(text.size(), lists)});
}

KinsokuClassLists Lists(std::u32string c0, std::u32string c1 = U"", std::u32string c2 = U"", std::u32string c3 = U"") {
  return {std::move(c0), std::move(c1), std::move(c2), std::move(c3)};
}

KinsokuClassLists BuiltIn(const char* key) {
  return FindBuiltInKinsokuSet(key)->fClasses;
}

TEST(LineBreaker, EachClassMovesTheBreak) {
  const struct {
    const char* fWhat;
    std::u32string fText;
    int32 fMeasure;
    KinsokuClassLists fLists;
    const char* fExpected;
  } cases[] = {
      {"no set: every place is a break", U"あいう。えお", 3, Lists(U""), "あいう|。えお"},
      {"class 0 pushes the previous character down", U"あいう。えお", 3, Lists(U"。"), "あい|う。え|お"},
      {"class 0 and 2: the stop hangs", U"あいう。えお", 3, Lists(U"。", U"", U"。"), "あいう。|えお"},
      {"class 2 alone: no need to hang", U"あいう。えお", 3, Lists(U"", U"", U"。"), "あいう|。えお"},
      {"no hanging when the hung stop would end before a closing bracket", U"あいう。」え", 3,
       Lists(U"。」", U"", U"。"), "あい|う。」|え"},
      {"class 1 takes the bracket down", U"あい「う」", 3, Lists(U"", U"「"), "あい|「う」"},
      {"class 0 and 1 together", U"あい「う」え", 4, Lists(U"」", U"「"), "あい|「う」え"},
      {"class 3 keeps a dash pair", U"あ——い", 2, Lists(U"", U"", U"", U"—"), "あ|——|い"},
      {"class 3 keeps a sequence of different characters", U"あ〳〵い", 2, Lists(U"", U"", U"", U"〳〵"), "あ|〳〵|い"},
      {"class 3 does not bind to its neighbours", U"あい—う", 2, Lists(U"", U"", U"", U"—"), "あい|—う"},
      {"an unbreakable line breaks at the measure", U"————", 2, Lists(U"", U"", U"", U"—"), "——|——"},
      {"a line of class 0 characters breaks at the measure", U"。。。。", 2, Lists(U"。"), "。。|。。"},
      {"line ends end their line and take no cell", U"あい\nうえおか", 3, Lists(U""), "あい⏎|うえお|か"},
      {"a line end after a full line stays on it", U"あいう\nえ", 3, Lists(U""), "あいう⏎|え"},
      {"a line end after a hung stop stays on it", U"あいう。\nえ", 3, Lists(U"。", U"", U"。"), "あいう。⏎|え"},
      {"Latin letters take one cell each", U"abcdef", 4, Lists(U""), "abcd|ef"},
      {"a measure below 1 counts as 1", U"あい", 0, Lists(U""), "あ|い"},
      {"text shorter than the measure", U"あい", 10, Lists(U"。"), "あい"},
      {"empty text is one empty line", U"", 3, Lists(U"。"), ""},
  };
  for (const auto& c : cases) EXPECT_EQ(Broken(c.fText, c.fMeasure, c.fLists), c.fExpected) << c.fWhat;
}

TEST(LineBreaker, BuiltInSetsChangeWhereLinesBreak) {
  const KinsokuClassLists none;
  const struct {
    std::u32string fText;
    int32 fMeasure;
    const char* fWithout;
    const char* fHard;
    const char* fSoft;
  } cases[] = {
      // the small kana: kept off the line start only by the hard set
      {U"あいきゃく", 3, "あいき|ゃく", "あい|きゃく", "あいき|ゃく"},
      // the prolonged sound mark
      {U"コンピューター", 4, "コンピュ|ーター", "コン|ピュー|ター", "コンピュ|ーター"},
      // the full stop hangs under both
      {U"今日は。晴れ", 3, "今日は|。晴れ", "今日は。|晴れ", "今日は。|晴れ"},
      // the opening bracket never ends a line
      {U"彼は「はい」", 3, "彼は「|はい」", "彼は|「は|い」", "彼は|「は|い」"},
      // the two-em dash stays whole; without a set ICU keeps it so, the dashes being no CJK
      {U"そう——だ", 3, "そう|——だ", "そう|——だ", "そう|——だ"},
      // CJK dots of repetition stay whole under the sets alone
      {U"そう〳〵だ", 3, "そう〳|〵だ", "そう|〳〵だ", "そう|〳〵だ"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Broken(c.fText, c.fMeasure, none), c.fWithout) << EncodeUTF8(c.fText);
    EXPECT_EQ(Broken(c.fText, c.fMeasure, BuiltIn("kHardKinsokuName")), c.fHard) << EncodeUTF8(c.fText);
    EXPECT_EQ(Broken(c.fText, c.fMeasure, BuiltIn("kSoftKinsokuName")), c.fSoft) << EncodeUTF8(c.fText);
  }
  // Chinese and Korean sets keep their stops and closing marks off the line start.
  EXPECT_EQ(Broken(U"我们走吧。好", 4, BuiltIn("kSimpChineseKinsokuName")), "我们走吧。|好");
  EXPECT_EQ(Broken(U"我们走吧》好", 4, BuiltIn("kTradChineseKinsokuName")), "我们走|吧》好");
  EXPECT_EQ(Broken(U"我们走吧》好", 4, none), "我们走吧|》好");
  EXPECT_EQ(Broken(U"한국어다!네", 4, BuiltIn("kKoreanKinsokuName")), "한국어|다!네");
  EXPECT_EQ(Broken(U"한국어다!네", 4, none), "한국어다|!네");
}

// Outside CJK text ICU's rules find the opportunities, so words stay whole; the set still decides
// at CJK characters and wherever it names a character, and what may hang still hangs.
TEST(LineBreaker, WordsStayWholeAndSetsStillDecide) {
  const struct {
    const char* fWhat;
    std::u32string fText;
    int32 fMeasure;
    const char* fSet;  // the name key of a built-in set, or empty for none
    const char* fExpected;
  } cases[] = {
      {"pure CJK breaks as it did", U"禁則処理とは、句読点や閉じ括弧が行頭に来ないように", 6, "kHardKinsokuName",
       "禁則処理とは、|句読点や閉じ|括弧が行頭に|来ないように"},
      {"Latin words stay whole", U"the quick brown fox jumps", 10, "", "the quick |brown fox |jumps"},
      {"a word longer than the measure is broken at the measure", U"a supercalifragilistic word", 8, "",
       "a |supercal|ifragili|stic |word"},
      {"white space hangs after a word", U"hello world", 5, "", "hello |world"},
      {"no set: ICU's rules for Latin punctuation", U"e.g. (foo) bar", 6, "", "e.g. |(foo) |bar"},
      {"mixed Japanese and English: the set decides at the CJK edges", U"これはEnglishの文です", 8, "kHardKinsokuName",
       "これは|Englishの|文です"},
      {"a number stays whole", U"価格は1,234,567円です", 10, "kHardKinsokuName", "価格は|1,234,567円|です"},
      {"a URL stays whole", U"詳細はhttp://ex.com/jaへ", 17, "kHardKinsokuName", "詳細は|http://ex.com/jaへ"},
      {"a URL longer than the measure is broken at the measure", U"see https://example.com/a/b now", 12, "",
       "see |https://exam|ple.com/a/b |now"},
      {"www. starts a URL too", U"at www.example.com/x/y ok", 12, "", "at |www.example.|com/x/y ok"},
      {"a path that is no URL breaks after its slashes", U"see a/b/c/d/e/f now", 8, "", "see a/b/|c/d/e/f |now"},
      {"brackets around a word keep to it", U"彼は「Hello」と言った", 8, "kHardKinsokuName", "彼は|「Hello」と|言った"},
      {"a hanging stop takes the space after it", U"Stop. Go on", 4, "kHardKinsokuName", "Stop. |Go |on"},
      {"hard set: the small kana may not begin a line", U"ちょっとwait、待って", 6, "kHardKinsokuName",
       "ちょっと|wait、|待って"},
      {"soft set: it may", U"ちょっとwait、待って", 6, "kSoftKinsokuName", "ちょっと|wait、待|って"},
      {"Korean set", U"한국어 문장입니다. Hello world", 10, "kKoreanKinsokuName", "한국어 문장입니다. |Hello |world"},
      {"simplified Chinese set", U"我们使用Unicode标准。好", 9, "kSimpChineseKinsokuName", "我们使用|Unicode标准。|好"},
      {"traditional Chinese set", U"我們使用「Unicode」標準", 9, "kTradChineseKinsokuName",
       "我們使用|「Unicode」|標準"},
  };
  for (const auto& c : cases) {
    const KinsokuClassLists lists = *c.fSet ? BuiltIn(c.fSet) : KinsokuClassLists{};
    EXPECT_EQ(Broken(c.fText, c.fMeasure, lists), c.fExpected) << c.fWhat;
  }
}

// The set alone decides around CJK characters; ICU between the others.
TEST(LineBreaker, WhichCharactersAreCJK) {
  for (char32_t c : std::u32string(U"あアｱ漢㐀한ᄀ。「」　！ー々〳\U00020000\U0003134A\U0001B000"))
    EXPECT_TRUE(IsCJKCharacter(c)) << "U+" << std::hex << uint32_t(c);
  for (char32_t c : std::u32string(U"a1.(—…“ é\u0301\u00A0\u4DC0\U0001F600\xD800"))
    EXPECT_FALSE(IsCJKCharacter(c)) << "U+" << std::hex << uint32_t(c);
}

// Each character takes the classes of the set of its own run; text past the runs has no set.
TEST(LineBreaker, RunsCarryTheirOwnSets) {
  const std::u32string text = U"あいう。えおかきくけ。こ";
  const KinsokuClassLists hard = BuiltIn("kHardKinsokuName");
  const KinsokuClassLists pushOnly = Lists(U"。");
  // the first stop hangs under the hard set, the second is kept off the line start by pushing back
  EXPECT_EQ(Broken(text, 3, {SetRun(6, hard), SetRun(6, pushOnly)}), "あいう。|えおか|きく|け。こ");
  // the first three characters have no set, but the stop after them is in the hard set's run
  EXPECT_EQ(Broken(text, 3, {KinsokuRun{3, nullptr}, SetRun(9, hard)}), "あいう。|えおか|きくけ。|こ");
  // runs that stop short leave the rest without a set
  EXPECT_EQ(Broken(text, 3, {SetRun(3, hard)}), "あいう|。えお|かきく|け。こ");
  EXPECT_EQ(Broken(text, 3, std::vector<KinsokuRun>{}), "あいう|。えお|かきく|け。こ");
}

TEST(LineBreaker, ClassTableAndLookupFunction) {
  const KinsokuClassTable table(Lists(U"ab", U"b", U"c", U"d"));
  EXPECT_EQ(table.ClassesOf(U'a'), kCannotBeginLineBit);
  EXPECT_EQ(table.ClassesOf(U'b'), kCannotBeginLineBit | kCannotEndLineBit);
  EXPECT_EQ(table.ClassesOf(U'c'), kHangingBit);
  EXPECT_EQ(table.ClassesOf(U'd'), kInseparableBit);
  EXPECT_EQ(table.ClassesOf(U'e'), 0);
  const KinsokuClassTable wide(Lists(U"\xD800\U00020000", U"\U00020000\U00020000"));
  EXPECT_EQ(wide.ClassesOf(0xD800), kCannotBeginLineBit);
  EXPECT_EQ(wide.ClassesOf(0x20000), kCannotBeginLineBit | kCannotEndLineBit);
  EXPECT_EQ(wide.ClassesOf(0x20001), 0);
  EXPECT_EQ(wide.ClassesOf(0x120000), 0);

  // A lookup by index: here the fourth character may not begin a line.
  const std::u32string text = U"一二三四五六";
  std::vector<size_t> starts =
      LineBreaker::BreakLines(text, 3, [](size_t i) -> KinsokuClassMask { return i == 3 ? kCannotBeginLineBit : 0; });
  EXPECT_EQ(starts, (std::vector<size_t>{0, 2, 5}));
  EXPECT_EQ(LineBreaker::BreakLines(text, 3, [](size_t) -> KinsokuClassMask { return 0; }),
            (std::vector<size_t>{0, 3}));
}

// Every line is non-empty, lines tile the text, and a line exceeds the measure by one hung
// character at most, whatever the classes.
TEST(LineBreaker, LinesTileTheTextUnderAnyClasses) {
  const std::u32string text = U"「あ」。、——ゃーい\nう「」。。え\n\nお";
  const KinsokuClassLists lists = Lists(U"」。、ゃー", U"「", U"。、", U"—");
  for (int32 measure = 1; measure <= 8; ++measure) {
    const std::vector<size_t> starts =
        LineBreaker::BreakLines(text, measure, std::vector<KinsokuRun>{SetRun(text.size(), lists)});
    ASSERT_FALSE(starts.empty());
    EXPECT_EQ(starts.front(), 0u);
    for (size_t i = 1; i < starts.size(); ++i) EXPECT_LT(starts[i - 1], starts[i]) << "measure " << measure;
    EXPECT_LT(starts.back(), text.size());
    for (std::u32string_view line : LineBreaker::Lines(text, starts)) {
      int32 cells = 0;
      for (char32_t c : line) cells += LineBreaker::CellWidth(c);
      EXPECT_LE(cells, measure + 1) << "measure " << measure << ": " << EncodeUTF8(line);
    }
  }
}

}  // namespace
