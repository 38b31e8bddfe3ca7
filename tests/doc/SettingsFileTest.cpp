// The defaults file: where it lives, made on first use, the user's default sets and the settings
// read back together, and a file that cannot be read left alone.
#include <sys/stat.h>

#include <climits>
#include <cstdlib>
#include <optional>

#include "HostFixture.h"
#include "StoreTestFiles.h"
#include "doc/DocumentStore.h"
#include "doc/Documents.h"
#include "doc/SettingsFile.h"
#include "doc/StoredDefaults.h"
#include "runtime/Settings.h"

using namespace storetest;

namespace {

// Sets (or, with nullopt, unsets) an environment variable for the lifetime of the object.
class ScopedEnv {
 public:
  // The old value is copied into fOld before the variable is touched, since setenv and unsetenv
  // may invalidate the pointer getenv returned.
  ScopedEnv(const char* name, std::optional<std::string> value) : fName(name) {
    if (const char* old = std::getenv(name)) fOld = old;
    if (value)
      ::setenv(name, value->c_str(), 1);
    else
      ::unsetenv(name);
  }
  // An empty fOld means the variable did not exist, so it is unset again rather than left as an
  // empty string. Objects for the same name must nest, which scopes ensure: the inner one puts
  // back what the outer one had set.
  ~ScopedEnv() {
    if (fOld)
      ::setenv(fName, fOld->c_str(), 1);
    else
      ::unsetenv(fName);
  }

 private:
  // Held as a pointer, not copied, so the name must outlive the object; literals and constants do.
  const char* fName;
  std::optional<std::string> fOld;
};

TEST(SettingsFileTest, TheFolderComesFromTheOptionTheEnvironmentOrHome) {
  struct Case {
    const char* fOverride;
    std::optional<std::string> fKedDir, fXdg, fHome;
    std::string fFolder;
  };
  // The rows run in order of precedence: the override, then the program's own variable, then
  // XDG_CONFIG_HOME, then HOME. An empty variable counts as unset (fourth row), and a relative
  // XDG_CONFIG_HOME is passed over in favour of HOME (fifth row). Only the last two sources get a
  // subfolder appended; the first two name the folder itself.
  const Case cases[] = {
      {"/opt/cfg", "/k", "/x", "/h", "/opt/cfg"},
      {"", "/k", "/x", "/h", "/k"},
      {"", std::nullopt, "/x", "/h", "/x/kinsoku-editor"},
      {"", "", "/x", "/h", "/x/kinsoku-editor"},
      {"", std::nullopt, "relative/cfg", "/h", "/h/.config/kinsoku-editor"},
      {"", std::nullopt, std::nullopt, "/h", "/h/.config/kinsoku-editor"},
      {"", std::nullopt, std::nullopt, std::nullopt, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fFolder);
    // All three are set or unset for each row, so the environment the tests run in cannot supply a
    // folder the row does not mention.
    ScopedEnv ked(SettingsFile::kConfigDirVariable, c.fKedDir), xdg("XDG_CONFIG_HOME", c.fXdg), home("HOME", c.fHome);
    SettingsFile::SetDirectoryOverride(c.fOverride);
    EXPECT_EQ(SettingsFile::ConfigDirectory(), c.fFolder);
    // Without a folder the path must be empty too, not "/defaults.kdoc" in the root.
    EXPECT_EQ(SettingsFile::DefaultsPath(), c.fFolder.empty() ? "" : c.fFolder + "/defaults.kdoc");
    // The override outlives the loop and beats the environment, so if it stayed set, later tests
    // would no longer follow the variable their fixture sets.
    SettingsFile::SetDirectoryOverride("");
  }
}

TEST(SettingsFileTest, KeysAreShortPlainNames) {
  EXPECT_TRUE(SettingsFile::IsValidKey(Settings::kKoreanDisplayFontKey));
  EXPECT_TRUE(SettingsFile::IsValidKey("window_width-2"));
  // One key for each rule: not empty, no space, ASCII only, at most kMaxKeyBytes long (this one is
  // a single byte over), no control character.
  for (const std::string& bad : {std::string(), std::string("has space"), std::string("naïve"),
                                 std::string(SettingsFile::kMaxKeyBytes + 1, 'k'), std::string("a\nb")})
    EXPECT_FALSE(SettingsFile::IsValidKey(bad)) << bad;
}

// Points the configuration variable into a scratch folder, so that loading and saving never reach
// the real defaults of whoever runs the tests.
class StoredDefaultsTest : public HostFixture {
 protected:
  void SetUp() override {
    HostFixture::SetUp();
    fEnv.emplace(SettingsFile::kConfigDirVariable, fFolder / "config/kinsoku-editor");
  }
  // The workspaces are closed while the session is still up, before the base class tears down.
  // fEnv is reset by hand because the fixture's members are destroyed only after TearDown.
  void TearDown() override {
    Docs().CloseAll();
    Docs().CloseDefaults();
    fEnv.reset();
    HostFixture::TearDown();
  }
  StoredDefaults& Stored() { return session().Service<StoredDefaults>(); }
  Documents& Docs() { return session().Service<Documents>(); }
  Settings& Values() { return session().Service<Settings>(); }
  std::string Path() const { return fFolder / "config/kinsoku-editor/defaults.kdoc"; }
  // What a program started afresh would find: no workspace, no settings, then Load.
  StoreResult Restart() {
    // The session and its services stay the same objects; only their contents go. Whatever was not
    // saved is lost, so anything found after Load came from the file. References to the old
    // defaults workspace must not be used afterwards.
    Docs().CloseDefaults();
    Values().ReplaceAll({});
    return Stored().Load();
  }

