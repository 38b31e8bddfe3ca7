#include "KinsokuSetEntries.h"

#include "IKinsokuDlgSetManager.h"
#include "IKinsokuTable.h"
#include "InterfacePtr.h"

std::vector<KinsokuSetEntry> ReadKinsokuSets(IKinsokuDlgSetManager* setManager) {
  std::vector<KinsokuSetEntry> sets;
  InterfacePtr<IKinsokuTableList> list(setManager ? setManager->QueryKinsokuTableList() : nullptr);
  if (!list) return sets;
  IDataBase* db = list->GetDataBase();
  const int32 count = list->GetTableCount();
  sets.reserve(size_t(count > 0 ? count : 0));
  for (int32 i = 0; i < count; ++i) {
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
    sets.push_back(std::move(set));
  }
  return sets;
}

std::vector<KinsokuSetEntry*> InSetListOrder(std::vector<KinsokuSetEntry>& sets) {
  std::vector<KinsokuSetEntry*> order;
  order.reserve(sets.size() + 1);
  for (KinsokuSetEntry& set : sets)
    if (set.fEditable) order.push_back(&set);
  if (!order.empty()) order.push_back(nullptr);
  for (KinsokuSetEntry& set : sets)
    if (!set.fEditable) order.push_back(&set);
  return order;
}
