/*
 * Brings plug-in modules into the session, singly or by folder, and unloads them in reverse order.
 * Load checks a file's exports before opening it, takes its ID, classes and strings from its
 * resource data, and lets it register its factories; these reach the session only when no
 * implementation ID clashes. LoadFolder screens each candidate with WhyNotLoadable, and a refusal
 * becomes a warning without stopping the rest.
 */
#include "PluginLoader.h"

#include <dlfcn.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <utility>

#include "Boss.h"
#include "ElfSymbols.h"
#include "HexID.h"
#include "ISession.h"
#include "Session.h"
#include "Translations.h"

namespace {

// Whether the file's group is its owner's own (a group of the same name with no other member), so
// that a group write bit gives no one else the right to change it.
bool IsOwnersOwnGroup(const struct stat& st) {
  const passwd* owner = ::getpwuid(st.st_uid);
  if (!owner || owner->pw_gid != st.st_gid) return false;
  // A std::string makes the comparisons below compare text, not pointers.
  const std::string user = owner->pw_name;
  const group* g = ::getgrgid(st.st_gid);
  if (!g || user != g->gr_name) return false;
  for (char** member = g->gr_mem; *member; ++member)
    if (user != *member) return false;
  return true;
}

}  // namespace

PluginLoader::~PluginLoader() {
  UnloadAll();
}

const LoadedPlugin* PluginLoader::Load(const std::string& path, std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error) *error = why;
    return nullptr;
  };
  if (::access(path.c_str(), R_OK) != 0) return fail(std::string("it cannot be read: ") + std::strerror(errno));
  std::string why;
  if (!ElfExportsFunction(path, kGetPlugInSymbol, &why)) return fail("it is not a plug-in: " + why);
  // RTLD_NOW makes an unresolved function fail here instead of at a later call; RTLD_LOCAL keeps
  // the module's symbols from serving modules loaded after it.
  void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) return fail(std::string("it cannot be loaded: ") + dlerror());
  auto getPlugIn = reinterpret_cast<GetPlugInFunc>(dlsym(handle, kGetPlugInSymbol));
  IPlugIn* plugIn = getPlugIn ? getPlugIn() : nullptr;
  if (!plugIn) {
    dlclose(handle);
    return fail("its GetPlugIn answers no plug-in");
  }
  auto loaded = std::make_unique<LoadedPlugin>();
  loaded->fPath = path;
  loaded->fHandle = handle;
  loaded->fPlugIn = plugIn;
  std::string resourcePath = plugIn->GetResourceFile().GetPath();
  std::string rsrcError;
  if (resourcePath.empty() || !ReadModuleResources(resourcePath, &loaded->fResources, &rsrcError)) {
    dlclose(handle);
    return fail("its resource data cannot be read: " +
                (resourcePath.empty() ? std::string("the plug-in reports no resource file") : rsrcError));
  }
  // The ID comes from the resource data, so a clash with a loaded plug-in can show only now.
  PluginID id = loaded->fResources.fPluginID;
  if (const LoadedPlugin* other = Find(id)) {
    dlclose(handle);
    return fail("its plug-in ID " + HexID(id) + " is that of \"" + other->fPath + "\", which is loaded");
  }
  ISession* session = GetExecutionContextSession();
  // From here the plug-in is told that it is being loaded, so the refusal below calls Unloading
  // before dlclose, while the earlier ones only close the handle.
  plugIn->SetPluginID(id);
  plugIn->Load(session);
  // The module registers into a registry of its own, so that it is admitted whole or not at all.
  // Swapping moves the maps' nodes, not the factories in them: bosses keep pointing at theirs.
  ImplementationRegistry own;
  std::swap(fSession.Registry(), own);
  // During this call the session's registry starts out empty, so a clash with factories registered
  // earlier is not seen until the maps are swapped back and compared.
  plugIn->LoadFactories(id, session);
  std::swap(fSession.Registry(), own);
  for (const auto& [implID, factory] : own.All()) {
    const ImplementationFactory* taken = fSession.Registry().Find(implID);
    if (!taken) continue;
    // Host factories carry plug-in ID 0, so finding no loaded plug-in here means the
    // implementation is the host's.
    const LoadedPlugin* owner = Find(taken->fPlugin);
    plugIn->Unloading();
    dlclose(handle);
    return fail("its implementation " + HexID(implID) +
                (owner ? " is that of \"" + owner->fPath + "\", which is loaded" : " is one of the host's"));
  }
  for (const auto& [implID, factory] : own.All()) fSession.Registry().Install(factory);
  // Unlike a factory, a class whose ID is already known replaces the earlier one.
  for (const BossClass& cls : loaded->fResources.fClasses) fSession.Classes().Add(cls);
  Translations& translations = fSession.Service<Translations>();
  for (const auto& [locale, table] : loaded->fResources.fStrings) translations.AddTable(locale, table);
  fLoaded.push_back(std::move(loaded));
  // The record is held through a smart pointer, so this address stays good when fLoaded grows,
  // until UnloadAll.
  return fLoaded.back().get();
}

