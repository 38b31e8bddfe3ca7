// Databases: records and their UIDs, record states as bytes, and undo by record snapshots.
#include <gtest/gtest.h>

#include "HostFixture.h"
#include "ICommand.h"
#include "IKinsokuTable.h"
#include "InterfacePtr.h"
#include "doc/Database.h"
#include "doc/RecordState.h"
#include "text/KinsokuTable.h"
#include "text/KinsokuTableRecords.h"
#include "text/StoryText.h"

namespace {

// Checks how a database hands out UIDs, counts references, turns records into bytes and back, and
// groups changes into undo steps. Each test starts with a fresh database whose workspace root has
// UID 1, so the first record a test makes gets UID 2. Table and List0 look the record up by UID at
// each call, because a pointer kept across a deletion would name an object that is no longer in
// the database. Most tests call ClearHistory after preparing their records, since creating a
// record is an undo step itself.
class DatabaseTest : public HostFixture {
 protected:
  // A database of its own: a story root would do, but a workspace root is what the defaults use.
  void SetUp() override {
    // The base set-up comes first because the database is built on session(); TearDown goes the
    // other way round and drops the database before the base.
    HostFixture::SetUp();
    fDb = std::make_unique<Database>(session());
    fDb->NewRoot(kWorkspaceBoss);
  }
  void TearDown() override {
    fDb.reset();
    HostFixture::TearDown();
  }
  KinsokuTable* Table(UID uid) { return fDb->Get<KinsokuTable>(uid); }
  std::u32string List0(UID uid) { return Table(uid) ? Table(uid)->Lists()[0] : U"<gone>"; }

  std::unique_ptr<Database> fDb;
};

TEST_F(DatabaseTest, UIDsCountUpFromOneAndAreNeverGivenAgain) {
  EXPECT_EQ(fDb->GetRootUID(), UID(1));
  UID a = fDb->NewRecord(kKinsokuTableBoss);
  UID b = fDb->NewRecord(kStoryBoss);
  EXPECT_EQ(a, UID(2));
  EXPECT_EQ(b, UID(3));
  fDb->DeleteRecord(b);
  EXPECT_FALSE(fDb->IsValidUID(b));
  ASSERT_TRUE(fDb->Undo());  // the deletion
  ASSERT_TRUE(fDb->Undo());  // the creation of b
  // UIDs 1 to 3 have been given out, and 3 is free again after the two undos, yet the next one
  // must be 4. The records left are therefore 1, 2 and 4.
  EXPECT_EQ(fDb->NewRecord(kKinsokuTableBoss), UID(4)) << "not even an undone creation frees its UID";
  EXPECT_EQ(fDb->GetClass(a), kKinsokuTableBoss);
  EXPECT_EQ(fDb->GetClass(99), kInvalidClass);
  auto records = fDb->Records();
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[0].fUID, UID(1));
  EXPECT_EQ(records[0].fClass, kWorkspaceBoss);
  EXPECT_EQ(records[2].fUID, UID(4));
}

TEST_F(DatabaseTest, InstantiateAnswersACountedInterfaceOrNil) {
  UID table = fDb->NewRecord(kKinsokuTableBoss);
  Boss* boss = fDb->Peek(table);
  int32 refs = boss->GetRefCount();
  int64 asked = fDb->InstantiateCount();
  {
    // Instantiate hands over a reference that the InterfacePtr takes without adding another, so
    // the boss's count is one higher inside the block and back to its old value after it.
    InterfacePtr<IKinsokuTable> t(static_cast<IKinsokuTable*>(fDb->Instantiate(table, IID_IKINSOKUTABLE)));
    ASSERT_TRUE(t);
    EXPECT_EQ(boss->GetRefCount(), refs + 1);
    EXPECT_EQ(::GetDataBase(t), fDb.get());
    EXPECT_EQ(::GetUID(t), table);
  }
  EXPECT_EQ(boss->GetRefCount(), refs);
  EXPECT_EQ(fDb->Instantiate(table, IID_ISTORYTEXT), nullptr) << "a table is no story";
  EXPECT_EQ(fDb->Instantiate(77, IID_IKINSOKUTABLE), nullptr);
  // Requests are counted whether or not they succeed: one that answered an interface, one for an
  // interface the record lacks and one for an unknown UID.
  EXPECT_EQ(fDb->InstantiateCount(), asked + 3);
}

