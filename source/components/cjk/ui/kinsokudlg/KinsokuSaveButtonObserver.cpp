#include "KinsokuSaveButtonObserver.h"

#include "CAlert.h"
#include "FactoryRecord.h"
#include "IKinsokuDlgSetManager.h"
#include "IPanelControlData.h"
#include "IWidgetData.h"
#include "InterfacePtr.h"
#include "KinsokuDelButtonObserver.h"
#include "KinsokuSetManagerLookup.h"

void KinsokuSaveButtonObserver::Update(ClassID theChange, ISubject* /*theSubject*/, PMIID protocol,
                                       void* /*changedBy*/) {
  if (theChange == kTrueStateMessage && protocol == IID_IBUTTONSTATE) {
    SavePressed();
    return;
  }
  switch (theChange) {
    case kCreateKinsokuTableCmdBoss:
    case kDeleteKinsokuTableCmdBoss:
    case kKinsokuDlgSetLoadedMessage:
    case kKinsokuDlgModifiedChangedMessage:
      RefreshState();
      break;
    default:
      break;
  }
}

void KinsokuSaveButtonObserver::AutoAttach() {
  KinsokuDelButtonObserver::AttachToButtonAndSetManager(this, GetAttachIID());
  RefreshState();
}

void KinsokuSaveButtonObserver::AutoDetach() {
  KinsokuDelButtonObserver::DetachFromButtonAndSetManager(this, GetAttachIID());
}

// Saving makes sense only for a changed set that the user owns.
void KinsokuSaveButtonObserver::RefreshState() {
  InterfacePtr<IKinsokuDlgSetManager> setManager(QuerySetManager());
  InterfacePtr<IControlView> view(this, IID_ICONTROLVIEW);
  if (!setManager || !view) return;
  if (setManager->IsCurrentSetEditable() && setManager->IsModified())
    view->Enable(kTrue, kTrue);
  else
    view->Disable(kTrue);
}

// The button is not refreshed here: saving clears the modified flag, and a deletion makes the
// set-name list load another set, and both say so.
void KinsokuSaveButtonObserver::SavePressed() {
  InterfacePtr<IKinsokuDlgSetManager> setManager(QuerySetManager());
  if (!setManager) return;

  // A set without any character would break lines with no rules at all: it goes instead.
  if (setManager->IsEmpty()) {
    KedString name = setManager->GetCurrentSetName();
    KedString message("Kinsoku set \"^1\" is deleted so that the content is empty.");
    message.Translate();
    ReplaceStringParameters(&message, name);
    CAlert::WarningAlert(message);
    setManager->DeleteSet(name);
    return;
  }
  setManager->SaveCurrentSet();
}

IKinsokuDlgSetManager* KinsokuSaveButtonObserver::QuerySetManager() const {
  return QuerySetManagerOf(this);
}

namespace {
FactoryRecord gSaveButtonObserverFactory(kKinsokuSaveButtonObserverImpl, CreateImpl<KinsokuSaveButtonObserver>,
                                         DestroyImpl<KinsokuSaveButtonObserver>, SizeImpl<KinsokuSaveButtonObserver>);
}  // namespace
