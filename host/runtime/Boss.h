// A boss: one host object, an instance of a boss class, carrying one implementation per interface.
#pragma once

#include <string>
#include <vector>

#include "IKedUnknown.h"
#include "KedHostIDs.h"

class Session;
struct ImplementationFactory;
class IDataBase;

// References are the boss's, shared by all its implementations. The boss is destroyed when the
// count drops to 0: its implementations are destroyed by their factories in reverse order.
class Boss final : public IKedUnknown {
 public:
  // A new boss of cls with one reference for the caller; nil when the class is unknown or an
  // implementation has no factory or cannot be made (reported through the assertion channel,
  // naming the class and the implementation ID).
  static Boss* Create(Session& session, ClassID cls);
  // The boss an interface lives on (any implementation of a boss, or the boss itself); nil for nil.
  static Boss* Of(const IKedUnknown* anyInterface);

  IKedUnknown* QueryInterface(PMIID iid) const override;
  void AddRef() const override;
  void Release() const override;

  ClassID GetClass() const { return fClass; }
  Session& GetSession() const { return fSession; }
  int32 GetRefCount() const { return fRefCount; }
  // An implementation without counting; nil if absent. For the host's own wiring.
  IKedUnknown* Peek(PMIID iid) const {
    if (iid == IID_IKEDUNKNOWN) return const_cast<Boss*>(this);
    if (fDestroying) return nullptr;
    for (auto& e : fEntries)
      if (e.fIID == iid) return e.fImpl ? e.fImpl : Make(e);
    return nullptr;
  }
  template <class T>
  T* Get() const {
    return static_cast<T*>(Peek(T::kDefaultIID));
  }
  bool Has(PMIID iid) const;
  std::vector<PMIID> InterfaceIDs() const;

  // Records: the database and UID this boss is stored under (nil and 0 for other objects).
  IDataBase* GetDataBase() const { return fDataBase; }
  UID GetUID() const { return fUID; }
  void SetRecord(IDataBase* db, UID uid) {
    fDataBase = db;
    fUID = uid;
  }

  // Per-boss host data that is no interface (such as a widget's name from resource data).
  const std::string& GetName() const { return fName; }
  void SetName(std::string name) { fName = std::move(name); }

 private:
  struct Entry {
    PMIID fIID;
    ImplementationID fImplID;
    const ImplementationFactory* fFactory;
    IKedUnknown* fImpl;
    bool fCreating;
  };
  Boss(Session& session, ClassID cls);
  ~Boss() override;
  IKedUnknown* Make(Entry& e) const;

  Session& fSession;
  ClassID fClass;
  mutable int32 fRefCount = 1;
  mutable std::vector<Entry> fEntries;
  mutable bool fFailed = false;
  bool fDestroying = false;
  IDataBase* fDataBase = nullptr;
  UID fUID = 0;
  std::string fName;
};
