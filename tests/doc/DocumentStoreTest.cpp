// Documents saved to and opened from store files: round trips, files that are refused and left
// alone, contents that are checked instead of trusted, and undo across sets made, saved and deleted.
#include <unistd.h>

#include <filesystem>

#include "HostFixture.h"
#include "ICommand.h"
#include "InterfacePtr.h"
#include "StoreTestFiles.h"
#include "doc/DocumentStore.h"
#include "doc/SampleDocument.h"
#include "doc/StoreResult.h"
#include "doc/Workspace.h"
#include "text/BuiltInKinsokuData.h"

using namespace storetest;

namespace {

// Saves documents to store files in a scratch folder, opens them again and compares, and feeds the
// opening code files that were cut, overwritten or changed through SQL. Describe turns a document
// into text and is the yardstick for equal contents; FolderState does the same for what is on
// disk. The outcome travels in a StoreResult, with one message for the user and, for invalid
// contents, a list of problems. A derived fixture adds the host commands that create and delete
// sets, so that saving can be tested at each point of an undo history.
class DocumentStoreTest : public HostFixture {
 protected:
  // Each call must give the same contents, since two tests compare a reopened file with a newly
  // made rich document and not with the one that was saved.
  std::unique_ptr<Document> RichDocument() {
    auto doc = std::make_unique<Document>(session());
    FillRichDocument(*doc);
    return doc;
  }
  // Saves a rich document to name in the scratch folder; answers the path.
  std::string SavedRichDocument(const std::string& name = "rich.kdoc") {
    auto doc = RichDocument();
    std::string path = fFolder / name;
    StoreResult r = DocumentStore::Save(*doc, path);
    // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that returns a
    // value. The saved document is gone when the path is returned, so a caller that opens the file
    // gets its contents from disk.
    EXPECT_TRUE(r.fOK) << r.Describe();
    return path;
  }
  // Answers nil after a recorded failure, so callers assert the pointer before they use it.
  std::unique_ptr<Document> Reopen(const std::string& path) {
    StoreResult r;
    auto doc = DocumentStore::Open(session(), path, &r);
    EXPECT_TRUE(doc) << r.Describe();
    return doc;
  }
  ScratchFolder fFolder;
};

TEST_F(DocumentStoreTest, SaveAndOpenKeepEverySetRunAndTheSelection) {
  auto doc = RichDocument();
  const std::string path = fFolder / "round trip.kdoc";
  StoreResult saved = DocumentStore::Save(*doc, path);
  ASSERT_TRUE(saved.fOK) << saved.Describe();
  // A successful save ties the document to the file and clears its modified mark; opening must
  // arrive at the same state, with no undo steps.
  EXPECT_EQ(doc->GetPath(), path);
  EXPECT_FALSE(doc->IsModified());

  auto back = Reopen(path);
  ASSERT_TRUE(back);
  EXPECT_EQ(Describe(*back), Describe(*doc));
  EXPECT_EQ(back->GetPath(), path);
  EXPECT_FALSE(back->IsModified());
  EXPECT_EQ(back->UndoDepth(), 0);
  // The description names sets; the user sets must also be editable records of the new list.
  EXPECT_NE(Describe(*back).find("set \"新聞 \U0002000B\" editable [\U0002000B゛]"), std::string::npos);

  // A second round trip of what was read gives the same file contents.
  const std::string again = fFolder / "again.kdoc";
  // The first save wrote records made in memory, this one writes records that were loaded. The
  // third document is compared with the first one directly, so a loss in either round shows.
  ASSERT_TRUE(DocumentStore::Save(*back, again).fOK);
  auto third = Reopen(again);
  ASSERT_TRUE(third);
  EXPECT_EQ(Describe(*third), Describe(*doc));
}

TEST_F(DocumentStoreTest, TheSampleDocumentAndSelectionsOfNothingOrACaretRoundTrip) {
  struct Case {
    const char* fName;
    std::function<void(Document&)> fSelect;
  };
  const Case cases[] = {
      {"sample as made", [](Document&) {}},
      {"a caret", [](Document& d) { d.Select(1, 4, 4); }},
      {"nothing", [](Document& d) { d.SelectNothing(); }},
      {"the whole last story",
       [](Document& d) { d.Select(d.StoryCount() - 1, 0, d.Story(d.StoryCount() - 1)->Length()); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fName);
    Document doc(session());
    FillSampleDocument(doc);
    c.fSelect(doc);
    // All rows use one name, so from the second row on the save replaces the file of the row
    // before, and an old selection left in it would show.
    const std::string path = fFolder / "sample.kdoc";
    ASSERT_TRUE(DocumentStore::Save(doc, path).fOK);
    auto back = Reopen(path);
    ASSERT_TRUE(back);
    EXPECT_EQ(Describe(*back), Describe(doc));
  }
}

TEST_F(DocumentStoreTest, SavingReplacesTheFileAndLeavesNothingBesideIt) {
  auto doc = RichDocument();
  const std::string path = fFolder / "doc.kdoc";
  ASSERT_TRUE(DocumentStore::Save(*doc, path).fOK);
  ::chmod(path.c_str(), 0640);
  // The edit makes the document modified again, so the next save has something to write, and the
  // new text proves that the file was really replaced.
  doc->Story(0)->SetText(WideString(U"書き換えた。"));
  ASSERT_TRUE(doc->IsModified());
  ASSERT_TRUE(DocumentStore::Save(*doc).fOK) << "saves to its own path";
  // The folder must hold the document alone: no temporary file, journal or backup may stay behind.
  EXPECT_EQ(FolderNames(fFolder.Path()), std::vector<std::string>{"doc.kdoc"});
  struct stat st {};
  ::stat(path.c_str(), &st);
  // The mode was set to 0640 between the two saves, so whatever file now stands under the name
  // must have taken it over.
  EXPECT_EQ(st.st_mode & 0777, 0640u) << "the replaced file keeps its permissions";
  auto back = Reopen(path);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->Story(0)->GetText().GetUTF8(), "書き換えた。");

  // Through a symbolic link the file it points to is replaced; the link stays a link.
  const std::string link = fFolder / "link.kdoc";
  ASSERT_EQ(::symlink(path.c_str(), link.c_str()), 0);
  doc->Story(0)->SetText(WideString(U"リンク経由。"));
  ASSERT_TRUE(DocumentStore::Save(*doc, link).fOK);
  // Putting the new file under the link's own name would turn the link into a regular file and
  // leave its target with the old text. Hence both checks: the link is still a link, and the text
  // is read through the real path.
  ASSERT_TRUE(std::filesystem::is_symlink(link));
  back = Reopen(path);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->Story(0)->GetText().GetUTF8(), "リンク経由。");
}

