/*
 * Gathers what a session holds into one JSON value. Build asks the session's services for dialogs,
 * alerts, menus and documents and passes them to the helpers above it, which read through
 * interfaces and answer a Json. Where a boss lacks an interface, the member is null, false, empty
 * or left out, so the report does not fail on it. WidgetKeys names the widgets of a dialog, and
 * the focus, fault, widget and table entries share those names, so a key found in one place can be
 * looked up in another.
 */
#include "StateReport.h"

#include <map>

#include "IControlView.h"
#include "IDialog.h"
#include "IKinsokuDlgSelectData.h"
#include "IKinsokuDlgSetManager.h"
#include "IKinsokuTable.h"
#include "IWidgetData.h"
#include "InterfacePtr.h"
#include "WidgetNames.h"
#include "doc/Document.h"
#include "doc/Documents.h"
#include "doc/UndoName.h"
#include "runtime/Boss.h"
#include "runtime/Session.h"
#include "runtime/Translations.h"
#include "text/CharacterCodes.h"
#include "text/KinsokuTableList.h"
#include "text/KinsokuTableRecords.h"
#include "text/LineBreakerRuns.h"
#include "text/SelectionManager.h"
#include "text/StoryText.h"
#include "ui/Dialog.h"
#include "ui/DialogStack.h"
#include "ui/DialogStatus.h"
#include "ui/KeyFocus.h"
#include "ui/Menus.h"
#include "ui/Mnemonic.h"
#include "ui/Presenter.h"
#include "ui/WidgetTree.h"

