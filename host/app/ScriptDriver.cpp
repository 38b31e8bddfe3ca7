/*
 * Runs a script of one command per line against a session, working its dialogs, menus and
 * documents without a user. RunText checks and tokenizes a line; Perform finds the command in
 * FindCommand's table, checks the argument count, runs it, repaints the open dialogs and looks for
 * unanswered alerts. A command that cannot be carried out calls Fail, whose ScriptError unwinds to
 * RunText, which reports the line and ends the run. Queued alert answers, dialogs still to be
 * painted and the mark of the first dialog carry over from line to line.
 */
#include "ScriptDriver.h"

#include <QGuiApplication>
#include <QString>
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>

#include "IControlView.h"
#include "IDialog.h"
#include "IEvent.h"
#include "IWidgetData.h"
#include "Json.h"
#include "ScriptWords.h"
#include "StateReport.h"
#include "WidgetNames.h"
#include "doc/Document.h"
#include "doc/DocumentStore.h"
#include "doc/Documents.h"
#include "doc/KinsokuSetFile.h"
#include "doc/KinsokuSetImport.h"
#include "doc/Measure.h"
#include "doc/TextInsertion.h"
#include "qt/DialogRenderer.h"
#include "qt/QtPageExport.h"
#include "runtime/Boss.h"
#include "runtime/Session.h"
#include "runtime/Translations.h"
#include "text/KinsokuTableList.h"
#include "text/StoryText.h"
#include "ui/DialogStack.h"
#include "ui/Event.h"
#include "ui/EventDispatcher.h"
#include "ui/Invalidations.h"
#include "ui/KeyFocus.h"
#include "ui/Menus.h"
#include "ui/Mnemonic.h"
#include "ui/Presenter.h"
#include "ui/RecordingPort.h"
#include "ui/WidgetTree.h"

namespace {

// What stops a run: the message, without the line (Run adds it).
struct ScriptError {
  std::string fMessage;
};

// Never returns, so functions with a result may end in it and callers may use what they have just
// checked without an else.
[[noreturn]] void Fail(std::string message) {
  throw ScriptError{std::move(message)};
}

// Holds a widget or window while a gesture may close its dialog (which releases its widgets).
class Hold {
 public:
  // The reference is given back at the end of the scope, also when Fail unwinds through it. Null
  // is accepted and does nothing.
  explicit Hold(Boss* b) : fBoss(b) {
    if (fBoss) fBoss->AddRef();
  }
  ~Hold() {
    if (fBoss) fBoss->Release();
  }
  // A copy would release twice for one AddRef.
  Hold(const Hold&) = delete;
  Hold& operator=(const Hold&) = delete;

 private:
  Boss* fBoss;
};

std::string Lower(std::string s) {
  // The lambda takes unsigned char because tolower is undefined for negative values, which bytes
  // from 0x80 on are where char is signed.
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return s;
}

// The whole number that word stands for; what names the argument in the message that refuses it.
int32 WholeArgument(const std::string& word, const std::string& what) {
  int32 value = 0;
  switch (ReadWhole(word, &value)) {
    case WholeWord::kNumber:
      return value;
    // Fail does not return, so this case does not run on into the next one.
    case WholeWord::kOutOfRange:
      Fail(what + " \"" + word + "\" is out of range (whole numbers go from -2147483648 to 2147483647)");
    case WholeWord::kNotANumber:
      break;
  }
  Fail(what + " \"" + word + "\" is no whole number");
}

// Bytes that are no UTF-8, shown as \xNN, so that a message about them is readable text itself.
std::string Printable(std::string_view text) {
  std::string out;
  // Each round copies the good text before a bad byte, adds the escape and drops both from the
  // view: the bytes 41 FF 42 become A\xFFB. The text after the last bad byte is appended at the
  // end.
  for (size_t at; (at = InvalidUTF8At(text)) != std::string_view::npos; text.remove_prefix(at + 1)) {
    char escape[8];
    std::snprintf(escape, sizeof escape, "\\x%02X", static_cast<unsigned char>(text[at]));
    out.append(text.substr(0, at)).append(escape);
  }
  return out.append(text);
}

// Scripts are UTF-8 text. A byte that is no part of a character would reach a set or a file name
// as U+FFFD, and a NUL would cut a file name short, so a line holding either is refused.
void CheckLineText(std::string_view line) {
  // The position in the message counts from 1, while at counts from 0.
  if (const size_t at = InvalidUTF8At(line); at != std::string_view::npos)
    Fail("the line is not UTF-8 text: byte " + std::to_string(at + 1) + " (" + Printable(line.substr(at, 1)) +
         ") is no part of a UTF-8 character");
  if (const size_t at = line.find('\0'); at != std::string_view::npos)
    Fail("the line holds a NUL character (byte " + std::to_string(at + 1) + ")");
}

// A widget the user could work: shown, and enabled itself. kind names it in the message ("button").
void RequireUsable(Boss* widget, const std::string& kind, const std::string& name) {
  // Press, Choose and Scroll work the widget through its interface and not through a simulated
  // click, so whether a user could reach it has to be asked here.
  if (!WidgetTree::IsShown(widget)) Fail("the " + kind + " \"" + name + "\" is hidden");
  auto* view = widget->Get<IControlView>();
  if (!view || !view->IsEnabled()) Fail("the " + kind + " \"" + name + "\" is disabled");
}

struct NamedKey {
  const char* fName;
  VirtualKey fKey;
};
// Names are in lower case, because Keys lowers the word before it compares. Two names may share a
// key, as del and delete do. The message for an unknown key in Keys lists the names by hand and
// has to follow changes here.
constexpr NamedKey kKeys[] = {
    {"left", kVirtualLeftArrowKey},      {"right", kVirtualRightArrowKey},
    {"up", kVirtualUpArrowKey},          {"down", kVirtualDownArrowKey},
    {"delete", kVirtualDeleteKey},       {"del", kVirtualDeleteKey},
    {"backspace", kVirtualBackspaceKey}, {"return", kVirtualReturnKey},
    {"enter", kVirtualReturnKey},        {"tab", kVirtualTabKey},
    {"escape", kVirtualEscapeKey},
};

// Trailing "shift" and "ctrl" words of a mouse gesture; answers how many tokens they took.
size_t TrailingModifiers(const std::vector<std::string>& words, Modifiers* mods) {
  // Walks from the back and stops at the first other word: "10 20 shift ctrl" takes two and leaves
  // the coordinates, while "shift 10 20" takes none.
  size_t taken = 0;
  for (auto it = words.rbegin(); it != words.rend(); ++it) {
    const std::string w = Lower(*it);
    if (w == "shift")
      mods->fShift = true;
    else if (w == "ctrl" || w == "cmd")
      mods->fCmd = true;
    else
      break;
    ++taken;
  }
  return taken;
}

}  // namespace

