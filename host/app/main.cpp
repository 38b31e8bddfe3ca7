// kedhost: the host program. Starts a session, loads the plug-ins and the stored defaults, then runs
// the desktop shell on a document (the built-in sample without one), a script without windows
// (--script), or prints a document's kinsoku sets (--list-sets).
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "DesktopShell.h"
#include "IKinsokuTable.h"
#include "ScriptDriver.h"
#include "StateReport.h"
#include "doc/Document.h"
#include "doc/DocumentStore.h"
#include "doc/Documents.h"
#include "doc/Measure.h"
#include "doc/SettingsFile.h"
#include "doc/StoredDefaults.h"
#include "runtime/PluginLoader.h"
#include "runtime/ProgramFolders.h"
#include "runtime/Session.h"
#include "runtime/Translations.h"
#include "text/KinsokuTableList.h"
#include "text/KinsokuTableRecords.h"

namespace {

constexpr const char* kUsage =
    "usage: kedhost [OPTIONS] [DOCUMENT]              the desktop shell on DOCUMENT (the sample without one)\n"
    "       kedhost [OPTIONS] --script FILE [DOCUMENT]  performs the script FILE without windows\n"
    "       kedhost [OPTIONS] --list-sets [DOCUMENT]    prints the document's kinsoku sets\n"
    "options:\n"
    "  --config-dir DIR   the folder of the defaults file (also $KED_CONFIG_DIR)\n"
    "  --plugin-dir DIR   the folder of the plug-in modules (also $KED_PLUGIN_DIR; otherwise the one\n"
    "                     installed with the program, or the build's)\n"
    "  --locale NAME      the user-interface locale: en_US, ja_JP, ko_KR, zh_CN, zh_TW (also $KED_LOCALE)\n"
    "  --measure N        characters per line (1 to 200) of the document opened (its own without)\n"
    "  --open-editor      the desktop shell opens the Kinsoku Set editor once its window is shown\n"
    "  --screenshot PNG   the desktop shell writes its windows to PNG once shown, and quits\n"
    "  --state-file FILE  the desktop shell writes its JSON state to FILE on each SIGUSR1\n";

enum class Mode { kShell, kScript, kListSets };

// An empty string stands for an option not given, so an empty value for --config-dir, --plugin-dir
// or --locale acts as if the option were absent.
struct Arguments {
  Mode fMode = Mode::kShell;
  std::string fScript;
  std::string fDocument;
  std::string fConfigDir;
  std::string fPluginDir;
  std::string fLocale;
  int fMeasure = 0;  // 0: the document's own
  bool fOpenEditor = false;
  std::string fScreenshot;
  std::string fStateFile;
};

// Answers 0 when parsed, else the exit code (2 for a usage error, 0 after --help).
int ParseArguments(int argc, char** argv, Arguments* a) {
  std::vector<std::string> positional;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // Takes the next argument whatever it looks like and moves i past it, so the main loop does
    // not see it again: "--script --locale" reads a script named "--locale". The message is
    // printed here, and callers only return 2.
    auto value = [&](std::string* target) {
      if (i + 1 >= argc) {
        std::cerr << "kedhost: " << arg << " needs a value\n" << kUsage;
        return false;
      }
      *target = argv[++i];
      return true;
    };
    if (arg == "--help" || arg == "-h") {
      std::cout << kUsage;
      // Keeps --help apart from 0, which means that the program goes on. main turns the negative
      // value into exit code 0.
      return -1;
    } else if (arg == "--script") {
      // The mode option given last wins: with --script FILE followed by --list-sets, the sets are
      // listed and the script is not run.
      a->fMode = Mode::kScript;
      if (!value(&a->fScript)) return 2;
    } else if (arg == "--list-sets") {
      a->fMode = Mode::kListSets;
    } else if (arg == "--config-dir") {
      if (!value(&a->fConfigDir)) return 2;
    } else if (arg == "--plugin-dir") {
      if (!value(&a->fPluginDir)) return 2;
    } else if (arg == "--locale") {
      if (!value(&a->fLocale)) return 2;
    } else if (arg == "--measure") {
      std::string text;
      if (!value(&text)) return 2;
      // strtol stops at the first character it cannot use, so *end refuses "40px". A number too
      // large for a long comes back as the limit of the type and fails the range test, and an
      // empty text reads as 0, below the minimum.
      char* end = nullptr;
      const long m = std::strtol(text.c_str(), &end, 10);
      if (!end || *end || m < Measure::kMin || m > Measure::kMax) {
        std::cerr << "kedhost: --measure takes a whole number from " << Measure::kMin << " to " << Measure::kMax
                  << "\n";
        return 2;
      }
      a->fMeasure = int(m);
    } else if (arg == "--open-editor") {
      a->fOpenEditor = true;
    } else if (arg == "--screenshot") {
      if (!value(&a->fScreenshot)) return 2;
    } else if (arg == "--state-file") {
      if (!value(&a->fStateFile)) return 2;
    } else if (arg.size() > 1 && arg[0] == '-') {
      std::cerr << "kedhost: unknown option " << arg << "\n" << kUsage;
      return 2;
    } else {
      // A lone "-" also ends here, because an option needs at least one character after the dash.
      positional.push_back(arg);
    }
  }
  if (positional.size() > 1) {
    std::cerr << "kedhost: one document at most\n" << kUsage;
    return 2;
  }
  if (!positional.empty()) a->fDocument = positional.front();
  return 0;
}

