// The script driver: runs a host session without windows and performs a script's gestures one line
// at a time, through the same paths the desktop shell delivers them (menus, the event dispatcher,
// button presses, list and scroll-bar data, the scripted alert presenter), so that the plug-in's
// handlers and observers run as in real use. After every line the driver draws what the desktop
// would repaint: every character table (hosted view) of a dialog just opened, and the hosted views
// invalidated since (into a recording port), so that what views do as they draw happens here too.
// The language is described in the README ("Script
// driver"); `state` prints StateReport's JSON on one line, `print PATH` one value of it.
//
// A line that cannot be performed (unknown command, widget not found, a refused gesture, an alert
// with no scripted answer, a failed `expect`) stops the run: the message names the file and line,
// and Run answers 1. So does a line that could only be read as something else: bytes that are no
// UTF-8, a NUL, a bad number or coordinate (ScriptWords.h), an empty file name.
#pragma once

#include <iosfwd>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "runtime/ObjectAccount.h"

class Boss;
class Document;
class Json;
class QGuiApplication;
class ScriptedPresenter;
class Session;

class ScriptDriver {
 public:
  // out receives the `state` lines, err the messages.
  ScriptDriver(Session& session, std::ostream& out, std::ostream& err);
  ~ScriptDriver();
  ScriptDriver(const ScriptDriver&) = delete;
  ScriptDriver& operator=(const ScriptDriver&) = delete;

  // Runs the script file; 0 when every line was performed, 1 when one failed or the file cannot be
  // read.
  int Run(const std::string& path);
  // The same for a script given as text; name stands for the file in messages.
  int RunText(const std::string& text, const std::string& name);

  // Gives the front document the measure as the program opens it (kedhost --measure; see
  // Document::OpenAtMeasure; 0: its own); the `measure` command changes it later.
  void SetMeasure(int measure);

 private:
  struct Token {
    std::string fText;
    bool fQuoted = false;
  };
  struct Line {
    std::vector<Token> fTokens;
  };
  // A command of the language: its name, how many words may follow it, and what performs it.
  // fUsage, where given, says what it takes in the message that refuses too few or too many
  // words; fTail, where not 0, is the word from which on the rest of the line is one word.
  struct Command {
    const char* fName;
    size_t fMinArgs;
    size_t fMaxArgs;
    void (*fPerform)(ScriptDriver& driver, const Line& line);
    const char* fUsage = nullptr;
    size_t fTail = 0;
  };
  // The command of that name, in any case; nil when there is none.
  static const Command* FindCommand(const std::string& name);

  void Perform(const Line& line);
  static std::vector<Token> Tokenize(const std::string& text);

  // Commands.
  void Menu(const Line& line);
  void Select(const Line& line);
  void Mouse(const Line& line);
  void Keys(const Line& line);
  void Type(const Line& line);
  void Press(const Line& line);
  void Choose(const Line& line);
  void Scroll(const Line& line);
  void Answer(const Line& line);
  void OkOrCancel(bool ok);
  void UndoOrRedo(bool undo);
  void Save(const Line& line);
  void Render(const Line& line);
  void PrintState();
  void Print(const Line& line);
  void Expect(const Line& line);
  void Measure(const Line& line);
  void SetLocale(const Line& line);
  void ImportSets(const Line& line);
  void ImportSet(const Line& line);
  void ExportSet(const Line& line);
  void ImportText(const Line& line);
  void Paste(const Line& line);
  void Export(const Line& line);

  // Helpers.
  Boss* FrontDialog() const;
  Boss* FindWidget(const std::string& name) const;
  void GiveKeyFocus(Boss* widget, const std::string& name) const;
  void Repaint();
  void RequireNoDialog(const std::string& what) const;
  // The file named by the index-th word; an empty name is refused.
  std::string FileArgument(const Line& line, size_t index) const;
  Json State() const;
  ScriptedPresenter& Presenter();
  Document& FrontDocument() const;
  // A QGuiApplication for drawing with Qt (offscreen unless QT_QPA_PLATFORM says otherwise).
  void RequireGuiApplication();

  Session& fSession;
  std::ostream& fOut;
  std::ostream& fErr;
  std::optional<ObjectAccount::Mark> fDialogMark;
  std::unique_ptr<QGuiApplication> fApp;
  int fDialogListener = 0;
  std::set<const Boss*> fUnpainted;  // dialogs opened and not drawn yet; identity only
};