ScriptDriver::ScriptDriver(Session& session, std::ostream& out, std::ostream& err)
    : fSession(session), fOut(out), fErr(err) {
  // Alerts are answered from the script; a presenter installed before (none in kedhost) gives way.
  auto& alerts = fSession.Service<Alerts>();
  if (!alerts.GetScripted()) alerts.SetPresenter(std::make_unique<ScriptedPresenter>());
  // A dialog that opens is owed a full first paint, which Repaint gives it. Dropping it from the
  // set on the other change keeps no pointer to a dialog that may be gone.
  fDialogListener = fSession.Service<DialogStack>().AddListener([this](Boss* dialog, DialogStack::Change change) {
    if (change == DialogStack::Change::kOpened)
      fUnpainted.insert(dialog);
    else
      fUnpainted.erase(dialog);
  });
}

ScriptDriver::~ScriptDriver() {
  // The listener captures this, so it has to be removed before the driver goes. Without a stack
  // there is nothing to remove it from.
  if (auto* dialogs = fSession.FindService<DialogStack>()) dialogs->RemoveListener(fDialogListener);
}

// Stands in for the paint of a window system. In each open dialog it calls Draw on the shown
// hosted widgets (kHostedWidgetBoss): all of them when the dialog is new or invalid as a whole,
// otherwise only those named by an invalidation. The RecordingPort is dropped after each Draw, so
// what counts is what the view does while drawing.
void ScriptDriver::Repaint() {
  auto* invalidations = fSession.FindService<Invalidations>();
  const ClassTable& classes = fSession.Classes();
  // Back to front, as a window system paints; a view may invalidate others as it draws, which
  // waits for the next line as it would wait for the next paint.
  std::vector<Boss*> open = fSession.Service<DialogStack>().OpenDialogs();
  for (auto it = open.rbegin(); it != open.rend(); ++it) {
    Boss* dialog = *it;
    Hold hold(dialog);
    // erase answers whether the dialog was still waiting for its first paint and takes it off the
    // list in the same step.
    const bool everything = fUnpainted.erase(dialog) != 0;
    std::set<const Boss*> invalid;
    bool whole = everything;
    if (invalidations) {
      for (const Invalidation& entry : invalidations->Take(dialog)) {
        // An entry for the dialog itself stands for everything in it.
        if (entry.fView == dialog) whole = true;
        invalid.insert(entry.fView);
      }
    }
    // Collected first and drawn afterwards, so that no Draw runs while ForEach is still walking
    // the tree.
    std::vector<Boss*> hosted;
    WidgetTree::ForEach(dialog, [&](Boss* w) {
      if (classes.IsA(w->GetClass(), kHostedWidgetBoss) && (whole || invalid.count(w)) && WidgetTree::IsShown(w))
        hosted.push_back(w);
    });
    for (Boss* w : hosted) {
      Hold holdWidget(w);
      if (auto* view = w->Get<IControlView>()) {
        RecordingPort port;
        view->Draw(&port, nullptr);
      }
    }
  }
}

int ScriptDriver::Run(const std::string& path) {
  // Binary mode passes the bytes on unchanged on every platform; RunText removes the '\r' of CRLF
  // lines itself.
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    fErr << path << ": error: cannot read the script\n";
    return 1;
  }
  std::stringstream text;
  text << in.rdbuf();
  return RunText(text.str(), path);
}

// Stops at the first line that fails and answers 1; what earlier lines did stays done. name serves
// only as a label in the messages.
int ScriptDriver::RunText(const std::string& text, const std::string& name) {
  std::istringstream lines(text);
  std::string raw;
  int number = 0;
  while (std::getline(lines, raw)) {
    ++number;
    // getline leaves the '\r' of a CRLF line in place, where it would become part of the last
    // word.
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    Line line;
    const size_t first = raw.find_first_not_of(" \t");
    // Skipped before the text check, so a comment may hold any bytes. Skipped lines still count in
    // the line number.
    if (first == std::string::npos || raw[first] == '#') continue;
    try {
      CheckLineText(raw);
      line.fTokens = Tokenize(raw);
      Perform(line);
    } catch (const ScriptError& e) {
      fErr << name << ":" << number << ": error: " << e.fMessage << "\n  in: " << Printable(raw.substr(first)) << "\n";
      fOut.flush();
      return 1;
    }
  }
  // Answers left over do not change the result; the note helps to notice an alert that was
  // expected and did not come.
  if (ScriptedPresenter* scripted = fSession.Service<Alerts>().GetScripted(); scripted && scripted->Pending() > 0)
    fErr << name << ": note: " << scripted->Pending() << " scripted alert answer(s) were never used\n";
  fOut.flush();
  return 0;
}

