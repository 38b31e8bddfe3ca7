/*
 * Builds one flat list of entries from the plug-ins' menu resources and then the host's own, and
 * hands each action to a component boss made for that call. The list is built on first use;
 * Refresh fills in the enabled states class by class, and Perform relies on them. Entry pointers
 * and references point into the list, so a rebuild invalidates them.
 */
#include "Menus.h"

#include <set>

#include "ActiveContext.h"
#include "InterfacePtr.h"
#include "KedAssert.h"
#include "runtime/Boss.h"
#include "runtime/HexID.h"
#include "runtime/PluginLoader.h"
#include "runtime/Translations.h"

namespace {

constexpr const char* kSourceFile = "host/ui/Menus";

// A component boss made for one call; nil (reported) when its class cannot serve actions.
Boss* MakeComponent(Session& session, const MenuEntry& entry) {
  Boss* boss = Boss::Create(session, entry.fComponentClass);
  if (boss && !boss->Has(IID_IACTIONCOMPONENT)) {
    boss->Release();
    boss = nullptr;
  }
  if (!boss)
    KedReportAssertion(("menu entry " + HexID(entry.fAction) + " (" + entry.fLabel + "): component class " +
                        session.Classes().NameOf(entry.fComponentClass) + " cannot serve it")
                           .c_str(),
                       kSourceFile, __LINE__);
  return boss;
}

}  // namespace

const std::vector<MenuEntry>& Menus::Entries() {
  if (!fBuilt) Rebuild();
  return fEntries;
}

void Menus::Rebuild() {
  fEntries.clear();
  fBuilt = true;
  auto add = [&](const MenuResource& m, PluginID plugin) {
    MenuEntry e;
    e.fAction = m.fAction;
    e.fComponentClass = m.fComponentClass;
    e.fPlugin = plugin;
    e.fMenuPath = m.fMenuPath;
    e.fLabel = m.fLabel;
    e.fText = fSession.Service<Translations>().Translate(m.fLabel);
    fEntries.push_back(std::move(e));
  };
  for (const auto& plugin : fSession.Plugins().Loaded())
    for (const MenuResource& m : plugin->fResources.fMenus) add(m, plugin->fResources.fPluginID);
  for (const auto& [m, plugin] : fHostEntries) add(m, plugin);
}

void Menus::AddEntry(const MenuResource& entry, PluginID plugin) {
  // Stored apart from the list because Rebuild clears it; the rebuild also leaves all entries
  // disabled until the next Refresh.
  fHostEntries.emplace_back(entry, plugin);
  Rebuild();
}

void Menus::Refresh() {
  Entries();
  std::set<ClassID> asked;
  for (const MenuEntry& first : fEntries) {
    // The first entry of a class does the work for all entries of that class.
    if (!asked.insert(first.fComponentClass).second) continue;
    ActionStateList list;
    for (const MenuEntry& e : fEntries)
      if (e.fComponentClass == first.fComponentClass) list.Add(e.fAction);
    if (Boss* boss = MakeComponent(fSession, first)) {
      ActiveContext context;
      boss->Get<IActionComponent>()->RefreshActionStates(&context, &list);
      boss->Release();
    }
    // Both loops walk the entries in the same order, so the i-th state belongs to the class's i-th
    // entry: with classes A, B, A, the two states for A go to entries 0 and 2. Without a boss, the
    // states stay disabled as Add set them.
    int32 i = 0;
    for (MenuEntry& e : fEntries)
      if (e.fComponentClass == first.fComponentClass)
        e.fEnabled = list.GetNthActionState(i++) != IActionStateList::kDisabled;
  }
}

const MenuEntry* Menus::Find(ActionID action) {
  // When two entries share an action, the earlier one answers.
  for (const MenuEntry& e : Entries())
    if (e.fAction == action) return &e;
  return nullptr;
}

bool Menus::IsEnabled(ActionID action) {
  const MenuEntry* e = Find(action);
  return e && e->fEnabled;
}

bool Menus::Perform(ActionID action) {
  Refresh();
  const MenuEntry* entry = Find(action);
  if (!entry || !entry->fEnabled) return false;
  Boss* boss = MakeComponent(fSession, *entry);
  if (!boss) return false;
  {
    // The inner block ends the context before the boss is released.
    ActiveContext context;
    boss->Get<IActionComponent>()->PerformAction(&context, action);
  }
  boss->Release();
  return true;
}
