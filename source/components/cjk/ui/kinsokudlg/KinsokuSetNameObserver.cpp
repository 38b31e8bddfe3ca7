#include "KinsokuSetNameObserver.h"

#include "FactoryRecord.h"
#include "IKinsokuDlgSetManager.h"
#include "IPanelControlData.h"
#include "IWidgetData.h"
#include "InterfacePtr.h"
#include "KinsokuSaveChangesPrompt.h"
#include "KinsokuSetEntries.h"
#include "KinsokuSetManagerLookup.h"

void KinsokuSetNameObserver::Update(ClassID theChange, ISubject* /*theSubject*/, PMIID /*protocol*/,
                                    void* /*changedBy*/) {
  switch (theChange) {
    case kPopupChangeStateMessage:
      SwitchSets();
      break;
    case kKinsokuDlgSetLoadedMessage:
      SelectCurrentSet();
      break;
    case kKinsokuDlgSetCreatedMessage:
    case kKinsokuDlgSetDeletedMessage:
      FillList();
      break;
    default:
      break;
  }
}

void KinsokuSetNameObserver::AutoAttach() {
  InterfacePtr<ISubject> listSubject(this, IID_ISUBJECT);
  if (listSubject && !listSubject->IsAttached(this, IID_ISTRINGLISTCONTROLDATA, GetAttachIID()))
    listSubject->AttachObserver(this, IID_ISTRINGLISTCONTROLDATA, GetAttachIID());

  InterfacePtr<IKinsokuDlgSetManager> setManager(QuerySetManager());
  InterfacePtr<ISubject> setSubject(setManager.get(), IID_ISUBJECT);
  if (setSubject && !setSubject->IsAttached(this, IID_IKINSOKUDLGSETMANAGER, GetAttachIID()))
    setSubject->AttachObserver(this, IID_IKINSOKUDLGSETMANAGER, GetAttachIID());

  CObserver::AutoAttach();
  FillList();
}

void KinsokuSetNameObserver::AutoDetach() {
  InterfacePtr<ISubject> listSubject(this, IID_ISUBJECT);
  if (listSubject && listSubject->IsAttached(this, IID_ISTRINGLISTCONTROLDATA, GetAttachIID()))
    listSubject->DetachObserver(this, IID_ISTRINGLISTCONTROLDATA, GetAttachIID());

  InterfacePtr<IKinsokuDlgSetManager> setManager(QuerySetManager());
  InterfacePtr<ISubject> setSubject(setManager.get(), IID_ISUBJECT);
  if (setSubject && setSubject->IsAttached(this, IID_IKINSOKUDLGSETMANAGER, GetAttachIID()))
    setSubject->DetachObserver(this, IID_IKINSOKUDLGSETMANAGER, GetAttachIID());

  CObserver::AutoDetach();
}

// The user chose an entry. The "-" separator can be chosen too: no set has that name, so the
// load finds nothing and the current set stays, while fLastIndex names the separator.
void KinsokuSetNameObserver::SwitchSets() {
  InterfacePtr<IKinsokuDlgSetManager> setManager(QuerySetManager());
  InterfacePtr<IDropDownListController> dropDown(this, IID_IDROPDOWNLISTCONTROLLER);
  InterfacePtr<IStringListControlData> strings(this, IID_ISTRINGLISTCONTROLDATA);
  if (!setManager || !dropDown || !strings) return;

  const int32 selected = dropDown->GetSelected();
  if (selected < 0 || selected == fLastIndex) return;

  AskToSaveModifiedSet(setManager);

  // Set before the load: its loaded message comes back here while LoadSet runs.
  fLastIndex = selected;
  setManager->LoadSet(strings->GetString(selected), kTrue);
}

void KinsokuSetNameObserver::SelectCurrentSet() {
  InterfacePtr<IKinsokuDlgSetManager> setManager(QuerySetManager());
  InterfacePtr<IDropDownListController> dropDown(this, IID_IDROPDOWNLISTCONTROLLER);
  InterfacePtr<IStringListControlData> strings(this, IID_ISTRINGLISTCONTROLDATA);
  if (!setManager || !dropDown || !strings) return;

  const int32 index = strings->GetIndex(setManager->GetCurrentSetName(), kFalse);
  if (index < 0) return;
  fLastIndex = index;
  dropDown->Select(index, kTrue, kFalse);
}

// Built-in names are stored as their own keys, marked translatable: the list shows them in the
// user's language and hands the set manager the name it knows them by.
void KinsokuSetNameObserver::FillList() {
  InterfacePtr<IKinsokuDlgSetManager> setManager(QuerySetManager());
  if (!setManager) return;
  InterfacePtr<IStringListControlData> strings(this, IID_ISTRINGLISTCONTROLDATA);
  InterfacePtr<IDropDownListController> dropDown(this, IID_IDROPDOWNLISTCONTROLLER);
  if (!dropDown || !strings) return;

  dropDown->Deselect(kTrue, kTrue);
  strings->Clear(kFalse, kFalse);

  const KedString separator("-");
  ForEachKinsokuSetInListOrder(setManager, [&](const KinsokuSetEntry* set) {
    strings->AddString(set ? set->fName : separator, IStringListControlData::kEnd, kFalse, kFalse);
  });

  // A deleted current set is no longer listed: the first entry takes its place.
  fLastIndex = strings->GetIndex(setManager->GetCurrentSetName(), kFalse);
  if (fLastIndex < 0) {
    fLastIndex = 0;
    setManager->LoadSet(strings->GetString(0), kTrue);
  }
  dropDown->Select(fLastIndex, kTrue, kFalse);
}

IKinsokuDlgSetManager* KinsokuSetNameObserver::QuerySetManager() const {
  return QuerySetManagerOf(this);
}

namespace {
FactoryRecord gSetNameObserverFactory(kKinsokuSetNameObserverImpl, CreateImpl<KinsokuSetNameObserver>,
                                      DestroyImpl<KinsokuSetNameObserver>, SizeImpl<KinsokuSetNameObserver>);
}  // namespace