// Splits a line at spaces and tabs. A word that starts with a quote is decoded as a JSON string
// and marked fQuoted, which lets commands tell the text "5" from the number 5.
std::vector<ScriptDriver::Token> ScriptDriver::Tokenize(const std::string& text) {
  std::vector<Token> tokens;
  // Token 0 is the command itself, so 0 is free to mean none.
  size_t tail = 0;  // the token that takes the rest of the line; 0: none
  size_t i = 0;
  while (i < text.size()) {
    if (text[i] == ' ' || text[i] == '\t') {
      ++i;
      continue;
    }
    Token t;
    // For expect the tail is 2: the line expect a.b {"x": 1} gives expect, a.b and {"x": 1}, with
    // the spaces and quotes of the value kept and no decoding done here.
    if (tail != 0 && tokens.size() == tail) {
      t.fText = text.substr(i);
      i = text.size();
    } else if (text[i] == '"') {
      // A JSON string: the escapes of JSON ("\"", "\\", "\n", "\u3042").
      size_t j = i + 1;
      while (j < text.size() && text[j] != '"') j += text[j] == '\\' ? 2 : 1;
      // The scan steps two characters at a backslash, so j may end up one past the end of the
      // line; hence >= and not ==.
      if (j >= text.size()) Fail("a quoted text is not closed");
      const std::string quoted = text.substr(i, j + 1 - i);
      std::string error;
      std::optional<Json> value = Json::Parse(quoted, &error);
      if (!value) Fail("a bad quoted text: " + error);
      i = j + 1;
      // "a"b would read as two words, which no one means.
      if (i < text.size() && text[i] != ' ' && text[i] != '\t')
        Fail("the quoted text " + quoted + " runs on into \"" + text.substr(i, text.find_first_of(" \t", i) - i) +
             "\"; put a space between words");
      t.fText = value->AsString();
      t.fQuoted = true;
    } else {
      size_t j = i;
      while (j < text.size() && text[j] != ' ' && text[j] != '\t') ++j;
      t.fText = text.substr(i, j - i);
      i = j;
    }
    tokens.push_back(std::move(t));
    // The command decides how the rest of its line is split, so it is looked up as soon as the
    // first token is there. An unknown one leaves tail at 0 and is refused later by Perform.
    if (tokens.size() == 1)
      if (const Command* command = FindCommand(tokens[0].fText)) tail = command->fTail;
  }
  return tokens;
}

const ScriptDriver::Command* ScriptDriver::FindCommand(const std::string& name) {
  using D = ScriptDriver;
  // A row holds the name, the smallest and largest number of arguments, the function, and
  // optionally the usage text for a wrong count and the token that takes the rest of the line.
  // Names have to be in lower case, as the search lowers the wanted one. Counts inside the range
  // that make no sense are left to the command: select with two arguments gets past the table and
  // is refused in Select.
  static const Command kCommands[] = {
      {"menu", 1, 1, [](D& d, const Line& l) { d.Menu(l); }},
      {"select", 1, 3, [](D& d, const Line& l) { d.Select(l); }},
      {"click", 1, 7, [](D& d, const Line& l) { d.Mouse(l); }},
      {"doubleclick", 1, 7, [](D& d, const Line& l) { d.Mouse(l); }},
      {"drag", 1, 7, [](D& d, const Line& l) { d.Mouse(l); }},
      {"key", 2, 1000, [](D& d, const Line& l) { d.Keys(l); }},
      {"type", 2, 2, [](D& d, const Line& l) { d.Type(l); }},
      {"press", 1, 1, [](D& d, const Line& l) { d.Press(l); }},
      {"choose", 2, 2, [](D& d, const Line& l) { d.Choose(l); }},
      {"scroll", 2, 2, [](D& d, const Line& l) { d.Scroll(l); }},
      {"answer", 1, 1000, [](D& d, const Line& l) { d.Answer(l); }},
      {"ok", 0, 0, [](D& d, const Line&) { d.OkOrCancel(true); }},
      {"cancel", 0, 0, [](D& d, const Line&) { d.OkOrCancel(false); }},
      {"undo", 0, 0, [](D& d, const Line&) { d.UndoOrRedo(true); }},
      {"redo", 0, 0, [](D& d, const Line&) { d.UndoOrRedo(false); }},
      {"save", 0, 1, [](D& d, const Line& l) { d.Save(l); }},
      {"render", 1, 1, [](D& d, const Line& l) { d.Render(l); }},
      {"state", 0, 0, [](D& d, const Line&) { d.PrintState(); }},
      {"print", 1, 1, [](D& d, const Line& l) { d.Print(l); }},
      // The value is JSON, read as a whole, spaces and all.
      {"expect", 2, 2, [](D& d, const Line& l) { d.Expect(l); }, "a path and a JSON value", 2},
      {"measure", 1, 1, [](D& d, const Line& l) { d.Measure(l); }},
      {"locale", 1, 1, [](D& d, const Line& l) { d.SetLocale(l); }},
      {"import-sets", 1, 1000, [](D& d, const Line& l) { d.ImportSets(l); },
       "a document file and the names of the sets to import from it (none: all its own sets)"},
      {"import-set", 1, 1, [](D& d, const Line& l) { d.ImportSet(l); }, "a kinsoku set file"},
      {"export-set", 2, 2, [](D& d, const Line& l) { d.ExportSet(l); }, "a set's name and a file"},
      {"import-text", 1, 1, [](D& d, const Line& l) { d.ImportText(l); }},
      {"paste", 1, 1, [](D& d, const Line& l) { d.Paste(l); }},
      {"export", 1, 1, [](D& d, const Line& l) { d.Export(l); }},
  };
  const std::string wanted = Lower(name);
  for (const Command& c : kCommands)
    if (wanted == c.fName) return &c;
  return nullptr;
}

