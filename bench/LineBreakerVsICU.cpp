// The line breaker against ICU on Japanese prose: LineBreaker::BreakLines composing 200,000
// characters (the runs of LongStory, gathered beforehand) at 20 and 40 characters a line, against
// ICU's line BreakIterator ("ja@lb=strict") iterating every break opportunity of the same text,
// prepared beforehand as UTF-16. Both run in each iteration, so that the ratio comes from one run;
// the figure is the ratio of the median row (seven repetitions of 100 iterations).
//
// A good result: ratio (line breaker / ICU) at most 0.5, the line breaker at least twice as fast
// as ICU. A ratio near 3 means every character is looked up in its set's classes; Japanese text
// should be decided by the classes of the few characters around each line's end.
#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <memory>

#include "BenchRatio.h"
#include "LongStory.h"

namespace {

void BM_BreakLinesVsICU(benchmark::State& state) {
  const int32 measure = int32(state.range(1));
  const auto s = LongStory::Make(state);
  if (!s) return;
  const std::u32string text = s->Text();
  const std::vector<KinsokuRun> runs = s->Runs();
  const icu::UnicodeString utf16 =
      icu::UnicodeString::fromUTF32(reinterpret_cast<const UChar32*>(text.data()), int32_t(text.size()));
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::BreakIterator> icuLines(
      icu::BreakIterator::createLineInstance(icu::Locale("ja@lb=strict"), status));
  if (U_FAILURE(status) || !icuLines) {
    state.SkipWithError("ICU's line break iterator could not be made");
    return;
  }
  PairTimer timer;
  size_t lines = 0;
  int64_t opportunities = 0;
  for (auto _ : state) {
    timer.Time(
        [&] {
          std::vector<size_t> starts = LineBreaker::BreakLines(text, measure, runs);
          lines = starts.size();
          benchmark::DoNotOptimize(starts.data());
        },
        [&] {
          icuLines->setText(utf16);
          opportunities = 0;
          for (int32_t p = icuLines->first(); p != icu::BreakIterator::DONE; p = icuLines->next()) ++opportunities;
          benchmark::DoNotOptimize(opportunities);
        });
    state.SetIterationTime(timer.LastFirst());
  }
  timer.Report(state, "icu");
  state.counters["lines"] = double(lines);
  state.counters["opportunities"] = double(opportunities);
}

}  // namespace

BENCHMARK(BM_BreakLinesVsICU)
    ->ArgNames({"chars", "measure"})
    ->ArgsProduct({{200000}, {20, 40}})
    ->UseManualTime()
    ->Iterations(100)
    ->Repetitions(7)
    ->DisplayAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);
