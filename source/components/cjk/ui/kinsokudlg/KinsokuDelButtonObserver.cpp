/*
 * Ties a button to the current set: a press asks for confirmation and deletes the set, while
 * messages about sets and tables re-evaluate whether the button is enabled. Both paths ask the set
 * manager afresh instead of keeping a copy of its state. The attach and detach helpers are static
 * and take the observer as an argument, so other observers can use them with their own attachment
 * ID.
 */
#include "KinsokuDelButtonObserver.h"

#include "CAlert.h"
#include "FactoryRecord.h"
#include "IKinsokuDlgSetManager.h"
#include "IPanelControlData.h"
#include "IWidgetData.h"
#include "InterfacePtr.h"
#include "KinsokuSetManagerLookup.h"

void KinsokuDelButtonObserver::Update(ClassID theChange, ISubject* /*theSubject*/, PMIID protocol,
                                      void* /*changedBy*/) {
  // Handled before the switch, because a press needs the protocol to match as well, while the
  // cases below go by the change alone.
  if (theChange == kTrueStateMessage && protocol == IID_IBUTTONSTATE) {
    DeletePressed();
    return;
  }
  switch (theChange) {
    case kCreateKinsokuTableCmdBoss:
    case kDeleteKinsokuTableCmdBoss:
    case kKinsokuDlgSetLoadedMessage:
    case kKinsokuDlgSetCreatedMessage:
    case kKinsokuDlgSetDeletedMessage:
      RefreshState();
      break;
    default:
      break;
  }
}

void KinsokuDelButtonObserver::AutoAttach() {
  AttachToButtonAndSetManager(this, GetAttachIID());
  // Sets the state at once, since the set manager may send no message until something changes.
  RefreshState();
}

void KinsokuDelButtonObserver::AutoDetach() {
  DetachFromButtonAndSetManager(this, GetAttachIID());
}

void KinsokuDelButtonObserver::AttachToButtonAndSetManager(IObserver* observer, PMIID attachIID) {
  InterfacePtr<ISubject> buttonSubject(observer, IID_ISUBJECT);
  if (buttonSubject && !buttonSubject->IsAttached(observer, IID_IBUTTONSTATE, attachIID))
    buttonSubject->AttachObserver(observer, IID_IBUTTONSTATE, attachIID);

  // Looked up from the observer on each call. Outside the main dialog both pointers are nil, and
  // only the button's subject is attached.
  InterfacePtr<IKinsokuDlgSetManager> setManager(QuerySetManagerOf(observer));
  InterfacePtr<ISubject> setSubject(setManager.get(), IID_ISUBJECT);
  if (setSubject && !setSubject->IsAttached(observer, IID_IKINSOKUDLGSETMANAGER, attachIID))
    setSubject->AttachObserver(observer, IID_IKINSOKUDLGSETMANAGER, attachIID);
}

void KinsokuDelButtonObserver::DetachFromButtonAndSetManager(IObserver* observer, PMIID attachIID) {
  InterfacePtr<ISubject> buttonSubject(observer, IID_ISUBJECT);
  if (buttonSubject && buttonSubject->IsAttached(observer, IID_IBUTTONSTATE, attachIID))
    buttonSubject->DetachObserver(observer, IID_IBUTTONSTATE, attachIID);

  InterfacePtr<IKinsokuDlgSetManager> setManager(QuerySetManagerOf(observer));
  InterfacePtr<ISubject> setSubject(setManager.get(), IID_ISUBJECT);
  if (setSubject && setSubject->IsAttached(observer, IID_IKINSOKUDLGSETMANAGER, attachIID))
    setSubject->DetachObserver(observer, IID_IKINSOKUDLGSETMANAGER, attachIID);
}

// Only the user's own sets can be deleted.
void KinsokuDelButtonObserver::RefreshState() {
  // Either pointer may be nil, in which case the button keeps its state.
  InterfacePtr<IKinsokuDlgSetManager> setManager(QuerySetManager());
  InterfacePtr<IControlView> view(this, IID_ICONTROLVIEW);
  if (!setManager || !view) return;
  if (setManager->IsCurrentSetEditable())
    view->Enable(kTrue, kTrue);
  else
    view->Disable(kTrue);
}

void KinsokuDelButtonObserver::DeletePressed() {
  InterfacePtr<IKinsokuDlgSetManager> setManager(QuerySetManager());
  if (!setManager) return;

  if (setManager->IsCurrentSetEditable()) {
    KedString message("Kinsoku_Delete_Confirmation");
    // Replaces the string key by the interface's text, so it must come before the alert.
    message.Translate();
    // Only answer 1, the first button (OK), deletes; any other answer leaves the set and the
    // button untouched.
    if (CAlert::ModalAlert(message, KedString("OK"), KedString("Cancel"), KedString(), 1, 2) == 1) {
      setManager->DeleteSet(setManager->GetCurrentSetName());
      // By now another set may be current, possibly a built-in one, so the button is evaluated
      // again.
      RefreshState();
    }
    return;
  }

  // A press that came in after the set turned built-in: the button should not be enabled.
  InterfacePtr<IControlView> view(this, IID_ICONTROLVIEW);
  if (view && view->IsEnabled()) view->Disable(kTrue);
}

IKinsokuDlgSetManager* KinsokuDelButtonObserver::QuerySetManager() const {
  return QuerySetManagerOf(this);
}

namespace {
FactoryRecord gDelButtonObserverFactory(kKinsokuDelButtonObserverImpl, CreateImpl<KinsokuDelButtonObserver>,
                                        DestroyImpl<KinsokuDelButtonObserver>, SizeImpl<KinsokuDelButtonObserver>);
}  // namespace
