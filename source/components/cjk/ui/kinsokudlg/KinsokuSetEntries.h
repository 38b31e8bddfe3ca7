// The kinsoku sets as the dialogs' set lists show them, from one reading of the host's list. The
// set manager's GetSetCount, IsSetEditable and GetSetName each fetch the list afresh, which adds up
// over a list of many sets; the lists are filled from this instead.
#pragma once

#include <vector>

#include "IKinsokuDlgSetManager.h"
#include "IKinsokuTable.h"
#include "InterfacePtr.h"
#include "KedString.h"

struct KinsokuSetEntry {
  KedString fName;            // as GetSetName answers it ("" for a set without a name)
  UID fUID = 0;               // as GetSetName stores it (0 for a set without a name)
  bool16 fEditable = kFalse;  // as IsSetEditable answers it
};

// Hands add (called with a KinsokuSetEntry*) the sets of the set manager's list in the order of the
// set lists: the editable ones in the list's order, then a separator (nil) if there was one, then
// the others in the list's order. Nothing without a list. add may change the entry it is given; an
// editable set's entry is valid only during the call (the next set is read into it).
template <class Add>
void ForEachKinsokuSetInListOrder(IKinsokuDlgSetManager* setManager, Add&& add) {
  InterfacePtr<IKinsokuTableList> list(setManager ? setManager->QueryKinsokuTableList() : nullptr);
  if (!list) return;
  IDataBase* db = list->GetDataBase();
  std::vector<KinsokuSetEntry> others;  // the built-in sets: a few
  bool anyEditable = false;
  // One entry for every editable set: its name's storage is reused, so that a name is copied into
  // it, not allocated.
  KinsokuSetEntry set;
  const int32 count = list->GetTableCount();
  for (int32 i = 0; i < count; ++i) {
    const UID uid = list->GetNthTableUID(i);
    InterfacePtr<IKinsokuTable> table(db ? static_cast<IKinsokuTable*>(db->Instantiate(uid, IID_IKINSOKUTABLE))
                                         : nullptr);
    set.fEditable = table ? table->IsEditable() : kFalse;
    // The name is on the table's own object; the database is asked only when there is no table.
    InterfacePtr<ISetNameData> name(table ? static_cast<ISetNameData*>(table->QueryInterface(IID_ISETNAMEDATA))
                                    : db  ? static_cast<ISetNameData*>(db->Instantiate(uid, IID_ISETNAMEDATA))
                                          : nullptr);
    if (name) {
      name->ReadName(&set.fName);
      set.fUID = uid;
    } else {
      set.fName = KedString();
      set.fUID = 0;
    }
    if (set.fEditable) {
      anyEditable = true;
      add(&set);
    } else {
      others.push_back(set);
    }
  }
  if (anyEditable) add(static_cast<KinsokuSetEntry*>(nullptr));
  for (KinsokuSetEntry& other : others) add(&other);
}
