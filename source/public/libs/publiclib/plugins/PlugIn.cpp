/*
 * Answers the host's calls on the module's one plug-in object. Its resource file comes from the
 * module-wide record, and its factories from the list that static construction has filled before
 * LoadFactories walks it.
 */
#include "PlugIn.h"

#include "FactoryRecord.h"
#include "IImplementationRegistry.h"
#include "ISession.h"
#include "InterfacePtr.h"
#include "KedAssert.h"
#include "WResourceAccess.h"

namespace {
constexpr const char* kSourceFile = "source/public/libs/publiclib/plugins/PlugIn";
PlugIn gPlugIn;
}  // namespace

const KedString kEmptyKedString;

IPlugIn* GetPlugIn() { return &gPlugIn; }

bool16 PlugIn::Load(ISession* session) {
  if (session == nullptr) KedReportAssertion("PlugIn::Load - theSession != nil", kSourceFile, 68);
  return kTrue;
}

IDFile PlugIn::GetResourceFile() const {
  WResourceAccess access(GetModuleResourceFileRecord());
  return access.GetResourceFile();
}

void PlugIn::LoadFactories(PluginID pluginID, ISession* session) {
  if (session == nullptr) KedReportAssertion("PlugIn::LoadFactories - theSession != nil", kSourceFile, 77);
  ISession* context = GetExecutionContextSession();
  // The session argument is only checked for nil; the registry comes from the execution context's
  // session. Without either, nothing is installed.
  if (!context) return;
  InterfacePtr<IImplementationRegistry> registry(context->QueryImplementationRegistry());
  if (!registry) return;
  for (FactoryRecord* r = FactoryRecord::Head(); r; r = r->fNext) {
    registry->InstallFactory(pluginID, r->fImplementationID, r->fCreate, r->fDestroy, r->fSize, r->fReadWrite,
                             r->fExtra1, r->fExtra2);
  }
}
