/*
 * Keeps the registry as a linked list through the records themselves, without allocation: each
 * constructor saves the old head in fNext, then becomes the head, so the latest comes first.
 */
#include "FactoryRecord.h"

namespace {
// Empty at load; filled by the records' constructors.
FactoryRecord* gRegistryListHead = nullptr;
}  // namespace

FactoryRecord::FactoryRecord(ImplementationID implID, CreateImplFunc create, DestroyImplFunc destroy,
                             SizeImplFunc size, ReadWriteImplFunc readWrite)
    : fImplementationID(implID), fCreate(create), fDestroy(destroy), fSize(size), fReadWrite(readWrite),
      fNext(gRegistryListHead) {
  gRegistryListHead = this;
}

FactoryRecord* FactoryRecord::Head() { return gRegistryListHead; }