TEST_F(DatabaseTest, RecordStatesGoToBytesAndBackIntoAnotherDatabase) {
  UID table = fDb->NewRecord(kKinsokuTableBoss);
  fDb->Get<ISetNameData>(table)->SetName(KedString("Mine"));
  Table(table)->SetChars(0, WideString(U"、。\U00020000"));
  Table(table)->SetChars(3, WideString(U"—…"));
  UID story = fDb->NewRecord(kStoryBoss);
  fDb->Get<StoryText>(story)->SetText(WideString("日本語です"), 0);
  fDb->Get<StoryText>(story)->SetSet(1, 3, table);

  Database copy(session());
  // Records are loaded under their old UIDs, so the set reference inside the story still fits. The
  // root is named only afterwards, when its record exists.
  for (const auto& r : fDb->Records()) ASSERT_TRUE(copy.LoadRecord(r.fUID, r.fClass, *fDb->Snapshot(r.fUID)));
  copy.SetRootUID(fDb->GetRootUID());
  EXPECT_EQ(copy.UndoDepth(), 0) << "loading is no change";
  // Nothing hands the counter over; loading UIDs 1 to 3 must itself move the next UID to 4.
  EXPECT_EQ(copy.GetNextUID(), fDb->GetNextUID());
  // Equal bytes alone would not show a field that the snapshot leaves out on both sides, so the
  // values are also read back below.
  for (const auto& r : fDb->Records()) EXPECT_EQ(*copy.Snapshot(r.fUID), *fDb->Snapshot(r.fUID));
  EXPECT_EQ(copy.Get<KinsokuTable>(table)->Lists()[0], U"、。\U00020000");
  EXPECT_EQ(copy.Get<ISetNameData>(table)->GetName().GetUTF8(), "Mine");
  EXPECT_EQ(copy.Get<StoryText>(story)->GetSetAt(2), table);

  // Bytes that do not fit are refused and nothing is kept.
  std::string bytes = *fDb->Snapshot(table);
  // UID 50 is free, so only the three missing bytes can be the cause of the refusal. The last
  // check is the reverse: whole bytes under a UID in use.
  EXPECT_FALSE(copy.LoadRecord(50, kKinsokuTableBoss, bytes.substr(0, bytes.size() - 3)));
  EXPECT_FALSE(copy.IsValidUID(50));
  EXPECT_FALSE(copy.LoadRecord(table, kKinsokuTableBoss, bytes)) << "a UID that is taken";
}

TEST_F(DatabaseTest, AWriteOutsideASequenceIsAStepOfItsOwn) {
  UID table = fDb->NewRecord(kKinsokuTableBoss);
  fDb->ClearHistory();
  Table(table)->SetChars(0, WideString("a"));
  Table(table)->SetChars(0, WideString("ab"));
  EXPECT_EQ(fDb->UndoDepth(), 2);
  ASSERT_TRUE(fDb->Undo());
  EXPECT_EQ(List0(table), U"a");
  EXPECT_EQ(fDb->RedoDepth(), 1);
  ASSERT_TRUE(fDb->Redo());
  EXPECT_EQ(List0(table), U"ab");
  EXPECT_FALSE(fDb->Redo());
}

TEST_F(DatabaseTest, NestedSequencesMakeOneStep) {
  UID table = fDb->NewRecord(kKinsokuTableBoss);
  fDb->ClearHistory();
  {
    CmdUtils::AutoUndoSequencePtr outer(fDb.get());
    Table(table)->PreDirty();
    Table(table)->SetChars(0, WideString("x"));
    {
      CmdUtils::AutoUndoSequencePtr inner(fDb.get());
      Table(table)->SetChars(1, WideString("y"));
      fDb->NewRecord(kStoryBoss);
    }
    EXPECT_EQ(fDb->UndoDepth(), 0) << "nothing is a step while the outer sequence is open";
    // The refusal also reports an assertion, which the test has to collect at its end as the one
    // expected message.
    EXPECT_FALSE(fDb->Undo()) << "undo is refused inside a sequence";
    Table(table)->SetChars(2, WideString("z"));
  }
  EXPECT_EQ(fDb->UndoDepth(), 1);
  ASSERT_TRUE(fDb->Undo());
  // One undo takes back the writes made before, inside and after the inner sequence, together with
  // the new story.
  EXPECT_EQ(Table(table)->Lists(), (KinsokuLists{}));
  EXPECT_EQ(fDb->RecordsOfClass(kStoryBoss).size(), 0u) << "the story made in the step is gone";
  ASSERT_TRUE(fDb->Redo());
  EXPECT_EQ(Table(table)->Lists(), (KinsokuLists{U"x", U"y", U"z", U""}));
  EXPECT_EQ(fDb->RecordsOfClass(kStoryBoss).size(), 1u);
  EXPECT_EQ(AssertionMessages(), std::vector<std::string>{"undo refused while an undo sequence is open"});
}

