// The host's registry of implementation factories, the host's own and every plug-in's.
#pragma once

#include "IKedUnknown.h"
#include "IStream.h"
#include "KedHostIDs.h"

// Factory functions of one implementation class.
using CreateImplFunc = IKedUnknown* (*)(IKedUnknown* owner);  // nil when memory runs out
using DestroyImplFunc = void (*)(IKedUnknown* impl);          // does nothing for nil
using SizeImplFunc = size_t (*)();
using ReadWriteImplFunc = void (*)(IKedUnknown* impl, IKedStream* stream, ImplementationID implID);
using ExtraImplFunc = void (*)();  // reserved; always nil

class IImplementationRegistry : public IKedUnknown {
 public:
  static constexpr PMIID kDefaultIID = IID_IIMPLEMENTATIONREGISTRY;
  // Registers one factory. A second registration of the same implementation ID is refused
  // (reported through the assertion channel) and the first stays.
  virtual void InstallFactory(PluginID plugin, ImplementationID implID, CreateImplFunc create,
                              DestroyImplFunc destroy, SizeImplFunc size, ReadWriteImplFunc readWrite,
                              ExtraImplFunc extra1, ExtraImplFunc extra2) = 0;
};
