/*
 * Intercepts Return in the entry field and passes the text to AddEntryCharacters, the same routine
 * the Add button uses, so both gestures insert alike.
 */
#include "KinsokuDlgCharTextEditEH.h"

#include "FactoryRecord.h"
#include "IKinsokuDlgSetManager.h"
#include "IPanelControlData.h"
#include "IWidgetData.h"
#include "InterfacePtr.h"
#include "KinsokuDlgID.h"
#include "KinsokuEntryCharacters.h"
#include "KinsokuSetManagerLookup.h"

bool16 KinsokuDlgCharTextEditEH::KeyDown(IEvent* e) {
  // The null test must come first, as the other two read the event. Command-Return goes to the
  // edit box like an ordinary key.
  if (!e || e->CmdKeyDown() || e->GetVirtualKey() != kVirtualReturnKey) return CEditBoxEventHandler::KeyDown(e);

  InterfacePtr<IKinsokuDlgSetManager> setManager(QuerySetManagerOf(this));
  InterfacePtr<ITextControlData> textData(this, IID_ITEXTCONTROLDATA);
  // Without text data an empty string is passed on, and Return still counts as handled.
  KedString text = textData ? textData->GetString() : KedString();

  // The field is not emptied here: a successful insert's refresh replaces its text.
  if (setManager) AddEntryCharacters(setManager, text, Owner());
  return kTrue;
}

KinsokuDlgCharTextEditEH::~KinsokuDlgCharTextEditEH() = default;

namespace {
FactoryRecord gCharTextEditEHFactory(kKinsokuDlgCharTextEditEHImpl, CreateImpl<KinsokuDlgCharTextEditEH>,
                                     DestroyImpl<KinsokuDlgCharTextEditEH>, SizeImpl<KinsokuDlgCharTextEditEH>);
}  // namespace
