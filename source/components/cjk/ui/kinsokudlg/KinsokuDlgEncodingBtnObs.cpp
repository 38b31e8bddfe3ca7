/*
 * Keeps a drop-down list and the set manager's encoding index in step, in both directions.
 * Attaching registers the observer with the list's own subject and then selects the index the
 * manager holds, so the list opens on the current state. A later choice reaches Update, which
 * reads the list afresh and hands the index to the manager. Detaching takes back that one
 * registration.
 */
#include "KinsokuDlgEncodingBtnObs.h"

#include "FactoryRecord.h"
#include "IKinsokuDlgSetManager.h"
#include "IPanelControlData.h"
#include "IWidgetData.h"
#include "InterfacePtr.h"
#include "KinsokuDlgID.h"
#include "KinsokuSetManagerLookup.h"

void KinsokuDlgEncodingBtnObs::Update(ClassID theChange, ISubject* /*theSubject*/, PMIID /*protocol*/,
                                      void* /*changedBy*/) {
  if (theChange != kPopupChangeStateMessage) return;
  InterfacePtr<IDropDownListController> controller(this, IID_IDROPDOWNLISTCONTROLLER);
  if (!controller) return;
  // Stored as the selector answers it, none (negative) included; the set manager sends only changes.
  const int32 index = controller->GetSelected();
  // Without a set manager the choice is dropped; nothing is remembered here for later.
  InterfacePtr<IKinsokuDlgSetManager> setManager(QuerySetManagerOf(this));
  if (setManager) setManager->SetEncoding(index);
}

void KinsokuDlgEncodingBtnObs::AutoAttach() {
  InterfacePtr<ISubject> own(this, IID_ISUBJECT);
  // Asking IsAttached first keeps a repeated AutoAttach from registering this observer a second
  // time.
  if (own && !own->IsAttached(this, IID_ISTRINGLISTCONTROLDATA, GetAttachIID()))
    own->AttachObserver(this, IID_ISTRINGLISTCONTROLDATA, GetAttachIID());

  InterfacePtr<IKinsokuDlgSetManager> setManager(QuerySetManagerOf(this));
  const int32 index = setManager ? setManager->GetEncoding() : 0;
  // The selection's own message comes back here and sets the same index again: no change.
  InterfacePtr<IDropDownListController> controller(this, IID_IDROPDOWNLISTCONTROLLER);
  if (controller) controller->Select(index, kTrue, kTrue);
}

void KinsokuDlgEncodingBtnObs::AutoDetach() {
  InterfacePtr<ISubject> own(this, IID_ISUBJECT);
  // The mirror of the attach test, so detaching twice, or without having attached, does nothing.
  if (own && own->IsAttached(this, IID_ISTRINGLISTCONTROLDATA, GetAttachIID()))
    own->DetachObserver(this, IID_ISTRINGLISTCONTROLDATA, GetAttachIID());
}

KinsokuDlgEncodingBtnObs::~KinsokuDlgEncodingBtnObs() = default;

namespace {
FactoryRecord gEncodingBtnObsFactory(kKinsokuDlgEncodingBtnObsImpl, CreateImpl<KinsokuDlgEncodingBtnObs>,
                                     DestroyImpl<KinsokuDlgEncodingBtnObs>, SizeImpl<KinsokuDlgEncodingBtnObs>);
}  // namespace