TEST_F(DocumentStoreTest, SavingWhereItCannotBeWrittenFailsAndChangesNothing) {
  const std::string path = SavedRichDocument();
  // A second document that has never been saved. Its path is empty, and it must still be empty
  // after the failed save.
  auto doc = RichDocument();
  doc->Story(0)->SetText(WideString(U"新しい。"));

  ::chmod(path.c_str(), 0444);
  // Taken after the mode change, so that only what the saves do can make a difference. The same
  // picture is used again after all three failed attempts.
  auto before = FolderState(fFolder.Path());
  // The folder is still writable, and replacing a file by name needs only that. The refusal
  // therefore has to come from the permissions of the file itself.
  StoreResult r = DocumentStore::Save(*doc, path);
  EXPECT_FALSE(r.fOK);
  EXPECT_EQ(r.fMessage, "Cannot save \"" + path + "\": the file is read-only.");
  EXPECT_EQ(FolderState(fFolder.Path()), before);
  EXPECT_TRUE(doc->IsModified()) << "a failed save leaves the document modified";
  EXPECT_TRUE(doc->GetPath().empty());

  const std::string nowhere = fFolder / "no such folder/doc.kdoc";
  r = DocumentStore::Save(*doc, nowhere);
  EXPECT_FALSE(r.fOK);
  EXPECT_EQ(r.fMessage, "Cannot save \"" + nowhere + "\": No such file or directory.");

  Document untitled(session());
  // Without a path argument the save uses the document's own path, which a new document does not
  // have.
  untitled.InitNew();
  r = DocumentStore::Save(untitled);
  EXPECT_FALSE(r.fOK);
  EXPECT_EQ(r.fMessage, "Cannot save the document: it has no file yet.");
  EXPECT_EQ(FolderState(fFolder.Path()), before);
}