TEST_F(DatabaseTest, StepsThatChangeNothingAreDroppedAndANewStepClearsRedo) {
  UID table = fDb->NewRecord(kKinsokuTableBoss);
  Table(table)->SetChars(0, WideString("a"));
  fDb->ClearHistory();
  Table(table)->SetChars(0, WideString("b"));
  ASSERT_TRUE(fDb->Undo());
  ASSERT_EQ(fDb->RedoDepth(), 1);
  Table(table)->PreDirty();  // a preparation without a write
  {
    CmdUtils::AutoUndoSequencePtr same(fDb.get());
    // Whether a step is empty is judged by the state at its end against the state at its start:
    // "a" to "z" to "a" is no change, although two writes took place.
    Table(table)->SetChars(0, WideString("z"));
    Table(table)->SetChars(0, WideString("a"));  // back to where it was
  }
  EXPECT_EQ(fDb->UndoDepth(), 0);
  EXPECT_EQ(fDb->RedoDepth(), 1) << "an empty step keeps the redo stack";
  Table(table)->SetChars(1, WideString("c"));
  EXPECT_EQ(fDb->UndoDepth(), 1);
  EXPECT_EQ(fDb->RedoDepth(), 0);
}

TEST_F(DatabaseTest, UndoingADeletionMakesTheRecordAgainUnderItsUID) {
  UID table = fDb->NewRecord(kKinsokuTableBoss);
  fDb->Get<ISetNameData>(table)->SetName(KedString("Gone"));
  Table(table)->SetChars(2, WideString("q"));
  fDb->ClearHistory();
  {
    InterfacePtr<IKinsokuTable> held(static_cast<IKinsokuTable*>(fDb->Instantiate(table, IID_IKINSOKUTABLE)));
    // The list is still readable through the held pointer, but the database no longer knows the
    // record. The pointer is let go at the end of the block, before the undo.
    fDb->DeleteRecord(table);
    EXPECT_EQ(fDb->Peek(table), nullptr);
    EXPECT_EQ(::GetDataBase(held), nullptr) << "a deleted record's boss lives on while held, as no record";
    EXPECT_EQ(held->GetNthChar(2, 0), U'q');
  }
  ASSERT_TRUE(fDb->Undo());
  ASSERT_NE(fDb->Peek(table), nullptr);
  EXPECT_EQ(fDb->Get<ISetNameData>(table)->GetName().GetUTF8(), "Gone");
  // An empty list, not "<gone>": the record exists again, and list 2, the only one filled, is back
  // in its place.
  EXPECT_EQ(List0(table), U"");
  EXPECT_EQ(Table(table)->Lists()[2], U"q");
  ASSERT_TRUE(fDb->Redo());
  EXPECT_FALSE(fDb->IsValidUID(table));
}

TEST_F(DatabaseTest, TheRootCannotBeDeleted) {
  fDb->DeleteRecord(fDb->GetRootUID());
  EXPECT_TRUE(fDb->IsValidUID(fDb->GetRootUID()));
  EXPECT_EQ(AssertionMessages(), std::vector<std::string>{"the root record of a database cannot be deleted"});
}

TEST_F(DatabaseTest, ClosingADatabaseReleasesEveryRecord) {
  size_t live = session().Account().LiveBossCount();
  {
    Database db(session());
    db.NewRoot(kDocumentBoss);
    for (int i = 0; i < 5; ++i) db.NewRecord(kKinsokuTableBoss);
    db.DeleteRecord(3);
    db.Undo();
    // The root and five tables make six. The deleted and restored table counts once, so the
    // history must not keep its earlier boss alive.
    EXPECT_EQ(session().Account().LiveBossCount(), live + 6);
  }
  EXPECT_EQ(session().Account().LiveBossCount(), live);
}

}  // namespace
