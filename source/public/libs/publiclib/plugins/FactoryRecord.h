// The module's factory records: one static record per implementation class, each inserting itself
// at the front of the module-wide registry list when the module's static objects are constructed.
#pragma once

#include <new>

#include "IImplementationRegistry.h"

struct FactoryRecord {
  // Inserts the record at the front of the registry list.
  FactoryRecord(ImplementationID implID, CreateImplFunc create, DestroyImplFunc destroy, SizeImplFunc size,
                ReadWriteImplFunc readWrite = nullptr);

  ImplementationID fImplementationID;
  CreateImplFunc fCreate;
  DestroyImplFunc fDestroy;
  SizeImplFunc fSize;
  ReadWriteImplFunc fReadWrite;  // only persistent views have one
  ExtraImplFunc fExtra1 = nullptr;
  ExtraImplFunc fExtra2 = nullptr;
  FactoryRecord* fNext;

  // The front of the registry list; nil while the module registers nothing.
  static FactoryRecord* Head();
};

// Factory functions for an implementation class T constructed from its owner.
template <class T>
IKedUnknown* CreateImpl(IKedUnknown* owner) {
  return static_cast<IKedUnknown*>(new (std::nothrow) T(owner));
}
// Runs T's destructor through its virtual destructor.
template <class T>
void DestroyImpl(IKedUnknown* impl) {
  delete impl;
}
// Runs T's own destructor directly, without virtual dispatch (for classes that are only their
// interface and forward their identity to the owner).
template <class T>
void DestroyImplDirect(IKedUnknown* impl) {
  if (!impl) return;
  T* object = static_cast<T*>(impl);
  object->T::~T();
  ::operator delete(object);
}
template <class T>
size_t SizeImpl() {
  return sizeof(T);
}
