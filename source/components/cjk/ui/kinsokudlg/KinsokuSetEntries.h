// The kinsoku sets as the dialogs' set lists show them, read from one fetch of the host's list.
// The set manager's GetSetCount, IsSetEditable and GetSetName each fetch the list afresh, which
// adds up over a list of many sets; the lists are filled from this instead.
#pragma once

#include <vector>

#include "KedString.h"

class IKinsokuDlgSetManager;

struct KinsokuSetEntry {
  KedString fName;   // as GetSetName answers it ("" for a set without a name)
  UID fUID = 0;      // as GetSetName stores it (0 for a set without a name)
  bool16 fEditable;  // as IsSetEditable answers it
};

// Every set of the set manager's list, in the list's order; none when there is no list.
std::vector<KinsokuSetEntry> ReadKinsokuSets(IKinsokuDlgSetManager* setManager);

// The sets in the order of the set lists: the editable ones, then a separator (nil) if there was
// one, then the built-in ones.
std::vector<KinsokuSetEntry*> InSetListOrder(std::vector<KinsokuSetEntry>& sets);
