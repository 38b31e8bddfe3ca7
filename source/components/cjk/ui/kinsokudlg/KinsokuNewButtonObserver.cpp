#include "KinsokuNewButtonObserver.h"

#include "FactoryRecord.h"
#include "IKinsokuDlgSetManager.h"
#include "IWidgetData.h"
#include "InterfacePtr.h"
#include "KinsokuDlgID.h"
#include "KinsokuNewSetDialog.h"
#include "KinsokuRemoveButtonObs.h"
#include "KinsokuSaveChangesPrompt.h"
#include "KinsokuSetManagerLookup.h"

void KinsokuNewButtonObserver::Update(ClassID theChange, ISubject* /*theSubject*/, PMIID protocol,
                                      void* /*changedBy*/) {
  if (theChange != kTrueStateMessage || protocol != IID_IBUTTONSTATE) return;
  AskToSaveChanges();
  OpenNewSetDialog(Owner());
}

void KinsokuNewButtonObserver::AutoAttach() {
  KinsokuRemoveButtonObs::AttachToOwnButton(this, GetAttachIID());
}

void KinsokuNewButtonObserver::AutoDetach() {
  KinsokuRemoveButtonObs::DetachFromOwnButton(this, GetAttachIID());
}

// The New Set dialog copies the stored sets, so an unsaved edit would not reach the copy. "No"
// changes nothing yet: the edit stays in the working copy until the new set replaces it, and a
// cancelled New Set dialog leaves it there, still unsaved.
void KinsokuNewButtonObserver::AskToSaveChanges() {
  InterfacePtr<IKinsokuDlgSetManager> setManager(QuerySetManagerOf(this));
  if (setManager && setManager->IsCurrentSetEditable()) AskToSaveModifiedSet(setManager);
}

namespace {
FactoryRecord gNewButtonObserverFactory(kKinsokuNewButtonObserverImpl, CreateImpl<KinsokuNewButtonObserver>,
                                        DestroyImpl<KinsokuNewButtonObserver>, SizeImpl<KinsokuNewButtonObserver>);
}  // namespace
