// Whether the size of a set's classes costs composition time: LineBreaker::BreakLines composing
// 200,000 characters of LongStory at 20 and 40 characters a line, once with its runs' sets as they
// are and once with 2,000 more characters in class 0 of each set (ideographs of CJK extension A,
// which the text does not use, so that the lines come out the same). Both run in each iteration,
// so that the ratio comes from one run; the figure is the ratio of the median row (seven
// repetitions of 500 iterations).
//
// A good result: ratio (larger class / as it is) at most 1.2, the cost independent of the class
// size. A ratio that grows with the class means each lookup reads the class through.
#include <map>

#include "BenchRatio.h"
#include "LongStory.h"
#include "text/KinsokuTableRecords.h"

namespace {

void BM_LargerClassZero(benchmark::State& state) {
  const int32 measure = int32(state.range(1));
  const auto s = LongStory::Make(state);
  if (!s) return;
  const std::u32string text = s->Text();
  const std::vector<KinsokuRun> runs = s->Runs();
  // One larger table per set, as the sets' records would keep them.
  std::map<UID, std::shared_ptr<const KinsokuClassTable>> largerTables;
  std::vector<KinsokuRun> larger;
  for (const StoryRun& r : s->story->Runs()) {
    auto& table = largerTables[r.fSet];
    if (r.fSet && !table) {
      KinsokuLists lists = KinsokuTableLists(s->doc->GetDatabase(), r.fSet);
      lists[0] += Ideographs(2000, 0x3400);
      table = KinsokuClassTable::Make(lists);
    }
    larger.push_back({size_t(r.fEnd - r.fStart), table});
  }
  if (LineBreaker::BreakLines(text, measure, runs) != LineBreaker::BreakLines(text, measure, larger)) {
    state.SkipWithError("the larger class changed the lines: the text uses one of its characters");
    return;
  }
  PairTimer timer;
  for (auto _ : state) {
    timer.Time([&] { benchmark::DoNotOptimize(LineBreaker::BreakLines(text, measure, larger).data()); },
               [&] { benchmark::DoNotOptimize(LineBreaker::BreakLines(text, measure, runs).data()); });
    state.SetIterationTime(timer.LastFirst());
  }
  timer.Report(state, "as_is");
}

}  // namespace

BENCHMARK(BM_LargerClassZero)
    ->ArgNames({"chars", "measure"})
    ->ArgsProduct({{200000}, {20, 40}})
    ->UseManualTime()
    ->Iterations(500)
    ->Repetitions(7)
    ->DisplayAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);
