// The data a command is given: a database and a UID (IUIDRefData), and a name (ISetNameData).
// Plain values, not records.
#include "ICommand.h"
#include "IKinsokuTable.h"
#include "runtime/Session.h"

namespace {

class UIDRefDataImpl : public CKedPart<IUIDRefData> {
 public:
  using CKedPart::CKedPart;
  void Set(IDataBase* db, UID uid) override {
    fDataBase = db;
    fUID = uid;
  }
  IDataBase* GetDataBase() const override { return fDataBase; }
  UID GetUID() const override { return fUID; }

 private:
  IDataBase* fDataBase = nullptr;
  UID fUID = kInvalidUID;
};

class SetNameDataImpl : public CKedPart<ISetNameData> {
 public:
  using CKedPart::CKedPart;
  KedString GetName() const override { return fName; }
  void SetName(const KedString& name) override { fName = name; }

 private:
  KedString fName;
};

HostRegistration gRegistration([](ClassTable&, ImplementationRegistry& registry) {
  registry.Install(HostFactory<UIDRefDataImpl>(kUIDRefDataImpl));
  registry.Install(HostFactory<SetNameDataImpl>(kSetNameDataImpl));
});

}  // namespace
