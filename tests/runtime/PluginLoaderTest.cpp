// The plug-in loader on a folder of its own, with fixture plug-ins built as every plug-in is: it
// loads the folder's own regular files that no one else may change and that export GetPlugIn, runs
// no code of anything else, and names every "*.so" it skips in a warning that says why. It installs
// a module's factories, classes and string tables, admits a module whole or not at all (a plug-in
// ID or implementation ID already taken, no resource data), and unloads the modules in reverse load
// order once the objects they made are gone.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "ScratchFolder.h"
#include "fixtures/FixtureProbe.h"
#include "runtime/Boss.h"
#include "runtime/PluginLoader.h"
#include "runtime/Session.h"
#include "runtime/Translations.h"

namespace fs = std::filesystem;

namespace {

std::string Fixture(const char* name) {
  return std::string(KED_FIXTURE_DIR) + "/" + name + ".so";
}
const std::string kAlpha = Fixture("Alpha");
const std::string kBeta = Fixture("Beta");
const std::string kRival = Fixture("Rival");
const std::string kNoResources = Fixture("NoResources");
const std::string kNoEntry = std::string(KED_FIXTURE_DIR) + "/NoEntry.so";
const std::string kNilEntry = std::string(KED_FIXTURE_DIR) + "/NilEntry.so";

class PluginLoaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ::unsetenv("KED_FIXTURE_RAN");
    ::unsetenv("KED_FIXTURE_EVENTS");
  }
  void TearDown() override {
    ::unsetenv("KED_FIXTURE_RAN");
    ::unsetenv("KED_FIXTURE_EVENTS");
  }
  std::string In(const std::string& name) const { return fFolder / name; }
  void Copy(const std::string& from, const std::string& name, mode_t mode = 0755) {
    fs::copy_file(from, In(name));
    ::chmod(In(name).c_str(), mode);
  }
  // The fixtures whose code ran, in order.
  static std::string Ran() {
    const char* ran = std::getenv("KED_FIXTURE_RAN");
    return ran ? ran : "";
  }
  // What happened to the fixture plug-ins, in order ("loaded Alpha, made Alpha, ").
  static std::string Events() {
    const char* events = std::getenv("KED_FIXTURE_EVENTS");
    return events ? events : "";
  }
  // A session on the test's folder.
  std::unique_ptr<Session> Open() {
    Session::Options options;
    options.fPluginDir = fFolder.Path();
    return std::make_unique<Session>(options);
  }
  // The fixture module whose code made an object of cls ("Alpha"); empty when none was made.
  static std::string MadeBy(Session& session, ClassID cls) {
    Boss* boss = Boss::Create(session, cls);
    if (!boss) return "";
    const std::string name = boss->Get<IFixtureProbe>()->GetModuleName();
    boss->Release();
    return name;
  }
  // The file of the module whose code lies at address.
  static std::string ModuleOf(const void* address) {
    Dl_info info{};
    return dladdr(address, &info) && info.dli_fname ? info.dli_fname : "";
  }
  ScratchFolder fFolder;
};

