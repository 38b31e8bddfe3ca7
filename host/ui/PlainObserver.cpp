// An observer that does nothing (kPlainObserverImpl), for widgets whose class needs an observer
// slot but no reaction.
#include "CObserver.h"
#include "runtime/ImplementationRegistry.h"
#include "runtime/Session.h"

namespace {

class PlainObserver : public CObserver {
 public:
  explicit PlainObserver(IKedUnknown* owner) : CObserver(owner, IID_IOBSERVER) {}
  void Update(ClassID, ISubject*, PMIID, void*) override {}
};

HostRegistration gRegistration([](ClassTable&, ImplementationRegistry& registry) {
  registry.Install(HostFactory<PlainObserver>(kPlainObserverImpl));
});

}  // namespace
