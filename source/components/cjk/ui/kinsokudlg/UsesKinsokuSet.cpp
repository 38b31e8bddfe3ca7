/*
 * Tests one text attribute against a set's UID.
 */
#include "UsesKinsokuSet.h"

#include "ICommand.h"
#include "InterfacePtr.h"

bool16 UsesKinsokuSet::Check(IKedUnknown* attribute) {
  InterfacePtr<IUIDData> uidData(attribute, IID_IUIDDATA);
  if (!uidData) return kFalse;
  // Only UIDs are compared, so both must belong to one database.
  return uidData->GetUID() == fKinsokuSet ? kTrue : kFalse;
}
