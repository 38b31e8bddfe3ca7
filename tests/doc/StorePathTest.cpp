// Documents and the defaults at long paths: up to the system's limit they save and open like any
// other; beyond it, the message names the limit, and nothing is made on disk.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>

#include "HostFixture.h"
#include "StoreTestFiles.h"
#include "doc/DocumentStore.h"

using namespace storetest;

namespace {

// Saves and opens documents at paths just within and just beyond PATH_MAX and NAME_MAX. Within the
// limits, a rich document goes through save as, open, an edit, a plain save and a second open, and
// the folder must hold the one file after each save. Beyond them, saving and opening must both
// fail with the exact message, and the document must not take on the path.
class StorePathTest : public HostFixture {
 protected:
  ScratchFolder fFolder;
};

TEST_F(StorePathTest, DocumentsSaveAndOpenAtPathsUpToTheSystemsLimit) {
  struct Case {
    const char* fName;
    size_t fFolderLength;
    std::string fFile;
  };
  // The five bytes taken off are those of ".kdoc", so the whole name is exactly NAME_MAX bytes.
  const std::string longestName = std::string(NAME_MAX - 5, 'n') + ".kdoc";
  // PATH_MAX counts the closing NUL, so the longest usable path has PATH_MAX - 1 bytes. With a
  // PATH_MAX of 4096, the third case has a folder of 4086 bytes and "/doc.kdoc" adds 9, which
  // makes 4095.
  const Case cases[] = {
      {"600 bytes", 590, "doc.kdoc"},
      {"1,100 bytes, a Japanese name", 1080, "文書.kdoc"},
      {"the longest path", PATH_MAX - 1 - std::string("/doc.kdoc").size(), "doc.kdoc"},
      {"the longest name, deep down", 3000, longestName},
      {"the longest name in the longest path", PATH_MAX - 2 - longestName.size(), longestName},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fName);
    // A root for each case keeps the folder listings below free of other cases' files.
    ScratchFolder root;
    const std::string folder = DeepFolder(root.Path(), c.fFolderLength);
    const std::string path = folder + "/" + c.fFile;
    ASSERT_LT(path.size(), size_t(PATH_MAX));
    ASSERT_GT(path.size(), 512u);
    // A saver killed earlier left its temporary file (named beside the file, by the folder).
    int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    const std::string stale = "." + c.fFile + ".save-" + std::to_string(DeadProcess()) + "-0";
    // The stale file is made relative to the open folder because its full path can exceed PATH_MAX
    // where the document's does not. Beside a name of NAME_MAX bytes the longer stale name cannot
    // exist, so those cases go without one.
    if (stale.size() <= NAME_MAX) ::close(::openat(dir, stale.c_str(), O_WRONLY | O_CREAT, 0600));
    ::close(dir);

    Document doc(session());
    FillRichDocument(doc);
    StoreResult r = DocumentStore::Save(doc, path);  // save as
    ASSERT_TRUE(r.fOK) << r.Describe();
    EXPECT_EQ(doc.GetPath(), path);
    EXPECT_EQ(FolderNames(folder), std::vector<std::string>{c.fFile}) << "the stale file is gone, no new one is left";
    auto back = DocumentStore::Open(session(), path, &r);
    ASSERT_TRUE(back) << r.Describe();
    EXPECT_EQ(Describe(*back), Describe(doc));
    EXPECT_EQ(back->GetPath(), path);

    back->Story(0)->SetText(WideString(U"長い道のり。"));
    r = DocumentStore::Save(*back);  // save, to its own file
    ASSERT_TRUE(r.fOK) << r.Describe();
    EXPECT_EQ(FolderNames(folder), std::vector<std::string>{c.fFile});
    auto again = DocumentStore::Open(session(), path, &r);
    ASSERT_TRUE(again) << r.Describe();
    EXPECT_EQ(again->Story(0)->GetText().GetUTF8(), "長い道のり。");
  }
}

TEST_F(StorePathTest, PathsBeyondTheSystemsLimitAreRefusedWithTheLimit) {
  // The folder itself stays within the limit and can be made; only adding "/doc.kdoc" brings the
  // path to PATH_MAX bytes, one too many.
  const std::string tooLong = DeepFolder(fFolder.Path(), PATH_MAX - std::string("/doc.kdoc").size()) + "/doc.kdoc";
  ASSERT_EQ(tooLong.size(), size_t(PATH_MAX));
  // One byte too long as a name, in a path that is otherwise short, so that the name's limit is
  // what refuses it.
  const std::string longName = fFolder / (std::string(NAME_MAX + 1 - 5, 'n') + ".kdoc");
  struct Case {
    const char* fName;
    std::string fPath;
    std::string fWhy;
  };
  const Case cases[] = {
      {"a path of PATH_MAX bytes", tooLong,
       "the path is " + std::to_string(PATH_MAX) + " bytes long, longer than the " + std::to_string(PATH_MAX - 1) +
           " this system allows"},
      {"a name of NAME_MAX + 1 bytes", longName,
       "a name in the path is longer than the " + std::to_string(NAME_MAX) + " bytes this system allows"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fName);
    const auto before = FolderState(fFolder.Path());
    Document doc(session());
    FillRichDocument(doc);
    StoreResult r = DocumentStore::Save(doc, c.fPath);
    EXPECT_EQ(r.fMessage, "Cannot save \"" + c.fPath + "\": " + c.fWhy + ".");
    // A failed save as leaves the new document without a path.
    EXPECT_TRUE(doc.GetPath().empty());
    EXPECT_FALSE(DocumentStore::Open(session(), c.fPath, &r));
    EXPECT_EQ(r.fMessage, "Cannot open \"" + c.fPath + "\": " + c.fWhy + ".");
    EXPECT_EQ(FolderState(fFolder.Path()), before);
  }
}

}  // namespace
