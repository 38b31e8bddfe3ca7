// The set manager's writes to the host: saving, creating and deleting kinsoku tables, and the
// kinsoku set of the selected text.
#include "ITextAttributeSuite.h"
#include "InterfacePtr.h"
#include "SetManagerTest.h"
#include "doc/Document.h"
#include "text/StoryText.h"

namespace {

// Checks what the set manager writes to the host's kinsoku tables and to the text that uses them.
// HostClasses reads the four stored classes of a table and WorkingCopy reads those of the manager,
// so comparing them shows whether an edit has reached the host. A typical test loads a set, edits
// it without notification, clears the recorder, notes the undo depth and then performs the write.
// Messages, modified flag and undo steps are checked together, because a write that fails or is
// refused may still send a message. The last tests cover the set of the selected text and the
// references held.
class SetManagerHostTest : public SetManagerTest {
 protected:
  std::array<std::u32string, 4> HostClasses(UID table) {
    return {TableChars(table, 0), TableChars(table, 1), TableChars(table, 2), TableChars(table, 3)};
  }
  std::array<std::u32string, 4> WorkingCopy() { return {ClassChars(0), ClassChars(1), ClassChars(2), ClassChars(3)}; }

  // How often the host was asked to recompose a story of the document.
  int32 RecomposeRequests(int32 story) {
    // A missing story gives -1, which callers rule out first so that two missing stories cannot
    // pass as an unchanged count.
    StoryText* text = Doc().Story(story);
    return text ? text->RecomposeRequests() : -1;
  }