// The order of the steps matters. What the command may change is noted before it runs, painting
// follows it, and the alerts are compared last, so an alert raised while painting is charged to
// this line as well.
void ScriptDriver::Perform(const Line& line) {
  // front() is valid because RunText skips blank lines, and any other line gives at least one
  // token or fails.
  const Command* command = FindCommand(line.fTokens.front().fText);
  if (!command) Fail("unknown command \"" + line.fTokens.front().fText + "\"");
  const size_t args = line.fTokens.size() - 1;
  if (args < command->fMinArgs || args > command->fMaxArgs) {
    std::string takes = command->fUsage ? command->fUsage : "";
    if (takes.empty()) {
      // With two files, save reports: "save" takes 0 to 1 argument(s), not 2.
      const std::string min = std::to_string(command->fMinArgs), max = std::to_string(command->fMaxArgs);
      takes = (min == max ? min : min + " to " + max) + " argument(s), not " + std::to_string(args);
    }
    Fail("\"" + std::string(command->fName) + "\" takes " + takes);
  }

  ScriptedPresenter& presenter = Presenter();
  const size_t unansweredBefore = presenter.Unanswered().size();
  const bool dialogBefore = FrontDialog() != nullptr;
  // Taken before the command runs, so that what the opening of a dialog creates falls after the
  // mark. It is kept only when the line takes the session from no dialog to an open one.
  const ObjectAccount::Mark mark = fSession.Account().Current();

  command->fPerform(*this, line);

  Repaint();

  // The first dialog of a run of dialogs: what it leaves behind is counted from here.
  if (!dialogBefore && FrontDialog()) fDialogMark = mark;

  // The first alert of the line that went unanswered stops the run, with the presenter's reason.
  if (presenter.Unanswered().size() > unansweredBefore) Fail(presenter.Unanswered()[unansweredBefore].fReason);
}

ScriptedPresenter& ScriptDriver::Presenter() {
  auto& alerts = fSession.Service<Alerts>();
  // Another presenter may have been installed since the constructor ran; it is replaced, so the
  // dereference below has something to point to.
  if (!alerts.GetScripted()) alerts.SetPresenter(std::make_unique<ScriptedPresenter>());
  return *alerts.GetScripted();
}

Boss* ScriptDriver::FrontDialog() const {
  auto* dialogs = fSession.FindService<DialogStack>();
  return dialogs ? dialogs->Front() : nullptr;
}

// A modal dialog keeps a user away from the menus and the document, so commands that work on these
// are held to the same rule.
void ScriptDriver::RequireNoDialog(const std::string& what) const {
  if (Boss* front = FrontDialog())
    Fail(what + " is refused while the dialog \"" + front->GetName() + "\" is open (it is modal)");
}

// The token at index has to exist; the smallest argument counts in the command table see to that.
std::string ScriptDriver::FileArgument(const Line& line, size_t index) const {
  const std::string& path = line.fTokens[index].fText;
  if (path.empty()) Fail("\"" + Lower(line.fTokens[0].fText) + "\" was given an empty file name");
  return path;
}

// Searches the front dialog only and never answers null. A failure lists the keys that would have
// worked.
Boss* ScriptDriver::FindWidget(const std::string& name) const {
  Boss* front = FrontDialog();
  if (!front) Fail("no dialog is open, so there is no widget \"" + name + "\"");
  const auto keys = StateReport::WidgetKeys(front);
  // The keys of the state report go first, over all widgets, so a key wins over another widget's
  // plain name. In the second pass, a name that several widgets share gives the first of them.
  for (const auto& [key, widget] : keys)
    if (key == name) return widget;
  for (const auto& [key, widget] : keys)
    if (widget->GetName() == name) return widget;
  std::string known;
  for (const auto& [key, widget] : keys) known += (known.empty() ? "" : ", ") + key;
  Fail("no widget \"" + name + "\" in the front dialog \"" + front->GetName() + "\" (its widgets: " + known + ")");
}

void ScriptDriver::GiveKeyFocus(Boss* widget, const std::string& name) const {
  Boss* window = WidgetTree::WindowRootOf(widget);
  // A widget that already holds the focus is left alone, so consecutive commands on one field
  // cause no change of focus between them.
  if (window && KeyFocus::Holder(window) == widget) return;
  auto* handler = widget->Get<IEventHandler>();
  if (!handler || !KeyFocus::Request(handler))
    Fail("the widget \"" + name + "\" cannot take the key focus (it takes none, or it is hidden or disabled)");
}

Document& ScriptDriver::FrontDocument() const {
  Document* doc = fSession.Service<Documents>().Front();
  if (!doc) Fail("no document is open");
  return *doc;
}

// Only render and export need Qt's application, so it is made on first use. One that already
// exists is used as it is, since Qt allows a single instance per process.
void ScriptDriver::RequireGuiApplication() {
  if (QGuiApplication::instance()) return;
  // Headless unless told otherwise: the script driver has no windows.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Static, because QGuiApplication keeps referring to argc and argv for as long as it lives, well
  // beyond this call.
  static int argc = 1;
  static char name[] = "kedhost";
  static char* argv[] = {name, nullptr};
  fApp = std::make_unique<QGuiApplication>(argc, argv);
}

