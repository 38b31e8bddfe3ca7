#include "KinsokuSetEntries.h"

#include <vector>

#include "IKinsokuDlgSetManager.h"
#include "IKinsokuTable.h"
#include "InterfacePtr.h"

void ForEachKinsokuSetInListOrder(IKinsokuDlgSetManager* setManager,
                                  const std::function<void(KinsokuSetEntry* set)>& add) {
  InterfacePtr<IKinsokuTableList> list(setManager ? setManager->QueryKinsokuTableList() : nullptr);
  if (!list) return;
  IDataBase* db = list->GetDataBase();
  std::vector<KinsokuSetEntry> others;  // the built-in sets: a few
  bool anyEditable = false;
  // One entry for every set: its name's storage is reused, so that a name is copied, not allocated.
  KinsokuSetEntry set;
  for (int32 i = 0; i < list->GetTableCount(); ++i) {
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
  if (anyEditable) add(nullptr);
  for (KinsokuSetEntry& other : others) add(&other);
}
