// The benchmarks' host: a real session with the built plug-in module loaded through the real
// loader, scripted alert answers, and the gestures the benchmarks time (documents, user sets, the
// main dialog from the menu). Header-only, because every bench/*.cpp is a program of its own.
#pragma once

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "ICommand.h"
#include "IControlView.h"
#include "IDialog.h"
#include "IKinsokuDlgSetManager.h"
#include "IKinsokuTable.h"
#include "IPanelControlData.h"
#include "IWidgetData.h"
#include "InterfacePtr.h"
#include "KinsokuDlgID.h"
#include "UserSets.h"
#include "doc/Documents.h"
#include "runtime/Boss.h"
#include "runtime/PluginLoader.h"
#include "runtime/Session.h"
#include "runtime/Settings.h"
#include "text/KinsokuTableList.h"
#include "text/StoryText.h"
#include "ui/DialogStack.h"
#include "ui/FontManager.h"
#include "ui/Menus.h"
#include "ui/Presenter.h"

class BenchHost {
 public:
  // A session on the build's plug-in folder, with a configuration folder of its own so that the
  // user's defaults are neither read nor written.
  BenchHost() {
    static const std::string configDir = [] {
      auto dir = std::filesystem::temp_directory_path() / ("ked-bench-config-" + std::to_string(::getpid()));
      std::filesystem::create_directories(dir);
      return dir.string();
    }();
    ::setenv("KED_CONFIG_DIR", configDir.c_str(), 1);
    Session::Options options;
    options.fPluginDir = KED_PLUGIN_DIR;
    fSession = std::make_unique<Session>(options);
    fSession->Service<Alerts>().SetPresenter(std::make_unique<ScriptedPresenter>());
  }
  ~BenchHost() {
    fSession->Service<DialogStack>().CloseAll();
    Documents& documents = fSession->Service<Documents>();
    documents.CloseAll();
    documents.CloseDefaults();
    fSession.reset();
  }
  BenchHost(const BenchHost&) = delete;
  BenchHost& operator=(const BenchHost&) = delete;

  Session& session() { return *fSession; }
  Documents& documents() { return fSession->Service<Documents>(); }
  DialogStack& dialogs() { return fSession->Service<DialogStack>(); }

  // Why the host is not fit to be measured (module not loaded, an assertion reported); empty when
  // it is. A benchmark skips with this message rather than time a broken host.
  std::string Problem() const {
    if (fSession->Plugins().Find(kKinsokuDlgPluginID) == nullptr)
      return "the module KinsokuDlg was not loaded from " KED_PLUGIN_DIR;
    const auto& records = fSession->Assertions().Records();
    if (!records.empty()) return "assertion: " + records.front().fMessage;
    return {};
  }

  // The main dialog through the menu entry, as a typesetter opens it; nil when the entry did not
  // open it. The dialog belongs to the dialog service (not counted).
  Boss* OpenMainDialogFromMenu() {
    if (!fSession->Service<Menus>().Perform(kKinsokuDlgActionID)) return nullptr;
    Boss* front = dialogs().Front();
    return front && front->Get<IKinsokuDlgSetManager>() ? front : nullptr;
  }

  // A user set in the front document's list, through the host's create command; 0 on failure.
  UID AddUserSet(const std::string& name, const std::array<std::u32string, 4>& classes) {
    Document* doc = documents().Front();
    return AddUserSetTo(doc ? doc->GetTableList() : nullptr, name, classes);
  }

  // A new front document whose one story is text under one user set named setName with classes,
  // selected whole, so that the menu opens the dialog on that set. No undo history.
  Document& DocumentWithSet(const std::string& setName, const std::array<std::u32string, 4>& classes,
                            const std::u32string& text = U"日本語の文章です。") {
    Document& doc = documents().NewDocument();
    const UID set = AddUserSet(setName, classes);
    doc.Story(0)->SetText(WideString(text), set);
    doc.Select(0, 0, int32(text.size()));
    doc.GetDatabase().ClearHistory();
    doc.SetModified(false);
    return doc;
  }

  static IControlView* Widget(Boss* dialog, WidgetID id) {
    auto* panel = dialog ? dialog->Get<IPanelControlData>() : nullptr;
    return panel ? panel->FindWidget(id, kAllWidgetLevels) : nullptr;
  }

  // Scrolls table 0 as typing at the end of its class does: the row of the end cell becomes the
  // first visible one. (The scroll bar's maximum may lie rows further on, where nothing is shown.)
  static void ScrollToEndCell(Boss* dialog, size_t classLength) {
    InterfacePtr<IScrollBarData> bar(Widget(dialog, kKinsokuDlgScrollBar0WidgetID), IID_ISCROLLBARDATA);
    if (bar) bar->SetValue(int32(classLength / 15 * 10), kTrue, kTrue);
  }

 private:
  std::unique_ptr<Session> fSession;
};

// count distinct CJK ideographs from U+4E00: characters every class accepts.
inline std::u32string Ideographs(size_t count, char32_t first = 0x4E00) {
  std::u32string out;
  for (size_t i = 0; i < count; ++i) out.push_back(char32_t(first + i));
  return out;
}

// count characters, every other one a CJK ideograph from U+4E00 and the others, from U+2000 on,
// characters that the default font's face lacks and another installed face has: a class in which
// half of the cells are drawn from a fallback face.
inline std::u32string HalfFromFallbackFaces(Session& session, size_t count) {
  std::u32string out;
  FontManager* mgr = FontManager::Of(session);
  FontFace face;
  if (!mgr || !mgr->FindFace(session.Service<Settings>().GetString(Settings::kDefaultFontKey), &face)) return out;
  char32_t ideograph = 0x4E00, other = 0x2000;
  while (out.size() < count && other < 0x10000) {
    if (out.size() % 2 == 0) {
      out.push_back(ideograph++);
    } else {
      while (other < 0x10000 && (mgr->HasGlyph(face, other) || !mgr->FindGlyphFace(face, other))) ++other;
      out.push_back(other++);
    }
  }
  return out;
}
