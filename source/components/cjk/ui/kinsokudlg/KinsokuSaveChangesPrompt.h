// The question asked before the dialog moves away from a set with unsaved changes (another set
// chosen in the list, a new set begun): whether to save them first.
#pragma once

#include "IKinsokuDlgSetManager.h"

// When the current set is modified, asks whether to save it: "Yes" saves it, "No" leaves the
// working copy as it is. Nothing for a nil set manager or an unmodified set.
void AskToSaveModifiedSet(IKinsokuDlgSetManager* setManager);