// Files that are no document are refused with a message that
// names the file and says why, and nothing in the folder changes.
TEST_F(DocumentStoreTest, FilesThatAreNoDocumentAreRefusedAndLeftAlone) {
  const std::string good = SavedRichDocument("good.kdoc");
  // The good bytes are read once and damaged in copies, so every row starts from the same sound
  // file.
  const std::string goodBytes = ReadBytes(good);
  struct Case {
    const char* fName;
    std::function<void(const std::string& path)> fMake;  // nil: no file at all
    std::string fMessageEnd;                             // what follows the quoted path
  };
  // An empty file is a valid empty database to SQLite, so running SQL on it makes a real database
  // that lacks only what the SQL leaves out. The SQL is captured by value, because the parameter
  // is gone by the time the returned function runs.
  auto sqliteFile = [](const std::string& sql) {
    return [sql](const std::string& path) {
      WriteBytes(path, "");
      // Tamper answers an empty text when the SQL ran; without this check a mistyped statement
      // could pass as a refused file.
      ASSERT_EQ(Tamper(path, sql), "");
    };
  };
  auto damagedCopy = [&](std::function<void(std::string&)> damage) {
    return [&goodBytes, damage](const std::string& path) {
      std::string bytes = goodBytes;
      damage(bytes);
      WriteBytes(path, bytes);
    };
  };
  // The rows run from no file at all to a sound file of the wrong kind. SQLite's header is 100
  // bytes long, so a cut to 60 ends inside it, while the longer cuts leave a header that no longer
  // fits the size of the file.
  const Case cases[] = {
      {"missing", nullptr, ": No such file or directory."},
      {"empty", [](const std::string& p) { WriteBytes(p, ""); }, " is not a kinsoku document: it is empty."},
      {"text", [](const std::string& p) { WriteBytes(p, "Kinsoku sets\nMine: 、。\n"); },
       " is not a kinsoku document (it is no database file)."},
      {"another program's database", sqliteFile("CREATE TABLE songs(title TEXT)"),
       " is not a kinsoku document (it is a database of another program)."},
      {"our mark but no format", sqliteFile("PRAGMA application_id=1262767939; CREATE TABLE meta(key, value)"),
       " is not a kinsoku document (it has no format record)."},
      {"newer format",
       [&](const std::string& p) {
         // Only the format number differs from a good file, so nothing but the version check can
         // refuse it.
         WriteBytes(p, goodBytes);
         ASSERT_EQ(Tamper(p, "UPDATE meta SET value=2 WHERE key='format'"), "");
       },
       " was written in format version 2, which is newer than this program reads (format version 1). "
       "Open it with a newer version of the program."},
      {"header cut short", damagedCopy([](std::string& b) { b.resize(60); }),
       " is truncated: it ends inside its header."},
      {"cut in half", damagedCopy([](std::string& b) { b.resize(b.size() / 2); }), " is truncated: it holds "},
      {"cut off a page", damagedCopy([](std::string& b) { b.resize(b.size() - 4096); }), " is truncated: it holds "},
      {"pages overwritten", damagedCopy([](std::string& b) {
         // Starts at byte 4096 and so leaves the header whole: the file still looks like one of
         // ours, and the damage lies behind it. The pattern changes from byte to byte, beginning
         // with A5 at 4096 and A2 at 4097.
         for (size_t i = 4096; i < b.size(); ++i) b[i] = char(0xA5 ^ (i * 7));
       }),
       " is damaged ("},
      {"a defaults file",
       [&](const std::string& p) {
         // Made by the program's own SaveDefaults, so the file is sound and is refused for its
         // kind alone.
         Workspace ws(session());
         ws.InitNew();
         ASSERT_TRUE(DocumentStore::SaveDefaults(ws, {}, p).fOK);
       },
       " is a defaults file, not a document."},
      {"a folder", [](const std::string& p) { std::filesystem::create_directory(p); }, ": it is not a file."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fName);
    // A folder for each row, so that the picture of the disk holds nothing but the file under
    // test.
    ScratchFolder folder;
    const std::string path = folder / "test.kdoc";
    if (c.fMake) c.fMake(path);
    auto before = FolderState(folder.Path());
    StoreResult r;
    auto doc = DocumentStore::Open(session(), path, &r);
    EXPECT_FALSE(doc);
    EXPECT_FALSE(r.fOK);
    // The quoted path and the expected end are joined without a gap, which is why the ends begin
    // with their own space or colon. A search is used because some messages have words before the
    // path or details after the end.
    EXPECT_NE(r.fMessage.find("\"" + path + "\"" + c.fMessageEnd), std::string::npos) << r.fMessage;
    // For the missing file this also means that trying to open it did not create it.
    EXPECT_EQ(FolderState(folder.Path()), before) << "opening changed something on disk";
  }
}

