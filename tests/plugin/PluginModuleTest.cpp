// The module as the host sees it: its one exported function, its plug-in object and the factories it
// hands to the registry.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "HostFixture.h"
#include "IPlugIn.h"
#include "KinsokuDlgID.h"
#include "runtime/ImplementationRegistry.h"
#include "runtime/PluginLoader.h"
#include "runtime/Session.h"

namespace {

// The implementation classes of the module, one line each; a new class adds its line here.
struct ImplementationRow {
  ImplementationID fID;
  const char* fClass;
  bool fPersistent;  // has the persistence hook
};
const ImplementationRow kImplementations[] = {
    {kKinsokuDlgControllerImpl, "KinsokuDlgController", false},
    {kGraphWindowObserverImpl, "GraphWindowObserver", false},
    {kGraphWindowViewImpl, "GraphWindowView", true},
    {kKinsokuDlgSelectDataImpl, "KinsokuDlgSelectData", false},
    {kKinsokuDlgSetManagerImpl, "KinsokuDlgSetManager", false},
    {kKinsokuDlgMenuComponentImpl, "KinsokuDlgMenuComponent", false},
    {kKinsokuSetNameObserverImpl, "KinsokuSetNameObserver", false},
    {kKinsokuNewButtonObserverImpl, "KinsokuNewButtonObserver", false},
    {kKinsokuNewDialogControllerImpl, "KinsokuNewDialogController", false},
    {kKinsokuSaveButtonObserverImpl, "KinsokuSaveButtonObserver", false},
    {kKinsokuDelButtonObserverImpl, "KinsokuDelButtonObserver", false},
    {kKinsokuRemoveButtonObsImpl, "KinsokuRemoveButtonObs", false},
    {kGraphWindowEHImpl, "GraphWindowEH", false},
    {kKinsokuDlgCharTextEditEHImpl, "KinsokuDlgCharTextEditEH", false},
    {kKinsokuDlgCharTextEditObsImpl, "KinsokuDlgCharTextEditObs", false},
    {kKinsokuDlgEncodingBtnObsImpl, "KinsokuDlgEncodingBtnObs", false},
    {kKinsokuAddButtonObsImpl, "KinsokuAddButtonObs", false},
};

constexpr const char* kPlugInSource = "source/public/libs/publiclib/plugins/PlugIn";

// The factories that the module registered in a session, by implementation ID.
std::map<ImplementationID, ImplementationFactory> ModuleFactories(Session& s) {
  std::map<ImplementationID, ImplementationFactory> out;
  for (const auto& [id, f] : s.Registry().All())
    if (f.fPlugin == kKinsokuDlgPluginID) out[id] = f;
  return out;
}

// Defined symbols of a shared object's dynamic symbol table, demangled.
std::vector<std::string> DynamicSymbols(const std::string& path) {
  std::vector<std::string> out;
  std::string cmd = "nm -D --defined-only --demangle '" + path + "' 2>/dev/null";
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return out;
  char line[4096];
  while (std::fgets(line, sizeof line, p)) {
    std::string s(line);
    while (!s.empty() && (s.back() == '\n' || s.back() == '\r')) s.pop_back();
    // "<address> <type> <name>"
    auto first = s.find(' ');
    auto second = first == std::string::npos ? first : s.find(' ', first + 1);
    if (second != std::string::npos) out.push_back(s.substr(second + 1));
  }
  pclose(p);
  return out;
}

// Symbols that every shared object defines, or that the standard library's templates bring along:
// not the module's own.
bool IsForeignSymbol(const std::string& name) {
  static const std::set<std::string> kLinker = {"_init", "_fini", "_edata", "_end", "__bss_start"};
  if (kLinker.count(name)) return true;
  for (const char* prefix : {"std::", "__gnu_cxx::", "typeinfo for std::", "typeinfo name for std::",
                             "vtable for std::", "VTT for std::", "guard variable for std::", "operator new",
                             "operator delete"})
    if (name.rfind(prefix, 0) == 0) return true;
  return false;
}

class PluginModuleTest : public HostFixture {
 protected:
  const LoadedPlugin* Loaded() { return session().Plugins().Find(kKinsokuDlgPluginID); }
  IPlugIn* LoadedPlugIn() {
    const LoadedPlugin* p = Loaded();
    return p ? p->fPlugIn : nullptr;
  }
};

TEST_F(PluginModuleTest, TheLoaderLoadedTheModuleUnderItsIdentifier) {
  const LoadedPlugin* loaded = Loaded();
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(std::filesystem::weakly_canonical(loaded->fPath), std::filesystem::weakly_canonical(ModulePath()));
  EXPECT_EQ(loaded->fPlugIn->GetPluginID(), kKinsokuDlgPluginID);
  // The module file is its own resource file.
  EXPECT_EQ(std::filesystem::weakly_canonical(loaded->fPlugIn->GetResourceFile().GetPath()),
            std::filesystem::weakly_canonical(ModulePath()));
}

TEST_F(PluginModuleTest, GetPlugInAnswersTheSameObjectEveryTime) {
  const LoadedPlugin* loaded = Loaded();
  ASSERT_NE(loaded, nullptr);
  auto getPlugIn = reinterpret_cast<GetPlugInFunc>(dlsym(loaded->fHandle, kGetPlugInSymbol));
  ASSERT_NE(getPlugIn, nullptr);
  IPlugIn* first = getPlugIn();
  EXPECT_NE(first, nullptr);
  EXPECT_EQ(getPlugIn(), first);
  EXPECT_EQ(getPlugIn(), first);
  EXPECT_EQ(first, loaded->fPlugIn);
}

TEST_F(PluginModuleTest, PlugInIdentifierIsZeroUntilTheHostSetsOne) {
  // A second dlopen of the loaded path would answer the loaded module, whose identifier the loader
  // has set; a copy under another path is a module of its own, fresh.
  std::filesystem::path dir = std::filesystem::temp_directory_path() /
                              ("ked-plugin-copy-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  std::filesystem::path copy = dir / "KinsokuDlg.so";
  std::filesystem::copy_file(ModulePath(), copy, std::filesystem::copy_options::overwrite_existing);

  void* handle = dlopen(copy.c_str(), RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(handle, nullptr) << dlerror();
  auto getPlugIn = reinterpret_cast<GetPlugInFunc>(dlsym(handle, kGetPlugInSymbol));
  ASSERT_NE(getPlugIn, nullptr);
  IPlugIn* fresh = getPlugIn();
  ASSERT_NE(fresh, nullptr);
  EXPECT_NE(fresh, LoadedPlugIn());
  EXPECT_EQ(fresh->GetPluginID(), PluginID(0));
  EXPECT_EQ(getPlugIn(), fresh);
  // Its resource file is the copy, the file it was loaded from.
  EXPECT_EQ(std::filesystem::weakly_canonical(fresh->GetResourceFile().GetPath()),
            std::filesystem::weakly_canonical(copy));
  fresh->SetPluginID(0x1234);
  EXPECT_EQ(fresh->GetPluginID(), PluginID(0x1234));
  EXPECT_EQ(LoadedPlugIn()->GetPluginID(), kKinsokuDlgPluginID);
  dlclose(handle);
  std::filesystem::remove_all(dir);
  EXPECT_TRUE(AssertionMessages().empty());
}

TEST_F(PluginModuleTest, RegistersOneFactoryPerImplementationClass) {
  auto factories = ModuleFactories(session());
  std::set<ImplementationID> expected;
  for (const auto& row : kImplementations) expected.insert(row.fID);
  std::set<ImplementationID> registered;
  for (const auto& [id, f] : factories) registered.insert(id);
  EXPECT_EQ(registered, expected);

  std::set<CreateImplFunc> creates;
  for (const auto& row : kImplementations) {
    SCOPED_TRACE(row.fClass);
    auto it = factories.find(row.fID);
    ASSERT_NE(it, factories.end());
    const ImplementationFactory& f = it->second;
    EXPECT_NE(f.fCreate, nullptr);
    EXPECT_NE(f.fDestroy, nullptr);
    ASSERT_NE(f.fSize, nullptr);
    EXPECT_GT(f.fSize(), sizeof(void*));
    EXPECT_EQ(f.fReadWrite != nullptr, row.fPersistent);
    EXPECT_EQ(f.fExtra1, nullptr);
    EXPECT_EQ(f.fExtra2, nullptr);
    creates.insert(f.fCreate);
    // Destroying nothing is harmless.
    f.fDestroy(nullptr);
  }
  EXPECT_EQ(creates.size(), std::size(kImplementations)) << "two classes share a create function";
}

TEST_F(PluginModuleTest, NilSessionsAreReportedAndThenIgnored) {
  IPlugIn* plugIn = LoadedPlugIn();
  ASSERT_NE(plugIn, nullptr);
  EXPECT_EQ(plugIn->Load(nullptr), kTrue);
  ASSERT_EQ(session().Assertions().Records().size(), fStartupAssertions + 1);
  const AssertionRecord& load = session().Assertions().Records().back();
  EXPECT_EQ(load.fMessage, "PlugIn::Load - theSession != nil");
  EXPECT_EQ(load.fFile, kPlugInSource);
  EXPECT_EQ(load.fLine, 68);

  // In a session of its own (without the plug-in folder) the factories go to that session's
  // registry, so nothing else is reported.
  {
    Session fresh(Session::Options{});
    ASSERT_TRUE(ModuleFactories(fresh).empty());
    size_t before = fresh.Assertions().Records().size();
    plugIn->LoadFactories(kKinsokuDlgPluginID, nullptr);
    ASSERT_EQ(fresh.Assertions().Records().size(), before + 1);
    const AssertionRecord& factories = fresh.Assertions().Records().back();
    EXPECT_EQ(factories.fMessage, "PlugIn::LoadFactories - theSession != nil");
    EXPECT_EQ(factories.fFile, kPlugInSource);
    EXPECT_EQ(factories.fLine, 77);
    EXPECT_EQ(ModuleFactories(fresh).size(), std::size(kImplementations));
  }
  EXPECT_EQ(session().Assertions().Records().size(), fStartupAssertions + 1);
}

TEST_F(PluginModuleTest, LoadingTheModuleAgainInAFreshSessionRegistersTheSameFactories) {
  auto here = ModuleFactories(session());
  Session fresh(Session::Options{});
  size_t before = fresh.Assertions().Records().size();
  std::string error;
  const LoadedPlugin* loaded = fresh.Plugins().Load(ModulePath(), &error);
  ASSERT_NE(loaded, nullptr) << error;
  // The same module (one handle per path), so the same plug-in object and the same functions.
  EXPECT_EQ(loaded->fPlugIn, LoadedPlugIn());
  auto there = ModuleFactories(fresh);
  ASSERT_EQ(there.size(), here.size());
  for (const auto& [id, f] : here) {
    ASSERT_TRUE(there.count(id)) << std::hex << id;
    EXPECT_EQ(there[id].fCreate, f.fCreate);
  }
  EXPECT_EQ(fresh.Assertions().Records().size(), before);
}

TEST_F(PluginModuleTest, ExportsGetPlugInAndNothingElseOfItsOwn) {
  std::vector<std::string> own;
  for (const std::string& s : DynamicSymbols(ModulePath()))
    if (!IsForeignSymbol(s)) own.push_back(s);
  EXPECT_EQ(own, std::vector<std::string>{"GetPlugIn"});
}

}  // namespace
