// The plug-in loader on a folder of its own: it loads the folder's own regular files that no one
// else may change and that export GetPlugIn, runs no code of anything else, and names every
// "*.so" it skips in a warning that says why.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "runtime/PluginLoader.h"
#include "runtime/Session.h"

namespace fs = std::filesystem;

namespace {

const std::string kModule = std::string(KED_PLUGIN_DIR) + "/KinsokuDlg.so";
const std::string kNoEntry = std::string(KED_FIXTURE_DIR) + "/NoEntry.so";
const std::string kNilEntry = std::string(KED_FIXTURE_DIR) + "/NilEntry.so";

class PluginLoaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "ked-plugins-XXXXXX").string();
    fFolder = ::mkdtemp(pattern.data());
    ::unsetenv("KED_FIXTURE_RAN");
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(fFolder, ec);
    ::unsetenv("KED_FIXTURE_RAN");
  }
  std::string In(const std::string& name) const { return fFolder + "/" + name; }
  void Copy(const std::string& from, const std::string& name, mode_t mode = 0755) {
    fs::copy_file(from, In(name));
    ::chmod(In(name).c_str(), mode);
  }
  // The fixtures whose code ran, in order.
  static std::string Ran() {
    const char* ran = std::getenv("KED_FIXTURE_RAN");
    return ran ? ran : "";
  }
  std::string fFolder;
};

TEST_F(PluginLoaderTest, LoadsOnlyTheFoldersOwnPlugInsAndNamesEverythingItSkips) {
  Copy(kModule, "KinsokuDlg.so");
  ASSERT_EQ(::symlink("KinsokuDlg.so", In("alias.so").c_str()), 0);  // the same module again
  Copy(kNilEntry, ".hidden.so");
  ASSERT_EQ(::symlink(kNilEntry.c_str(), In("elsewhere.so").c_str()), 0);
  ASSERT_EQ(::symlink((fFolder + "/gone").c_str(), In("dangling.so").c_str()), 0);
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
      {"alias.so", "it is another name of \"" + In("KinsokuDlg.so") + "\", which is loaded"},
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
  options.fPluginDir = fFolder;
  Session session(options);
  ASSERT_EQ(session.Plugins().Loaded().size(), 1u);
  EXPECT_EQ(session.Plugins().Loaded()[0]->fPath, In("KinsokuDlg.so"));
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

}  // namespace
