// Loads plug-in modules with the operating system's dynamic loader and registers what they bring:
// their factories (through GetPlugIn and the PlugIn operations) and their resource data.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "IPlugIn.h"
#include "ResourceData.h"

class Session;

struct LoadedPlugin {
  std::string fPath;
  void* fHandle = nullptr;
  IPlugIn* fPlugIn = nullptr;
  ResourceData fResources;
};

class PluginLoader {
 public:
  explicit PluginLoader(Session& session) : fSession(session) {}
  ~PluginLoader();  // unloads every module
  // Loads one module: dlopen, GetPlugIn, its resource data from the path the plug-in reports, the
  // identifier setter, Load, LoadFactories; then installs the resource data's classes and its
  // string tables (into Translations). On failure answers nil and *error names the reason; nothing
  // of the module stays registered.
  const LoadedPlugin* Load(const std::string& path, std::string* error);
  // Every "*.so" of dir, in name order; answers how many loaded (failures are reported through
  // the assertion channel).
  int LoadFolder(const std::string& dir);
  const std::vector<std::unique_ptr<LoadedPlugin>>& Loaded() const { return fLoaded; }
  const LoadedPlugin* Find(PluginID id) const;
  void UnloadAll();

 private:
  Session& fSession;
  std::vector<std::unique_ptr<LoadedPlugin>> fLoaded;
};
