/*
 * Turns a button press into an insertion of the entry field's text into the current class. Update
 * reaches the set manager from the button, the field through the panel, and leaves the insertion
 * to AddEntryCharacters, whose result decides whether the field is emptied.
 */
#include "KinsokuAddButtonObs.h"

#include "FactoryRecord.h"
#include "IKinsokuDlgSetManager.h"
#include "IPanelControlData.h"
#include "IWidgetData.h"
#include "InterfacePtr.h"
#include "KinsokuDlgID.h"
#include "KinsokuEntryCharacters.h"
#include "KinsokuSetManagerLookup.h"

void KinsokuAddButtonObs::Update(ClassID theChange, ISubject* /*theSubject*/, PMIID protocol, void* /*changedBy*/) {
  if (protocol != IID_IBUTTONSTATE || theChange != kTrueStateMessage) return;

  InterfacePtr<IKinsokuDlgSetManager> setManager(QuerySetManagerOf(this));
  if (!setManager) return;
  // The panel is queried on the set manager's own object, so the search covers the dialog's
  // widgets and not just the button's surroundings.
  InterfacePtr<IPanelControlData> panel(setManager.get(), IID_IPANELCONTROLDATA);
  IControlView* field = panel ? panel->FindWidget(kKinsokuDlgCharTextEditWidgetID, kAllWidgetLevels) : nullptr;
  InterfacePtr<ITextControlData> textData(field, IID_ITEXTCONTROLDATA);
  if (!textData) return;

  // After a refused insert, or an edit that waits for a new set, the text stays for another try.
  if (AddEntryCharacters(setManager, textData->GetString(), Owner()) == 1)
    textData->SetString(KedString(), kTrue, kFalse, kTrue);
}

void KinsokuAddButtonObs::AutoAttach() {
  // Testing IsAttached first keeps a repeated AutoAttach from adding a second attachment.
  InterfacePtr<ISubject> own(this, IID_ISUBJECT);
  if (own && !own->IsAttached(this, IID_IBUTTONSTATE, GetAttachIID()))
    own->AttachObserver(this, IID_IBUTTONSTATE, GetAttachIID());
}

void KinsokuAddButtonObs::AutoDetach() {
  InterfacePtr<ISubject> own(this, IID_ISUBJECT);
  if (own && own->IsAttached(this, IID_IBUTTONSTATE, GetAttachIID()))
    own->DetachObserver(this, IID_IBUTTONSTATE, GetAttachIID());
}

KinsokuAddButtonObs::~KinsokuAddButtonObs() = default;

namespace {
FactoryRecord gAddButtonObsFactory(kKinsokuAddButtonObsImpl, CreateImpl<KinsokuAddButtonObs>,
                                   DestroyImpl<KinsokuAddButtonObs>, SizeImpl<KinsokuAddButtonObs>);
}  // namespace