// The first source that gives a folder wins: the option, then the environment, then the program's
// own folder. A variable that is set but empty counts as not set.
std::string PluginDirectory(const Arguments& a) {
  if (!a.fPluginDir.empty()) return a.fPluginDir;
  if (const char* env = std::getenv("KED_PLUGIN_DIR"); env && *env) return env;
  return ProgramFolders::PluginFolder();
}

// Opens the document, or the sample without one, as the front document; false with a message.
bool OpenDocument(Session& session, const std::string& path) {
  Documents& documents = session.Service<Documents>();
  if (path.empty()) {
    documents.OpenSample();
    return true;
  }
  // Carries the reason of a failure; Describe turns it into the message when no document comes
  // back.
  StoreResult result;
  std::unique_ptr<Document> doc = DocumentStore::Open(session, path, &result);
  if (!doc) {
    std::cerr << "kedhost: " << result.Describe() << "\n";
    return false;
  }
  // Ownership passes to Documents here, so doc must not be used after this line.
  documents.Adopt(std::move(doc));
  return true;
}

// Prints a heading for each set, followed by one line per class. Without a front document or a
// table list it prints nothing and answers 1, which becomes the exit code.
int ListSets(Session& session) {
  Document* doc = session.Service<Documents>().Front();
  KinsokuTableList* list = doc ? doc->GetTableList() : nullptr;
  if (!list) return 1;
  Database& db = doc->GetDatabase();
  // Indexed by class, so the order must match the lists that KinsokuTableLists answers, and there
  // must be a name for each of them. StateReport::Shown translates those that are keys of the
  // string tables.
  static const char* const kClassNames[] = {"Cannot begin a line", "Cannot end a line", "Hanging punctuation",
                                            "Cannot be broken apart"};
  for (int32 i = 0; i < list->GetTableCount(); ++i) {
    const UID uid = list->GetNthTableUID(i);
    auto* name = db.Get<ISetNameData>(uid);
    auto* table = db.Get<IKinsokuTable>(uid);
    // A copy, because Translate changes the string in place and the record has to keep its key. A
    // set without name data is listed with an empty name.
    KedString shown = name ? name->GetName() : KedString();
    if (shown.IsTranslatable()) shown.Translate();
    const bool editable = table && table->IsEditable() != kFalse;
    std::cout << shown.GetUTF8() << (editable ? " (editable)" : " (built-in)")
              << (uid == list->GetDefaultTableUID() ? " (default)" : "") << "\n";
    const KinsokuLists lists = KinsokuTableLists(db, uid);
    for (size_t c = 0; c < lists.size(); ++c)
      std::cout << "  " << c << " " << StateReport::Shown(session, kClassNames[c]) << ": " << EncodeUTF8(lists[c])
                << "\n";
  }
  return 0;
}

}  // namespace

