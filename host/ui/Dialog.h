// The host's dialog (IDialog, kDialogImpl) on the dialog's own boss.
//
// Opening: the dialog becomes the front dialog; then, in the host's order, the controller's
// InitializeDialogFields, and after that every observer of the tree (the dialog's own first, then
// its widgets in layout order) gets AutoAttach (DialogStack::OpenOrder can swap the two for tests).
// Then the first edit box (layout order) that can take it gets the key focus.
// OK (front dialog only): ValidateDialogFields; a non-zero answer keeps the dialog open, and when
// it names an edit box, that box gets the key focus with its text selected (other widgets at fault
// are left as they are: moving the focus into a character table would change the current class);
// 0 closes. Cancel: CancelDialog, then
// closing. Closing runs once: dialogs opened over this one are cancelled first, then
// CloseDialogFields, AutoDetach of every observer in layout order, the key focus and pending
// redraws are dropped, the widgets are released and the dialog leaves the session's list.
// ResetDialog, DialogClosing, ApplyDialogFields and ResetDialogFields are not called by this host.
// Each hook gets the active context of the moment (the front document's selection).
#pragma once

#include "IDialog.h"

class Boss;

class DialogImpl : public CKedPart<IDialog> {
 public:
  explicit DialogImpl(IKedUnknown* owner);
  ~DialogImpl() override;
  void Open(IControlView* parent, bool16 modal) override;
  State GetState() const override { return fState; }
  void PressOK() override;
  void PressCancel() override;
  IControlView* GetParentView() const override;

  // Closes as Cancel does, whether the dialog is in front or not (its parent closes, the session
  // ends). Nothing happens unless it is open.
  void Cancel();
  // Ends the dialog without its controller's hooks, for a session that ends with it open:
  // observers detach, the widgets are released. Touches no session service.
  void Discard();
  int32 GetKind() const { return fKind; }
  void SetKind(int32 kind) { fKind = kind; }
  // The widget named by the last validation that kept the dialog open; 0 when none.
  WidgetID GetLastFault() const { return fLastFault; }

 private:
  void Close();
  void FinishClosing();  // from kClosing on: the rest of closing, once
  void FocusFault(WidgetID fault);
  void AttachObservers();
  void DetachObservers();
  Boss* Self() const;

  State fState = kBuilding;
  int32 fKind = 1;
  WidgetID fLastFault = 0;
  Boss* fParent = nullptr;  // counted while open
};

// The host's dialog on a dialog boss; nil for other bosses.
DialogImpl* DialogOf(const Boss* dialog);
