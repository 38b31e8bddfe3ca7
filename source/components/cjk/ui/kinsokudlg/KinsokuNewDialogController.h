// Controller of the New Set dialog: offers the existing sets as the base to copy, proposes a free
// name, tests the name on OK and, as the dialog closes with OK, creates the set, makes it current
// and carries out the edit that was waiting for it. A name may hold at most 25 characters, the
// bound that the too-long message names in every language, and only characters that a document
// can store (the host's rule).
#pragma once

#include "IDialog.h"
#include "KedString.h"

class IKinsokuDlgSetManager;

class KinsokuNewDialogController : public CDialogController {
 public:
  explicit KinsokuNewDialogController(IKedUnknown* owner);
  void CancelDialog() override;
  ~KinsokuNewDialogController() override = default;
  void InitializeDialogFields(IActiveContext* context) override;
  // 0 closes; kKinsokuNewSetNameWidgetID keeps the dialog open after a refused name.
  WidgetID ValidateDialogFields(IActiveContext* context) override;
  // After OK: creates the set and applies the pending edit. Always: drops the pending edit.
  void CloseDialogFields(IActiveContext* context) override;

  static constexpr int32 kMaxNameLength = 25;

 private:
  // Result codes of the name check.
  static constexpr int32 kNameValid = 0;
  static constexpr int32 kNameEmpty = 101;
  static constexpr int32 kNameExists = 102;
  static constexpr int32 kNameTooLong = 103;
  // Control characters, line breaks, lone surrogates: what a document cannot store in a name.
  static constexpr int32 kNameNotStorable = 104;

  // Fills the base list (user sets, "-", built-in sets translated) and answers the text of the
  // entry that shows the current set ("" when none does).
  KedString FillBaseList();
  int32 CheckName(const KedString& name);
  // The set manager of the main dialog, through the parent chain; counted, nil if none.
  IKinsokuDlgSetManager* QuerySetManager() const;

  IPanelControlData* fPanelData = nullptr;  // the dialog's own panel; not counted, lives with the dialog
  bool16 fCancelled = kFalse;
};