// Runs in a fixed order: arguments, settings folder, session, locale, stored defaults, the chosen
// mode, and saving. Usage errors end with 2, a document that cannot be opened for a script or a
// list with 1; otherwise the mode supplies the code.
int main(int argc, char** argv) {
  Arguments args;
  if (int code = ParseArguments(argc, argv, &args)) return code < 0 ? 0 : code;
  // Must come before the defaults are loaded, since this is the folder where their file is looked
  // for.
  if (!args.fConfigDir.empty()) SettingsFile::SetDirectoryOverride(args.fConfigDir);

  Session::Options options;
  options.fPluginDir = PluginDirectory(args);
  options.fEchoAssertions = true;
  auto session = std::make_unique<Session>(options);
  // Refers to the loader's own list, so it can be used only while the session lives. The warnings
  // go to standard error here and to the shell below.
  const std::vector<std::string>& skipped = session->Plugins().Warnings();
  for (const std::string& warning : skipped) std::cerr << "kedhost: warning: " << warning << "\n";
  if (session->Plugins().Loaded().empty())
    std::cerr << "kedhost: no plug-in module was loaded from " << options.fPluginDir << "\n";
  if (!args.fLocale.empty()) {
    const LocaleID locale = Translations::LocaleFromName(args.fLocale);
    // Turns the locale back into its name and compares, so only the exact spelling is accepted. A
    // refusal returns before the defaults are loaded, and nothing is saved.
    if (Translations::LocaleName(locale) != args.fLocale) {
      std::cerr << "kedhost: unknown locale " << args.fLocale << " (en_US, ja_JP, ko_KR, zh_CN, zh_TW)\n";
      return 2;
    }
    session->Service<Translations>().SetLocale(locale);
  }

  StoredDefaults& defaults = session->Service<StoredDefaults>();
  // A failed load is reported but does not stop the program.
  if (StoreResult loaded = defaults.Load(); !loaded) std::cerr << "kedhost: " << loaded.Describe() << "\n";

  int code = 0;
  switch (args.fMode) {
    case Mode::kShell: {
      ShellOptions shell;
      // The shell gets the path and not an opened document; the other two modes call OpenDocument
      // before they start.
      shell.fDocumentPath = args.fDocument;
      shell.fMeasure = args.fMeasure;
      shell.fOpenEditor = args.fOpenEditor;
      shell.fScreenshotPath = args.fScreenshot;
      shell.fStateFile = args.fStateFile;
      shell.fWarnings = skipped;
      code = RunDesktopShell(*session, shell);
      break;
    }
    case Mode::kListSets:
      code = OpenDocument(*session, args.fDocument) ? ListSets(*session) : 1;
      break;
    case Mode::kScript: {
      if (!OpenDocument(*session, args.fDocument)) {
        code = 1;
        break;
      }
      ScriptDriver driver(*session, std::cout, std::cerr);
      driver.SetMeasure(args.fMeasure);
      code = driver.Run(args.fScript);
      break;
    }
  }

  // Reached after every mode, also when one failed, so changed defaults are still saved. A failed
  // save turns a code of 0 into 1 but leaves an earlier error code as it was.
  if (StoreResult saved = defaults.SaveIfChanged(); !saved) {
    std::cerr << "kedhost: " << saved.Describe() << "\n";
    if (code == 0) code = 1;
  }
  return code;
}
