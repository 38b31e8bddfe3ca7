#include "PluginLoader.h"

#include <dlfcn.h>

#include <algorithm>
#include <filesystem>

#include "Boss.h"
#include "ISession.h"
#include "KedAssert.h"
#include "Session.h"
#include "Translations.h"

PluginLoader::~PluginLoader() { UnloadAll(); }

const LoadedPlugin* PluginLoader::Load(const std::string& path, std::string* error) {
  void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    if (error) *error = std::string("cannot load ") + path + ": " + dlerror();
    return nullptr;
  }
  auto getPlugIn = reinterpret_cast<GetPlugInFunc>(dlsym(handle, kGetPlugInSymbol));
  IPlugIn* plugIn = getPlugIn ? getPlugIn() : nullptr;
  if (!plugIn) {
    if (error) *error = path + " exports no GetPlugIn";
    dlclose(handle);
    return nullptr;
  }
  auto loaded = std::make_unique<LoadedPlugin>();
  loaded->fPath = path;
  loaded->fHandle = handle;
  loaded->fPlugIn = plugIn;
  std::string resourcePath = plugIn->GetResourceFile().GetPath();
  std::string rsrcError;
  if (resourcePath.empty() || !ReadModuleResources(resourcePath, &loaded->fResources, &rsrcError)) {
    if (error) *error = path + ": resource data: " + (resourcePath.empty() ? "the plug-in reports no resource file" : rsrcError);
    dlclose(handle);
    return nullptr;
  }
  PluginID id = loaded->fResources.fPluginID;
  ISession* session = GetExecutionContextSession();
  plugIn->SetPluginID(id);
  plugIn->Load(session);
  plugIn->LoadFactories(id, session);
  for (const BossClass& cls : loaded->fResources.fClasses) fSession.Classes().Add(cls);
  Translations& translations = fSession.Service<Translations>();
  for (const auto& [locale, table] : loaded->fResources.fStrings) translations.AddTable(locale, table);
  fLoaded.push_back(std::move(loaded));
  return fLoaded.back().get();
}

int PluginLoader::LoadFolder(const std::string& dir) {
  std::error_code ec;
  std::vector<std::string> paths;
  for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
    if (entry.path().extension() == ".so") paths.push_back(entry.path().string());
  }
  std::sort(paths.begin(), paths.end());
  int count = 0;
  for (const auto& p : paths) {
    std::string error;
    if (Load(p, &error))
      ++count;
    else
      KedReportAssertion(error.c_str(), "host/runtime/PluginLoader", __LINE__);
  }
  return count;
}

const LoadedPlugin* PluginLoader::Find(PluginID id) const {
  for (const auto& p : fLoaded)
    if (p->fResources.fPluginID == id) return p.get();
  return nullptr;
}

void PluginLoader::UnloadAll() {
  for (auto it = fLoaded.rbegin(); it != fLoaded.rend(); ++it) {
    (*it)->fPlugIn->Unloading();
    dlclose((*it)->fHandle);
  }
  fLoaded.clear();
}