  ScratchFolder fFolder;
  std::optional<ScopedEnv> fEnv;
};

TEST_F(StoredDefaultsTest, TheFirstLoadMakesTheFolderAndTheFile) {
  EXPECT_EQ(Stored().Path(), Path());
  StoreResult r = Stored().Load();
  ASSERT_TRUE(r.fOK) << r.Describe();
  struct stat st {};
  ASSERT_EQ(::stat((fFolder / "config/kinsoku-editor").c_str(), &st), 0);
  // The mask drops the file-type bits; what is left must give access to the owner alone.
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  Settings::Map values;
  StoreResult read;
  // Read through DocumentStore rather than the service, so the check sees the file and not what
  // Load left in memory.
  auto workspace = DocumentStore::OpenDefaults(session(), Path(), &values, &read);
  ASSERT_TRUE(workspace) << read.Describe();
  Workspace fresh(session());
  fresh.InitNew();
  EXPECT_EQ(Describe(*workspace), Describe(fresh)) << "the built-in sets only";
  EXPECT_TRUE(values.empty());
}

TEST_F(StoredDefaultsTest, DefaultSetsAndSettingsComeBackAfterARestart) {
  ASSERT_TRUE(Stored().Load().fOK);
  Workspace& ws = Docs().Defaults();
  AddUserSet(ws, U"House style", {U"、。」", U"「", U"", U"……"});
  // A set whose four strings are all empty, under a name outside ASCII, has to survive as well.
  AddUserSet(ws, U"見出し", {U"", U"", U"", U""});
  ws.GetTableList()->SetDefaultTableUID(ws.GetTableList()->GetTableUIDByName(KedString("House style")));
  Values().SetString(Settings::kKoreanDisplayFontKey, "Noto Serif CJK KR");
  Values().SetString(Settings::kSimplifiedChineseDisplayFontKey, "Noto Sans CJK SC");
  Values().SetString(Settings::kTraditionalChineseDisplayFontKey, "Noto Serif CJK TC");
  Values().SetInt("window.width", 800);
  // Both expectations are copies taken before Restart, which empties their sources.
  const std::string sets = Describe(ws);
  const Settings::Map values = Values().Values();
  ASSERT_TRUE(Stored().SaveIfChanged().fOK);

  StoreResult r = Restart();
  ASSERT_TRUE(r.fOK) << r.Describe();
  ASSERT_TRUE(Docs().FindDefaults());
  EXPECT_EQ(Describe(Docs().Defaults()), sets);
  // Loading must not itself count as a change.
  EXPECT_FALSE(Docs().Defaults().IsModified());
  EXPECT_EQ(Values().Values(), values);
  EXPECT_EQ(GetDisplayFontSetting(DisplayFontScript::kKorean).GetUTF8(), "Noto Serif CJK KR");
  EXPECT_EQ(GetDisplayFontSetting(DisplayFontScript::kTraditionalChinese).GetUTF8(), "Noto Serif CJK TC");
}

TEST_F(StoredDefaultsTest, SaveIfChangedWritesOnlyWhenSomethingChanged) {
  ASSERT_TRUE(Stored().Load().fOK);
  const std::string folder = fFolder / "config/kinsoku-editor";
  // The folder is compared before and after each save. A changed setting and a changed set are
  // tried separately, since either alone must cause a write.
  auto before = FolderState(folder);
  ASSERT_TRUE(Stored().SaveIfChanged().fOK);
  EXPECT_EQ(FolderState(folder), before);

  Values().SetBool("editor.show-codes", true);
  ASSERT_TRUE(Stored().SaveIfChanged().fOK);
  EXPECT_NE(FolderState(folder), before);
  // Taken anew, so that the next comparison shows the second save and not the first.
  before = FolderState(folder);

  AddUserSet(Docs().Defaults(), U"Later", {U"x", U"", U"", U""});
  ASSERT_TRUE(Stored().SaveIfChanged().fOK);
  EXPECT_NE(FolderState(folder), before);
  ASSERT_TRUE(Restart().fOK);
  EXPECT_EQ(Values().GetString("editor.show-codes"), "true");
  // The setting from the first save and the set from the second are both there: a save writes
  // everything, not just what changed last.
  EXPECT_NE(Docs().Defaults().GetTableList()->GetTableUIDByName(KedString("Later")), kInvalidUID);
}

// A defaults file that cannot be read is reported and left alone; the session goes on with the
// built-in sets and the settings' built-in defaults.
TEST_F(StoredDefaultsTest, AnUnreadableDefaultsFileIsReportedAndLeftAlone) {
  ASSERT_TRUE(Stored().Load().fOK);
  // The good file differs from the built-in state in both a set and a font, so anything taken over
  // from a damaged file would show in the checks below.
  AddUserSet(Docs().Defaults(), U"Mine", {U"。", U"", U"", U""});
  Values().SetString(Settings::kKoreanDisplayFontKey, "Noto Serif CJK KR");
  ASSERT_TRUE(Stored().Save().fOK);
  const std::string goodBytes = ReadBytes(Path());
  struct Case {
    const char* fName;
    std::function<void()> fDamage;
    std::string fMessage;  // a part of the message or of a problem
  };
  const Case cases[] = {
      {"truncated", [&] { WriteBytes(Path(), goodBytes.substr(0, goodBytes.size() / 2)); }, " is truncated: "},
      {"a bad key", [&] { Tamper(Path(), "INSERT INTO setting VALUES('bad key', 'x')"); }, "has an invalid key"},
      {"a value that is no text", [&] { Tamper(Path(), "INSERT INTO setting VALUES('k', x'00')"); }, "is not text"},
      {"stories", [&] { Tamper(Path(), "INSERT INTO story VALUES(999, 0, 'text')"); }, "the defaults hold stories"},
      {"a document",
       [&] {
         Document doc(session());
         doc.InitNew();
         ::unlink(Path().c_str());
         ASSERT_TRUE(DocumentStore::Save(doc, Path()).fOK);
       },
       " is a document, not a defaults file."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fName);
    // Every case starts from the good bytes, so damage does not add up.
    WriteBytes(Path(), goodBytes);
    c.fDamage();
    const std::string damaged = ReadBytes(Path());
    StoreResult r = Restart();
    EXPECT_FALSE(r.fOK);
    EXPECT_NE(r.Describe().find(c.fMessage), std::string::npos) << r.Describe();
    EXPECT_EQ(ReadBytes(Path()), damaged) << "the file was changed";
    Workspace fresh(session());
    fresh.InitNew();
    EXPECT_EQ(Describe(Docs().Defaults()), Describe(fresh));
    // The file says Serif and the built-in default is Sans, so this tells a fallback from a value
    // that was read.
    EXPECT_EQ(GetDisplayFontSetting(DisplayFontScript::kKorean).GetUTF8(), "Noto Sans CJK KR");
  }
}

TEST_F(StoredDefaultsTest, ReadOnlyDefaultsAreReadButCannotBeSaved) {
  ASSERT_TRUE(Stored().Load().fOK);
  AddUserSet(Docs().Defaults(), U"Shared", {U"。", U"", U"", U""});
  ASSERT_TRUE(Stored().Save().fOK);
  ::chmod(Path().c_str(), 0444);
  ASSERT_TRUE(Restart().fOK);
  EXPECT_NE(Docs().Defaults().GetTableList()->GetTableUIDByName(KedString("Shared")), kInvalidUID);
  // Gives SaveIfChanged something to write; with nothing changed it would have no reason to fail.
  Values().SetString("kept", "value");
  StoreResult r = Stored().SaveIfChanged();
  EXPECT_FALSE(r.fOK);
  EXPECT_EQ(r.fMessage, "Cannot save \"" + Path() + "\": the file is read-only.");
}

// The configuration folder may lie as deep as the system allows: it is made, and the defaults come
// back from it.
TEST_F(StoredDefaultsTest, TheDefaultsMayLieAtTheLongestPathTheSystemAllows) {
  const std::string file = "/kinsoku-editor/defaults.kdoc";
  // PATH_MAX counts the terminating null, so the longest path has PATH_MAX - 1 bytes. With a
  // PATH_MAX of 4096 that is 4095; file takes 29, leaving 4066 for the deep folder.
  const std::string config = DeepFolder(fFolder.Path(), PATH_MAX - 1 - file.size()) + "/kinsoku-editor";
  ASSERT_EQ((config + "/defaults.kdoc").size(), size_t(PATH_MAX - 1));
  // Shadows the fixture's value until the test body ends, and so is undone before TearDown.
  ScopedEnv env(SettingsFile::kConfigDirVariable, config);
  StoreResult r = Stored().Load();
  ASSERT_TRUE(r.fOK) << r.Describe();
  AddUserSet(Docs().Defaults(), U"Deep", {U"。", U"", U"", U""});
  Values().SetString(Settings::kKoreanDisplayFontKey, "Noto Serif CJK KR");
  r = Stored().SaveIfChanged();
  ASSERT_TRUE(r.fOK) << r.Describe();
  r = Restart();
  ASSERT_TRUE(r.fOK) << r.Describe();
  EXPECT_EQ(Stored().Path(), config + "/defaults.kdoc");
  EXPECT_NE(Docs().Defaults().GetTableList()->GetTableUIDByName(KedString("Deep")), kInvalidUID);
  EXPECT_EQ(GetDisplayFontSetting(DisplayFontScript::kKorean).GetUTF8(), "Noto Serif CJK KR");
}

TEST_F(StoredDefaultsTest, ValuesAFileCouldNotHoldAreLeftOut) {
  ASSERT_TRUE(Stored().Load().fOK);
  Values().SetString("has space", "dropped");
  // The length is given because a plain literal would end at the null. Here the key is valid and
  // the value is what cannot be stored.
  Values().SetString("nul", std::string("a\0b", 3));
  Values().SetString("kept", "value");
  // The save still succeeds: each unfit setting is reported and skipped, and the rest is written.
  ASSERT_TRUE(Stored().Save().fOK);
  EXPECT_EQ(AssertionMessages(), (std::vector<std::string>{"the setting \"has space\" cannot be stored",
                                                           "the setting \"nul\" cannot be stored"}));
  ASSERT_TRUE(Restart().fOK);
  EXPECT_EQ(Values().Values(), (Settings::Map{{"kept", "value"}}));
}

TEST_F(StoredDefaultsTest, WithoutAConfigurationFolderLoadSaysWhy) {
  // The fixture's own variable has to go too, or it would still supply a folder.
  ScopedEnv ked(SettingsFile::kConfigDirVariable, std::nullopt), xdg("XDG_CONFIG_HOME", std::nullopt),
      home("HOME", std::nullopt);
  StoreResult r = Stored().Load();
  EXPECT_FALSE(r.fOK);
  EXPECT_EQ(r.fMessage,
            "The defaults cannot be kept: there is no configuration folder (neither XDG_CONFIG_HOME nor HOME is set).");
}

}  // namespace
