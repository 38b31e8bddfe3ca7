// The kinsoku sets as the dialogs' set lists show them, from one reading of the host's list. The
// set manager's GetSetCount, IsSetEditable and GetSetName each fetch the list afresh, which adds up
// over a list of many sets; the lists are filled from this instead.
#pragma once

#include <functional>

#include "KedString.h"

class IKinsokuDlgSetManager;

struct KinsokuSetEntry {
  KedString fName;            // as GetSetName answers it ("" for a set without a name)
  UID fUID = 0;               // as GetSetName stores it (0 for a set without a name)
  bool16 fEditable = kFalse;  // as IsSetEditable answers it
};

// Hands add the sets of the set manager's list in the order of the set lists: the editable ones in
// the list's order, then a separator (nil) if there was one, then the others in the list's order.
// Nothing without a list. add may change the entry it is given.
void ForEachKinsokuSetInListOrder(IKinsokuDlgSetManager* setManager,
                                  const std::function<void(KinsokuSetEntry* set)>& add);
