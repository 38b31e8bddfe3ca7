// One full drawing of the first character table of the Kinsoku Set dialog, showing a class of 500
// characters (and, for comparison, 2,000), into the host's recording port: the grid, the selection, a glyph and a code
// label per visible cell, with the font lookups this takes. Scrolled to the top, and to the end (where the selection's
// end cell is); and a class of 500 in which every other character comes from a fallback face.
//
// A good result: well under 16 ms (one frame at 60 Hz), so that scrolling and typing repaint
// without a visible lag; a fraction of a millisecond is what the recording port should take.
//
// TopOfTenThousandAgainstThousand draws the table at the top for a class of 10,000 characters and
// for one of 1,000, both in each iteration; its counter ratio is the ratio of their medians. A
// table shows the same rows whatever the class holds, so a good result is 1.5 or below; a drawing
// that grows with the class shows 10.
#include "BenchHost.h"
#include "BenchRatio.h"
#include "IWidgetData.h"
#include "ui/RecordingPort.h"

namespace {

void BM_DrawCharacterTableIntoRecordingPort(benchmark::State& state) {
  const size_t classLength = size_t(state.range(0));
  const bool atEnd = state.range(1) != 0;
  const bool fallback = state.range(2) != 0;
  BenchHost host;
  host.DocumentWithSet(
      "Bench",
      {fallback ? HalfFromFallbackFaces(host.session(), classLength) : Ideographs(classLength), U"", U"", U""});
  Boss* dialog = host.OpenMainDialogFromMenu();
  IControlView* table = BenchHost::Widget(dialog, kKinsokuDlgGraphWindow0WidgetID);
  if (!table || host.Problem() != "" || dialog->Get<IKinsokuDlgSetManager>()->GetCharCount(0) != int32(classLength)) {
    state.SkipWithError(("the dialog did not open on the benchmark's set: " + host.Problem()).c_str());
    return;
  }
  if (atEnd) BenchHost::ScrollToEndCell(dialog, classLength);
  {
    RecordingPort warm;  // the first drawing loads the faces; it also tells what one drawing does
    table->Draw(&warm, nullptr);
    state.counters["ops"] = double(warm.Ops().size());
    state.counters["texts"] = double(warm.Texts().size());
  }
  for (auto _ : state) {
    RecordingPort port;
    table->Draw(&port, nullptr);
    benchmark::DoNotOptimize(port.Ops().data());
  }
  dialog->Get<IDialog>()->PressCancel();
  if (std::string problem = host.Problem(); !problem.empty()) state.SkipWithError(problem.c_str());
}

void BM_TopOfTenThousandAgainstThousand(benchmark::State& state) {
  BenchHost host;
  host.DocumentWithSet("Thousand", {Ideographs(1000), U"", U"", U""});
  host.AddUserSet("Ten thousand", {Ideographs(10000), U"", U"", U""});
  Boss* dialog = host.OpenMainDialogFromMenu();
  IKinsokuDlgSetManager* manager = dialog ? dialog->Get<IKinsokuDlgSetManager>() : nullptr;
  IControlView* table = BenchHost::Widget(dialog, kKinsokuDlgGraphWindow0WidgetID);
  if (!table || host.Problem() != "") {
    state.SkipWithError(("the dialog did not open on the benchmark's set: " + host.Problem()).c_str());
    return;
  }
  // Each drawing shows the set loaded last, scrolled to the top.
  auto secondsToDraw = [&](const char* set, int32 length) {
    if (!manager->LoadSet(KedString(set), kTrue) || manager->GetCharCount(0) != length) {
      state.SkipWithError("a set did not load");
      return -1.0;
    }
    RecordingPort port;
    return SecondsOf([&] { table->Draw(&port, nullptr); });
  };
  secondsToDraw("Thousand", 1000);  // the first drawing loads the faces
  MeasureRatio(
      state, "ratio", [&] { return secondsToDraw("Ten thousand", 10000); },
      [&] { return secondsToDraw("Thousand", 1000); });
  dialog->Get<IDialog>()->PressCancel();
  if (std::string problem = host.Problem(); !problem.empty()) state.SkipWithError(problem.c_str());
}

}  // namespace

// 500 characters is the case to judge; 2,000 shows how the drawing grows with the class.
BENCHMARK(BM_DrawCharacterTableIntoRecordingPort)
    ->ArgNames({"classLength", "scrolledToEnd", "fallback"})
    ->ArgsProduct({{500, 2000}, {0, 1}, {0}})
    ->Args({500, 0, 1})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TopOfTenThousandAgainstThousand)->Iterations(9)->UseManualTime()->Unit(benchmark::kMillisecond);
