// Opens the New Set dialog as a child of the main dialog, for the New button and for edits of a
// built-in set that must first become a new set (the pending edit is applied when it closes).
#pragma once

#include "IKedUnknown.h"

// caller: the object of the widget whose gesture asked for the dialog. Returns at once; the
// dialog belongs to the dialog manager, and its closing creates the set and applies the pending edit.
void OpenNewSetDialog(IKedUnknown* caller);