void ScriptDriver::SetMeasure(int measure) {
  Document* doc = fSession.Service<Documents>().Front();
  // A measure of 0 leaves the document at its own, and without an open document the call does
  // nothing.
  if (doc && measure != 0) doc->OpenAtMeasure(measure);
}

// Built afresh on each call, so print and expect see everything the lines before them did,
// painting included.
Json ScriptDriver::State() const {
  ReportOptions options;
  options.fDialogMark = fDialogMark;
  return StateReport::Build(fSession, options);
}

// ---- Commands ----

void ScriptDriver::Menu(const Line& line) {
  const std::string& wanted = line.fTokens[1].fText;
  RequireNoDialog("the menu");
  Menus& menus = fSession.Service<Menus>();
  // Done before the entries are read, so that the search and the test of fEnabled below do not
  // work on an old list.
  menus.Refresh();
  int32 action = 0;
  // A number is tried as an action ID in addition to the names, so an entry whose text is a number
  // can still be found by it.
  const bool byID = ReadWhole(wanted, &action) == WholeWord::kNumber;
  const Translations& translations = fSession.Service<Translations>();
  // The menu and the entry each as shown (without mnemonic markers) or as the resource names them.
  auto shownMenu = [&](const MenuEntry& e) { return Mnemonic::Strip(translations.Translate(e.fMenuPath)); };
  // Six spellings per entry: the shown text or the label, each alone, after the menu path, or
  // after the menu's shown name.
  auto names = [&](const MenuEntry& e) {
    const std::string text = Mnemonic::Strip(e.fText), menu = shownMenu(e);
    return std::vector<std::string>{text,
                                    e.fLabel,
                                    e.fMenuPath + "/" + text,
                                    e.fMenuPath + "/" + e.fLabel,
                                    menu + "/" + text,
                                    menu + "/" + e.fLabel};
  };
  const MenuEntry* entry = nullptr;
  for (const MenuEntry& e : menus.Entries()) {
    const std::vector<std::string> named = names(e);
    const bool match = (byID && e.fAction == ActionID(action)) || std::count(named.begin(), named.end(), wanted);
    // The first match is kept; where two menus hold the same text, the form with the menu in front
    // tells them apart.
    if (match && !entry) entry = &e;
  }
  if (!entry) {
    std::string known;
    for (const MenuEntry& e : menus.Entries())
      known += (known.empty() ? "" : ", ") + JsonQuote(shownMenu(e) + "/" + Mnemonic::Strip(e.fText));
    Fail("no menu entry " + JsonQuote(wanted) + " (the entries: " + (known.empty() ? "none" : known) + ")");
  }
  // Copied before the entry is performed: the action may rebuild the menus, and entry points into
  // their list.
  const std::string shown = JsonQuote(Mnemonic::Strip(entry->fText));
  if (!entry->fEnabled) Fail("the menu entry " + shown + " is disabled");
  if (!menus.Perform(entry->fAction)) Fail("the menu entry " + shown + " was not performed");
}

void ScriptDriver::Select(const Line& line) {
  RequireNoDialog("selecting text");
  Document& doc = FrontDocument();
  if (line.fTokens.size() == 2 && Lower(line.fTokens[1].fText) == "none") {
    doc.SelectNothing();
    return;
  }
  if (line.fTokens.size() != 4) Fail("\"select\" takes a story and a range (STORY START END), or \"none\"");
  const int32 story = WholeArgument(line.fTokens[1].fText, "the story");
  const int32 start = WholeArgument(line.fTokens[2].fText, "the start");
  const int32 end = WholeArgument(line.fTokens[3].fText, "the end");
  StoryText* text = doc.Story(story);
  if (!text)
    Fail("the document has no story " + std::to_string(story) + " (it has " + std::to_string(doc.StoryCount()) + ")");
  const int32 length = text->Length();
  // Positions lie between characters: in a story of 5, both 0 and 5 are valid and 6 is not. A
  // start beyond the end is not refused here but passed on as given.
  if (start < 0 || end < 0 || start > length || end > length)
    Fail("story " + std::to_string(story) + " has " + std::to_string(length) + " characters; " + std::to_string(start) +
         ".." + std::to_string(end) + " is outside it");
  doc.Select(story, start, end);
}

// Serves click, doubleclick and drag. The words after the widget are taken apart from the back:
// modifiers come off first, and whatever is left has to be coordinates.
void ScriptDriver::Mouse(const Line& line) {
  const std::string command = Lower(line.fTokens[0].fText);
  const std::string& name = line.fTokens[1].fText;
  std::vector<std::string> words;
  for (size_t i = 2; i < line.fTokens.size(); ++i) words.push_back(line.fTokens[i].fText);
  Modifiers mods;
  words.resize(words.size() - TrailingModifiers(words, &mods));
  std::vector<double> numbers;
  for (const std::string& w : words) {
    double v = 0;
    if (!ReadCoordinate(w, &v)) Fail("\"" + w + "\" is no coordinate (a finite number), nor shift or ctrl");
    numbers.push_back(v);
  }
  Boss* widget = FindWidget(name);
  Boss* window = WidgetTree::WindowRootOf(widget);
  Hold holdWindow(window);
  const PMRect frame = WidgetTree::FrameInWindow(widget);
  // Points are in the widget's own coordinates; the dispatcher takes window coordinates.
  auto toWindow = [&](double x, double y) { return PMPoint{frame.left + x, frame.top + y}; };
  // For a widget at left 20 and top 30 that is 80 wide and 20 high, this is the window point (60,
  // 40).
  const PMPoint centre = toWindow(frame.Width() / 2, frame.Height() / 2);
  EventDispatcher dispatcher(fSession);
  Delivery d;
  if (command == "drag") {
    if (numbers.size() != 4) Fail("\"drag\" takes a widget and two points: WIDGET X1 Y1 X2 Y2 [shift] [ctrl]");
    d = dispatcher.Drag(window, toWindow(numbers[0], numbers[1]), toWindow(numbers[2], numbers[3]), 4, mods);
  } else {
    if (numbers.size() != 0 && numbers.size() != 2)
      Fail("\"" + command + "\" takes a widget and a point (or none: its centre): WIDGET [X Y] [shift] [ctrl]");
    const PMPoint at = numbers.empty() ? centre : toWindow(numbers[0], numbers[1]);
    d = command == "click" ? dispatcher.Click(window, at, mods) : dispatcher.DoubleClick(window, at, mods);
  }
  // Reported as an error, so that a script does not go on as if the gesture had reached the
  // widget.
  if (d.fRefused) Fail("the window of \"" + name + "\" takes no input now (another dialog is in front)");
}

