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
  for (int32 i = 0; i < list->GetTableCount(); ++i) {
    const UID uid = list->GetNthTableUID(i);
    KinsokuSetEntry set;
    InterfacePtr<IKinsokuTable> table(db ? static_cast<IKinsokuTable*>(db->Instantiate(uid, IID_IKINSOKUTABLE))
                                         : nullptr);
    set.fEditable = table ? table->IsEditable() : kFalse;
    // The name is on the table's own object; the database is asked only when there is no table.
    InterfacePtr<ISetNameData> name(table ? static_cast<ISetNameData*>(table->QueryInterface(IID_ISETNAMEDATA))
                                    : db  ? static_cast<ISetNameData*>(db->Instantiate(uid, IID_ISETNAMEDATA))
                                          : nullptr);
    if (name) {
      set.fName = name->GetName();
      set.fUID = uid;
    }
    if (set.fEditable) {
      anyEditable = true;
      add(&set);
    } else {
      others.push_back(std::move(set));
    }
  }
  if (anyEditable) add(nullptr);
  for (KinsokuSetEntry& set : others) add(&set);
}
