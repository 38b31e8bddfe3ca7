#include "KinsokuNewButtonObserver.h"

#include "FactoryRecord.h"
#include "IWidgetData.h"
#include "KinsokuDlgID.h"
#include "KinsokuNewSetDialog.h"
#include "KinsokuRemoveButtonObs.h"

void KinsokuNewButtonObserver::Update(ClassID theChange, ISubject* /*theSubject*/, PMIID protocol,
                                      void* /*changedBy*/) {
  if (theChange == kTrueStateMessage && protocol == IID_IBUTTONSTATE) OpenNewSetDialog(Owner());
}

void KinsokuNewButtonObserver::AutoAttach() {
  KinsokuRemoveButtonObs::AttachToOwnButton(this, GetAttachIID());
}

void KinsokuNewButtonObserver::AutoDetach() {
  KinsokuRemoveButtonObs::DetachFromOwnButton(this, GetAttachIID());
}

namespace {
FactoryRecord gNewButtonObserverFactory(kKinsokuNewButtonObserverImpl, CreateImpl<KinsokuNewButtonObserver>,
                                        DestroyImpl<KinsokuNewButtonObserver>, SizeImpl<KinsokuNewButtonObserver>);
}  // namespace