TEST_F(PluginLoaderTest, LoadsOnlyTheFoldersOwnPlugInsAndNamesEverythingItSkips) {
  Copy(kAlpha, "Alpha.so");
  ASSERT_EQ(::symlink("Alpha.so", In("alias.so").c_str()), 0);  // the same module again
  Copy(kNilEntry, ".hidden.so");
  ASSERT_EQ(::symlink(kNilEntry.c_str(), In("elsewhere.so").c_str()), 0);
  ASSERT_EQ(::symlink((fFolder / "gone").c_str(), In("dangling.so").c_str()), 0);
  Copy(kNilEntry, "shared.so", 0757);
  Copy(kNoEntry, "library.so");
  Copy(kNilEntry, "nil.so");
  std::ofstream(In("notes.so")) << "not a module\n";
  fs::create_directory(In("folder.so"));
  std::ofstream(In("readme.txt")) << "ignored: not a module's name\n";
  struct Expected {
    const char* fName;
    std::string fWhy;
  };
  std::vector<Expected> skipped = {
      {".hidden.so", "it is a hidden file"},
      {"alias.so", "it is another name of \"" + In("Alpha.so") + "\", which is loaded"},
      {"dangling.so", "it is a symbolic link that leads to no file"},
      {"elsewhere.so", "it is a symbolic link to a file outside the plug-in folder (\"" + kNilEntry + "\")"},
      {"folder.so", "it is not a regular file"},
      {"library.so", "it is not a plug-in: it exports no function GetPlugIn"},
      {"nil.so", "its GetPlugIn answers no plug-in"},
      {"notes.so", "it is not a plug-in: it is not an ELF file"},
      {"shared.so", "any user may change it (its mode is 0757)"},
  };
  // As the superuser, files of another user and of a group with other users can be made too.
  if (::geteuid() == 0) {
    Copy(kNilEntry, "stranger.so");
    ASSERT_EQ(::chown(In("stranger.so").c_str(), 65534, 0), 0);
    Copy(kNilEntry, "team.so", 0775);
    ASSERT_EQ(::chown(In("team.so").c_str(), 0, 65534), 0);
    skipped.push_back({"stranger.so", "it belongs to another user, who could change it"});
    skipped.push_back({"team.so", "other users of its group may change it (its mode is 0775)"});
  }
  std::sort(skipped.begin(), skipped.end(),
            [](const Expected& a, const Expected& b) { return std::string(a.fName) < b.fName; });

  Session::Options options;
  options.fPluginDir = fFolder.Path();
  Session session(options);
  ASSERT_EQ(session.Plugins().Loaded().size(), 1u);
  EXPECT_EQ(session.Plugins().Loaded()[0]->fPath, In("Alpha.so"));
  std::vector<std::string> expected;
  for (const Expected& e : skipped) expected.push_back("\"" + In(e.fName) + "\" was not loaded: " + e.fWhy + ".");
  EXPECT_EQ(session.Plugins().Warnings(), expected);
  EXPECT_EQ(Ran(), "NilEntry ") << "only nil.so, which exports GetPlugIn, was run";
  EXPECT_TRUE(session.Assertions().Records().empty());
}

TEST_F(PluginLoaderTest, AFolderThatCannotBeReadIsNamed) {
  Session::Options options;
  options.fPluginDir = In("missing");
  Session session(options);
  EXPECT_TRUE(session.Plugins().Loaded().empty());
  EXPECT_EQ(session.Plugins().Warnings(), std::vector<std::string>{"The plug-in folder \"" + In("missing") +
                                                                   "\" cannot be read: No such file or directory."});
}

// A module loaded by its path runs only when it exports GetPlugIn.
TEST_F(PluginLoaderTest, LoadByPathRunsNoCodeOfAModuleWithoutGetPlugIn) {
  Session session(Session::Options{});
  std::string error;
  EXPECT_EQ(session.Plugins().Load(In("missing.so"), &error), nullptr);
  EXPECT_EQ(error, "it cannot be read: No such file or directory");
  EXPECT_EQ(session.Plugins().Load(kNoEntry, &error), nullptr);
  EXPECT_EQ(error, "it is not a plug-in: it exports no function GetPlugIn");
  EXPECT_EQ(Ran(), "");
  EXPECT_EQ(session.Plugins().Load(kNilEntry, &error), nullptr);
  EXPECT_EQ(error, "its GetPlugIn answers no plug-in");
  EXPECT_EQ(Ran(), "NilEntry ");
  EXPECT_TRUE(session.Plugins().Loaded().empty());
}

