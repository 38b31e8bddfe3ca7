#include "WResourceAccess.h"

#include <dlfcn.h>

#include "KedAssert.h"

namespace {
// Constructed before the module's other static objects and before the load notification below.
ResourceFileRecord gResourceFileRecord __attribute__((init_priority(101)));

// The module's own file path, as the dynamic loader reports it for an address inside the module.
IDFile ModuleFile() {
  Dl_info info{};
  if (dladdr(reinterpret_cast<void*>(&AttachModuleResourceFile), &info) && info.dli_fname)
    return IDFile(info.dli_fname);
  return IDFile();
}

// The platform's load notification for this module (the shared object's initialiser).
__attribute__((constructor(102))) void OnProcessAttach() { AttachModuleResourceFile(); }
}  // namespace

ResourceFileRecord* GetModuleResourceFileRecord() { return &gResourceFileRecord; }

void AttachModuleResourceFile() {
  IDFile file = ModuleFile();
  if (gResourceFileRecord.fUseCount > 0)
    KedReportAssertion("SetResourceFile: Cannot set a  global resource file; The current one is in use/open",
                       "source/public/libs/publiclib/files/WResourceAccess", 53);
  gResourceFileRecord.fUseCount = 0;
  gResourceFileRecord.fReserved = 0;
  gResourceFileRecord.fFile = file;
  gResourceFileRecord.fFlags = 0;
}
