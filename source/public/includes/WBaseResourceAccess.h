// Access to a module's resource file through the module-wide resource-file record.
#pragma once

#include "IDFile.h"
#include "KedTypes.h"

// The module-wide resource-file information; one static record per module.
struct ResourceFileRecord {
  int16 fUseCount = 0;
  int64 fReserved = 0;
  IDFile fFile;
  int16 fFlags = 0;
};

class WBaseResourceAccess {
 public:
  explicit WBaseResourceAccess(ResourceFileRecord* record) : fRecord(record) {}
  virtual ~WBaseResourceAccess() = default;
  // A copy of the record's resource file; empty when no record.
  IDFile GetResourceFile() const { return fRecord ? fRecord->fFile : IDFile(); }

 protected:
  ResourceFileRecord* fRecord;
};
