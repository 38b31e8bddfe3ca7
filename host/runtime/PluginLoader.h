// Loads plug-in modules with the operating system's dynamic loader and registers what they bring:
// their factories (through GetPlugIn and the PlugIn operations) and their resource data.
//
// Choices of this host: a plug-in folder holds modules named "*.so". Only its own regular files
// that are not hidden are loaded, and only those that no other user may change (owned by the user
// or the superuser, not writable by others, nor by a group other than the owner's own); a
// symbolic link counts as the file it leads to when that file lies in the folder itself. A module
// is loaded only when its file exports GetPlugIn, so no code of a file that is no plug-in runs.
// Every "*.so" that is not loaded is named in a warning that says why; other files are ignored.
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
  // Loads one module: checks that its file exports GetPlugIn, then dlopen, GetPlugIn, its resource
  // data from the path the plug-in reports, the identifier setter, Load, LoadFactories; then
  // installs the factories, the resource data's classes and its string tables (into Translations).
  // A module is admitted whole or not at all: it is refused when its plug-in ID is that of a
  // loaded module, or when one of its implementation IDs is registered already (by the host or a
  // loaded module), so the first to come keeps its identifiers. On failure answers nil and *error
  // gives the reason ("it is not a plug-in: …", "its plug-in ID 0xF100 is that of …"); nothing of
  // the module stays registered and the module is closed again.
  const LoadedPlugin* Load(const std::string& path, std::string* error);
  // The modules of dir that may be loaded (see above), in name order; answers how many loaded.
  // Each file skipped, and a folder that cannot be read, adds a warning.
  int LoadFolder(const std::string& dir);
  const std::vector<std::unique_ptr<LoadedPlugin>>& Loaded() const { return fLoaded; }
  // What LoadFolder did not load and why, one sentence each that names the file.
  const std::vector<std::string>& Warnings() const { return fWarnings; }
  const LoadedPlugin* Find(PluginID id) const;
  // Unloads the modules, the last loaded first (Unloading, then the dynamic loader's close). Their
  // code goes with them: every object they made must be gone before, which the session sees to by
  // destroying its services and its own objects first.
  void UnloadAll();

 private:
  // Why the file name of dir may not be loaded (realDir: dir with its links resolved); empty when
  // it may.
  std::string WhyNotLoadable(const std::string& dir, const std::string& realDir, const std::string& name);

  Session& fSession;
  std::vector<std::unique_ptr<LoadedPlugin>> fLoaded;
  std::vector<std::string> fWarnings;
};