// Quoted tokens are characters to type, bare ones name keys: key X "ab" shift+left*2 types two
// characters and then presses Left twice with Shift down.
void ScriptDriver::Keys(const Line& line) {
  const std::string& name = line.fTokens[1].fText;
  Boss* widget = FindWidget(name);
  GiveKeyFocus(widget, name);
  Boss* window = WidgetTree::WindowRootOf(widget);
  // Any of the keys may close the dialog, yet window is compared with the front dialog after each
  // token; holding it keeps that pointer from being reused by a dialog opened meanwhile.
  Hold holdWidget(widget), holdWindow(window);
  EventDispatcher dispatcher(fSession);
  for (size_t i = 2; i < line.fTokens.size(); ++i) {
    const Token& t = line.fTokens[i];
    Delivery d;
    if (t.fQuoted) {
      d = dispatcher.Type(window, DecodeUTF8(t.fText));
    } else {
      // "backspace*5": the key five times.
      std::string rest = Lower(t.fText);
      int32 times = 1;
      if (const size_t star = rest.rfind('*'); star != std::string::npos) {
        if (ReadWhole(rest.substr(star + 1), &times) != WholeWord::kNumber || times < 1 || times > 10000)
          Fail("\"" + t.fText + "\": a key is repeated 1 to 10000 times (KEY*N)");
        rest.resize(star);
      }
      Modifiers mods;
      // Prefixes may come in any order, so passes go on until one strips nothing: ctrl+shift+left
      // loses ctrl+ in the first pass and shift+ in the second.
      for (bool more = true; more;) {
        more = false;
        for (const char* prefix : {"shift+", "ctrl+", "cmd+"}) {
          if (rest.rfind(prefix, 0) == 0) {
            (prefix[0] == 's' ? mods.fShift : mods.fCmd) = true;
            rest = rest.substr(std::string(prefix).size());
            more = true;
          }
        }
      }
      VirtualKey key = kVirtualNullKey;
      for (const NamedKey& k : kKeys)
        if (rest == k.fName) key = k.fKey;
      if (key == kVirtualNullKey)
        Fail("unknown key \"" + t.fText +
             "\" (keys: left right up down delete backspace return tab escape, with shift+ or ctrl+ before and *N "
             "after; "
             "characters in quotes)");
      for (int32 n = 0; n < times && !d.fRefused; ++n) {
        // A repeat that closes the dialog ends quietly: return*5 as the last token is no error
        // when the first press is enough. If more tokens follow, the check at the end of the loop
        // refuses them.
        if (n > 0 && FrontDialog() != window) break;
        d = dispatcher.Key(window, key, mods);
      }
    }
    if (d.fRefused) Fail("the window of \"" + name + "\" takes no input now (another dialog is in front)");
    // A key may close the dialog (Return in a field whose owner closes it); the rest go nowhere.
    if (i + 1 < line.fTokens.size() && FrontDialog() != window)
      Fail("the dialog of \"" + name + "\" is no longer in front; the keys after \"" + t.fText + "\" were not pressed");
  }
}

void ScriptDriver::Type(const Line& line) {
  const std::string& name = line.fTokens[1].fText;
  Boss* widget = FindWidget(name);
  if (!widget->Get<ITextControlData>()) Fail("the widget \"" + name + "\" is no edit box");
  // The text goes through the dispatcher to whatever holds the focus in the window, and is not set
  // on the widget directly, so the focus has to move first.
  GiveKeyFocus(widget, name);
  EventDispatcher dispatcher(fSession);
  Delivery d = dispatcher.Type(WidgetTree::WindowRootOf(widget), DecodeUTF8(line.fTokens[2].fText));
  if (d.fRefused) Fail("the window of \"" + name + "\" takes no input now (another dialog is in front)");
}

void ScriptDriver::Press(const Line& line) {
  const std::string& name = line.fTokens[1].fText;
  Boss* widget = FindWidget(name);
  auto* button = widget->Get<IButtonState>();
  if (!button) Fail("the widget \"" + name + "\" is no button");
  RequireUsable(widget, "button", name);
  button->Press();
}