TEST_F(PluginLoaderTest, InstallsAModulesFactoriesClassesAndStringTables) {
  Copy(kAlpha, "Alpha.so");
  auto session = Open();
  const LoadedPlugin* alpha = session->Plugins().Find(kFixtureAlphaPluginID);
  ASSERT_NE(alpha, nullptr);
  EXPECT_EQ(alpha->fPath, In("Alpha.so"));
  EXPECT_EQ(alpha->fPlugIn->GetPluginID(), kFixtureAlphaPluginID);
  EXPECT_EQ(alpha->fResources.fPluginName, "FixtureAlpha");

  const ImplementationFactory* probe = session->Registry().Find(kFixtureAlphaProbeImpl);
  ASSERT_NE(probe, nullptr);
  EXPECT_EQ(probe->fPlugin, kFixtureAlphaPluginID);
  EXPECT_EQ(ModuleOf(reinterpret_cast<const void*>(probe->fCreate)), In("Alpha.so"));
  ASSERT_NE(session->Classes().Find(kFixtureAlphaBoss), nullptr);
  EXPECT_EQ(session->Classes().NameOf(kFixtureAlphaBoss), "kFixtureAlphaBoss");
  EXPECT_EQ(MadeBy(*session, kFixtureAlphaBoss), "Alpha");

  Translations& translations = session->Service<Translations>();
  translations.SetLocale(kJapaneseLocale);
  EXPECT_EQ(translations.Translate("Fixture_Greeting"), "アルファより");
  translations.SetLocale(kEnglishLocale);
  EXPECT_EQ(translations.Translate("Fixture_Greeting"), "Hello from Alpha");
  EXPECT_TRUE(session->Plugins().Warnings().empty());
  EXPECT_TRUE(session->Assertions().Records().empty());
}

// Two modules claim one identifier: the one loaded first keeps it, and the other is not loaded at
// all (nothing of it is registered, its code is unloaded again), with a warning that names both.
TEST_F(PluginLoaderTest, AModuleWhoseIdentifiersAreTakenIsNotLoadedAndTheWarningSaysByWhom) {
  struct Case {
    const char* fWhat;
    std::string fSecond;  // the second module of the folder, after Alpha.so
    std::string fName;
    std::string fWhy;
    std::string fEvents;
  };
  const Case cases[] = {
      {"a copy of Alpha: the same plug-in ID", kAlpha, "AlphaCopy.so",
       "its plug-in ID 0xF100 is that of \"" + In("Alpha.so") + "\", which is loaded",
       "loaded Alpha, loaded Alpha, unloaded Alpha, "},
      {"Rival: a plug-in ID of its own, Alpha's implementation ID", kRival, "Rival.so",
       "its implementation 0xF102 is that of \"" + In("Alpha.so") + "\", which is loaded",
       "loaded Alpha, loaded Rival, unloaded Rival, "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fWhat);
    ::unsetenv("KED_FIXTURE_EVENTS");
    fs::remove_all(fFolder.Path());
    fs::create_directory(fFolder.Path());
    Copy(kAlpha, "Alpha.so");
    Copy(c.fSecond, c.fName);
    auto session = Open();
    ASSERT_EQ(session->Plugins().Loaded().size(), 1u);
    EXPECT_EQ(session->Plugins().Loaded()[0]->fPath, In("Alpha.so"));
    EXPECT_EQ(session->Plugins().Warnings(),
              std::vector<std::string>{"\"" + In(c.fName) + "\" was not loaded: " + c.fWhy + "."});
    EXPECT_EQ(Events(), c.fEvents);
    // Alpha's own code still serves its class; the other left no class and no factory behind.
    EXPECT_EQ(ModuleOf(reinterpret_cast<const void*>(session->Registry().Find(kFixtureAlphaProbeImpl)->fCreate)),
              In("Alpha.so"));
    EXPECT_EQ(MadeBy(*session, kFixtureAlphaBoss), "Alpha");
    EXPECT_FALSE(session->Classes().Has(kFixtureRivalBoss));
    for (const auto& [id, factory] : session->Registry().All()) EXPECT_NE(factory.fPlugin, kFixtureRivalPluginID);
    EXPECT_TRUE(session->Assertions().Records().empty()) << session->Assertions().Records()[0].fMessage;
  }
}

