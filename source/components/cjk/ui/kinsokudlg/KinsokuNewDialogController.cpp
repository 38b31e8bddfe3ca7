/*
 * Runs the New Set dialog from its opening to its closing. InitializeDialogFields fills the base
 * list and the name field, ValidateDialogFields lets the dialog close only with a name that
 * CheckName accepts, and CloseDialogFields hands both choices to the set manager unless
 * CancelDialog has raised fCancelled. Between these steps the widgets themselves hold the user's
 * choices, which are read from them again at the end. The set manager is looked up anew in each
 * step rather than kept.
 */
#include "KinsokuNewDialogController.h"

#include "CAlert.h"
#include "FactoryRecord.h"
#include "IKinsokuDlgSetManager.h"
#include "IKinsokuTable.h"
#include "IWidgetData.h"
#include "InterfacePtr.h"
#include "KinsokuDlgID.h"
#include "KinsokuSetEntries.h"
#include "UtilsBoss.h"

KinsokuNewDialogController::KinsokuNewDialogController(IKedUnknown* owner) : CDialogController(owner) {
  InterfacePtr<IPanelControlData> panel(owner, IID_IPANELCONTROLDATA);
  // The count that InterfacePtr took ends with the constructor, so this stays a plain pointer; it
  // may be nil, and each use tests it.
  fPanelData = panel.get();
}

KedString KinsokuNewDialogController::FillBaseList() {
  KedString result;
  IControlView* baseList =
      fPanelData ? fPanelData->FindWidget(kKinsokuNewSetBaseListWidgetID, kAllWidgetLevels) : nullptr;
  InterfacePtr<IDropDownListController> dropDown(baseList, IID_IDROPDOWNLISTCONTROLLER);
  InterfacePtr<IStringListControlData> strings(baseList, IID_ISTRINGLISTCONTROLDATA);
  if (!dropDown || !strings) return result;
  dropDown->Deselect(kTrue, kTrue);
  strings->Clear(kFalse, kFalse);

  InterfacePtr<IKinsokuDlgSetManager> setManager(QuerySetManager());
  if (!setManager) return result;

  const UID current = setManager->GetCurrentSetUID();
  // Counts list rows, the separator's included, because Select takes a row. With two user sets in
  // rows 0 and 1, "-" is row 2 and the first built-in set is row 3.
  int32 position = 0;
  int32 selection = -1;
  ForEachKinsokuSetInListOrder(setManager, [&](const KinsokuSetEntry* set) {
    KedString shown = set ? set->fName : KedString("-");
    // Built-in sets are offered in the user's language; the set manager finds them by that text too.
    if (shown.IsTranslatable()) shown.Translate();
    strings->AddString(shown, IStringListControlData::kEnd, kFalse, kFalse);
    if (set && set->fUID == current) {
      selection = position;
      result = shown;
    }
    ++position;
  });

  // When the current set is not listed, selection is still -1: nothing is selected, the result is
  // empty, and CloseDialogFields falls back on the current set's name.
  if (selection >= 0) dropDown->Select(selection, kTrue, kTrue);
  return result;
}

void KinsokuNewDialogController::InitializeDialogFields(IActiveContext* /*context*/) {
  // CancelDialog only ever raises the flag, so it is lowered here before the dialog is used.
  fCancelled = kFalse;
  InterfacePtr<IKinsokuDlgSetManager> setManager(QuerySetManager());
  KedString name = FillBaseList();

  InterfacePtr<IKinsokuTableUtils> utils(UtilsBoss::QueryUtils<IKinsokuTableUtils>());
  InterfacePtr<IKinsokuTableList> list(setManager ? setManager->QueryKinsokuTableList() : nullptr);
  // The name goes in as the current set's shown text, and the same variable then fills the name
  // field as the proposal.
  if (utils) utils->MakeNewTableName(list.get(), name, kTrue);

  IControlView* nameField = fPanelData ? fPanelData->FindWidget(kKinsokuNewSetNameWidgetID, kAllWidgetLevels) : nullptr;
  InterfacePtr<ITextControlData> text(nameField, IID_ITEXTCONTROLDATA);
  if (text) text->SetString(name, kTrue, kFalse, kTrue);
}