namespace {

std::string UTF8(const std::u32string& chars) {
  return EncodeUTF8(chars);
}

// A text of the model as the faces show it: translated only when it is marked translatable, so
// that a user's name that happens to be a key is shown as typed.
std::string ShownString(Session& session, const KedString& s) {
  return s.IsTranslatable() ? session.Service<Translations>().Translate(s.GetUTF8()) : s.GetUTF8();
}

// Gives position and size, not the four edges: a rectangle with left 10, top 20, right 110 and
// bottom 50 becomes [10, 20, 100, 30].
Json Frame(const PMRect& r) {
  Json a = Json::Array();
  a.Push(r.left);
  a.Push(r.top);
  a.Push(r.Width());
  a.Push(r.Height());
  return a;
}

// There is no default label, so compilers that check enum switches can point out an enumerator
// missing here. A value outside the enumeration ends as "unknown".
const char* StateName(IDialog::State state) {
  switch (state) {
    case IDialog::kBuilding:
      return "building";
    case IDialog::kOpen:
      return "open";
    case IDialog::kValidating:
      return "validating";
    case IDialog::kClosing:
      return "closing";
    case IDialog::kClosed:
      return "closed";
  }
  return "unknown";
}

// Compares addresses, so keys must come from the dialog that holds the widget. The answer is null
// for a null widget and for the dialog itself, which WidgetKeys leaves out.
Json KeyOf(const std::vector<std::pair<std::string, Boss*>>& keys, const Boss* widget) {
  for (const auto& [key, boss] : keys)
    if (boss == widget) return Json(key);
  return Json();
}

Json Range(IGridSelectionRange* range) {
  Json r = Json::Object();
  r.Set("start", range->GetStart());
  r.Set("end", range->GetEnd());
  r.Set("flag", range->GetFlag());
  return r;
}

// Writes the members common to all widgets first, then a group for each further interface the
// widget answers. A member such as "selection" or "range" is therefore absent, not null, on a
// widget of another kind.
Json WidgetState(Session& session, Boss* widget) {
  Json w = Json::Object();
  auto* view = widget->Get<IControlView>();
  const WidgetID id = view ? view->GetWidgetID() : 0;
  w.Set("class", session.Classes().NameOf(widget->GetClass()));
  const std::string_view idName = WidgetIDNameOf(id);
  // Null for ID 0, the name where the headers define one, and otherwise the number, so that an
  // unnamed ID can still be told from no ID.
  w.Set("id", id == 0 ? Json() : idName.empty() ? Json(double(id)) : Json(idName));
  w.Set("name", widget->GetName());
  w.Set("frame", Frame(WidgetTree::FrameInWindow(widget)));
  w.Set("visible", view && view->IsVisible());
  w.Set("shown", WidgetTree::IsShown(widget));
  w.Set("enabled", view && view->IsEnabled());
  Boss* window = WidgetTree::WindowRootOf(widget);
  // The holder is asked for the widget's own window, so widgets in two different windows can both
  // report the focus.
  w.Set("focus", window && KeyFocus::Holder(window) == widget);
  if (auto* label = widget->Get<IWidgetLabel>()) {
    const KedString l = label->GetLabel();
    const std::string shown = ShownString(session, l);
    // "label" comes from the stored string and does not change with the locale, while "text" is
    // what the user reads. The mnemonic is taken from the translated string before stripping,
    // because a translation can mark another letter.
    w.Set("label", Mnemonic::Strip(l.GetUTF8()));
    w.Set("text", Mnemonic::Strip(shown));
    if (const std::string key = Mnemonic::Of(shown); !key.empty()) w.Set("mnemonic", key);
  }
  if (auto* text = widget->Get<ITextControlData>()) w.Set("text", ShownString(session, text->GetString()));
  if (auto* selection = widget->Get<ITextSelection>()) {
    int32 start = 0, end = 0;
    selection->GetSelection(&start, &end);
    Json s = Json::Array();
    s.Push(start);
    s.Push(end);
    w.Set("selection", s);
  }
  if (auto* list = widget->Get<IStringListControlData>()) {
    Json entries = Json::Array();
    Json stored = Json::Array();
    // Fills two parallel arrays: the same index gives an entry as shown and as stored, so an entry
    // can be recognized by its stored string in any locale.
    for (int32 i = 0; i < list->Length(); ++i) {
      const KedString entry = list->GetString(i);
      entries.Push(ShownString(session, entry));
      stored.Push(entry.GetUTF8());
    }
    w.Set("entries", entries);
    w.Set("storedEntries", stored);
    if (auto* controller = widget->Get<IDropDownListController>()) {
      const int32 selected = controller->GetSelected();
      w.Set("selected", selected);
      // A negative index means that nothing is selected. The list is then not asked for a string,
      // and the text is null.
      w.Set("selectedText", selected >= 0 ? Json(ShownString(session, list->GetString(selected))) : Json());
    }
  }
  if (auto* bar = widget->Get<IScrollBarData>()) {
    w.Set("value", bar->GetValue());
    w.Set("min", bar->GetMinimum());
    w.Set("max", bar->GetMaximum());
    w.Set("step", bar->GetStep());
  }
  if (auto* range = widget->Get<IGridSelectionRange>()) w.Set("range", Range(range));
  if (auto* select = widget->Get<IKinsokuDlgSelectData>()) {
    const int32 cells = select->GetCellCount();
    w.Set("cellCount", cells);
    w.Set("classIndex", select->GetClassIndex());
    w.Set("classLength", select->GetClassLength());
    // Holds the indexes of the selected cells, not one flag per cell: with cells 2 and 3 selected
    // out of 5, it is [2, 3].
    Json selected = Json::Array();
    for (int32 i = 0; i < cells; ++i)
      if (select->IsCellSelected(i)) selected.Push(i);
    w.Set("selectedCells", selected);
  }
  return w;
}

// The keys are made once and serve the focus, the fault and the widgets alike, so a key named by
// the first two is also a member of "widgets".
Json DialogState(Session& session, Boss* dialog) {
  Json d = Json::Object();
  const auto keys = StateReport::WidgetKeys(dialog);
  d.Set("name", dialog->GetName());
  d.Set("class", session.Classes().NameOf(dialog->GetClass()));
  // The search starts above the dialog. "parent" is null both when there is no window there and
  // when that window is not a dialog.
  Boss* parent = WidgetTree::WindowRootOf(WidgetTree::ParentOf(dialog));
  d.Set("parent", parent && DialogOf(parent) ? Json(parent->GetName()) : Json());
  auto* label = dialog->Get<IWidgetLabel>();
  d.Set("title", label ? ShownString(session, label->GetLabel()) : std::string());
  auto* impl = DialogOf(dialog);
  d.Set("state", impl ? StateName(impl->GetState()) : "unknown");
  d.Set("focus", KeyOf(keys, KeyFocus::Holder(dialog)));
  Json fault;
  // The dialog remembers a fault as a widget ID, with 0 for none. The widget is reported by its
  // key; an ID that no widget of the dialog has is reported as a number.
  if (impl && impl->GetLastFault() != 0) {
    Boss* faulty = WidgetTree::FindByID(dialog, impl->GetLastFault());
    fault = faulty ? KeyOf(keys, faulty) : Json(double(impl->GetLastFault()));
  }
  d.Set("lastFault", fault);
  const std::optional<std::string> status = DialogStatus::Of(dialog);
  d.Set("status", status ? Json(*status) : Json());
  Json widgets = Json::Object();
  for (const auto& [key, widget] : keys) widgets.Set(key, WidgetState(session, widget));
  d.Set("widgets", widgets);
  return d;
}

// Reads the current set through the dialog's manager, not from the database records as SetsState
// does. The kFalse comparisons turn the interface's flag values into JSON booleans.
Json SetManagerState(Session& session, IKinsokuDlgSetManager* m) {
  Json s = Json::Object();
  s.Set("name", ShownString(session, m->GetCurrentSetName()));
  s.Set("uid", m->GetCurrentSetUID());
  s.Set("editable", m->IsCurrentSetEditable() != kFalse);
  s.Set("modified", m->IsModified() != kFalse);
  s.Set("empty", m->IsEmpty() != kFalse);
  s.Set("currentClass", m->GetCurrentClass());
  const int32 encoding = m->GetEncoding();
  s.Set("encoding", encoding);
  std::string encodingName;
  // The manager knows the encoding by index only. The name is the translated label of the choice
  // with that index, and stays empty when no choice has it.
  for (const EncodingChoice& choice : EncodingChoices())
    if (choice.fIndex == encoding) encodingName = session.Service<Translations>().Translate(choice.fLabelKey);
  s.Set("encodingName", encodingName);
  Json classes = Json::Array();
  // A class without characters still adds an empty text, so the place in the array is the class
  // index.
  for (int32 c = 0; c < IKinsokuTable::kListCount; ++c) {
    std::u32string chars;
    const int32 count = m->GetCharCount(c);
    for (int32 i = 0; i < count; ++i) chars.push_back(m->GetCharAt(c, i));
    classes.Push(UTF8(chars));
  }
  s.Set("classes", classes);
  Json pending = Json::Object();
  pending.Set("chars", m->GetPendingChars().GetUTF8());
  pending.Set("removal", m->IsPendingRemoval() != kFalse);
  s.Set("pending", pending);
  Json sets = Json::Array();
  for (int32 i = 0; i < m->GetSetCount(); ++i) {
    // Receives the set's UID from GetSetName, which answers the name and the UID of the same index
    // in one call.
    UID uid = 0;
    const KedString name = m->GetSetName(i, &uid);
    Json entry = Json::Object();
    entry.Set("name", ShownString(session, name));
    entry.Set("uid", uid);
    entry.Set("editable", m->IsSetEditable(i) != kFalse);
    sets.Push(entry);
  }
  s.Set("sets", sets);
  return s;
}

// Adds an entry for each class even when the dialog has no table or scroll bar for it. Its members
// are then null, and the place in the array still tells the class.
Json TablesState(Boss* dialog) {
  Json tables = Json::Array();
  const auto keys = StateReport::WidgetKeys(dialog);
  for (int32 c = 0; c < IKinsokuTable::kListCount; ++c) {
    // Relies on consecutive IDs: class 2 is the ID of the first graph window plus 2. The scroll
    // bars below are found the same way, so both ranges must keep the order of the classes.
    Boss* table = WidgetTree::FindByID(dialog, kKinsokuDlgGraphWindow0WidgetID + WidgetID(c));
    Json t = Json::Object();
    t.Set("widget", table ? KeyOf(keys, table) : Json());
    auto* range = table ? table->Get<IGridSelectionRange>() : nullptr;
    t.Set("range", range ? Range(range) : Json());
    auto* select = table ? table->Get<IKinsokuDlgSelectData>() : nullptr;
    t.Set("cellCount", select ? Json(select->GetCellCount()) : Json());
    t.Set("classLength", select ? Json(select->GetClassLength()) : Json());
    Boss* bar = WidgetTree::FindByID(dialog, kKinsokuDlgScrollBar0WidgetID + WidgetID(c));
    auto* data = bar ? bar->Get<IScrollBarData>() : nullptr;
    t.Set("scroll", data ? Json(data->GetValue()) : Json());
    tables.Push(t);
  }
  return tables;
}

const char* KindName(AlertRequest::Kind kind) {
  switch (kind) {
    case AlertRequest::kModal:
      return "modal";
    case AlertRequest::kInformation:
      return "information";
    case AlertRequest::kWarning:
      return "warning";
  }
  return "unknown";
}

Json AlertsState(Session& session) {
  Json alerts = Json::Array();
  for (const AlertRecord& record : session.Service<Alerts>().History()) {
    const AlertRequest& r = record.fRequest;
    Json a = Json::Object();
    a.Set("kind", KindName(r.fKind));
    a.Set("key", r.fKey);
    a.Set("text", r.fMessage);
    Json buttons = Json::Array();
    for (const auto& b : r.fButtons) buttons.Push(Mnemonic::Strip(b));
    a.Set("buttons", buttons);
    a.Set("answer", record.fAnswer);
    // Answers count the buttons from 1. With two buttons, an answer of 2 reads fButtons[1], while
    // 0 or 3 has no button and gives a null text. The test must come before the access, which is
    // unchecked.
    const bool inRange = record.fAnswer >= 1 && size_t(record.fAnswer) <= r.fButtons.size();
    a.Set("answerText", inRange ? Json(Mnemonic::Strip(r.fButtons[size_t(record.fAnswer - 1)])) : Json());
    alerts.Push(a);
  }
  return alerts;
}

Json AssertionsState(Session& session) {
  Json list = Json::Array();
  for (const AssertionRecord& r : session.Assertions().Records()) {
    Json a = Json::Object();
    a.Set("message", r.fMessage);
    a.Set("file", r.fFile);
    a.Set("line", r.fLine);
    list.Push(a);
  }
  return list;
}

// Reports the entries as they stand and refreshes nothing itself; Build decides whether a refresh
// comes first. As with widgets, the mnemonic comes from the shown text and is left out when there
// is none.
Json MenusState(Session& session) {
  Json menus = Json::Array();
  for (const MenuEntry& e : session.Service<Menus>().Entries()) {
    Json m = Json::Object();
    m.Set("path", e.fMenuPath);
    m.Set("label", Mnemonic::Strip(e.fLabel));
    m.Set("text", Mnemonic::Strip(e.fText));
    if (const std::string key = Mnemonic::Of(e.fText); !key.empty()) m.Set("mnemonic", key);
    m.Set("enabled", e.fEnabled);
    menus.Push(m);
  }
  return menus;
}

// Answers an empty text when the record has no name data, so callers can use the result without a
// test of their own.
std::string TableName(Session& session, Database& db, UID uid) {
  auto* name = db.Get<ISetNameData>(uid);
  return name ? ShownString(session, name->GetName()) : std::string();
}

// Serves the front document and the defaults' workspace alike through their common base. A file
// without a table list gives an empty array, not null.
Json SetsState(Session& session, const DocumentBase& file) {
  Json sets = Json::Array();
  KinsokuTableList* list = file.GetTableList();
  if (!list) return sets;
  Database& db = file.GetDatabase();
  for (int32 i = 0; i < list->GetTableCount(); ++i) {
    const UID uid = list->GetNthTableUID(i);
    Json s = Json::Object();
    s.Set("name", TableName(session, db, uid));
    auto* name = db.Get<ISetNameData>(uid);
    // The untranslated name, given only when the name is translatable. A null key tells a name
    // shown as typed from a translated name that happens to read the same.
    s.Set("key", name && name->GetName().IsTranslatable() ? Json(name->GetName().GetUTF8()) : Json());
    s.Set("uid", uid);
    auto* table = db.Get<IKinsokuTable>(uid);
    s.Set("editable", table && table->IsEditable() != kFalse);
    s.Set("default", uid == list->GetDefaultTableUID());
    Json classes = Json::Array();
    for (const auto& chars : KinsokuTableLists(db, uid)) classes.Push(UTF8(chars));
    s.Set("classes", classes);
    sets.Push(s);
  }
  return sets;
}

// Reports one story with its text, the runs that assign sets to it, and its lines. The measure is
// passed in, so that all stories of a document are broken at the same width.
Json StoryState(Session& session, Database& db, StoryText& story, UID uid, int32 measure) {
  Json s = Json::Object();
  s.Set("uid", uid);
  const std::u32string& text = story.GetText().Chars();
  s.Set("text", UTF8(text));
  Json runs = Json::Array();
  for (const StoryRun& run : story.Runs()) {
    Json r = Json::Object();
    r.Set("start", run.fStart);
    r.Set("end", run.fEnd);
    r.Set("uid", run.fSet);
    // A run with fSet 0 has no set, and "set" is null. A set whose record has no name data gives
    // an empty text instead.
    r.Set("set", run.fSet ? Json(TableName(session, db, run.fSet)) : Json());
    runs.Push(r);
  }
  s.Set("runs", runs);
  Json lines = Json::Array();
  // The lines are worked out here for each report, from the text, the measure and the sets of the
  // runs, so no window has to show the story.
  const auto starts = LineBreaker::BreakLines(text, measure, LineBreakerRuns(db, story));
  // Lines yields views of characters, while UTF8 takes a whole string, hence the copy of each
  // line.
  for (std::u32string_view line : LineBreaker::Lines(text, starts)) lines.Push(UTF8(std::u32string(line)));
  s.Set("lines", lines);
  return s;
}

// The name of a step as shown, null without one.
Json StepName(Session& session, const UndoName* name) {
  return name ? Json(name->Shown(session.Service<Translations>())) : Json();
}

Json DocumentState(Session& session, Document& doc) {
  // Read once, so that the reported measure is the one at which the stories' lines are broken.
  const int32 measure = doc.GetMeasure();
  Json d = Json::Object();
  d.Set("title", doc.GetTitle());
  d.Set("path", doc.GetPath());
  d.Set("modified", doc.IsModified());
  d.Set("undoDepth", doc.UndoDepth());
  d.Set("redoDepth", doc.RedoDepth());
  d.Set("undoName", StepName(session, doc.GetDatabase().NextUndoName()));
  d.Set("redoName", StepName(session, doc.GetDatabase().NextRedoName()));
  d.Set("measure", measure);
  d.Set("sets", SetsState(session, doc));
  Json stories = Json::Array();
  for (int32 i = 0; i < doc.StoryCount(); ++i)
    if (StoryText* story = doc.Story(i))
      stories.Push(StoryState(session, doc.GetDatabase(), *story, doc.StoryUID(i), measure));
  d.Set("stories", stories);
  Json selection = Json::Object();
  SelectionManager& manager = doc.Selection();
  // The selection names its story by UID, and the loop turns that into an index. It stays -1 when
  // the UID is invalid or belongs to no story of this document. The range is then not asked for:
  // "story" is null, and start and end are 0.
  int32 storyIndex = -1;
  for (int32 i = 0; i < doc.StoryCount(); ++i)
    if (doc.StoryUID(i) == manager.GetStoryUID() && manager.GetStoryUID() != kInvalidUID) storyIndex = i;
  int32 start = 0, end = 0;
  if (storyIndex >= 0) manager.GetRange(&start, &end);
  selection.Set("story", storyIndex >= 0 ? Json(storyIndex) : Json());
  selection.Set("start", start);
  selection.Set("end", end);
  d.Set("selection", selection);
  return d;
}

Json ObjectsState(Session& session, const ReportOptions& options, bool dialogsOpen) {
  Json o = Json::Object();
  ObjectAccount& account = session.Account();
  o.Set("live", account.LiveBossCount());
  o.Set("references", account.OutstandingReferences());
  Json left = Json::Array();
  // Counting needs a mark to start from and no open dialog, since the bosses of an open dialog are
  // expected to be alive.
  if (options.fDialogMark && !dialogsOpen) {
    std::vector<const Boss*> bosses;
    // A boss that belongs to a database is a record of a file, which may well outlive the dialog
    // that made it.
    for (const Boss* b : account.LeftSince(*options.fDialogMark))
      if (!b->GetDataBase()) bosses.push_back(b);
    // Describe puts all the bosses into one entry, so the array has one element at most. It is
    // also empty when no count was made.
    if (!bosses.empty()) left.Push(account.Describe(bosses));
  }
  o.Set("leftByDialogs", left);
  return o;
}

}  // namespace

