// The factories of every implementation, the host's and the plug-ins', by implementation ID.
#pragma once

#include <map>
#include <string>

#include "IImplementationRegistry.h"

struct ImplementationFactory {
  PluginID fPlugin = 0;  // 0: the host
  ImplementationID fID = 0;
  CreateImplFunc fCreate = nullptr;
  DestroyImplFunc fDestroy = nullptr;
  SizeImplFunc fSize = nullptr;
  ReadWriteImplFunc fReadWrite = nullptr;
  ExtraImplFunc fExtra1 = nullptr;
  ExtraImplFunc fExtra2 = nullptr;
};

class ImplementationRegistry {
 public:
  // A second factory for the same ID is refused: reported, the first stays. Answers whether installed.
  bool Install(const ImplementationFactory& factory);
  const ImplementationFactory* Find(ImplementationID id) const;
  const std::map<ImplementationID, ImplementationFactory>& All() const { return fFactories; }

 private:
  std::map<ImplementationID, ImplementationFactory> fFactories;
};

// Registers a host implementation class T (constructed from its owner) under id.
template <class T>
ImplementationFactory HostFactory(ImplementationID id) {
  ImplementationFactory f;
  f.fID = id;
  f.fCreate = [](IKedUnknown* owner) -> IKedUnknown* { return static_cast<IKedUnknown*>(new T(owner)); };
  f.fDestroy = [](IKedUnknown* impl) { delete impl; };
  f.fSize = []() { return sizeof(T); };
  return f;
}
