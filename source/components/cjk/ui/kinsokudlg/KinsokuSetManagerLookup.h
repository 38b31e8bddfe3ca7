// Finds the Kinsoku Set manager of the dialog that a widget (or a part of one) belongs to, through
// the widget parent chain: the main dialog's own, or the main dialog's for a widget of a child dialog.
#pragma once

#include "IKedUnknown.h"
#include "IKinsokuDlgSetManager.h"

// widgetPart: any interface of a widget boss. Counted (the caller releases); nil when the widget
// has no parent chain or no dialog on it has a set manager.
IKinsokuDlgSetManager* QuerySetManagerOf(const IKedUnknown* widgetPart);
