// One full drawing of the first character table of the Kinsoku Set dialog, showing a class of 500
// characters (and, for comparison, 2,000), into the host's recording port: the grid, the selection, a glyph and a code
// label per visible cell, with the font lookups this takes. Scrolled to the top, and to the end (where the selection's
// end cell is); and a class of 500 in which every other character comes from a fallback face.
//
// A good result: well under 16 ms (one frame at 60 Hz), so that scrolling and typing repaint
// without a visible lag; a fraction of a millisecond is what the recording port should take.
#include "BenchHost.h"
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
  if (atEnd) {
    InterfacePtr<IScrollBarData> bar(BenchHost::Widget(dialog, kKinsokuDlgScrollBar0WidgetID), IID_ISCROLLBARDATA);
    bar->SetValue(bar->GetMaximum(), kTrue, kTrue);
  }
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

}  // namespace

// 500 characters is the case to judge; 2,000 shows how the drawing grows with the class.
BENCHMARK(BM_DrawCharacterTableIntoRecordingPort)
    ->ArgNames({"classLength", "scrolledToEnd", "fallback"})
    ->ArgsProduct({{500, 2000}, {0, 1}, {0}})
    ->Args({500, 0, 1})
    ->Unit(benchmark::kMicrosecond);