// A file marked read-only opens for reading and viewing; saving to it says why it cannot, and
// saving it elsewhere works.
TEST_F(DocumentStoreTest, AReadOnlyFileOpensAndOnlySavingToItFails) {
  const std::string path = SavedRichDocument();
  ::chmod(path.c_str(), 0444);
  auto before = FolderState(fFolder.Path());
  StoreResult r;
  auto doc = DocumentStore::Open(session(), path, &r);
  ASSERT_TRUE(doc) << r.Describe();
  EXPECT_EQ(Describe(*doc), Describe(*RichDocument()));
  EXPECT_EQ(doc->GetPath(), path);
  // The document can be edited although its file is read-only; the refusal comes only at the save,
  // and the edit stays in memory as an unsaved change.
  doc->Story(0)->SetText(WideString(U"変えた。"));
  r = DocumentStore::Save(*doc);
  EXPECT_EQ(r.fMessage, "Cannot save \"" + path + "\": the file is read-only.");
  EXPECT_TRUE(doc->IsModified());
  EXPECT_EQ(FolderState(fFolder.Path()), before);
  const std::string copy = fFolder / "copy.kdoc";
  ASSERT_TRUE(DocumentStore::Save(*doc, copy).fOK);
  // From here on the document belongs to the copy, so a later save without a path would go there
  // and not to the read-only file.
  EXPECT_EQ(doc->GetPath(), copy);
}

TEST_F(DocumentStoreTest, AnUnreadableFileIsRefused) {
  if (::geteuid() == 0) GTEST_SKIP() << "the superuser reads every file";
  const std::string path = SavedRichDocument();
  ::chmod(path.c_str(), 0);
  StoreResult r;
  EXPECT_FALSE(DocumentStore::Open(session(), path, &r));
  EXPECT_EQ(r.fMessage, "Cannot open \"" + path + "\": Permission denied.");
}

