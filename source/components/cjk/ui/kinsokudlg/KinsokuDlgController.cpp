#include "KinsokuDlgController.h"

#include "CAlert.h"
#include "FactoryRecord.h"
#include "IKinsokuDlgSelectData.h"
#include "IKinsokuDlgSetManager.h"
#include "IWidgetData.h"
#include "InterfacePtr.h"
#include "KinsokuDlgID.h"

void KinsokuDlgController::InitializeDialogFields(IActiveContext* /*context*/) {
  InterfacePtr<IPanelControlData> panel(QueryIfNilElseAddRef(nullptr));
  InterfacePtr<IKinsokuDlgSetManager> setManager(panel.get(), IID_IKINSOKUDLGSETMANAGER);

  // The tables are set up before the first set is loaded: its loaded message then fits each
  // table's cells and scroll range to the class it shows.
  for (int32 i = 0; i < 4 && panel; ++i) {
    IControlView* table = panel->FindWidget(kKinsokuDlgGraphWindow0WidgetID + WidgetID(i), kAllWidgetLevels);
    InterfacePtr<IKinsokuDlgSelectData> selectData(table, IID_IKINSOKUDLGSELECTDATA);
    if (!selectData) continue;
    // Table 0 is the tall one; its first page holds more cells.
    selectData->SetCellCount(i == 0 ? 105 : 45);
    selectData->SetClassIndex(i);
    selectData->SetScrollBarWidgetID(kKinsokuDlgScrollBar0WidgetID + WidgetID(i));
  }

  if (setManager) {
    UID first = setManager->GetSelectedTextSetUID();
    if (first == kInvalidUID) first = setManager->GetDefaultSetUID();
    setManager->LoadSet(setManager->GetSetNameByUID(first), kTrue);
    setManager->SetCurrentClass(0, kTrue);
    int32 n = setManager->GetCharCount(0);
    IControlView* table0 = panel ? panel->FindWidget(kKinsokuDlgGraphWindow0WidgetID, kAllWidgetLevels) : nullptr;
    InterfacePtr<IGridSelectionRange> range(table0, IID_IGRIDSELECTIONRANGE);
    if (range) range->SetRange(n, n + 1, 0);
  }

  // The selection sits on the end cell, so the entry field offers adding.
  if (panel) {
    if (IControlView* atEnd = panel->FindWidget(kKinsokuDlgAtEndWidgetID, kAllWidgetLevels)) atEnd->Show();
    if (IControlView* inClass = panel->FindWidget(kKinsokuDlgInClassWidgetID, kAllWidgetLevels)) inClass->Hide();
  }

  fCancelled = kFalse;
  fSaveOnClose = kFalse;
}

WidgetID KinsokuDlgController::ValidateDialogFields(IActiveContext* /*context*/) {
  InterfacePtr<IPanelControlData> panel(QueryIfNilElseAddRef(nullptr));
  InterfacePtr<IKinsokuDlgSetManager> setManager(panel.get(), IID_IKINSOKUDLGSETMANAGER);
  if (!setManager) return 0;

  KedString name = setManager->GetCurrentSetName();

  // An emptied set would break lines with no rules at all; it goes, unsaved changes or not.
  if (setManager->IsEmpty()) {
    KedString message("Kinsoku set \"^1\" is deleted so that the content is empty.");
    message.Translate();
    ReplaceStringParameters(&message, name);
    CAlert::InformationAlert(message);
    setManager->DeleteSet(name);
    return 0;
  }

  if (setManager->IsModified()) {
    int16 answer = CAlert::ModalAlert("Settings not saved do you want to save them?", "Yes", "No", "Cancel", 1, 2);
    if (answer == 1) {
      fSaveOnClose = kTrue;
      return 0;
    }
    if (answer == 3) return kKinsokuDlgGraphWindow0WidgetID;
    return 0;
  }
  return 0;
}

void KinsokuDlgController::CancelDialog() {
  fCancelled = kTrue;
}

void KinsokuDlgController::CloseDialogFields(IActiveContext* /*context*/) {
  InterfacePtr<IPanelControlData> panel(QueryIfNilElseAddRef(nullptr));
  InterfacePtr<IKinsokuDlgSetManager> setManager(panel.get(), IID_IKINSOKUDLGSETMANAGER);
  if (!setManager) return;
  if (fSaveOnClose) setManager->SaveCurrentSet();
  if (!fCancelled) setManager->ApplyCurrentSetToSelectedText();
}

namespace {
FactoryRecord gControllerFactory(kKinsokuDlgControllerImpl, CreateImpl<KinsokuDlgController>,
                                 DestroyImpl<KinsokuDlgController>, SizeImpl<KinsokuDlgController>);
}  // namespace