namespace StateReport {

// Asks IsKey first, so that a text that is no key comes back exactly as given.
std::string Shown(Session& session, const std::string& text) {
  auto& translations = session.Service<Translations>();
  return translations.IsKey(text) ? translations.Translate(text) : text;
}

// Keys depend on the order of the walk: three widgets called "Cell" become "Cell", "Cell#2" and
// "Cell#3". A widget of the same name inserted before them shifts the numbers, and with them the
// keys that scripts use.
std::vector<std::pair<std::string, Boss*>> WidgetKeys(Boss* dialog) {
  std::vector<std::pair<std::string, Boss*>> keys;
  std::map<std::string, int> used;
  WidgetTree::ForEach(dialog, [&](Boss* widget) {
    if (widget == dialog) return;
    auto* view = widget->Get<IControlView>();
    std::string key(WidgetIDNameOf(view ? view->GetWidgetID() : 0));
    if (key.empty()) key = widget->GetName();
    if (key.empty()) key = widget->GetSession().Classes().NameOf(widget->GetClass());
    // Counts under the plain key, before the number is appended; a new entry of the map starts at
    // 0, so the first widget keeps its name unchanged.
    const int n = ++used[key];
    if (n > 1) key += "#" + std::to_string(n);
    keys.emplace_back(std::move(key), widget);
  });
  return keys;
}

Json Build(Session& session, const ReportOptions& options) {
  Json state = Json::Object();
  // Taken once and used for the dialogs, the set manager, the menus and the count of leftovers, so
  // that these parts agree on which dialogs are open.
  const std::vector<Boss*> open = session.Service<DialogStack>().OpenDialogs();

  Json dialogs = Json::Array();
  for (Boss* dialog : open) dialogs.Push(DialogState(session, dialog));
  state.Set("dialogs", dialogs);

  Boss* managerDialog = nullptr;
  // The list has the front dialog first, so keeping the first match picks the front-most dialog
  // with a set manager.
  for (Boss* dialog : open)
    if (!managerDialog && dialog->Get<IKinsokuDlgSetManager>()) managerDialog = dialog;
  state.Set("setManager",
            managerDialog ? SetManagerState(session, managerDialog->Get<IKinsokuDlgSetManager>()) : Json());
  state.Set("tables", managerDialog ? TablesState(managerDialog) : Json::Array());

  state.Set("alerts", AlertsState(session));
  ScriptedPresenter* scripted = session.Service<Alerts>().GetScripted();
  // Also 0 when no scripted presenter is in place, so 0 alone does not tell whether alerts are
  // answered by a script.
  state.Set("pendingAnswers", scripted ? scripted->Pending() : 0);
  state.Set("assertions", AssertionsState(session));
  // The menu bar shows fresh states when it is opened, which a modal dialog prevents.
  if (open.empty()) session.Service<Menus>().Refresh();
  state.Set("menus", MenusState(session));

  Documents& documents = session.Service<Documents>();
  Document* front = documents.Front();
  state.Set("document", front ? DocumentState(session, *front) : Json());
  Json defaults;
  // Without a workspace the value stays null, which differs from a loaded workspace that has no
  // sets.
  if (Workspace* workspace = documents.FindDefaults()) {
    defaults = Json::Object();
    defaults.Set("modified", workspace->IsModified());
    defaults.Set("sets", SetsState(session, *workspace));
  }
  state.Set("defaults", defaults);
  state.Set("objects", ObjectsState(session, options, !open.empty()));
  return state;
}

}  // namespace StateReport
