// Opening the Kinsoku Set dialog from the Type menu on the sample document and closing it with
// Cancel, as a typesetter does: the menu's refresh and perform, the dialog built from the module's
// resource data, its observers attached and fields initialised, then Cancel and the release of
// everything it made. The second benchmark also paints the four character tables once into a
// recording port, as the shell paints a dialog that has just opened.
//
// A good result: well under 100 ms for either (the typesetter should not see a delay between the
// menu and the dialog); a few milliseconds is what this host should manage. Nothing may be left
// alive after the loop.
#include "BenchHost.h"
#include "ui/RecordingPort.h"

namespace {

void OpenAndCancel(benchmark::State& state, bool paintTables) {
  BenchHost host;
  host.documents().OpenSample();
  if (std::string problem = host.Problem(); !problem.empty()) {
    state.SkipWithError(problem.c_str());
    return;
  }
  // One opening first, so that the fonts and translations the dialog needs are loaded, as they
  // would be after the program's first dialog.
  if (Boss* first = host.OpenMainDialogFromMenu()) first->Get<IDialog>()->PressCancel();
  const ObjectAccount::Mark mark = host.session().Account().Current();
  size_t drawOps = 0;
  for (auto _ : state) {
    Boss* dialog = host.OpenMainDialogFromMenu();
    if (!dialog) {
      state.SkipWithError("the menu entry did not open the Kinsoku Set dialog");
      return;
    }
    if (paintTables) {
      for (int32 i = 0; i < 4; ++i) {
        IControlView* table = BenchHost::Widget(dialog, kKinsokuDlgGraphWindow0WidgetID + WidgetID(i));
        if (!table) continue;
        RecordingPort port;
        table->Draw(&port, nullptr);
        drawOps += port.Ops().size();
      }
    }
    dialog->Get<IDialog>()->PressCancel();
  }
  const std::string left = host.session().Account().Describe(host.session().Account().LeftSince(mark));
  if (!left.empty()) state.SkipWithError(("the closed dialogs left objects alive: " + left).c_str());
  if (std::string problem = host.Problem(); !problem.empty()) state.SkipWithError(problem.c_str());
  if (paintTables) state.counters["draw_ops"] = benchmark::Counter(double(drawOps), benchmark::Counter::kAvgIterations);
}

void BM_OpenKinsokuDialogFromMenuAndCancel(benchmark::State& state) {
  OpenAndCancel(state, false);
}
void BM_OpenKinsokuDialogPaintTablesAndCancel(benchmark::State& state) {
  OpenAndCancel(state, true);
}

}  // namespace

BENCHMARK(BM_OpenKinsokuDialogFromMenuAndCancel)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenKinsokuDialogPaintTablesAndCancel)->Unit(benchmark::kMillisecond);