// Answers why the file must be passed over, or an empty string when it may be loaded.
std::string PluginLoader::WhyNotLoadable(const std::string& dir, const std::string& realDir, const std::string& name) {
  const std::string path = dir + "/" + name;
  if (name[0] == '.') return "it is a hidden file";
  struct stat st {};
  // lstat describes a link itself, which is how links are noticed; the stat further down replaces
  // st with the target's data, so the later checks judge the real file.
  if (::lstat(path.c_str(), &st) != 0) return std::strerror(errno);
  if (S_ISLNK(st.st_mode)) {
    char* real = ::realpath(path.c_str(), nullptr);
    if (!real) return "it is a symbolic link that leads to no file";
    const std::string target = real;
    std::free(real);
    // The target must lie directly in the folder. For "/p", the target "/p/a.so" passes,
    // "/p/sub/a.so" has a further slash and is refused, and "/pq/a.so" fails on the slash included
    // in the comparison.
    if (realDir.empty() || target.compare(0, realDir.size() + 1, realDir + "/") != 0 ||
        target.find('/', realDir.size() + 1) != std::string::npos)
      return "it is a symbolic link to a file outside the plug-in folder (\"" + target + "\")";
    if (::stat(path.c_str(), &st) != 0) return std::strerror(errno);
  }
  if (!S_ISREG(st.st_mode)) return "it is not a regular file";
  if (st.st_uid != ::geteuid() && st.st_uid != 0) return "it belongs to another user, who could change it";
  char mode[8];
  // The mask drops the file type bits, so 0100664 is shown as 0664 and the text fits the buffer.
  std::snprintf(mode, sizeof mode, "%04o", unsigned(st.st_mode & 07777));
  if (st.st_mode & S_IWOTH) return std::string("any user may change it (its mode is ") + mode + ")";
  if ((st.st_mode & S_IWGRP) && !IsOwnersOwnGroup(st))
    return std::string("other users of its group may change it (its mode is ") + mode + ")";
  return std::string();
}

int PluginLoader::LoadFolder(const std::string& dir) {
  std::error_code ec;
  std::vector<std::string> names;
  for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.size() > 3 && name.compare(name.size() - 3, 3, ".so") == 0) names.push_back(name);
  }
  // A listing that breaks off halfway loads nothing; the names gathered so far are dropped.
  if (ec) {
    fWarnings.push_back("The plug-in folder \"" + dir + "\" cannot be read: " + ec.message() + ".");
    return 0;
  }
  // Directory order is unspecified. Sorting fixes the load order, and with it which of two
  // clashing modules gets in.
  std::sort(names.begin(), names.end());
  // Stays empty when the folder cannot be resolved, and then WhyNotLoadable refuses symbolic
  // links.
  std::string realDir;
  if (char* real = ::realpath(dir.c_str(), nullptr)) {
    realDir = real;
    std::free(real);
  }
  // A module reached under two names (a link beside its file) is loaded once: the modules loaded,
  // by their files.
  std::map<std::pair<dev_t, ino_t>, std::string> files;
  int count = 0;
  for (const std::string& name : names) {
    const std::string path = dir + "/" + name;
    std::string why = WhyNotLoadable(dir, realDir, name);
    struct stat st {};
    const bool known = why.empty() && ::stat(path.c_str(), &st) == 0;
    const auto file = std::make_pair(st.st_dev, st.st_ino);
    // Device and inode together identify a file whatever its name, so this also catches hard
    // links.
    if (known && files.count(file)) why = "it is another name of \"" + files[file] + "\", which is loaded";
    // On failure Load puts its reason into why, which the warning below reports.
    if (why.empty() && Load(path, &why)) {
      ++count;
      // Recorded only after success, so another name of a file that failed is tried and reported
      // by itself.
      if (known) files.emplace(file, path);
    }
    if (!why.empty()) fWarnings.push_back("\"" + path + "\" was not loaded: " + why + ".");
  }
  return count;
}

const LoadedPlugin* PluginLoader::Find(PluginID id) const {
  for (const auto& p : fLoaded)
    if (p->fResources.fPluginID == id) return p.get();
  return nullptr;
}

void PluginLoader::UnloadAll() {
  // Later plug-ins go first. Unloading must precede dlclose, as its code lies in the module being
  // closed.
  for (auto it = fLoaded.rbegin(); it != fLoaded.rend(); ++it) {
    (*it)->fPlugIn->Unloading();
    dlclose((*it)->fHandle);
  }
  // An empty list makes a second call harmless, such as the destructor's after an explicit one.
  fLoaded.clear();
}
