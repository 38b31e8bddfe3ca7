/*
 * Turns a press of the button into a removal, made at once for an editable set or left to the New
 * Set dialog for a built-in one. The observer keeps no state of its own: each press asks the set
 * manager afresh.
 */
#include "KinsokuRemoveButtonObs.h"

#include "CAlert.h"
#include "FactoryRecord.h"
#include "IKinsokuDlgSetManager.h"
#include "IPanelControlData.h"
#include "IWidgetData.h"
#include "InterfacePtr.h"
#include "KinsokuNewSetDialog.h"
#include "KinsokuSetManagerLookup.h"

void KinsokuRemoveButtonObs::Update(ClassID theChange, ISubject* /*theSubject*/, PMIID protocol, void* /*changedBy*/) {
  if (theChange == kTrueStateMessage && protocol == IID_IBUTTONSTATE) RemovePressed();
}

void KinsokuRemoveButtonObs::AutoAttach() {
  AttachToOwnButton(this, GetAttachIID());
}

void KinsokuRemoveButtonObs::AutoDetach() {
  DetachFromOwnButton(this, GetAttachIID());
}

void KinsokuRemoveButtonObs::AttachToOwnButton(IObserver* observer, PMIID attachIID) {
  // The subject is queried from the observer itself, so it is the one on the button's own object.
  InterfacePtr<ISubject> subject(observer, IID_ISUBJECT);
  if (subject && !subject->IsAttached(observer, IID_IBUTTONSTATE, attachIID))
    subject->AttachObserver(observer, IID_IBUTTONSTATE, attachIID);
}

void KinsokuRemoveButtonObs::DetachFromOwnButton(IObserver* observer, PMIID attachIID) {
  InterfacePtr<ISubject> subject(observer, IID_ISUBJECT);
  if (subject && subject->IsAttached(observer, IID_IBUTTONSTATE, attachIID))
    subject->DetachObserver(observer, IID_IBUTTONSTATE, attachIID);
}

void KinsokuRemoveButtonObs::RemovePressed() {
  InterfacePtr<IKinsokuDlgSetManager> setManager(QuerySetManager());
  if (!setManager) return;

  if (setManager->IsCurrentSetEditable()) {
    // The first kFalse means that the characters come from the current selection, not from a
    // pending removal. Any answer but 1 is reported to the user.
    if (setManager->RemoveChars(kFalse, kTrue) != 1) {
      KedString message("Kinsoku_Cannot_Delete_Char");
      message.Translate();
      CAlert::InformationAlert(message);
    }
    return;
  }

  // A built-in set is never edited in place: the removal waits for the new set, and the New Set
  // dialog's closing carries it out or drops it.
  if (setManager->ConfirmCreateSet()) {
    // Recorded before the dialog opens, because its closing applies or clears whatever is pending
    // by then.
    setManager->SetPendingRemoval();
    OpenNewSetDialog(Owner());
  }
}

IKinsokuDlgSetManager* KinsokuRemoveButtonObs::QuerySetManager() const {
  return QuerySetManagerOf(this);
}

namespace {
FactoryRecord gRemoveButtonObsFactory(kKinsokuRemoveButtonObsImpl, CreateImpl<KinsokuRemoveButtonObs>,
                                      DestroyImpl<KinsokuRemoveButtonObs>, SizeImpl<KinsokuRemoveButtonObs>);
}  // namespace
