// Adds the entry field's content to the current class, shared by Return in the field and the Add
// button; for a set that may not be edited it offers a new set that receives the characters.
#pragma once

#include "IKedUnknown.h"
#include "KedString.h"

class IKinsokuDlgSetManager;

// text: the field's text, read as characters or as one code in the set manager's encoding.
// caller: the object of the widget that started it; the New Set dialog is opened from it.
// Answers InsertChars' result (1 inserted, 4 or 8 refused) when an insert was made, 0 otherwise.
int32 AddEntryCharacters(IKinsokuDlgSetManager* setManager, const KedString& text, IKedUnknown* caller);
