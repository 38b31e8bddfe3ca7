// The kinsoku sets as the dialogs' set lists show them, from one reading of the host's list. The
// set manager's GetSetCount, IsSetEditable and GetSetName each fetch the list afresh, which adds up
// over a list of many sets; the lists are filled from the list's summaries instead, which the host
// keeps between passes.
#pragma once

#include <vector>

#include "IKinsokuDlgSetManager.h"
#include "IKinsokuTable.h"
#include "InterfacePtr.h"
#include "KedString.h"

struct KinsokuSetEntry {
  // As GetSetName answers it ("" for a set without a name), marked as the set lists hold it:
  // translatable (a key shown in the user's language) when the set is not editable, else not.
  KedString fName;
  UID fUID = 0;               // as GetSetName stores it (0 for a set without a name)
  bool16 fEditable = kFalse;  // as IsSetEditable answers it
};

// Hands add (called with a const KinsokuSetEntry*) the sets of the set manager's list in the order
// of the set lists: the editable ones in the list's order, then a separator (nil) if there was one,
// then the others in the list's order. Nothing without a list. The entry is valid only during the
// call; add must not write to the document.
template <class Add>
void ForEachKinsokuSetInListOrder(IKinsokuDlgSetManager* setManager, Add&& add) {
  InterfacePtr<IKinsokuTableList> list(setManager ? setManager->QueryKinsokuTableList() : nullptr);
  if (!list) return;
  const std::vector<KinsokuTableSummary>& tables = list->GetTableSummaries();
  // One entry for every set: its name's storage is reused, so that a name is copied into it, not
  // allocated.
  KinsokuSetEntry set;
  auto hand = [&](const KinsokuTableSummary& table) {
    set.fName.Assign(table.fName.Chars());
    set.fName.SetTranslatable(table.fEditable ? kFalse : kTrue);
    set.fUID = table.fUID;
    set.fEditable = table.fEditable;
    add(static_cast<const KinsokuSetEntry*>(&set));
  };
  bool anyEditable = false;
  for (const KinsokuTableSummary& table : tables)
    if (table.fEditable) {
      anyEditable = true;
      hand(table);
    }
  if (anyEditable) add(static_cast<const KinsokuSetEntry*>(nullptr));
  for (const KinsokuTableSummary& table : tables)
    if (!table.fEditable) hand(table);
}
