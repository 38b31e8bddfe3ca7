// The application object (IApplication, kApplicationImpl) on kApplicationBoss: the plug-ins'
// way to the host's dialog manager.
#include "IDialog.h"
#include "ISession.h"
#include "runtime/ImplementationRegistry.h"
#include "runtime/Session.h"

namespace {

class ApplicationImpl : public CKedPart<IApplication> {
 public:
  using CKedPart::CKedPart;
  IDialogMgr* QueryDialogMgr() const override { return static_cast<IDialogMgr*>(QueryInterface(IID_IDIALOGMGR)); }
};

HostRegistration gRegistration([](ClassTable& classes, ImplementationRegistry& registry) {
  registry.Install(HostFactory<ApplicationImpl>(kApplicationImpl));
  classes.Extend(kApplicationBoss, IID_IAPPLICATION, kApplicationImpl);
});

}  // namespace
