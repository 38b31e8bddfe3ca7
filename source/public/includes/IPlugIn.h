// The host's view of a loaded plug-in module: identity, resource file and factories.
#pragma once

#include "IDFile.h"
#include "KedTypes.h"

class ISession;

// Slot order matters: the host calls these through the object that GetPlugIn answers.
class IPlugIn {
 public:
  virtual bool16 Load(ISession* session) = 0;
  virtual bool16 IsReady() = 0;           // may the host use the plug-in now
  virtual bool16 NeedsStartupCall() = 0;  // wants a call at every session start
  virtual bool16 CanUnload() = 0;         // may be unloaded when unused
  virtual void Unloading() = 0;           // the host is about to unload the module
  virtual PluginID GetPluginID() const = 0;
  virtual void SetPluginID(PluginID id) = 0;
  virtual IDFile GetResourceFile() const = 0;
  virtual void LoadFactories(PluginID pluginID, ISession* session) = 0;
  virtual ~IPlugIn() = default;
};

// The one function a plug-in module exports.
using GetPlugInFunc = IPlugIn* (*)();
constexpr const char* kGetPlugInSymbol = "GetPlugIn";
