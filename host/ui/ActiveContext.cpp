/*
 * Holds the selection obtained at construction until the destructor's one Release; without
 * selection utilities it is nil.
 */
#include "ActiveContext.h"

#include "InterfacePtr.h"
#include "UtilsBoss.h"

ActiveContext::ActiveContext() {
  InterfacePtr<ISelectionUtils> utils(UtilsBoss::QueryUtils<ISelectionUtils>());
  fSelection = utils ? utils->QueryActiveSelection() : nullptr;
}

ActiveContext::~ActiveContext() {
  if (fSelection) fSelection->Release();
}