// Contents are checked, not trusted: each hostile or broken value refuses the file with a problem
// that says what is wrong, and a reference to a missing record is reported, never followed.
TEST_F(DocumentStoreTest, InvalidContentsAreReportedNotFollowed) {
  const std::string good = SavedRichDocument("good.kdoc");
  const std::string goodBytes = ReadBytes(good);
  // The UIDs are looked up inside the file by name or position, so the rows do not depend on the
  // numbers that the rich document happens to get.
  const std::string mine = "(SELECT uid FROM kinsoku_table WHERE name='Mine')";
  const std::string story0 = "(SELECT uid FROM story WHERE position=0)";
  struct Case {
    std::string fSQL;
    std::string fProblem;  // a part of one of the problems
  };
  // Each row puts a broken value into an otherwise good file. SQLite does not check text, so
  // CAST(x'C0AF' AS TEXT) stores bytes that are no UTF-8 as text, while x'41' without the cast is
  // stored as a blob. printf('%.70000c', 'a') repeats the letter 70000 times. Story 0 has 9
  // characters, which is why ends of 1000 and 50 lie outside it.
  const Case cases[] = {
      {"UPDATE kinsoku_table SET name=printf('%.256c', 'x') WHERE name='Mine'", "has an invalid name"},
      {"UPDATE kinsoku_table SET name='Mi' || char(10) || 'ne' WHERE name='Mine'", "has an invalid name"},
      {"UPDATE kinsoku_table SET name='' WHERE name='Mine'", "has an invalid name"},
      {"UPDATE kinsoku_table SET name='Mine' WHERE name='Second'", "repeats the name \"Mine\""},
      {"UPDATE kinsoku_table SET list0=CAST(x'C0AF' AS TEXT) WHERE name='Mine'", ": class 0 is not valid UTF-8"},
      {"UPDATE kinsoku_table SET list1=CAST(x'EDA080' AS TEXT) WHERE name='Mine'", ": class 1 is not valid UTF-8"},
      {"UPDATE kinsoku_table SET list2=x'41' WHERE name='Mine'", ": class 2 is not text"},
      {"UPDATE kinsoku_table SET list3=CAST(x'4100' AS TEXT) WHERE name='Mine'",
       ": class 3 holds an invalid character"},
      {"UPDATE kinsoku_table SET list0=printf('%.70000c', 'a') WHERE name='Mine'", ": class 0 is too long"},
      {"UPDATE kinsoku_table SET built_in='yes' WHERE name='Mine'", "'s built-in flag is not an integer"},
      {"UPDATE kinsoku_table SET built_in=2 WHERE name='Mine'", "'s built-in flag is out of range (2)"},
      {"UPDATE run SET end_char=1000 WHERE story=" + story0 + " AND start_char=4",
       "covers characters 4 to 1000, outside the story's 9"},
      {"INSERT INTO run VALUES(" + story0 + ", 2, 6, 0)", "or overlapping the run before"},
      {"UPDATE run SET kinsoku_table=12345 WHERE kinsoku_table=" + mine, "names a missing record 12345"},
      {"INSERT INTO run VALUES(999, 0, 1, 0)", "a run names a missing story 999"},
      {"UPDATE run SET start_char=-1 WHERE story=" + story0 + " AND start_char=0",
       "a run's start is out of range (-1)"},
      {"UPDATE selection SET story=777", "the selection names a missing record 777"},
      {"UPDATE selection SET end_char=50", "the selection covers characters 0 to 50, outside its story of 9"},
      {"INSERT INTO selection VALUES(" + story0 + ", 0, 0)", "the selection is recorded more than once"},
      {"UPDATE meta SET value=4242 WHERE key='default_table'", "the default set names a missing record 4242"},
      {"DELETE FROM meta WHERE key='default_table'", "the default set is not recorded"},
      {"UPDATE kinsoku_table SET name='kMartianKinsokuName' WHERE name='kKoreanKinsokuName'",
       "claims to be the built-in set \"kMartianKinsokuName\", which this program does not have"},
      {"UPDATE kinsoku_table SET built_in=0 WHERE name='kHardKinsokuName'",
       "is a user set with the name of the built-in set \"kHardKinsokuName\""},
      {"UPDATE story SET uid=(SELECT uid FROM kinsoku_table WHERE name='Empty') WHERE position=2", "repeats UID"},
      {"UPDATE story SET text=x'00' WHERE position=2", "'s text is not text"},
      {"UPDATE kinsoku_table SET uid=3000000000 WHERE name='Empty'", "has an invalid UID"},
      {"INSERT INTO setting VALUES('font.default', 'Noto Sans CJK JP')", "the document holds settings"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fSQL);
    ScratchFolder folder;
    const std::string path = folder / "hostile.kdoc";
    // The good bytes are written anew for each row, so the changes do not add up.
    WriteBytes(path, goodBytes);
    ASSERT_EQ(Tamper(path, c.fSQL), "");
    auto before = FolderState(folder.Path());
    StoreResult r;
    auto doc = DocumentStore::Open(session(), path, &r);
    EXPECT_FALSE(doc);
    // The message is the same for all rows; what is wrong stands only in the problems.
    EXPECT_EQ(r.fMessage, "\"" + path + "\" holds invalid data; it was not opened.");
    bool found = false;
    // One broken value may lead to further problems, so the expected one can stand anywhere in the
    // list.
    for (const std::string& p : r.fProblems) found = found || p.find(c.fProblem) != std::string::npos;
    EXPECT_TRUE(found) << r.Describe();
    EXPECT_EQ(FolderState(folder.Path()), before);
  }
}

// Both the problems the file's values show and those only the live document finds (sets that claim
// built-in names this program does not have).
TEST_F(DocumentStoreTest, ProblemsAreCountedBeyondTheFirstTwenty) {
  struct Case {
    std::string fSQL;
    std::string fLast;
  };
  // The recursive queries count up: the first adds 30 runs for missing stories 5001 to 5030, the
  // second 25 sets with unknown built-in names. With 20 problems listed, 10 and 5 are left for the
  // closing line.
  const Case cases[] = {
      {"WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<30) "
       "INSERT INTO run SELECT 5000+i, 0, 1, 0 FROM n",
       "… and 10 more"},
      {"WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<25) "
       "INSERT INTO kinsoku_table SELECT 9000+i, 9000+i, 'kMartian' || i || 'KinsokuName', 1, '', '', '', '' FROM n",
       "… and 5 more"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fSQL);
    // Saving again under the same name replaces the tampered file, so the second row does not see
    // the runs added by the first.
    const std::string path = SavedRichDocument();
    ASSERT_EQ(Tamper(path, c.fSQL), "");
    StoreResult r;
    EXPECT_FALSE(DocumentStore::Open(session(), path, &r));
    // The extra entry is the closing line that gives the number of problems not listed.
    ASSERT_EQ(r.fProblems.size(), StoreResult::kMaxProblems + 1) << r.Describe();
    EXPECT_EQ(r.fProblems.back(), c.fLast);
  }
}

