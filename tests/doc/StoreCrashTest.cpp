// Saving under adverse conditions: a saver killed at random moments in the middle of its writes,
// and a disk that fills up during a save. The file on disk is always a whole document.
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <random>
#include <thread>

#include "HostFixture.h"
#include "StoreDisks.h"
#include "StoreTestFiles.h"
#include "doc/DocumentStore.h"

using namespace storetest;

namespace {

class StoreCrashTest : public HostFixture {
 protected:
  // A document large enough that a save takes a while: many user sets with long classes and a
  // long story with many runs. Story 0 says which generation it is.
  void FillLargeDocument(Document& doc) {
    FillRichDocument(doc);
    doc.GetDatabase().BeginSequence();
    std::u32string chars;
    for (char32_t c = 0x4E00; c < 0x4E00 + 400; ++c) chars.push_back(c);
    std::vector<UID> sets;
    for (int i = 0; i < 150; ++i)
      sets.push_back(AddUserSet(doc, DecodeUTF8("Large " + std::to_string(i)), {chars, chars, U"、。", chars}));
    std::u32string text;
    for (int i = 0; i < 4000; ++i) text += U"禁則処理の試験です。";
    UID story = doc.AddStory(WideString(text));
    StoryText* s = doc.GetDatabase().Get<StoryText>(story);
    for (int i = 0; i < 2000; ++i) s->SetSet(i * 20, i * 20 + 10, sets[size_t(i) % sets.size()]);
    doc.GetDatabase().EndSequence();
    doc.GetDatabase().ClearHistory();
  }
  static void SetGeneration(Document& doc, int generation) {
    doc.Story(0)->SetText(WideString(DecodeUTF8("generation " + std::to_string(generation))));
  }
  static int GenerationOf(const Document& doc) {
    std::string text = doc.Story(0)->GetText().GetUTF8();
    return text.rfind("generation ", 0) == 0 ? std::atoi(text.c_str() + 11) : -1;
  }
  ScratchFolder fFolder;
};

TEST_F(StoreCrashTest, AKillDuringASaveLeavesTheOldOrTheNewDocument) {
  Document doc(session());
  FillLargeDocument(doc);
  const std::string path = fFolder / "large.kdoc";
  SetGeneration(doc, 0);
  auto started = std::chrono::steady_clock::now();
  ASSERT_TRUE(DocumentStore::Save(doc, path).fOK);
  auto saveTime = std::chrono::steady_clock::now() - started;
  // What any generation must look like when read back, with story 0 left out.
  auto withoutGeneration = [](const Document& d) {
    std::string s = Describe(d);
    return s.substr(s.find("story 1 "));
  };
  const std::string expected = withoutGeneration(doc);

  std::mt19937 random(20240601);
  int killedMidWrite = 0;
  int lastGeneration = 0;
  constexpr int kRounds = 8;
  for (int round = 0; round < kRounds; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    int report[2];
    ASSERT_EQ(::pipe(report), 0);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // The saver: saves new generations to the same path until it is killed.
      ::close(report[0]);
      ::alarm(60);  // never outlives a parent that failed to kill it
      for (int generation = lastGeneration + 1;; ++generation) {
        SetGeneration(doc, generation);
        if (!DocumentStore::Save(doc, path).fOK) ::_exit(3);
        (void)!::write(report[1], &generation, sizeof generation);
      }
    }
    ::close(report[1]);
    // Somewhere within the first few saves, rarely on a boundary between two.
    auto delay = std::chrono::duration_cast<std::chrono::microseconds>(saveTime) *
                 std::uniform_real_distribution<double>(0.5, 3.5)(random);
    std::this_thread::sleep_for(delay);
    ASSERT_EQ(::kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the saver stopped by itself, status " << status;
    int reported = lastGeneration, g = 0;
    while (::read(report[0], &g, sizeof g) == sizeof g) reported = g;
    ::close(report[0]);

    for (const std::string& name : FolderNames(fFolder.Path()))
      if (name != "large.kdoc") ++killedMidWrite;
    StoreResult r;
    auto back = DocumentStore::Open(session(), path, &r);
    ASSERT_TRUE(back) << r.Describe();
    int generation = GenerationOf(*back);
    // The last save that finished, or the one it was killed in if that had already renamed.
    EXPECT_GE(generation, reported);
    EXPECT_LE(generation, reported + 1);
    EXPECT_EQ(withoutGeneration(*back), expected);
    lastGeneration = generation;
  }
  EXPECT_GT(killedMidWrite, 0) << "no kill landed inside a save";

  // The next save clears away what the killed savers left.
  SetGeneration(doc, lastGeneration + 1);
  ASSERT_TRUE(DocumentStore::Save(doc, path).fOK);
  EXPECT_EQ(FolderNames(fFolder.Path()), std::vector<std::string>{"large.kdoc"});
}

// A save that runs out of space or meets a failing disk fails with a message that names the cause,
// removes what it wrote and leaves the old file as it was: on a full disk, past the file-size limit
// of the saving process (a saver of its own, since the limit is the process's), and at each step
// of the writing.
TEST_F(StoreCrashTest, ASaveThatFailsOnTheDiskKeepsThePreviousFile) {
  const std::string path = fFolder / "doc.kdoc";
  Document small(session());
  FillRichDocument(small);
  ASSERT_TRUE(DocumentStore::Save(small, path).fOK);
  const std::string oldBytes = ReadBytes(path);
  Document large(session());
  FillLargeDocument(large);

  struct Case {
    const char* fName;
    std::function<std::string()> fSave;  // answers the message
    std::string fWhy;
  };
  const off_t room = off_t(oldBytes.size()) + 8192;
  auto faulty = [&](FaultyDisk::Call call, int err) {
    return [&, call, err] {
      FaultyDisk disk(call, err);
      StoreResult r = DocumentStore::Save(large, path);
      return r.fOK ? std::string("saved") : r.fMessage;
    };
  };
  const Case cases[] = {
      {"full disk",
       [&] {
         FullDisk disk(room);
         StoreResult r = DocumentStore::Save(large, path);
         return r.fOK ? std::string("saved") : r.fMessage;
       },
       "the disk is full"},
      {"file-size limit",
       [&] {
         return AnswerOfChild([&] {
           ::signal(SIGXFSZ, SIG_IGN);
           struct rlimit limit {};
           limit.rlim_cur = limit.rlim_max = rlim_t(room);
           ::setrlimit(RLIMIT_FSIZE, &limit);
           StoreResult r = DocumentStore::Save(large, path);
           return r.fOK ? std::string("saved") : r.fMessage;
         });
       },
       "the file grew beyond the size this system allows"},
      {"no room in the quota", faulty(FaultyDisk::kWrite, EDQUOT), "the disk quota is exhausted"},
      {"a folder that may not be written", faulty(FaultyDisk::kCreate, EACCES),
       "there is no permission to write in the folder \"" + fFolder.Path() + "\""},
      {"a write that fails", faulty(FaultyDisk::kWrite, EIO), "Input/output error"},
      {"a flush that fails", faulty(FaultyDisk::kSync, EIO), "Input/output error"},
      {"a rename that fails", faulty(FaultyDisk::kRename, EBUSY), "Device or resource busy"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fName);
    EXPECT_EQ(c.fSave(), "Cannot save \"" + path + "\": " + c.fWhy + ". The previous file is unchanged.");
    EXPECT_EQ(ReadBytes(path), oldBytes);
    EXPECT_EQ(FolderNames(fFolder.Path()), std::vector<std::string>{"doc.kdoc"});
    StoreResult r;
    auto back = DocumentStore::Open(session(), path, &r);
    ASSERT_TRUE(back) << r.Describe();
    EXPECT_EQ(Describe(*back), Describe(small));
  }
  // With room again, the same save goes through.
  StoreResult r = DocumentStore::Save(large, path);
  EXPECT_TRUE(r.fOK) << r.Describe();
}

}  // namespace