// Selects by index counted from 0, by text, or nothing at all. Quotes force the text reading: 2 is
// the third entry, "2" the entry that reads 2, and "none" an entry of that name.
void ScriptDriver::Choose(const Line& line) {
  const std::string& name = line.fTokens[1].fText;
  const Token& which = line.fTokens[2];
  Boss* widget = FindWidget(name);
  auto* controller = widget->Get<IDropDownListController>();
  auto* list = widget->Get<IStringListControlData>();
  if (!controller || !list) Fail("the widget \"" + name + "\" is no drop-down list");
  RequireUsable(widget, "list", name);
  if (!which.fQuoted && Lower(which.fText) == "none") {
    controller->Deselect(kTrue, kTrue);
    return;
  }
  int32 index = -1;
  const WholeWord number = which.fQuoted ? WholeWord::kNotANumber : ReadWhole(which.fText, &index);
  // A number too large for int32 is still meant as an index, so it is reported as a missing entry
  // and not searched for as text.
  if (number != WholeWord::kNotANumber) {
    if (number == WholeWord::kOutOfRange || index < 0 || index >= list->Length())
      Fail("the list \"" + name + "\" has " + std::to_string(list->Length()) + " entries; there is no entry " +
           which.fText);
  } else {
    // index stays negative until a match, so the loop ends at the first entry that fits.
    for (int32 i = 0; i < list->Length() && index < 0; ++i) {
      // An entry answers to its stored text and to its text as shown: translated only where it is
      // marked translatable, so a user's set named like a key is never picked by the key's translation.
      const KedString entry = list->GetString(i);
      KedString shown = entry;
      if (shown.IsTranslatable()) shown.Translate();
      if (entry.GetUTF8() == which.fText || shown.GetUTF8() == which.fText) index = i;
    }
    if (index < 0) Fail("the list \"" + name + "\" has no entry " + JsonQuote(which.fText));
  }
  controller->Select(index, kTrue, kTrue);
}

void ScriptDriver::Scroll(const Line& line) {
  const std::string& name = line.fTokens[1].fText;
  Boss* widget = FindWidget(name);
  auto* bar = widget->Get<IScrollBarData>();
  if (!bar) Fail("the widget \"" + name + "\" is no scroll bar");
  const int32 value = WholeArgument(line.fTokens[2].fText, "the scroll value");
  RequireUsable(widget, "scroll bar", name);
  bar->SetValue(value, kTrue, kTrue);
}

// Queues answers in the order given for alerts that come later, so this line has to stand before
// the one that raises the alert.
void ScriptDriver::Answer(const Line& line) {
  ScriptedPresenter& presenter = Presenter();
  for (size_t i = 1; i < line.fTokens.size(); ++i) {
    const Token& t = line.fTokens[i];
    int32 button = 0;
    // A quoted number is taken as a button's label, a bare one as its position.
    const WholeWord number = t.fQuoted ? WholeWord::kNotANumber : ReadWhole(t.fText, &button);
    if (number != WholeWord::kNotANumber) {
      if (number == WholeWord::kOutOfRange || button < 1 || button > 3)
        Fail("an alert has buttons 1 to 3; there is no button " + t.fText);
      // The range check above makes the narrowing to int16 lossless.
      presenter.QueueAnswer(int16(button));
    } else {
      presenter.QueueAnswerLabel(t.fText);
    }
  }
}

void ScriptDriver::OkOrCancel(bool ok) {
  Boss* front = FrontDialog();
  if (!front) Fail("no dialog is open");
  // The dialog is asked directly, so no widget name for its OK or Cancel button is needed.
  auto* dialog = front->Get<IDialog>();
  if (!dialog) Fail("the front window \"" + front->GetName() + "\" is no dialog");
  front->AddRef();  // the dialog may close and go
  if (ok)
    dialog->PressOK();
  else
    dialog->PressCancel();
  front->Release();
}

void ScriptDriver::UndoOrRedo(bool undo) {
  RequireNoDialog(undo ? "undo" : "redo");
  Document& doc = FrontDocument();
  const bool done = undo ? doc.Undo() : doc.Redo();
  // Nothing to undo is an error here, which lets a script notice that a change was not recorded.
  if (!done) Fail(undo ? "there is nothing to undo" : "there is nothing to redo");
}

void ScriptDriver::Save(const Line& line) {
  RequireNoDialog("saving");
  Document& doc = FrontDocument();
  const bool named = line.fTokens.size() > 1;
  const std::string path = named ? line.fTokens[1].fText : std::string();
  // An empty name is no file; taking it for none would write over the document's own file.
  if (named && path.empty())
    Fail("\"save\" was given an empty file name (without one it saves to the document's own file)");
  if (!named && doc.GetPath().empty()) Fail("the document was never saved; give \"save\" a file");
  // path is empty here only when no name was given and the document has a file of its own.
  StoreResult result = DocumentStore::Save(doc, path);
  if (!result) Fail(result.Describe());
}

void ScriptDriver::Render(const Line& line) {
  Boss* front = FrontDialog();
  if (!front) Fail("no dialog is open, so there is nothing to render");
  const std::string path = FileArgument(line, 1);
  // Has to come before the renderer, because Qt's font handling needs an application object.
  RequireGuiApplication();
  DialogRenderer renderer;
  QString error;
  if (!renderer.SavePNG(front, QString::fromStdString(path), &error))
    Fail("cannot render the dialog to " + path + ": " + error.toStdString());
}

void ScriptDriver::PrintState() {
  fOut << State().Write() << "\n";
  // Flushed at once, so that a program reading through a pipe gets each state as soon as it is
  // printed.
  fOut.flush();
}

void ScriptDriver::Print(const Line& line) {
  std::string error;
  std::optional<Json> value = JsonAtPath(State(), line.fTokens[1].fText, &error);
  if (!value) Fail("print " + line.fTokens[1].fText + ": " + error);
  // Written as JSON, so a text comes out in quotes and can be pasted into an expect line as it is.
  fOut << value->Write() << "\n";
  fOut.flush();
}

