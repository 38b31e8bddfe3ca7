// Every step of a save may fail. For each kind of save, the nth call it makes on the disk fails,
// once or from then on, for n = 1, 2, … until a save makes fewer than n calls, so that every call
// is hit however many there are (the random kills of StoreCrashTest cannot promise that). After
// each run: the save said why it failed, or succeeded where every failed call is one the store
// tolerates; the file holds its old contents, or the new ones exactly when the save succeeded, with
// no more permissions than before; and no temporary file is left but one the disk refused to remove.
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <set>

#include "HostFixture.h"
#include "StoreDisks.h"
#include "StoreTestFiles.h"
#include "doc/DocumentStore.h"
#include "doc/Documents.h"
#include "doc/StoredDefaults.h"
#include "doc/Workspace.h"
#include "runtime/Settings.h"

using namespace storetest;

namespace {

// The old file's mode: narrower than a new file's (others may not read it), and one that the usual
// mask of a process narrows further (the group may write).
constexpr mode_t kOldMode = 0620;

// The calls whose failure a save survives (see FileReplacement.h): asking the folder's limit on
// names, listing the folder, removing a dead saver's file, copying the old file's mode, and
// flushing and closing the folder after the rename.
bool Tolerated(const FailingStepDisk::Call& call, const std::string& folder, const std::string& stale) {
  const std::string& k = call.fKind;
  return k == "FPathConf" || k == "ReadDir" || k == "FChmod" || (k == "UnlinkAt" && call.fTarget == stale) ||
         ((k == "FSync" || k == "Close") && call.fTarget == folder);
}

std::string Listed(const std::vector<FailingStepDisk::Call>& calls) {
  std::string out;
  for (size_t i = 0; i < calls.size(); ++i)
    out +=
        std::to_string(i + 1) + " " + calls[i].fKind + " " + calls[i].fTarget + (calls[i].fFailed ? " FAILED\n" : "\n");
  return out;
}

class StoreFaultSweepTest : public HostFixture {
 protected:
  // What a document file holds, or why it cannot be opened.
  std::string DocumentAt(const std::string& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) return "no file";
    StoreResult r;
    auto doc = DocumentStore::Open(session(), path, &r);
    return doc ? Describe(*doc) : "unreadable: " + r.Describe();
  }
  std::string DefaultsAt(const std::string& path) {
    Settings::Map settings;
    StoreResult r;
    auto workspace = DocumentStore::OpenDefaults(session(), path, &settings, &r);
    if (!workspace) return "unreadable: " + r.Describe();
    std::string out = Describe(*workspace);
    for (const auto& [key, value] : settings) out += "setting " + key + "=" + value + "\n";
    return out;
  }
};

