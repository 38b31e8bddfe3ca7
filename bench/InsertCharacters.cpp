// Inserting characters one at a time into the current class of the Kinsoku Set dialog, as a
// typesetter enters them: IKinsokuDlgSetManager::InsertChars with notify, so that the dialog's
// observers run (the table's cell count and scroll bar follow, the entry field is cleared, the
// tables are invalidated).
//
// - FillClassOneAtATime/N: from an empty class to N characters; time_per_insert is the mean.
// - InsertHundredMore/N: 100 insertions into a class that already holds N; time_per_insert at
//   N = 0 and N = 1,900 tells whether an insertion gets dearer as the class grows.
// - InsertHundredMoreAndRepaint/N: the same, each insertion followed by what the desktop shell
//   does next: redrawing the invalidated tables (into a recording port).
// - TenThousandAgainstThousand: 10,000 insertions into a class that holds 10,000 characters
//   against 1,000 into one of 1,000, both in each iteration; the counter ratio is the ratio of
//   their medians.
//
// A good result: an insertion well under 1 ms, and time_per_insert flat in N (within noise) for
// the first two: a class of 2,000 should fill in well under a second. Growth with N means each
// insertion costs time proportional to the class, and filling a class is quadratic. For the
// ratio: 10 is linear growth, and it should stay at 11 or below; a quadratic fill shows 30 and more.
#include "BenchHost.h"
#include "BenchRatio.h"
#include "ui/Invalidations.h"
#include "ui/RecordingPort.h"
#include "ui/WidgetTree.h"

namespace {

constexpr int64_t kBatch = 100;

struct OpenSet {
  BenchHost host;
  Boss* dialog = nullptr;
  IKinsokuDlgSetManager* manager = nullptr;
  // A dialog on a user set whose class 0 holds prefill ideographs, class 0 current.
  explicit OpenSet(size_t prefill) {
    host.DocumentWithSet("Bench", {Ideographs(prefill), U"", U"", U""});
    dialog = host.OpenMainDialogFromMenu();
    manager = dialog ? dialog->Get<IKinsokuDlgSetManager>() : nullptr;
    if (manager) manager->SetCurrentClass(0, kTrue);
  }
  bool Ready(benchmark::State& state, size_t expected) {
    if (manager && host.Problem().empty() && manager->GetCharCount(0) == int32(expected)) return true;
    state.SkipWithError(("the dialog did not open on the benchmark's set: " + host.Problem()).c_str());
    return false;
  }
  bool Insert(char32_t c) { return manager->InsertChars(WideString(std::u32string(1, c)), kTrue) == 1; }
  // What the shell does after an event: draw the tables that asked for it. Answers the drawings.
  int Repaint() {
    std::vector<Invalidation> log = host.session().Service<Invalidations>().Take(dialog);
    int drawn = 0;
    for (int32 i = 0; i < 4; ++i) {
      IControlView* table = BenchHost::Widget(dialog, kKinsokuDlgGraphWindow0WidgetID + WidgetID(i));
      const Boss* boss = Boss::Of(table);
      bool invalid = false;
      for (const Invalidation& e : log) invalid = invalid || e.fView == boss || e.fView == dialog;
      if (!invalid) continue;
      RecordingPort port;
      table->Draw(&port, nullptr);
      ++drawn;
    }
    return drawn;
  }
  ~OpenSet() {
    if (dialog) dialog->Get<IDialog>()->PressCancel();
  }
};

void SetPerInsertCounter(benchmark::State& state, int64_t insertsPerIteration) {
  state.SetItemsProcessed(state.iterations() * insertsPerIteration);
  state.counters["time_per_insert"] = benchmark::Counter(
      double(insertsPerIteration), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_FillClassOneAtATime(benchmark::State& state) {
  const int64_t target = state.range(0);
  for (auto _ : state) {
    state.PauseTiming();
    {
      OpenSet set(0);
      if (!set.Ready(state, 0)) return;
      state.ResumeTiming();
      for (int64_t i = 0; i < target; ++i) {
        if (!set.Insert(char32_t(0x4E00 + i))) {
          state.SkipWithError("an insertion was refused");
          return;
        }
      }
      state.PauseTiming();
      if (set.manager->GetCharCount(0) != int32(target)) state.SkipWithError("the class did not fill");
      if (std::string problem = set.host.Problem(); !problem.empty()) state.SkipWithError(problem.c_str());
    }
    state.ResumeTiming();
  }
  SetPerInsertCounter(state, target);
}

void InsertHundredMore(benchmark::State& state, bool repaint) {
  const size_t prefill = size_t(state.range(0));
  int64_t drawings = 0;
  for (auto _ : state) {
    state.PauseTiming();
    {
      OpenSet set(prefill);
      if (!set.Ready(state, prefill)) return;
      set.Repaint();  // the dialog's first painting
      state.ResumeTiming();
      for (int64_t i = 0; i < kBatch; ++i) {
        if (!set.Insert(char32_t(0x4E00 + prefill + size_t(i)))) {
          state.SkipWithError("an insertion was refused");
          return;
        }
        if (repaint) drawings += set.Repaint();
      }
      state.PauseTiming();
      if (std::string problem = set.host.Problem(); !problem.empty()) state.SkipWithError(problem.c_str());
    }
    state.ResumeTiming();
  }
  SetPerInsertCounter(state, kBatch);
  if (repaint)
    state.counters["tables_drawn_per_insert"] =
        benchmark::Counter(double(drawings) / double(kBatch), benchmark::Counter::kAvgIterations);
}

void BM_InsertHundredMore(benchmark::State& state) {
  InsertHundredMore(state, false);
}
void BM_InsertHundredMoreAndRepaint(benchmark::State& state) {
  InsertHundredMore(state, true);
}

// Inserts count characters, one at a time, into a class of a new dialog that holds count already;
// answers the seconds the insertions took, or a negative number (with the benchmark skipped) on a
// failure.
double SecondsToDouble(benchmark::State& state, size_t count) {
  OpenSet set(count);
  if (!set.Ready(state, count)) return -1;
  bool inserted = true;
  const double seconds = SecondsOf([&] {
    for (size_t i = 0; i < count && inserted; ++i) inserted = set.Insert(char32_t(0x4E00 + count + i));
  });
  if (!inserted || set.manager->GetCharCount(0) != int32(2 * count)) {
    state.SkipWithError("an insertion was refused");
    return -1;
  }
  if (std::string problem = set.host.Problem(); !problem.empty()) {
    state.SkipWithError(problem.c_str());
    return -1;
  }
  return seconds;
}

void BM_TenThousandAgainstThousand(benchmark::State& state) {
  MeasureRatio(
      state, "ratio", [&] { return SecondsToDouble(state, 10000); }, [&] { return SecondsToDouble(state, 1000); });
}

}  // namespace

// Fixed iteration counts: each iteration opens a session and a dialog with the timer paused,
// which would otherwise make the run take minutes.
BENCHMARK(BM_FillClassOneAtATime)
    ->ArgName("until")
    ->Arg(500)
    ->Arg(1000)
    ->Arg(2000)
    ->Iterations(30)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InsertHundredMore)
    ->ArgName("classHolds")
    ->Arg(0)
    ->Arg(500)
    ->Arg(1000)
    ->Arg(1900)
    ->Iterations(100)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InsertHundredMoreAndRepaint)
    ->ArgName("classHolds")
    ->Arg(0)
    ->Arg(500)
    ->Arg(1000)
    ->Arg(1900)
    ->Iterations(30)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TenThousandAgainstThousand)->Iterations(9)->UseManualTime()->Unit(benchmark::kMillisecond);