void ScriptDriver::Expect(const Line& line) {
  const Token& pathToken = line.fTokens[1];
  const std::string& valueText = line.fTokens[2].fText;
  std::string error;
  // Parsed before the state is built, so a slip in the script's own value is reported as such,
  // whatever the state holds.
  std::optional<Json> expected = Json::Parse(valueText, &error);
  if (!expected) Fail("the expected value is no JSON value (" + error + "): " + valueText);
  std::optional<Json> actual = JsonAtPath(State(), pathToken.fText, &error);
  if (!actual) Fail("expect " + pathToken.fText + ": " + error);
  // Compares values and not their spelling: 1.0 matches 1, and the order of object members does
  // not count. Numbers have to be equal exactly, without a tolerance.
  if (!(*actual == *expected))
    Fail("expect " + pathToken.fText + ": expected " + expected->Write() + ", actual " + actual->Write());
}

void ScriptDriver::Measure(const Line& line) {
  const int32 measure = WholeArgument(line.fTokens[1].fText, "the measure");
  Document& doc = FrontDocument();
  // The limits are left to Document::SetMeasure; its refusal is put into words here.
  if (!doc.SetMeasure(measure))
    Fail("the measure " + std::to_string(measure) + " is outside " + std::to_string(Measure::kMin) + " to " +
         std::to_string(Measure::kMax) + " characters per line");
}

void ScriptDriver::SetLocale(const Line& line) {
  const std::string& name = line.fTokens[1].fText;
  const LocaleID locale = Translations::LocaleFromName(name);
  // LocaleFromName reports no failure, so its answer is turned back into a name; only a known name
  // in its exact spelling survives the round trip.
  if (Translations::LocaleName(locale) != name)
    Fail("unknown locale \"" + name + "\" (en_US, ja_JP, ko_KR, zh_CN, zh_TW)");
  fSession.Service<Translations>().SetLocale(locale);
  // Rebuilt after the new locale is in place, since menus show translated text.
  fSession.Service<Menus>().Rebuild();
}

// ---- Kinsoku sets to and from files ----

void ScriptDriver::ImportSets(const Line& line) {
  RequireNoDialog("importing kinsoku sets");
  const std::string path = FileArgument(line, 1);
  std::vector<KinsokuSetValues> sets;
  if (StoreResult r = KinsokuSetImport::ReadDocumentSets(fSession, path, &sets); !r) Fail(r.Describe());
  if (sets.empty()) Fail(JsonQuote(path) + " holds no kinsoku sets of its own");
  // The chosen sets keep the document's order, as the chooser of the desktop shell keeps it.
  std::vector<bool> chosen(sets.size(), line.fTokens.size() == 2);
  // Without names all flags start as true. With them all start as false and each name sets its
  // own: for a file with the sets A, B and C, the arguments C A import A and then C. Naming a set
  // twice changes nothing.
  for (size_t i = 2; i < line.fTokens.size(); ++i) {
    const std::u32string wanted = DecodeUTF8(line.fTokens[i].fText);
    size_t found = 0;
    while (found < sets.size() && sets[found].fName != wanted) ++found;
    if (found == sets.size()) {
      std::string names;
      for (const KinsokuSetValues& set : sets) names += (names.empty() ? "" : ", ") + JsonQuote(EncodeUTF8(set.fName));
      Fail(JsonQuote(path) + " has no set " + JsonQuote(line.fTokens[i].fText) + " of its own (its sets: " + names +
           ")");
    }
    chosen[found] = true;
  }
  // Reached only when every name was found, so one wrong name means that nothing is imported.
  std::vector<KinsokuSetValues> imported;
  for (size_t i = 0; i < sets.size(); ++i)
    if (chosen[i]) imported.push_back(std::move(sets[i]));
  KinsokuSetImport::ImportAndTell(KinsokuSetImport::TableOwner(fSession), std::move(imported), path);
}

void ScriptDriver::ImportSet(const Line& line) {
  RequireNoDialog("importing a kinsoku set");
  const std::string path = FileArgument(line, 1);
  if (StoreResult r = KinsokuSetImport::ImportSetFile(KinsokuSetImport::TableOwner(fSession), path); !r)
    Fail(r.Describe());
}

void ScriptDriver::ExportSet(const Line& line) {
  RequireNoDialog("exporting a kinsoku set");
  const std::string& name = line.fTokens[1].fText;
  const std::string path = FileArgument(line, 2);
  DocumentBase& owner = KinsokuSetImport::TableOwner(fSession);
  KinsokuTableList* list = owner.GetTableList();
  // Without a list there can be no set of that name either, so both cases end in the same message.
  const UID uid = list ? list->GetTableUIDByName(KedString(name)) : kInvalidUID;
  if (!uid) Fail("there is no kinsoku set " + JsonQuote(name));
  if (StoreResult r = KinsokuSetFile::Write(path, KinsokuSetValuesOf(owner.GetDatabase(), uid)); !r) Fail(r.Describe());
}

// ---- Text in and proofs out ----

void ScriptDriver::ImportText(const Line& line) {
  RequireNoDialog("importing text");
  const std::string path = FileArgument(line, 1);
  std::string message;
  if (!TextInsertion::ImportFile(FrontDocument(), path, &message)) Fail(message);
}

void ScriptDriver::Paste(const Line& line) {
  RequireNoDialog("pasting");
  std::string message;
  // The text comes from the script and not from the system clipboard, so a run does not depend on
  // what the machine last copied.
  if (!TextInsertion::Paste(FrontDocument(), line.fTokens[1].fText, &message)) Fail(message);
}

void ScriptDriver::Export(const Line& line) {
  RequireNoDialog("exporting");
  const std::string path = FileArgument(line, 1);
  // Looked up before the application is made, so without a document the command fails before Qt is
  // started.
  Document& doc = FrontDocument();
  RequireGuiApplication();
  QString error;
  if (!QtPageExport::Write(doc, QString::fromStdString(path), &error)) Fail(error.toStdString());
}
