// The root of every host interface: identity by interface ID and shared reference counting.
#pragma once

#include "KedTypes.h"

// An implementation lives on a boss (a host object). QueryInterface answers another interface of
// the same boss with a reference added, or nil when the boss has none. AddRef and Release count
// references of the whole boss: all of its implementations share one count.
class IKedUnknown {
 public:
  virtual IKedUnknown* QueryInterface(PMIID iid) const = 0;
  virtual void AddRef() const = 0;
  virtual void Release() const = 0;
  // The boss destroys its implementations through their factories; never delete an interface.
  virtual ~IKedUnknown() = default;
};

// Helper for implementations that live on a boss: identity and counting go to the owner.
template <class Interface>
class CKedPart : public Interface {
 public:
  explicit CKedPart(IKedUnknown* owner) : fOwnerBoss(owner) {}
  IKedUnknown* QueryInterface(PMIID iid) const override { return fOwnerBoss->QueryInterface(iid); }
  void AddRef() const override { fOwnerBoss->AddRef(); }
  void Release() const override { fOwnerBoss->Release(); }

 protected:
  // The boss this implementation lives on; not counted (the boss owns the part).
  IKedUnknown* Owner() const { return fOwnerBoss; }

 private:
  IKedUnknown* fOwnerBoss;
};
