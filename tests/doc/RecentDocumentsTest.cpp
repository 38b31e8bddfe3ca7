// The list of File → Open Recent in the settings: newest first, each file once, ten at most, paths
// absolute, what the defaults file cannot hold left out, and the list read back after a restart.
#include "HostFixture.h"
#include "StoreTestFiles.h"
#include "doc/Documents.h"
#include "doc/RecentDocuments.h"
#include "doc/StoredDefaults.h"
#include "runtime/Settings.h"

using namespace storetest;

namespace {

// Works on the session's settings and on paths in a scratch folder, so the user's own list is not
// touched.
class RecentDocumentsTest : public HostFixture {
 protected:
  // Closes the defaults while the session is still up and before fFolder, a member, is destroyed,
  // since one test keeps the defaults file in that folder.
  void TearDown() override {
    session().Service<Documents>().CloseDefaults();
    HostFixture::TearDown();
  }
  Settings& Values() { return session().Service<Settings>(); }
  std::vector<std::string> List() { return RecentDocuments::List(Values()); }
  std::string In(const std::string& name) const { return fFolder / name; }

  ScratchFolder fFolder;
};

// Adding a path that is already listed moves it to the front instead of listing it twice, however
// the path is spelled.
TEST_F(RecentDocumentsTest, NewestFirstEachFileOnceTenAtMost) {
  RecentDocuments::Add(Values(), In("a.kdoc"));
  RecentDocuments::Add(Values(), In("b.kdoc"));
  // The same file under another name of its path: it moves to the front.
  RecentDocuments::Add(Values(), fFolder.Path() + "/./sub/../a.kdoc");
  EXPECT_EQ(List(), (std::vector<std::string>{In("a.kdoc"), In("b.kdoc")}));
  // A link to a file is that file.
  WriteBytes(In("c.kdoc"), "c");
  // The link's target has to exist for the two names to be seen as one file. The list then shows
  // the name used last, so "link.kdoc" replaces "c.kdoc".
  std::filesystem::create_symlink(In("c.kdoc"), In("link.kdoc"));
  RecentDocuments::Add(Values(), In("c.kdoc"));
  RecentDocuments::Add(Values(), In("link.kdoc"));
  EXPECT_EQ(List(), (std::vector<std::string>{In("link.kdoc"), In("a.kdoc"), In("b.kdoc")}));

  std::vector<std::string> expected;
  for (int i = 0; i < 12; ++i) {
    const std::string path = In("job" + std::to_string(i) + ".kdoc");
    RecentDocuments::Add(Values(), path);
    expected.insert(expected.begin(), path);
  }
  // Twelve are added and ten kept: job11 down to job2 stay, while job0, job1 and the three earlier
  // entries drop off the end.
  expected.resize(RecentDocuments::kMaxCount);
  EXPECT_EQ(List(), expected);
  // The entries are stored under the keys recent.0 to recent.9, newest first.
  EXPECT_EQ(Values().GetString("recent.0"), In("job11.kdoc"));
  EXPECT_FALSE(Values().Has("recent.10"));

  RecentDocuments::Remove(Values(), In("job5.kdoc"));
  const std::vector<std::string> left = List();
  EXPECT_EQ(left.size(), 9u);
  EXPECT_EQ(std::count(left.begin(), left.end(), In("job5.kdoc")), 0);
  // Removing one from the middle moves the later ones up, so nine entries fill recent.0 to
  // recent.8 and the last key must go.
  EXPECT_FALSE(Values().Has("recent.9"));
  RecentDocuments::Clear(Values());
  EXPECT_TRUE(List().empty());
  // Nothing else was set in this test, so Clear must leave the settings empty, without stray keys.
  EXPECT_TRUE(Values().Values().empty());
}

// A relative path is completed from the current folder. Bytes that are not UTF-8, a name of 4100
// characters and an empty path are then ignored without an assertion, leaving the one good entry.
TEST_F(RecentDocumentsTest, PathsAreKeptAbsoluteAndWhatTheFileCannotHoldIsLeftOut) {
  RecentDocuments::Add(Values(), "relative/job.kdoc");
  EXPECT_EQ(List(), (std::vector<std::string>{(std::filesystem::current_path() / "relative/job.kdoc").string()}));
  RecentDocuments::Add(Values(), In("\xff\xfe.kdoc"));
  RecentDocuments::Add(Values(), In(std::string(4100, 'x')));
  RecentDocuments::Add(Values(), "");
  EXPECT_EQ(List().size(), 1u);
  EXPECT_TRUE(AssertionMessages().empty());
}

TEST_F(RecentDocumentsTest, TheListComesBackAfterARestart) {
  StoredDefaults& stored = session().Service<StoredDefaults>();
  // The path comes first, since both loads and the save use it.
  stored.SetPath(In("defaults.kdoc"));
  ASSERT_TRUE(stored.Load());
  for (const char* name : {"one.kdoc", "two.kdoc", "三.kdoc"}) RecentDocuments::Add(Values(), In(name));
  const std::vector<std::string> before = List();
  ASSERT_TRUE(stored.SaveIfChanged());

  session().Service<Documents>().CloseDefaults();
  // Stands in for the restart: with the defaults closed and the settings emptied, the list can
  // only come back from the file.
  Values().ReplaceAll({});
  ASSERT_TRUE(List().empty());
  const StoreResult loaded = stored.Load();
  ASSERT_TRUE(loaded) << loaded.Describe();
  EXPECT_EQ(List(), before);
  // Checks the direction as well as the content, with a name outside ASCII that has to survive the
  // trip through the file.
  EXPECT_EQ(List().front(), In("三.kdoc"));
}

}  // namespace
