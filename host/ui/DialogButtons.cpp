/*
 * Recognises a dialog's OK and Cancel buttons and turns a press into the dialog's own PressOK or
 * PressCancel. Press goes through the button's state when it has one; otherwise PressDialogFor
 * climbs the parent chain to the enclosing IDialog.
 */
#include "DialogButtons.h"

#include "IControlView.h"
#include "IDialog.h"
#include "IWidgetData.h"
#include "InterfacePtr.h"
#include "WidgetTree.h"
#include "runtime/Boss.h"

namespace {

// The name counts only when the ID is 0: a button named OKButton with some other ID is not OK.
bool Is(const Boss* button, WidgetID id, const char* name) {
  if (!button) return false;
  auto* view = button->Get<IControlView>();
  const WidgetID own = view ? view->GetWidgetID() : 0;
  return own == id || (own == 0 && button->GetName() == name);
}

}  // namespace

namespace DialogButtons {

bool IsOK(const Boss* button) {
  return Is(button, kOKButtonWidgetID, "OKButton");
}

bool IsCancel(const Boss* button) {
  return Is(button, kCancelButtonWidgetID, "CancelButton");
}

Boss* PressableDefault(Boss* window) {
  Boss* found = nullptr;
  WidgetTree::ForEach(window, [&](Boss* w) {
    // Keeps the first match in layout order. If that one is disabled or hidden, no later OK button
    // is tried.
    if (!found && IsOK(w) && w->Has(IID_IBUTTONSTATE)) found = w;
  });
  auto* view = found ? found->Get<IControlView>() : nullptr;
  return view && view->IsEnabled() && WidgetTree::IsShown(found) ? found : nullptr;
}

void Press(Boss* button) {
  if (auto* state = button->Get<IButtonState>()) return state->Press();
  PressDialogFor(button);
}

void PressDialogFor(Boss* button) {
  const bool ok = IsOK(button);
  const bool cancel = IsCancel(button);
  if (!ok && !cancel) return;
  auto* parent = button->Get<IWidgetParent>();
  InterfacePtr<IDialog> dialog(parent ? static_cast<IDialog*>(parent->QueryParentFor(IID_IDIALOG)) : nullptr);
  if (dialog && ok) dialog->PressOK();
  if (dialog && cancel) dialog->PressCancel();
}

}  // namespace DialogButtons