// The name is tested as typed: leading and trailing white space belong to it.
int32 KinsokuNewDialogController::CheckName(const KedString& name) {
  // An empty name never enters the loop and so counts as blank, as does one of spaces only; " A"
  // stops the loop at its second character and passes.
  bool blank = true;
  for (int32 i = 0; i < name.CharCount() && blank; ++i)
    if (!UnicodeClass::IsWhiteSpace(name.GetChar(i))) blank = false;
  if (blank) return kNameEmpty;
  // A name of 25 characters passes, one of 26 is refused.
  if (name.CharCount() > kMaxNameLength) return kNameTooLong;

  InterfacePtr<IKinsokuDlgSetManager> setManager(QuerySetManager());
  InterfacePtr<IKinsokuTableList> list(setManager ? setManager->QueryKinsokuTableList() : nullptr);
  // Without a list this test is skipped, and the name can still be accepted.
  if (list && list->GetTableUIDByName(name) != kInvalidUID) return kNameExists;

  // The host would refuse to create the set, or its document to save it.
  InterfacePtr<IKinsokuTableUtils> utils(UtilsBoss::QueryUtils<IKinsokuTableUtils>());
  if (utils && !utils->IsStorableTableName(name)) return kNameNotStorable;
  return kNameValid;
}

WidgetID KinsokuNewDialogController::ValidateDialogFields(IActiveContext* /*context*/) {
  IControlView* nameField = fPanelData ? fPanelData->FindWidget(kKinsokuNewSetNameWidgetID, kAllWidgetLevels) : nullptr;
  InterfacePtr<ITextControlData> text(nameField, IID_ITEXTCONTROLDATA);
  // A missing name field is checked as an empty name, so it gives kNameEmpty and the dialog is not
  // let through.
  const int32 result = CheckName(text ? text->GetString() : KedString());
  if (result == kNameValid) return 0;

  // The last text serves every code not named before it, now only kNameNotStorable; a new result
  // code needs its own branch.
  KedString message(result == kNameEmpty     ? "Please supply a Kinsoku set name."
                    : result == kNameExists  ? "Kinsoku set name already exists."
                    : result == kNameTooLong ? "Kinsoku set name too long (max 25 char)."
                                             : "Kinsoku set name holds characters that cannot be stored.");
  message.Translate();
  CAlert::WarningAlert(message);
  return kKinsokuNewSetNameWidgetID;
}

void KinsokuNewDialogController::CancelDialog() {
  // Only noted here; CloseDialogFields reads the flag and skips the creation.
  fCancelled = kTrue;
}

void KinsokuNewDialogController::CloseDialogFields(IActiveContext* /*context*/) {
  if (!fCancelled) {
    InterfacePtr<IKinsokuDlgSetManager> setManager(QuerySetManager());
    IControlView* baseList =
        fPanelData ? fPanelData->FindWidget(kKinsokuNewSetBaseListWidgetID, kAllWidgetLevels) : nullptr;
    InterfacePtr<IDropDownListController> dropDown(baseList, IID_IDROPDOWNLISTCONTROLLER);
    InterfacePtr<IStringListControlData> strings(baseList, IID_ISTRINGLISTCONTROLDATA);
    IControlView* nameField =
        fPanelData ? fPanelData->FindWidget(kKinsokuNewSetNameWidgetID, kAllWidgetLevels) : nullptr;
    InterfacePtr<ITextControlData> text(nameField, IID_ITEXTCONTROLDATA);
    // If one of the four is missing, no set is created, and the pending edit is still dropped
    // below.
    if (setManager && dropDown && strings && text) {
      const int32 selected = dropDown->GetSelected();
      KedString baseName = selected >= 0 ? strings->GetString(selected) : setManager->GetCurrentSetName();
      KedString newName = text->GetString();
      // The new set becomes current, and the main dialog's set-name list is rebuilt on its way.
      setManager->CreateSet(baseName, newName);
      // Must follow CreateSet: the pending edit is meant for the new set, which has to be current
      // by then.
      setManager->ApplyPending();
    }
  }
  // A pending edit ends with this dialog: carried out above after OK, dropped after Cancel.
  InterfacePtr<IKinsokuDlgSetManager> setManager(QuerySetManager());
  if (setManager) setManager->ClearPending();
}

// Relies on OpenNewSetDialog having passed the main dialog's view as the parent; callers test the
// result for nil.
IKinsokuDlgSetManager* KinsokuNewDialogController::QuerySetManager() const {
  return static_cast<IKinsokuDlgSetManager*>(QueryOwnerFor(IID_IKINSOKUDLGSETMANAGER));
}

namespace {
FactoryRecord gNewDialogControllerFactory(kKinsokuNewDialogControllerImpl, CreateImpl<KinsokuNewDialogController>,
                                          DestroyImpl<KinsokuNewDialogController>,
                                          SizeImpl<KinsokuNewDialogController>);
}  // namespace
