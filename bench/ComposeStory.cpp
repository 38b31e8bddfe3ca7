// Composing a long story into lines with the host's line breaker, as the document window does on
// every change: the sample document's Japanese text repeated to 50,000 characters (and 200,000, to
// show the growth), in runs of about 1,000 characters that alternate between Japanese hard,
// Japanese soft, the user set "Newspaper" and no set.
//
// - ComposeStory: the whole path of the window: the runs read from the story, each run's class
//   table taken from its set's record, then LineBreaker::BreakLines.
// - BreakLines: the line breaker alone on runs gathered beforehand.
//
// A good result: a 50,000-character story composes in well under 50 ms (a keystroke's
// recomposition is not felt), and the time grows linearly with the length (200,000 takes about
// four times as long) and hardly with the measure.
#include "LongStory.h"

namespace {

void BM_ComposeStory(benchmark::State& state) {
  const int32 measure = int32(state.range(1));
  const auto s = LongStory::Make(state);
  if (!s) return;
  size_t lines = 0;
  for (auto _ : state) {
    const std::u32string& text = s->story->GetText().Chars();
    std::vector<KinsokuRun> runs = s->Runs();
    std::vector<size_t> starts = LineBreaker::BreakLines(text, measure, runs);
    lines = starts.size();
    benchmark::DoNotOptimize(starts.data());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
  state.counters["lines"] = double(lines);
  state.counters["runs"] = double(s->story->Runs().size());
}

void BM_BreakLines(benchmark::State& state) {
  const int32 measure = int32(state.range(1));
  const auto s = LongStory::Make(state);
  if (!s) return;
  const std::u32string text = s->story->GetText().Chars();
  const std::vector<KinsokuRun> runs = s->Runs();
  size_t lines = 0;
  for (auto _ : state) {
    std::vector<size_t> starts = LineBreaker::BreakLines(text, measure, runs);
    lines = starts.size();
    benchmark::DoNotOptimize(starts.data());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
  state.counters["lines"] = double(lines);
}

}  // namespace

BENCHMARK(BM_ComposeStory)
    ->ArgNames({"chars", "measure"})
    ->ArgsProduct({{50000, 200000}, {20, 40}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BreakLines)
    ->ArgNames({"chars", "measure"})
    ->ArgsProduct({{50000}, {20, 40}})
    ->Unit(benchmark::kMillisecond);
