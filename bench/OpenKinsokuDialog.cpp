// Opening the Kinsoku Set dialog from the Type menu on the sample document and closing it with
// Cancel, as a typesetter does: the menu's refresh and perform, the dialog built from the module's
// resource data, its observers attached and fields initialised, then Cancel and the release of
// everything it made. The second benchmark also paints the four character tables once into a
// recording port, as the shell paints a dialog that has just opened.
//
// A good result: well under 100 ms for either (the typesetter should not see a delay between the
// menu and the dialog); a few milliseconds is what this host should manage. Nothing may be left
// alive after the loop.
//
// ThousandSetsAgainstEmptyLayout opens the dialog from the menu on a document with 1,000 user
// sets, and the same layout with the plug-in's observers and controller left out (so that none of
// the plug-in's code runs at opening), both in each iteration; its counter ratio is the ratio of
// the medians of the openings (Cancel is not timed). Filling the set list should cost no more
// than building the dialog: a good result is 2 or below.
#include <functional>
#include <map>

#include "BenchHost.h"
#include "BenchRatio.h"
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

// The plug-in's main layout whose widgets have the plug-in's classes without their observers and
// controller: a stripped copy of each class, under IDs of the benchmark's own, is added to the
// session's classes. The views, event handlers and data stay, so the building is the same.
ViewResource WithoutObserversAndController(Session& session, const LoadedPlugin& plugin) {
  const ViewResource* view = plugin.fResources.FindView(kKinsokuDlgRsrcID, kViewRsrcType);
  if (!view) return {};
  constexpr ClassID kFirstStrippedClass = 0x0F60;
  std::map<ClassID, ClassID> stripped;
  for (const BossClass& own : plugin.fResources.fClasses) {
    BossClass copy = own;
    copy.fID = kFirstStrippedClass + ClassID(stripped.size());
    std::erase_if(copy.fInterfaces, [](const auto& entry) {
      return entry.first == IID_IOBSERVER || entry.first == IID_IDIALOGCONTROLLER;
    });
    stripped[own.fID] = copy.fID;
    session.Classes().Add(std::move(copy));
  }
  ViewResource copy = *view;
  std::function<void(WidgetResource&)> replace = [&](WidgetResource& widget) {
    if (auto it = stripped.find(widget.fClass); it != stripped.end()) widget.fClass = it->second;
    for (WidgetResource& child : widget.fChildren) replace(child);
  };
  replace(copy.fRoot);
  return copy;
}

void BM_ThousandSetsAgainstEmptyLayout(benchmark::State& state) {
  BenchHost host;
  host.DocumentWithSet("House style 0001", {Ideographs(20), U"", U"", U""});
  for (int i = 2; i <= 1000; ++i) {
    char name[32];
    std::snprintf(name, sizeof name, "House style %04d", i);
    host.AddUserSet(name, {Ideographs(20, char32_t(0x4E00 + 20 * i)), U"", U"", U""});
  }
  const LoadedPlugin* plugin = host.session().Plugins().Find(kKinsokuDlgPluginID);
  const ViewResource layout = plugin ? WithoutObserversAndController(host.session(), *plugin) : ViewResource{};
  if (std::string problem = host.Problem(); !problem.empty() || layout.fRoot.fChildren.empty()) {
    state.SkipWithError(problem.empty() ? "the module's layout was not found" : problem.c_str());
    return;
  }
  auto secondsToOpen = [&](const std::function<IDialog*()>& open) {
    IDialog* dialog = nullptr;
    const double seconds = SecondsOf([&] { dialog = open(); });
    if (!dialog || dialog->GetState() != IDialog::kOpen) {
      state.SkipWithError("a dialog did not open");
      return -1.0;
    }
    dialog->PressCancel();
    return seconds;
  };
  auto openPlugIn = [&]() -> IDialog* {
    Boss* dialog = host.OpenMainDialogFromMenu();
    return dialog ? dialog->Get<IDialog>() : nullptr;
  };
  auto openLayout = [&]() -> IDialog* {
    IDialog* dialog = host.dialogs().Create(layout, 1, "the benchmark's layout of host classes");
    if (dialog) dialog->Open();
    return dialog;
  };
  secondsToOpen(openPlugIn);  // fonts and translations loaded, as after the program's first dialog
  secondsToOpen(openLayout);
  MeasureRatio(
      state, "ratio", [&] { return secondsToOpen(openPlugIn); }, [&] { return secondsToOpen(openLayout); });
  if (std::string problem = host.Problem(); !problem.empty()) state.SkipWithError(problem.c_str());
}

}  // namespace

BENCHMARK(BM_OpenKinsokuDialogFromMenuAndCancel)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenKinsokuDialogPaintTablesAndCancel)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ThousandSetsAgainstEmptyLayout)->Iterations(9)->UseManualTime()->Unit(benchmark::kMillisecond);
