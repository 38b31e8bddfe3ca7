// A plain UID value (IUIDData): what the kinsoku-set text attribute (kKinsokuSetAttrBoss) holds.
#include "ICommand.h"
#include "runtime/Session.h"

namespace {

class UIDDataImpl : public CKedPart<IUIDData> {
 public:
  using CKedPart::CKedPart;
  void Set(UID uid) override { fUID = uid; }
  UID GetUID() const override { return fUID; }

 private:
  UID fUID = kInvalidUID;
};

HostRegistration gRegistration([](ClassTable&, ImplementationRegistry& registry) {
  registry.Install(HostFactory<UIDDataImpl>(kUIDDataImpl));
});

}  // namespace