TEST_F(DocumentStoreTest, ARunNamingASetThatLeftTheListIsStoredAsNoSet) {
  auto doc = RichDocument();
  // The UID has to be fetched before the removal, because the lookup by name goes through the
  // list.
  UID second = doc->GetTableList()->GetTableUIDByName(KedString("Second"));
  doc->GetTableList()->RemoveTable(second);  // the record stays, but the document no longer has it
  // Makes sure of the starting point: in memory the run still names the removed set, so the
  // missing set after reopening comes from saving and opening.
  ASSERT_EQ(doc->Story(3)->GetSetAt(12), second);
  const std::string path = fFolder / "left.kdoc";
  ASSERT_TRUE(DocumentStore::Save(*doc, path).fOK);
  auto back = Reopen(path);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->Story(3)->GetSetAt(12), kInvalidUID);
  EXPECT_EQ(back->GetTableList()->GetTableUIDByName(KedString("Second")), kInvalidUID);
}

// The host's built-in sets are authoritative: a file cannot change one or make it editable.
TEST_F(DocumentStoreTest, BuiltInSetsComeFromTheHostNotTheFile) {
  const std::string path = SavedRichDocument();
  // Two kinds of change at once: the lists of one built-in set are rewritten, and another set is
  // taken out of the file.
  ASSERT_EQ(Tamper(path,
                   "UPDATE kinsoku_table SET list0='xyz', list3='' WHERE name='kHardKinsokuName'; "
                   "DELETE FROM kinsoku_table WHERE name='kSoftKinsokuName'"),
            "");
  auto doc = Reopen(path);
  ASSERT_TRUE(doc);
  EXPECT_EQ(Describe(*doc), Describe(*RichDocument())) << "the missing built-in set is the host's again, too";
  UID hard = BuiltIn(*doc, "kHardKinsokuName");
  auto* table = doc->GetDatabase().Get<IKinsokuTable>(hard);
  ASSERT_TRUE(table);
  EXPECT_FALSE(table->IsEditable());
  // Compared with the host's own table, not with another document, so the lists are checked at
  // their source.
  EXPECT_EQ(KinsokuTableLists(doc->GetDatabase(), hard), FindBuiltInKinsokuSet("kHardKinsokuName")->fClasses);
}

// "Save" of a set, creation and deletion through the host's commands; the file saves in between
// are no undo steps, and every state that undo or redo reaches saves and reopens as it is.
class DocumentStoreUndoTest : public DocumentStoreTest {
 protected:
  // The command works on the document's root record and takes the set to start from as its UID
  // reference. The new UID is then looked up by name, and a creation that failed gives
  // kInvalidUID, which the caller checks.
  UID CreateSet(Document& doc, const char* name, UID base) {
    Database& db = doc.GetDatabase();
    InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kCreateKinsokuTableCmdBoss));
    cmd->SetItemList(UIDList(&db, db.GetRootUID()));
    InterfacePtr<IUIDRefData>(cmd.get())->Set(&db, base);
    InterfacePtr<ISetNameData>(cmd.get())->SetName(KedString(name));
    EXPECT_EQ(CmdUtils::ProcessCommand(cmd.get()), kSuccess);
    return doc.GetTableList()->GetTableUIDByName(KedString(name));
  }
  void DeleteSet(Document& doc, UID table) {
    Database& db = doc.GetDatabase();
    InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kDeleteKinsokuTableCmdBoss));
    cmd->SetItemList(UIDList(&db, db.GetRootUID()));
    // The same interface that carries the base set when creating carries the set to be deleted
    // here.
    InterfacePtr<IUIDRefData>(cmd.get())->Set(&db, table);
    EXPECT_EQ(CmdUtils::ProcessCommand(cmd.get()), kSuccess);
  }
  // Saves, checks that saving left the undo history alone, reopens and compares.
  void ExpectSavesAsItIs(Document& doc, const std::string& why) {
    SCOPED_TRACE(why);
    // Both depths are compared after the save: a save that became a step would raise the undo
    // depth, and one that counted as a change would clear the redo stack.
    int32 undo = doc.UndoDepth(), redo = doc.RedoDepth();
    const std::string path = fFolder / "undo.kdoc";
    StoreResult r = DocumentStore::Save(doc, path);
    ASSERT_TRUE(r.fOK) << r.Describe();
    EXPECT_EQ(doc.UndoDepth(), undo);
    EXPECT_EQ(doc.RedoDepth(), redo);
    auto back = Reopen(path);
    // A fatal assertion here leaves only this helper; the test that called it goes on to its next
    // state.
    ASSERT_TRUE(back);
    EXPECT_EQ(Describe(*back), Describe(doc));
  }
};

