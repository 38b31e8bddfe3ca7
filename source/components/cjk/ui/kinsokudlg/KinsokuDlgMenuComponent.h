// The menu action of the Kinsoku Set editor: enables the entry where a set can be applied to the
// selected text, and opens a fresh main dialog whenever the entry is chosen.
#pragma once

#include "IActionComponent.h"

class KinsokuDlgMenuComponent : public CActionComponent {
 public:
  explicit KinsokuDlgMenuComponent(IKedUnknown* owner) : CActionComponent(owner) {}
  void RefreshActionStates(IActiveContext* context, IActionStateList* list, const PMPoint* mousePoint = nullptr,
                           IKedUnknown* widget = nullptr) override;
  // Whatever action ID arrives, the dialog opens: this component serves one entry only.
  void PerformAction(IActiveContext* context, ActionID actionID, const PMPoint* mousePoint = nullptr,
                     IKedUnknown* widget = nullptr) override;
  ~KinsokuDlgMenuComponent() override = default;
};
