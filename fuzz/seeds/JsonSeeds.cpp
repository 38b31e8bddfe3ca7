/*
 * Drives the host through two states, the sample document alone and then with the editor open, and
 * writes each state's report whole and in parts. Fixed texts then add JSON forms that those
 * reports do not give. The sample must be open before the editor, and both are closed at the end.
 */
#include "SeedFolder.h"
#include "Seeds.h"
#include "StateReport.h"
#include "doc/Documents.h"
#include "ui/DialogStack.h"
#include "ui/Menus.h"
#include "ui/Mnemonic.h"
#include "ui/Presenter.h"

namespace {

// Parts of the state that scripts print and expect, written as the driver writes them.
constexpr const char* kPaths[] = {
    "document.sets[0]",
    "document.stories[0]",
    "document.selection",
    "setManager",
    "setManager.classes",
    "tables[0]",
    "dialogs[0].widgets",
    "alerts",
    "menus",
    "objects",
};

void WriteState(Session& session, const SeedFolder& folder, const std::string& name) {
  const Json state = StateReport::Build(session, ReportOptions{});
  folder.Write(name, state.Write());
  // A path that finds nothing in this state gives no seed and is no failure.
  for (const char* path : kPaths) {
    std::string error;
    if (std::optional<Json> value = JsonAtPath(state, path, &error)) folder.Write(name + "-" + path, value->Write());
  }
}

// Goes through the menu as a user would, so a missing or disabled entry stops the generator
// instead of leaving the editor's seeds without an editor.
void OpenEditor(Session& session) {
  Menus& menus = session.Service<Menus>();
  menus.Refresh();
  for (const MenuEntry& entry : menus.Entries())
    if (entry.fEnabled && entry.fMenuPath + "/" + Mnemonic::Strip(entry.fText) == "Type/Kinsoku Set...") {
      if (!menus.Perform(entry.fAction)) SeedFailure("the menu entry of the editor was not performed");
      return;
    }
  SeedFailure("no enabled menu entry opens the editor (is the plug-in loaded?)");
}

}  // namespace

void WriteJsonSeeds(Session& session, const SeedFolder& folder) {
  session.Service<Alerts>().SetPresenter(std::make_unique<ScriptedPresenter>());
  Documents& documents = session.Service<Documents>();
  documents.OpenSample();
  WriteState(session, folder, "sample");
  OpenEditor(session);
  WriteState(session, folder, "editor");
  session.Service<DialogStack>().CloseAll();
  documents.CloseAll();
  // Literals of scripts in the forms the writer does not use: escapes, fractions and exponents.
  folder.Write("escapes", R"(["\u3042\ud840\udc0b", "tab\tquote\"", "\/"])");
  // 9007199254740991 is 2^53 - 1, the end of the range in which a double holds every integer
  // exactly.
  folder.Write("numbers", "[-0.25, 1.5e3, 2E-2, 9007199254740991, -1]");
  // Names with a dot, a bracket or nothing in them need quotes in a path, and the member "length"
  // takes the place of its object's size.
  folder.Write("paths", R"({"a.b": {"c[0]": [1, {"length": 2}]}, "": null})");
}
