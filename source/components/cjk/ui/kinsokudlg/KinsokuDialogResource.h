// Makes one of this plug-in's dialogs from its view resource, in the user interface's locale:
// the main dialog for the menu action, the New Set dialog for the main dialog's gestures.
#pragma once

#include "IDialog.h"

// A modal, movable, fixed-size dialog from the plug-in's view resource rsrcID, its widgets built
// and initialised; nil when dialogMgr is nil or cannot build it. The dialog belongs to the dialog
// manager: the caller neither keeps nor releases it.
IDialog* CreateKinsokuDialog(IDialogMgr* dialogMgr, RsrcID rsrcID);
