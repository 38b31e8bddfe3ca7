// The session's menu entries: one per MenuResource of the loaded plug-ins, in load order, each
// served by the IActionComponent of its component class. The desktop shell and the script driver
// show, refresh and choose entries through this service.
//
// Host choices: an entry is disabled until a refresh enables it. A refresh asks each component
// class once, with the list of the actions it serves, and an active context whose selection is the
// front document's (nil without a document). Perform refreshes first and performs only an enabled
// entry. A component boss is made for each call and released after it, so a component keeps no
// state between calls.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "IActionComponent.h"
#include "runtime/ResourceData.h"
#include "runtime/Session.h"

struct MenuEntry {
  ActionID fAction = 0;
  ClassID fComponentClass = 0;
  PluginID fPlugin = 0;
  std::string fMenuPath;  // the menu it appears in ("Type")
  std::string fLabel;     // as the resource gives it (a translation key or a text)
  std::string fText;      // as shown: the label translated, with its mnemonic marker (Mnemonic.h)
  bool fEnabled = false;  // as of the last refresh
};

class Menus : public SessionService {
 public:
  explicit Menus(Session& session) : fSession(session) {}
  // The entries; read from the loaded plug-ins on first use.
  const std::vector<MenuEntry>& Entries();
  // Reads the entries again (after plug-ins were loaded); states start disabled.
  void Rebuild();
  // An entry of the host's own, after the plug-ins' ones; kept across Rebuild.
  void AddEntry(const MenuResource& entry, PluginID plugin = 0);
  void Refresh();
  const MenuEntry* Find(ActionID action);
  bool IsEnabled(ActionID action);
  // Refreshes, then performs the action when its entry is enabled; answers whether it did.
  bool Perform(ActionID action);

 private:
  Session& fSession;
  std::vector<MenuEntry> fEntries;
  std::vector<std::pair<MenuResource, PluginID>> fHostEntries;
  bool fBuilt = false;
};

// The entries whose states a component is asked for at a refresh.
class ActionStateList : public IActionStateList {
 public:
  void Add(ActionID action, int16 state = kDisabled) { fEntries.push_back({action, state}); }
  int32 Length() const override { return int32(fEntries.size()); }
  ActionID GetNthAction(int32 index) const override { return Valid(index) ? fEntries[size_t(index)].fAction : 0; }
  void SetNthActionState(int32 index, int16 state) override {
    if (Valid(index)) fEntries[size_t(index)].fState = state;
  }
  int16 GetNthActionState(int32 index) const override {
    return Valid(index) ? fEntries[size_t(index)].fState : int16(kDisabled);
  }

 private:
  bool Valid(int32 index) const { return index >= 0 && index < Length(); }
  struct Entry {
    ActionID fAction;
    int16 fState;
  };
  std::vector<Entry> fEntries;
};