TEST_F(StoreFaultSweepTest, ASaveFailingAtAnyCallKeepsTheOldFileOrWritesTheNewOne) {
  ScratchFolder scratch;
  const std::string dir = std::filesystem::canonical(scratch.Path()).string();
  const std::string stalePid = std::to_string(DeadProcess());

  Document oldDoc(session()), newDoc(session());
  FillRichDocument(oldDoc);
  FillRichDocument(newDoc);
  newDoc.Story(0)->SetText(WideString(U"新しい版です。"));
  Workspace oldDefaults(session());
  oldDefaults.InitNew();
  AddUserSet(oldDefaults, U"Before", {U"。", U"", U"", U""});
  const Settings::Map oldSettings = {{Settings::kDefaultFontKey, "Noto Sans CJK JP"}};
  Documents& documents = session().Service<Documents>();
  AddUserSet(documents.Defaults(), U"After", {U"、", U"「", U"", U""});
  session().Service<Settings>().SetString(Settings::kDefaultFontKey, "Noto Serif CJK JP");
  StoredDefaults& storedDefaults = session().Service<StoredDefaults>();
  storedDefaults.SetPath(dir + "/defaults.kdoc");

  // The bytes of the old files, saved on the system's disk.
  ScratchFolder side;
  ASSERT_TRUE(DocumentStore::Save(oldDoc, side / "doc.kdoc").fOK);
  ASSERT_TRUE(DocumentStore::SaveDefaults(oldDefaults, oldSettings, side / "defaults.kdoc").fOK);
  const std::string oldDocBytes = ReadBytes(side / "doc.kdoc");
  const std::string oldDefaultsBytes = ReadBytes(side / "defaults.kdoc");

  struct Case {
    const char* fName;
    std::string fPath;        // what the save is given
    std::string fFile;        // the name of the file it replaces, in dir
    const std::string* fOld;  // its bytes before; nil: there is none
    bool fLink;               // fPath is a symbolic link to fFile
    std::function<StoreResult()> fSave;
    std::function<std::string(const std::string& path)> fRead;
  };
  auto saveDocument = [&](const std::string& path) { return [&, path] { return DocumentStore::Save(newDoc, path); }; };
  auto readDocument = [&](const std::string& path) { return DocumentAt(path); };
  const Case cases[] = {
      {"a document over its file", dir + "/doc.kdoc", "doc.kdoc", &oldDocBytes, false, saveDocument(dir + "/doc.kdoc"),
       readDocument},
      {"a new document", dir + "/new.kdoc", "new.kdoc", nullptr, false, saveDocument(dir + "/new.kdoc"), readDocument},
      {"a document through a symbolic link", dir + "/link.kdoc", "doc.kdoc", &oldDocBytes, true,
       saveDocument(dir + "/link.kdoc"), readDocument},
      {"the defaults", dir + "/defaults.kdoc", "defaults.kdoc", &oldDefaultsBytes, false,
       [&] { return storedDefaults.Save(); }, [&](const std::string& path) { return DefaultsAt(path); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fName);
    const std::string file = dir + "/" + c.fFile;
    // A saver killed earlier left its temporary file; the save removes it.
    const std::string stale = "." + c.fFile + ".save-" + stalePid + "-0";
    auto reset = [&] {
      for (const std::string& name : FolderNames(dir)) std::filesystem::remove(dir + "/" + name);
      if (c.fOld) {
        WriteBytes(file, *c.fOld);
        ASSERT_EQ(::chmod(file.c_str(), kOldMode), 0);
      }
      if (c.fLink) {
        ASSERT_EQ(::symlink(c.fFile.c_str(), c.fPath.c_str()), 0);
      }
      WriteBytes(dir + "/" + stale, "half a file");
    };
    reset();
    const std::string before = c.fRead(file);
    {
      StoreResult r = c.fSave();
      ASSERT_TRUE(r.fOK) << r.Describe();
    }
    const std::string after = c.fRead(file);
    ASSERT_NE(before, after);
    ASSERT_EQ(after.find("unreadable"), std::string::npos) << after;

    for (FailingStepDisk::Mode mode : {FailingStepDisk::kOnce, FailingStepDisk::kFromThenOn}) {
      SCOPED_TRACE(mode == FailingStepDisk::kOnce ? "failing once" : "failing from then on");
      for (size_t n = 1;; ++n) {
        ASSERT_LT(n, 1000u) << "the sweep does not end";
        reset();
        StoreResult r;
        std::vector<FailingStepDisk::Call> calls;
        bool injected = false;
        {
          FailingStepDisk disk(n, mode);
          r = c.fSave();
          calls = disk.Calls();
          injected = disk.Injected();
        }
        SCOPED_TRACE("call " + std::to_string(n) + " of\n" + Listed(calls) + r.Describe());

        bool tolerated = true, modeCopied = true, staleRemoved = false;
        std::set<std::string> refusedRemovals;
        for (const FailingStepDisk::Call& call : calls) {
          if (call.fFailed) tolerated = tolerated && Tolerated(call, dir, stale);
          if (call.fFailed && call.fKind == "FChmod") modeCopied = false;
          if (call.fKind == "UnlinkAt" && call.fTarget == stale) staleRemoved = !call.fFailed;
          if (call.fKind == "UnlinkAt" && call.fTarget != stale && call.fFailed) refusedRemovals.insert(call.fTarget);
        }
        EXPECT_EQ(r.fOK, tolerated);
        if (!r.fOK) {
          const std::string cause = "Cannot save \"" + c.fPath + "\": " + std::strerror(EIO) + ".";
          const std::string unchanged = cause + " The previous file is unchanged.";
          EXPECT_TRUE(r.fMessage == cause || (c.fOld && r.fMessage == unchanged)) << r.fMessage;
        }
        const std::string now = c.fRead(file);
        EXPECT_EQ(now == before  ? "the old contents"
                  : now == after ? "the new contents"
                                 : now,
                  r.fOK ? "the new contents" : "the old contents");
        if (c.fLink) {
          EXPECT_TRUE(std::filesystem::is_symlink(c.fPath)) << "the link is still a link";
        }
        struct stat st {};
        if (r.fOK && c.fOld && ::stat(file.c_str(), &st) == 0) {
          EXPECT_EQ(st.st_mode & 07777 & ~kOldMode, 0u) << "the new file grants no more than the old";
          if (modeCopied) {
            EXPECT_EQ(st.st_mode & 07777, kOldMode);
          }
        }

        std::set<std::string> expected = refusedRemovals;
        if (c.fOld || r.fOK) expected.insert(c.fFile);
        if (c.fLink) expected.insert(std::filesystem::path(c.fPath).filename().string());
        if (!staleRemoved) expected.insert(stale);
        const std::vector<std::string> names = FolderNames(dir);
        EXPECT_EQ(std::set<std::string>(names.begin(), names.end()), expected);

        if (!injected) {
          EXPECT_TRUE(r.fOK);
          EXPECT_TRUE(staleRemoved);
          RecordProperty(std::string(c.fName) + (mode == FailingStepDisk::kOnce ? ", once" : ", from then on"),
                         int(calls.size()));
          break;
        }
      }
    }
  }
  documents.CloseDefaults();
}

}  // namespace