TEST_F(DocumentStoreUndoTest, UndoAndRedoAcrossCreateSaveAndDeleteOfSets) {
  auto doc = RichDocument();
  const std::string start = Describe(*doc);
  // Serves only as the base for the new set.
  UID mine = doc->GetTableList()->GetTableUIDByName(KedString("Mine"));

  UID fresh = CreateSet(*doc, "Fresh", mine);
  ASSERT_NE(fresh, kInvalidUID);
  {
    CmdUtils::AutoUndoSequencePtr seq(&doc->GetDatabase());
    doc->Story(0)->SetSet(0, 2, fresh);
  }
  {
    // Both lists are written within one sequence, as when a set is saved, so they make one step.
    // Creating, applying and saving the set give the depth of 3 below, counted from the empty
    // history of a rich document.
    CmdUtils::AutoUndoSequencePtr seq(&doc->GetDatabase());
    auto* table = doc->GetDatabase().Get<IKinsokuTable>(fresh);
    table->SetChars(0, WideString(U"。！"));
    table->SetChars(3, WideString(U"——"));
  }
  ASSERT_EQ(doc->UndoDepth(), 3);
  const std::string saved = Describe(*doc);
  ExpectSavesAsItIs(*doc, "created, applied and saved");

  // The fourth step. It removes the set and resets the run that used it, so a single undo has to
  // restore both.
  DeleteSet(*doc, fresh);
  EXPECT_EQ(doc->Story(0)->GetSetAt(0), kInvalidUID) << "the run falls back to no set";
  const std::string deleted = Describe(*doc);
  EXPECT_EQ(deleted.find("Fresh"), std::string::npos);
  ExpectSavesAsItIs(*doc, "deleted");

  ASSERT_TRUE(doc->Undo());
  EXPECT_EQ(doc->Story(0)->GetSetAt(0), fresh) << "undo brings the reference back";
  EXPECT_EQ(Describe(*doc), saved);
  // Saved with a step waiting to be redone. The four redos further down work only if this save and
  // the next one leave the redo stack alone.
  ExpectSavesAsItIs(*doc, "deletion undone");

  ASSERT_TRUE(doc->Undo());  // the set's save
  ASSERT_TRUE(doc->Undo());  // applying it
  ASSERT_TRUE(doc->Undo());  // creating it
  EXPECT_EQ(Describe(*doc), start);
  ExpectSavesAsItIs(*doc, "everything undone");

  // Four steps come back in their old order: create, apply, save, delete. A fifth redo must find
  // nothing.
  for (int i = 0; i < 4; ++i) ASSERT_TRUE(doc->Redo());
  EXPECT_FALSE(doc->Redo());
  EXPECT_EQ(Describe(*doc), deleted);
  ExpectSavesAsItIs(*doc, "everything redone");

  ASSERT_TRUE(doc->Undo());
  // The first undo brings the deleted set back, the second takes away its two saved lists. What
  // remains is a set that exists and is applied but has not had its own lists saved, which must
  // reopen just like that.
  ASSERT_TRUE(doc->Undo());
  EXPECT_EQ(Describe(*doc).find("[。！]"), std::string::npos) << "the set's save undone, its creation not";
  EXPECT_NE(Describe(*doc).find("set \"Fresh\" editable"), std::string::npos);
  ExpectSavesAsItIs(*doc, "half undone");
}

}  // namespace
