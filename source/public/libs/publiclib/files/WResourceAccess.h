// The module's resource file: the module file itself, set when the platform attaches the module.
#pragma once

#include "WBaseResourceAccess.h"

class WResourceAccess : public WBaseResourceAccess {
 public:
  explicit WResourceAccess(ResourceFileRecord* record) : WBaseResourceAccess(record) {}
  ~WResourceAccess() override = default;
};

// The module-wide resource-file record (constructed at load, destroyed at unload).
ResourceFileRecord* GetModuleResourceFileRecord();

// The process-attach step: sets the record's resource file to the module's own file. Runs from the
// platform's load notification; callable again (then it reports a record in use).
void AttachModuleResourceFile();