// A probe of the host's own, for an implementation ID that the host has taken.
class HostProbe : public CKedPart<IFixtureProbe> {
 public:
  using CKedPart::CKedPart;
  const char* GetModuleName() const override { return "host"; }
};

// Loading a module again by the path it was loaded from, or over an implementation of the host's,
// is refused the same way.
TEST_F(PluginLoaderTest, LoadByPathRefusesIdentifiersThatAreTaken) {
  Session session(Session::Options{});
  std::string error;
  ASSERT_NE(session.Plugins().Load(kAlpha, &error), nullptr) << error;
  EXPECT_EQ(session.Plugins().Load(kAlpha, &error), nullptr);
  EXPECT_EQ(error, "its plug-in ID 0xF100 is that of \"" + kAlpha + "\", which is loaded");
  EXPECT_EQ(session.Plugins().Loaded().size(), 1u);

  Session other(Session::Options{});
  ImplementationFactory host = HostFactory<HostProbe>(kFixtureBetaProbeImpl);
  ASSERT_TRUE(other.Registry().Install(host));
  EXPECT_EQ(other.Plugins().Load(kBeta, &error), nullptr);
  EXPECT_EQ(error, "its implementation 0xF202 is one of the host's");
  EXPECT_EQ(other.Registry().Find(kFixtureBetaProbeImpl)->fCreate, host.fCreate);
  EXPECT_FALSE(other.Classes().Has(kFixtureBetaBoss));
  EXPECT_TRUE(other.Plugins().Loaded().empty());
}

// The plug-in ID comes from the resource data, so a module without it cannot be registered.
TEST_F(PluginLoaderTest, AModuleWithoutResourceDataIsNotLoaded) {
  Copy(kNoResources, "NoResources.so");
  auto session = Open();
  EXPECT_TRUE(session->Plugins().Loaded().empty());
  ASSERT_EQ(session->Plugins().Warnings().size(), 1u);
  EXPECT_EQ(session->Plugins().Warnings()[0],
            "\"" + In("NoResources.so") + "\" was not loaded: its resource data cannot be read: " +
                In("NoResources.so") + ": no .kedrsrc section (the module carries no resource data).");
  EXPECT_EQ(session->Registry().Find(kFixtureNoResourcesProbeImpl), nullptr);
  EXPECT_EQ(Events(), "loaded NoResources, unloaded NoResources, ");
}

// A test's own service, holding objects until the session ends.
struct HeldObjects : SessionService {
  explicit HeldObjects(Session&) {}
  ~HeldObjects() override {
    for (auto it = fBosses.rbegin(); it != fBosses.rend(); ++it) (*it)->Release();
  }
  std::vector<Boss*> fBosses;
};

// A session ends with its services and what they hold, then its own objects, and only then the
// modules, newest first: no module's code goes while an object it made is alive.
TEST_F(PluginLoaderTest, ModulesAreUnloadedInReverseLoadOrderAfterTheObjectsTheyMade) {
  Copy(kAlpha, "Alpha.so");
  Copy(kBeta, "Beta.so");
  {
    auto session = Open();
    ASSERT_EQ(session->Plugins().Loaded().size(), 2u);
    for (ClassID cls : {kFixtureAlphaBoss, kFixtureBetaBoss, kFixtureAlphaBoss})
      session->Service<HeldObjects>().fBosses.push_back(Boss::Create(*session, cls));
    EXPECT_EQ(Events(), "loaded Alpha, loaded Beta, made Alpha, made Beta, made Alpha, ");
    ::unsetenv("KED_FIXTURE_EVENTS");
  }
  EXPECT_EQ(Events(), "destroyed Alpha, destroyed Beta, destroyed Alpha, unloaded Beta, unloaded Alpha, ");
  for (const char* name : {"Alpha.so", "Beta.so"})
    EXPECT_EQ(dlopen(In(name).c_str(), RTLD_NOW | RTLD_NOLOAD), nullptr) << name << " is still loaded";
}

}  // namespace
