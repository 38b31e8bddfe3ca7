// A typesetter's gestures in the Kinsoku Set dialog, each timed against the repaint it causes:
// the gesture delivered through the host's event dispatcher (or, for the set list, through the
// drop-down's data, as the shell's list does), with every handler and observer it runs; then the
// repaint, the drawing of the views it invalidated into a recording port, as the script driver
// paints after each line. Class 0 of the current set holds classLength characters; each iteration
// makes the five gestures in turn:
//
// - click: a click on a cell of table 0 (the table takes the key focus and selects the cell);
// - arrow: Left, to the cell before;
// - remove: Delete, which removes the selected character;
// - add: Return in the entry field holding that character, which appends it to the class;
// - switch: the choice of the other set in the set list (answering No to the save prompt), which
//   loads its four classes and redraws the four tables.
//
// Counters: for each gesture the ratio of the median gesture to the median of its repaint
// (click, arrow, remove, add, switch), and worst, the largest of them. A gesture should cost no
// more than the drawing it causes, at any class length: a good result is 1.2 or below for every
// gesture, at 1,000 and at 10,000 characters alike.
#include <map>
#include <set>

#include "BenchHost.h"
#include "BenchRatio.h"
#include "IEvent.h"
#include "IWidgetData.h"
#include "ui/EventDispatcher.h"
#include "ui/Invalidations.h"
#include "ui/KeyFocus.h"
#include "ui/RecordingPort.h"
#include "ui/WidgetTree.h"

namespace {

const char* const kSets[] = {"Gestures A", "Gestures B"};

class Gestures {
 public:
  Gestures(BenchHost& host, Boss* dialog) : fHost(host), fDialog(dialog), fDispatcher(host.session()) {}

  // Draws every hosted view of the dialog that asked for it since the last repaint (every one
  // when the dialog itself did), as the script driver does after a line.
  void Repaint() {
    bool whole = false;
    std::set<const Boss*> invalid;
    for (const Invalidation& entry : fHost.session().Service<Invalidations>().Take(fDialog)) {
      whole = whole || entry.fView == fDialog;
      invalid.insert(entry.fView);
    }
    const ClassTable& classes = fHost.session().Classes();
    std::vector<Boss*> hosted;
    WidgetTree::ForEach(fDialog, [&](Boss* w) {
      if (classes.IsA(w->GetClass(), kHostedWidgetBoss) && (whole || invalid.count(w)) && WidgetTree::IsShown(w))
        hosted.push_back(w);
    });
    for (Boss* w : hosted) {
      RecordingPort port;
      w->Get<IControlView>()->Draw(&port, nullptr);
      fDrawn += 1;
    }
  }

  // The window point of (x, y) in the widget's own coordinates.
  PMPoint InWindow(WidgetID id, PMReal x, PMReal y) {
    const PMRect frame = WidgetTree::FrameInWindow(Boss::Of(BenchHost::Widget(fDialog, id)));
    return {frame.left + x, frame.top + y};
  }
  void Focus(WidgetID id) {
    Boss* widget = Boss::Of(BenchHost::Widget(fDialog, id));
    if (KeyFocus::Holder(fDialog) != widget) KeyFocus::Request(widget->Get<IEventHandler>());
  }

  // Times gesture and the repaint it causes, under name.
  template <class F>
  void Time(const std::string& name, F&& gesture) {
    fGestures[name].Add(SecondsOf(gesture));
    fRepaints[name].Add(SecondsOf([&] { Repaint(); }));
  }

  void Report(benchmark::State& state) {
    double worst = 0;
    for (const auto& [name, gestures] : fGestures) {
      ReportRatio(state, name, gestures, fRepaints[name]);
      worst = std::max(worst, state.counters[name].value);
    }
    state.counters["worst"] = worst;
  }

  BenchHost& fHost;
  Boss* fDialog;
  EventDispatcher fDispatcher;
  std::map<std::string, Samples> fGestures, fRepaints;
  int64_t fDrawn = 0;
};

void BM_GestureAgainstRepaint(benchmark::State& state) {
  const size_t classLength = size_t(state.range(0));
  BenchHost host;
  const std::array<std::u32string, 4> classes{Ideographs(classLength), U"、。，．", U"「（［", U"―…‥"};
  host.DocumentWithSet(kSets[0], classes);
  host.AddUserSet(kSets[1], classes);
  Boss* dialog = host.OpenMainDialogFromMenu();
  IKinsokuDlgSetManager* manager = dialog ? dialog->Get<IKinsokuDlgSetManager>() : nullptr;
  Boss* setList = dialog ? WidgetTree::FindNamed(dialog, "SetNameList") : nullptr;
  Boss* table = Boss::Of(BenchHost::Widget(dialog, kKinsokuDlgGraphWindow0WidgetID));
  Boss* entry = Boss::Of(BenchHost::Widget(dialog, kKinsokuDlgCharTextEditWidgetID));
  if (!manager || !setList || !table || !entry || host.Problem() != "" ||
      manager->GetCharCount(0) != int32(classLength)) {
    state.SkipWithError(("the dialog did not open on the benchmark's set: " + host.Problem()).c_str());
    return;
  }
  auto* presenter = host.session().Service<Alerts>().GetScripted();
  auto* strings = setList->Get<IStringListControlData>();
  auto* range = table->Get<IGridSelectionRange>();
  Gestures g(host, dialog);
  g.Repaint();  // the dialog's first painting; it also loads the faces

  int current = 0;
  for (auto _ : state) {
    // The middle of the fourth cell of the third visible row.
    g.Time("click", [&] { g.fDispatcher.Click(dialog, g.InWindow(kKinsokuDlgGraphWindow0WidgetID, 71, 51)); });
    g.Focus(kKinsokuDlgGraphWindow0WidgetID);
    g.Time("arrow", [&] { g.fDispatcher.Key(dialog, kVirtualLeftArrowKey); });
    const UTF32TextChar removedChar = manager->GetCharAt(0, range->GetStart());
    g.Time("remove", [&] { g.fDispatcher.Key(dialog, kVirtualDeleteKey); });
    entry->Get<ITextControlData>()->SetString(KedString(WideString(std::u32string(1, removedChar))), kTrue, kFalse,
                                              kTrue);
    g.Focus(kKinsokuDlgCharTextEditWidgetID);
    g.Repaint();  // the field's own change
    g.Time("add", [&] { g.fDispatcher.Key(dialog, kVirtualReturnKey); });
    if (manager->GetCharCount(0) != int32(classLength)) {
      state.SkipWithError("a gesture did not remove or add its character");
      return;
    }
    current = 1 - current;
    const int32 index = strings->GetIndex(KedString(kSets[current]), kFalse);
    presenter->QueueAnswer(2);  // No: the set's changes are dropped
    g.Time("switch", [&] { setList->Get<IDropDownListController>()->Select(index, kTrue, kTrue); });
    if (manager->GetCurrentSetName() != KedString(kSets[current]) || presenter->Pending() != 0) {
      state.SkipWithError("the set list did not switch sets");
      return;
    }
  }
  g.Report(state);
  state.counters["views_drawn"] = benchmark::Counter(double(g.fDrawn), benchmark::Counter::kAvgIterations);
  dialog->Get<IDialog>()->PressCancel();
  if (std::string problem = host.Problem(); !problem.empty()) state.SkipWithError(problem.c_str());
}

}  // namespace

BENCHMARK(BM_GestureAgainstRepaint)
    ->ArgName("classLength")
    ->Arg(1000)
    ->Arg(10000)
    ->Iterations(9)
    ->Unit(benchmark::kMillisecond);