  // Edits every class of the loaded set in the working copy.
  void EditAllClasses() {
    for (int32 cls = 0; cls < 4; ++cls) {
      M()->SetCurrentClass(cls, kFalse);
      // The classes get w, x, y and z in turn, so lists saved under the wrong class would show.
      // The assertion also requires that the class does not hold the letter yet.
      ASSERT_EQ(M()->InsertChars(W(std::u32string(1, char32_t(U'w' + cls))), kFalse), 1);
    }
    SetRange(1, 0, 1);
    M()->SetCurrentClass(1, kFalse);
    // Takes the first character of class 1, so the edit to be saved contains a removal as well as
    // insertions.
    ASSERT_EQ(M()->RemoveChars(kFalse, kFalse), 1);
    M()->SetCurrentClass(0, kFalse);
  }
};

// ---- SaveCurrentSet ----

TEST_F(SetManagerHostTest, SavingWritesAllFourListsInOneUndoStep) {
  UID mine = TableUID("Mine");
  auto stored = HostClasses(mine);
  Load("Mine");
  EditAllClasses();
  auto edited = WorkingCopy();
  // If the edit had changed nothing, the comparison after the save would prove nothing.
  ASSERT_NE(edited, stored);
  // Drops the modified message of the edit, so the one expected below comes from the save.
  Recorder().Clear();
  int32 depth = UndoDepth();

  M()->SaveCurrentSet();
  EXPECT_EQ(HostClasses(mine), edited);
  EXPECT_EQ(M()->IsModified(), kFalse);
  EXPECT_EQ(M()->IsCurrentSetEditable(), kTrue);
  EXPECT_EQ(Recorder().Changes(), Changes{kKinsokuDlgModifiedChangedMessage});
  // All four lists share one undo step, so the single Undo below must bring every class back, not
  // just the last one written.
  EXPECT_EQ(UndoDepth(), depth + 1);
  EXPECT_TRUE(AssertionMessages().empty());

  Undo();
  EXPECT_EQ(HostClasses(mine), stored);
  EXPECT_EQ(UndoDepth(), depth);
  Redo();
  EXPECT_EQ(HostClasses(mine), edited);
}

TEST_F(SetManagerHostTest, SavingAsksTheHostToRecomposeTheTextThatUsesTheSet) {
  // Story 0 has a run naming "Mine"; story 1 names another set.
  int32 before0 = RecomposeRequests(0);
  int32 before1 = RecomposeRequests(1);
  // A count of -1 would mean that the story is missing.
  ASSERT_GE(before0, 0);
  ASSERT_GE(before1, 0);
  Load("Mine");
  ASSERT_EQ(M()->InsertChars(W(U"x"), kFalse), 1);
  M()->SaveCurrentSet();
  EXPECT_EQ(RecomposeRequests(0), before0 + 1);
  EXPECT_EQ(RecomposeRequests(1), before1);

  // A set that no text uses recomposes nothing.
  Load("Second");
  // The set must be modified before each save here, so that there is a change to write.
  ASSERT_EQ(M()->InsertChars(W(U"x"), kFalse), 1);
  M()->SaveCurrentSet();
  EXPECT_EQ(RecomposeRequests(0), before0 + 1);
  EXPECT_EQ(RecomposeRequests(1), before1);

  // Once story 1 uses "Second" too, saving it reaches that story as well.
  SetRunSet(1, 0, 2, TableUID("Second"));
  // "Second" is still loaded after its save, so the edit continues from "abcx" without a new load.
  ASSERT_EQ(M()->InsertChars(W(U"y"), kFalse), 1);
  M()->SaveCurrentSet();
  EXPECT_EQ(RecomposeRequests(0), before0 + 1);
  EXPECT_EQ(RecomposeRequests(1), before1 + 1);
}

TEST_F(SetManagerHostTest, SavingABuiltInSetWritesAndSendsNothing) {
  std::string builtIn = BuiltInName();
  ASSERT_FALSE(builtIn.empty());
  UID table = TableUID(builtIn);
  auto stored = HostClasses(table);
  Load(builtIn);
  // The working copy of a built-in set can be edited; it is the save that stops, leaving the edit
  // in place and the set modified.
  ASSERT_EQ(M()->InsertChars(W(U"x"), kFalse), 1);
  Recorder().Clear();
  int32 depth = UndoDepth();
  M()->SaveCurrentSet();
  EXPECT_EQ(HostClasses(table), stored);
  EXPECT_EQ(M()->IsModified(), kTrue);
  EXPECT_EQ(M()->IsCurrentSetEditable(), kFalse);
  EXPECT_TRUE(Recorder().Changes().empty());
  EXPECT_EQ(UndoDepth(), depth);
  EXPECT_TRUE(AssertionMessages().empty());
}

TEST_F(SetManagerHostTest, SavingAfterTheHostRenamedTheTableReportsNoTarget) {
  UID mine = TableUID("Mine");
  auto stored = HostClasses(mine);
  Load("Mine");
  ASSERT_EQ(M()->InsertChars(W(U"x"), kFalse), 1);
  // The table keeps its UID but no longer answers to the name under which it was loaded, and that
  // is enough for the save to find no target.
  RenameTable(mine, "Renamed");
  Recorder().Clear();
  int32 depth = UndoDepth();
  M()->SaveCurrentSet();
  ASSERT_EQ(AssertionMessages(), std::vector<std::string>{"No target KinsokuTable."});
  const AssertionRecord& r = session().Assertions().Records().back();
  EXPECT_EQ(r.fFile, "source/components/cjk/ui/kinsokudlg/KinsokuDlgSetManager");
  EXPECT_EQ(r.fLine, 708);
  EXPECT_EQ(HostClasses(mine), stored);
  // A failed save keeps the modified flag, so the edit is not taken for stored.
  EXPECT_EQ(M()->IsModified(), kTrue);
  EXPECT_TRUE(Recorder().Changes().empty());
  EXPECT_EQ(UndoDepth(), depth);
}

TEST_F(SetManagerHostTest, SavingWhenTheNameNowNamesAnotherTableReportsNoTarget) {
  UID mine = TableUID("Mine");
  UID second = TableUID("Second");
  auto storedSecond = HostClasses(second);
  Load("Mine");
  ASSERT_EQ(M()->InsertChars(W(U"x"), kFalse), 1);
  RenameTable(mine, "Old");
  // "Mine" was freed by the rename before this one. The name now finds a table, but with another
  // UID than the loaded one, so the save must not write into it.
  RenameTable(second, "Mine");
  M()->SaveCurrentSet();
  EXPECT_EQ(AssertionMessages(), std::vector<std::string>{"No target KinsokuTable."});
  EXPECT_EQ(HostClasses(second), storedSecond);
  EXPECT_EQ(M()->IsModified(), kTrue);
}

// With no set loaded the save returns quietly, in contrast to a loaded set whose table cannot be
// found, which is reported.
TEST_F(SetManagerHostTest, SavingWithNothingLoadedDoesNothing) {
  int32 depth = UndoDepth();
  M()->SaveCurrentSet();
  EXPECT_EQ(UndoDepth(), depth);
  EXPECT_TRUE(Recorder().Changes().empty());
  EXPECT_TRUE(AssertionMessages().empty());
}

// ---- CreateSet ----

TEST_F(SetManagerHostTest, CreatingASetLoadsItAndSaysSoInOrder) {
  // An observer that reads the current name when the creation is announced.
  struct Reader : RecordingObserver {
    IKinsokuDlgSetManager* fManager = nullptr;
    std::string fNameAtCreated;
    // Records the message as the base class does, then reads the name during the notification
    // itself. Reading it after CreateSet returned would not show whether the new set was already
    // loaded when the message went out.
    void Update(ClassID theChange, ISubject* s, PMIID protocol, void* changedBy) override {
      RecordingObserver::Update(theChange, s, protocol, changedBy);
      if (theChange == kKinsokuDlgSetCreatedMessage) fNameAtCreated = fManager->GetCurrentSetName().GetUTF8();
    }
  } reader;
  Load("Second");
  ASSERT_EQ(M()->InsertChars(W(U"x"), kFalse), 1);
  int32 count = M()->GetSetCount();
  reader.fManager = M();
  // Attached after the load and the edit, so the list holds just what CreateSet sends.
  reader.Attach(fDialog, IID_IKINSOKUDLGSETMANAGER);

  M()->CreateSet("Mine", "Third");
  reader.Detach();
  // The modified message comes first because the unsaved edit of "Second" is dropped. The load
  // follows, and the creation is announced last.
  EXPECT_EQ(reader.Changes(), (Changes{kKinsokuDlgModifiedChangedMessage, kKinsokuDlgSelectionRangeChangedMessage,
                                       kKinsokuDlgSetLoadedMessage, kKinsokuDlgSetCreatedMessage}));
  EXPECT_EQ(reader.fNameAtCreated, "Third");

  UID third = TableUID("Third");
  ASSERT_NE(third, UID(0));
  EXPECT_EQ(M()->GetCurrentSetUID(), third);
  EXPECT_EQ(M()->GetCurrentSetName().GetUTF8(), "Third");
  EXPECT_EQ(M()->IsCurrentSetEditable(), kTrue);
  EXPECT_EQ(M()->IsModified(), kFalse);
  // The new set takes its content from the named base "Mine", not from "Second", which was loaded
  // at the time.
  EXPECT_EQ(WorkingCopy(), HostClasses(TableUID("Mine")));
  EXPECT_EQ(HostClasses(third), HostClasses(TableUID("Mine")));
  EXPECT_EQ(M()->GetSetCount(), count + 1);
  // The base is unchanged, and the unsaved edit of the set left behind is gone.
  EXPECT_EQ(TableChars(TableUID("Second"), 0), U"abc");
}

TEST_F(SetManagerHostTest, CreatingFromAnUnmodifiedSetSendsNoModifiedMessage) {
  Load("Mine");
  M()->CreateSet("Second", "Copy of Second");
  // The modified flag was already clear, so there is no change of it to announce.
  EXPECT_EQ(Recorder().Changes(), (Changes{kKinsokuDlgSelectionRangeChangedMessage, kKinsokuDlgSetLoadedMessage,
                                           kKinsokuDlgSetCreatedMessage}));
  EXPECT_EQ(ClassChars(0), U"abc");
  EXPECT_EQ(RangeOf(0), (Range{3, 4, 0}));
}

TEST_F(SetManagerHostTest, CreatingFromABaseThatDoesNotExistGivesTheHostNoBase) {
  Load("Mine");
  M()->CreateSet("No such set", "From nothing");
  // This host makes an empty table from no base.
  UID made = TableUID("From nothing");
  ASSERT_NE(made, UID(0));
  EXPECT_EQ(M()->GetCurrentSetUID(), made);
  EXPECT_EQ(M()->IsEmpty(), kTrue);
  // An empty initializer gives four empty strings, one for each class.
  EXPECT_EQ(HostClasses(made), (std::array<std::u32string, 4>{}));
}

TEST_F(SetManagerHostTest, CreatingFromABuiltInSetByItsNameOrItsTranslation) {
  std::string builtIn = BuiltInName();
  ASSERT_FALSE(builtIn.empty());
  KedString translated(builtIn.c_str());
  // Translates in place, so the name as the host stores it stays available in builtIn for the
  // first case.
  translated.Translate();
  const struct {
    std::string fBase;
    const char* fNew;
  } cases[] = {{builtIn, "From the name"}, {translated.GetUTF8(), "From the translation"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fBase);
    M()->CreateSet(KedString(c.fBase.c_str()), c.fNew);
    UID made = TableUID(c.fNew);
    ASSERT_NE(made, UID(0));
    EXPECT_EQ(M()->GetCurrentSetUID(), made);
    EXPECT_EQ(M()->IsCurrentSetEditable(), kTrue);
    EXPECT_EQ(HostClasses(made), HostClasses(TableUID(builtIn)));
  }
}

TEST_F(SetManagerHostTest, ACreationTheHostRefusesLoadsNothingButIsStillAnnounced) {
  Load("Mine");
  ASSERT_EQ(M()->InsertChars(W(U"x"), kFalse), 1);
  Recorder().Clear();
  int32 count = M()->GetSetCount();
  // This host refuses an empty name. The message is sent even so, which means that a listener
  // cannot take it as proof that a table was made.
  M()->CreateSet("Second", "");
  EXPECT_EQ(M()->GetSetCount(), count);
  EXPECT_EQ(M()->GetCurrentSetName().GetUTF8(), "Mine");
  EXPECT_EQ(ClassChars(0), U"、。x");
  EXPECT_EQ(M()->IsModified(), kTrue);
  EXPECT_EQ(Recorder().Changes(), Changes{kKinsokuDlgSetCreatedMessage});
}

TEST_F(SetManagerHostTest, CreatingASetCanBeUndone) {
  int32 count = M()->GetSetCount();
  M()->CreateSet("Mine", "Undoable");
  ASSERT_NE(TableUID("Undoable"), UID(0));
  Undo();
  EXPECT_EQ(TableUID("Undoable"), UID(0));
  EXPECT_EQ(M()->GetSetCount(), count);
}

TEST_F(SetManagerHostTest, CreatingKeepsThePendingEditForTheCaller) {
  // Recorded before the creation, as a caller would do who wants the edit to land in the new set.
  M()->SetPendingInsert(W(U"z"));
  M()->CreateSet("Mine", "With pending");
  EXPECT_EQ(Pending(), U"z");
  M()->ApplyPending();
  EXPECT_EQ(ClassChars(0), U"、。z");
  EXPECT_EQ(M()->IsModified(), kTrue);
  // Applying the pending edit changes the working copy alone; the host's table gets the z with a
  // later save.
  EXPECT_EQ(TableChars(TableUID("With pending"), 0), U"、。");
}

// ---- DeleteSet ----

TEST_F(SetManagerHostTest, DeletingTheCurrentSetLeavesTheWorkingCopyAlone) {
  // Kept from before the deletion, because afterwards the name no longer leads to a UID.
  UID mine = TableUID("Mine");
  Load("Mine");
  ASSERT_EQ(M()->InsertChars(W(U"x"), kFalse), 1);
  auto copy = WorkingCopy();
  Recorder().Clear();
  int32 count = M()->GetSetCount();

  M()->DeleteSet("Mine");
  EXPECT_EQ(TableUID("Mine"), UID(0));
  EXPECT_EQ(M()->GetSetCount(), count - 1);
  EXPECT_EQ(Recorder().Changes(), Changes{kKinsokuDlgSetDeletedMessage});
  EXPECT_EQ(M()->GetCurrentSetName().GetUTF8(), "Mine");
  // Deleting does not unload: name, UID, working copy and modified flag still describe the deleted
  // table, so a caller who wants another set has to load it.
  EXPECT_EQ(M()->GetCurrentSetUID(), mine);
  EXPECT_EQ(WorkingCopy(), copy);
  EXPECT_EQ(M()->IsModified(), kTrue);

  Undo();
  // Undo brings the table back under the same UID, so what the manager still holds refers to it
  // again.
  EXPECT_EQ(TableUID("Mine"), mine);
  EXPECT_EQ(M()->GetSetCount(), count);
}

TEST_F(SetManagerHostTest, DeletingANameThatNamesNothingDeletesNothingButIsAnnounced) {
  Load("Mine");
  int32 count = M()->GetSetCount();
  M()->DeleteSet("No such set");
  EXPECT_EQ(M()->GetSetCount(), count);
  // The message is sent whether or not a table was deleted.
  EXPECT_EQ(Recorder().Changes(), Changes{kKinsokuDlgSetDeletedMessage});
  EXPECT_NE(TableUID("Mine"), UID(0));
}

// ---- The selected text ----

TEST_F(SetManagerHostTest, TheSelectedTextsSetIsFoundOnlyWhenItIsOne) {
  const struct {
    const char* fWhat;
    // The end is not included: 2 to 7 covers characters 2 and 3 of the run of "Mine" and three
    // characters of the next run, so there is no single set.
    int32 fStory, fStart, fEnd;
    std::string fSet;  // "" : none
  } cases[] = {
      {"inside the run of Mine", 0, 0, 3, "Mine"},
      {"the whole run of Mine", 0, 0, 4, "Mine"},
      {"Mine and a run naming no set", 0, 2, 7, ""},
      {"only the run naming no set", 0, 5, 8, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fWhat);
    SelectText(c.fStory, c.fStart, c.fEnd);
    EXPECT_EQ(M()->GetSelectedTextSetUID(), c.fSet.empty() ? UID(0) : TableUID(c.fSet));
  }
  // Story 1 names one built-in set throughout.
  SelectText(1, 0, 5);
  EXPECT_EQ(M()->GetSelectedTextSetUID(), SetAt(1, 0));
  // Without this check, the comparison above would also pass if both sides were zero.
  EXPECT_NE(SetAt(1, 0), UID(0));
  // Two different sets.
  SetRunSet(0, 4, 9, TableUID("Second"));
  SelectText(0, 2, 7);
  // Characters 2 and 3 name "Mine" and 4 to 6 name "Second", and a mixed selection answers zero
  // just like no selection.
  EXPECT_EQ(M()->GetSelectedTextSetUID(), UID(0));
  SelectNothing();
  EXPECT_EQ(M()->GetSelectedTextSetUID(), UID(0));
}

TEST_F(SetManagerHostTest, ApplyingTheCurrentSetToTheSelectedText) {
  Load("Second");
  ASSERT_EQ(M()->InsertChars(W(U"x"), kFalse), 1);
  auto copy = WorkingCopy();
  Recorder().Clear();
  SelectText(0, 0, 3);
  EXPECT_EQ(M()->ApplyCurrentSetToSelectedText(), kTrue);
  UID second = TableUID("Second");
  for (int32 i = 0; i < 3; ++i) EXPECT_EQ(SetAt(0, i), second) << i;
  // Character 3 lies just past the selection of 0 to 3 and must keep its set.
  EXPECT_EQ(SetAt(0, 3), TableUID("Mine"));
  EXPECT_EQ(M()->GetSelectedTextSetUID(), second);
  // The set manager itself is unchanged.
  EXPECT_EQ(M()->GetCurrentSetName().GetUTF8(), "Second");
  // Applying does not save: the text now names the table, while the unsaved x remains in the
  // working copy.
  EXPECT_EQ(M()->IsModified(), kTrue);
  EXPECT_EQ(WorkingCopy(), copy);
  EXPECT_TRUE(Recorder().Changes().empty());
  // One undoable step.
  Undo();
  EXPECT_EQ(SetAt(0, 0), TableUID("Mine"));
}

TEST_F(SetManagerHostTest, ApplyingWithNoTextSelectedAnswersFalse) {
  Load("Second");
  SelectNothing();
  int32 depth = UndoDepth();
  EXPECT_EQ(M()->ApplyCurrentSetToSelectedText(), kFalse);
  // The refusal leaves no empty undo step behind.
  EXPECT_EQ(UndoDepth(), depth);
  EXPECT_EQ(SetAt(0, 0), TableUID("Mine"));
}

TEST_F(SetManagerHostTest, ApplyingBeforeAnyLoadAppliesNoSet) {
  SelectText(0, 0, 2);
  EXPECT_EQ(M()->ApplyCurrentSetToSelectedText(), kTrue);
  // The call succeeds and writes a zero UID, so the selected characters lose "Mine" and name no
  // set.
  EXPECT_EQ(SetAt(0, 0), UID(0));
  EXPECT_EQ(SetAt(0, 2), TableUID("Mine"));
}

TEST_F(SetManagerHostTest, WithoutADocumentThereIsNoSelectedText) {
  Load("Mine");
  CloseDocument();
  EXPECT_EQ(M()->GetSelectedTextSetUID(), UID(0));
  EXPECT_EQ(M()->ApplyCurrentSetToSelectedText(), kFalse);
  // The document's set is not in the defaults: a save finds no target and writes nothing there.
  ASSERT_EQ(M()->InsertChars(W(U"x"), kFalse), 1);
  int32 depth = UndoDepth();
  M()->SaveCurrentSet();
  EXPECT_EQ(AssertionMessages(), std::vector<std::string>{"No target KinsokuTable."});
  EXPECT_EQ(UndoDepth(), depth);
  EXPECT_EQ(M()->IsModified(), kTrue);
}

// ---- References ----

TEST_F(SetManagerHostTest, WritesHoldNoReferenceAfterwards) {
  Load("Mine");
  // Counted after the load, so references that the loaded set may hold belong to the baseline.
  int64 before = session().Account().OutstandingReferences();
  ASSERT_EQ(M()->InsertChars(W(U"x"), kFalse), 1);
  M()->SaveCurrentSet();
  SelectText(0, 0, 2);
  // The answer is not needed; the call is here for the references it takes and must give back.
  M()->GetSelectedTextSetUID();
  M()->ApplyCurrentSetToSelectedText();
  M()->CreateSet("Mine", "Counted");
  M()->DeleteSet("Counted");
  EXPECT_EQ(session().Account().OutstandingReferences(), before);
}

}  // namespace
