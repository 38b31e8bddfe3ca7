// Controller of the main Kinsoku Set dialog: picks the first set, sets up the four character
// tables, and on closing deletes an emptied set, asks about unsaved changes, saves and applies.
#pragma once

#include "IDialog.h"

class KinsokuDlgController : public CDialogController {
 public:
  explicit KinsokuDlgController(IKedUnknown* owner) : CDialogController(owner) {}
  void CancelDialog() override;
  ~KinsokuDlgController() override = default;
  void InitializeDialogFields(IActiveContext* context) override;
  // 0 closes; kKinsokuDlgGraphWindow0WidgetID keeps the dialog open after "Cancel" at the save prompt.
  WidgetID ValidateDialogFields(IActiveContext* context) override;
  void CloseDialogFields(IActiveContext* context) override;

 private:
  bool16 fCancelled = kFalse;
  bool16 fSaveOnClose = kFalse;
};
