// Editing the current class: the insertion rules, removal by range and from the pending edit, the
// pending edit itself and the question before a new set is made.
#include "SetManagerTest.h"

namespace {

// Checks how the set manager edits its working copy of a kinsoku set, both directly and through
// the pending edit. A test loads a set, which also empties the message recorder, places a
// selection in a class table, and then inserts or removes. It then compares four things that have
// to agree: the characters of the class, the selected range, the modified flag and the messages
// sent. Pending edits are recorded first and carried out later, so several tests load again in
// between to show what survives a load. The last test covers the question asked before a new set
// is made.
class SetManagerEditingTest : public SetManagerTest {
 protected:
  // Class 0 of "Digits" holds the digit n in cell n, so an expected string can be read straight
  // from the cell numbers. Cell 10 is the end cell, which holds no character.
  void SetUp() override {
    SetManagerTest::SetUp();
    ASSERT_NE(AddUserSet("Digits", {U"0123456789", U"", U"", U""}), UID(0));
  }
};

// ---- InsertChars ----

struct InsertCase {
  const char* fWhat;
  std::u32string fInput;
  // 1 means inserted, 4 means a character that may not stand in a class, and 8 means a character
  // that the class or the input already holds.
  int32 fResult;
  const char* fAlertKey;  // nil: no alert
};

TEST_F(SetManagerEditingTest, InsertionRules) {
  // Class 0 of "Second" holds "abc"; "「" stands in class 1 of "Mine", not in "Second".
  const InsertCase cases[] = {
      {"two new letters", U"xy", 1, nullptr},
      {"a letter twice in the input", U"xx", 8, "Kinsoku_Existed"},
      {"a letter the class holds", U"a", 8, "Kinsoku_Existed"},
      {"a class letter after a new one", U"xb", 8, "Kinsoku_Existed"},
      {"a blank between letters", U"x y", 4, "Kinsoku_Cannot_Insert_Char"},
      {"U+0000", std::u32string(1, U'\0'), 4, "Kinsoku_Cannot_Insert_Char"},
      {"above U+FFFF", U"\U00020000", 4, "Kinsoku_Cannot_Insert_Char"},
      {"above U+FFFF after a letter", U"x\U0002000B", 4, "Kinsoku_Cannot_Insert_Char"},
      {"U+001A", U"\u001A", 4, "Kinsoku_Cannot_Insert_Char"},
      {"a control character the text engine does not use", U"\u0001", 4, "Kinsoku_Cannot_Insert_Char"},
      {"U+001F", U"\u001F", 4, "Kinsoku_Cannot_Insert_Char"},
      {"a control character the text engine uses", U"\u0003", 1, nullptr},
      {"another one", U"\u0018", 1, nullptr},
      {"tab: the engine's, but white space", U"\t", 4, "Kinsoku_Cannot_Insert_Char"},
      {"line feed", U"\n", 4, "Kinsoku_Cannot_Insert_Char"},
      {"ideographic space", U"\u3000", 4, "Kinsoku_Cannot_Insert_Char"},
      {"no-break space", U"\u00A0", 4, "Kinsoku_Cannot_Insert_Char"},
      {"a character of another class of another set", U"「", 1, nullptr},
      {"CJK punctuation", U"、。", 1, nullptr},
      {"a doubled letter that the class holds", U"aa", 8, "Kinsoku_Existed"},
      {"checks stop at the first failing character", U"xa ", 8, "Kinsoku_Existed"},
      {"a blank before a duplicate", U"x \u3001x", 4, "Kinsoku_Cannot_Insert_Char"},
      {"nothing", U"", 1, nullptr},
  };
  for (const InsertCase& c : cases) {
    SCOPED_TRACE(c.fWhat);
    // Loading again restores "abc" and clears the modified flag and the messages, so no case
    // depends on the one before it.
    Load("Second");
    // The flag 1 and cell 1 differ from what a load or an insertion leaves behind, so a refused
    // insertion that touched the range would be noticed.
    SetRange(0, 1, 2, 1);
    // The alert history keeps growing through the loop, so each case compares it with its own
    // starting size.
    size_t alertsBefore = AlertHistory().size();
    int32 result = M()->InsertChars(W(c.fInput), kTrue);
    EXPECT_EQ(result, c.fResult);
    if (c.fResult == 1) {
      // The input is appended in its own order. For the empty input this expects plain "abc", yet
      // the insertion still counts as done and marks the set modified.
      EXPECT_EQ(ClassChars(0), U"abc" + c.fInput);
      int32 n = M()->GetCharCount(0);
      // An insertion selects the end cell: "xy" makes five characters, so the range becomes 5 to
      // 6. The empty input leaves three characters and selects 3 to 4.
      EXPECT_EQ(RangeOf(0), (Range{n, n + 1, 0}));
      EXPECT_EQ(M()->IsModified(), kTrue);
      // The order matters here: the modified message comes before the one about the added
      // characters.
      EXPECT_EQ(Recorder().Changes(), (Changes{kKinsokuDlgModifiedChangedMessage, kKinsokuDlgCharsAddedMessage}));
      EXPECT_EQ(AlertHistory().size(), alertsBefore);
    } else {
      // Refused as a whole: the working copy, the range and the flag are as they were.
      EXPECT_EQ(ClassChars(0), U"abc");
      EXPECT_EQ(RangeOf(0), (Range{1, 2, 1}));
      EXPECT_EQ(M()->IsModified(), kFalse);
      EXPECT_TRUE(Recorder().Changes().empty());
      // This has to stop the test on failure, because the next line reads the last alert and needs
      // one to exist.
      ASSERT_EQ(AlertHistory().size(), alertsBefore + 1);
      const AlertRecord& alert = AlertHistory().back();
      EXPECT_EQ(alert.fRequest.fKind, AlertRequest::kInformation);
      EXPECT_EQ(alert.fRequest.fMessage, Translated(c.fAlertKey));
    }
    // The other classes are not touched by an insertion into class 0, whether it succeeds or is
    // refused.
    EXPECT_EQ(ClassChars(1), U"");
  }
}

TEST_F(SetManagerEditingTest, InsertionGoesToTheCurrentClassOnly) {
  Load("Mine");
  M()->SetCurrentClass(1, kFalse);
  ASSERT_EQ(M()->InsertChars(W(U"ab"), kTrue), 1);
  EXPECT_EQ(ClassChars(1), U"「（ab");
  EXPECT_EQ(ClassChars(0), U"、。");
  EXPECT_EQ(ClassChars(2), U"、。");
  // Two stored and two inserted characters make four, so the end cell of table 1 is cell 4.
  EXPECT_EQ(RangeOf(1), (Range{4, 5, 0}));
  // A character of class 0 may enter class 1 as well; one of class 1 may not enter it twice.
  EXPECT_EQ(M()->InsertChars(W(U"、"), kTrue), 1);
  EXPECT_EQ(M()->InsertChars(W(U"「"), kTrue), 8);
  EXPECT_EQ(ClassChars(1), U"「（ab、");
}

TEST_F(SetManagerEditingTest, OnlyTheFirstInsertionIntoAnUnmodifiedSetSaysModified) {
  Load("Second");
  ASSERT_EQ(M()->InsertChars(W(U"x"), kTrue), 1);
  ASSERT_EQ(M()->InsertChars(W(U"y"), kTrue), 1);
  // The modified message marks the change from unmodified to modified, so the second insertion
  // sends just the message about its characters.
  EXPECT_EQ(Recorder().Changes(), (Changes{kKinsokuDlgModifiedChangedMessage, kKinsokuDlgCharsAddedMessage,
                                           kKinsokuDlgCharsAddedMessage}));
  Recorder().Clear();
  // Nothing is sent at all: kFalse holds back the message about added characters, and the set was
  // already modified.
  ASSERT_EQ(M()->InsertChars(W(U"z"), kFalse), 1);
  EXPECT_TRUE(Recorder().Changes().empty());
  EXPECT_EQ(ClassChars(0), U"abcxyz");
}

// The notify argument governs the message about the characters. The modified message is sent
// whatever its value, so listeners still learn that there is something to save.
TEST_F(SetManagerEditingTest, InsertionWithoutNotifySaysOnlyModified) {
  Load("Second");
  ASSERT_EQ(M()->InsertChars(W(U"x"), kFalse), 1);
  EXPECT_EQ(Recorder().Changes(), Changes{kKinsokuDlgModifiedChangedMessage});
}

TEST_F(SetManagerEditingTest, InsertionIntoAClassOutsideTheFourAppendsNothing) {
  Load("Second");
  M()->SetCurrentClass(6, kFalse);
  SetRange(0, 1, 2, 1);
  // The call answers 1 and marks the set modified although no class receives the character. The
  // selection set just before makes the move of table 0 to cell 0 visible.
  EXPECT_EQ(M()->InsertChars(W(U"x"), kFalse), 1);
  for (int32 cls = 0; cls < 4; ++cls) EXPECT_EQ(ClassChars(cls), cls == 0 ? U"abc" : U"");
  // Such a class has table 0 and no characters.
  EXPECT_EQ(RangeOf(0), (Range{0, 1, 0}));
  EXPECT_EQ(M()->IsModified(), kTrue);
}

TEST_F(SetManagerEditingTest, InsertionKeepsCharactersAboveTheBasicPlaneThatTheHostGave) {
  ASSERT_NE(AddUserSet("Wide", {U"\U00020000\u3001", U"", U"", U""}), UID(0));
  Load("Wide");
  ASSERT_EQ(M()->InsertChars(W(U"x"), kFalse), 1);
  EXPECT_EQ(ClassChars(0), U"\U00020000\u3001x");
  // A character above U+FFFF fills one cell, like any other: U+20000, U+3001 and x make three
  // characters, so the end cell is 3. The limit applies to the input, not to what the class
  // already holds.
  EXPECT_EQ(RangeOf(0), (Range{3, 4, 0}));
}

// ---- RemoveChars by range ----

struct RangeRemovalCase {
  const char* fWhat;
  // The start is included and the end is not, so {2, 5, 0} selects cells 2, 3 and 4. The third
  // value is the flag.
  CellRange fBefore;
  int32 fResult;
  std::u32string fAfter;
  // A removal selects the cell before the old start, or cell 0 if the start was 0, and resets the
  // flag. For example {8, 11, 0} takes "89", as cell 10 holds nothing, and gives {7, 8, 0}. If
  // nothing is removed, the range stays as it was.
  CellRange fRangeAfter;
};

TEST_F(SetManagerEditingTest, RemovalByRange) {
  const RangeRemovalCase cases[] = {
      {"cells 2 to 4", {2, 5, 0}, 1, U"0156789", {1, 2, 0}},
      {"cells 2 to 4, active end at the start", {2, 5, 1}, 1, U"0156789", {1, 2, 0}},
      {"cell 0", {0, 1, 0}, 1, U"123456789", {0, 1, 0}},
      {"cells 0 to 2", {0, 3, 1}, 1, U"3456789", {0, 1, 0}},
      {"the last cell", {9, 10, 0}, 1, U"012345678", {8, 9, 0}},
      {"the last cells and the end cell", {8, 11, 0}, 1, U"01234567", {7, 8, 0}},
      {"everything", {0, 10, 0}, 1, U"", {0, 1, 0}},
      {"the end cell", {10, 11, 0}, 0, U"0123456789", {10, 11, 0}},
      {"beyond the end cell", {12, 13, 0}, 0, U"0123456789", {12, 13, 0}},
      {"an empty range selects no cell", {3, 3, 0}, 0, U"0123456789", {3, 3, 0}},
      {"a reversed range selects no cell", {5, 2, 0}, 0, U"0123456789", {5, 2, 0}},
  };
  for (const RangeRemovalCase& c : cases) {
    SCOPED_TRACE(c.fWhat);
    Load("Digits");
    SetRange(0, c.fBefore.fStart, c.fBefore.fEnd, c.fBefore.fFlag);
    // The first argument chooses the source of the removal: kFalse takes the selected cells, kTrue
    // the characters of the pending edit. The second asks for the message about removed
    // characters.
    EXPECT_EQ(M()->RemoveChars(kFalse, kTrue), c.fResult);
    EXPECT_EQ(ClassChars(0), c.fAfter);
    EXPECT_EQ(RangeOf(0), c.fRangeAfter);
    if (c.fResult == 1) {
      EXPECT_EQ(M()->IsModified(), kTrue);
      EXPECT_EQ(Recorder().Changes(), (Changes{kKinsokuDlgModifiedChangedMessage, kKinsokuDlgCharsRemovedMessage}));
    } else {
      EXPECT_EQ(M()->IsModified(), kFalse);
      EXPECT_TRUE(Recorder().Changes().empty());
    }
  }
  // Unlike a refused insertion, a removal that finds nothing to remove shows no alert.
  EXPECT_TRUE(AlertHistory().empty());
}

TEST_F(SetManagerEditingTest, RemovalWithoutNotifySaysOnlyModified) {
  Load("Digits");
  SetRange(0, 4, 5);
  ASSERT_EQ(M()->RemoveChars(kFalse, kFalse), 1);
  EXPECT_EQ(Recorder().Changes(), Changes{kKinsokuDlgModifiedChangedMessage});
  // The first removal took cell 4 and selected cell 3, so this one takes the digit 3 without a new
  // selection. The recorder was not cleared, hence both messages in the expectation below.
  ASSERT_EQ(M()->RemoveChars(kFalse, kTrue), 1);  // cell 3 is selected now
  EXPECT_EQ(ClassChars(0), U"01256789");
  EXPECT_EQ(Recorder().Changes(), (Changes{kKinsokuDlgModifiedChangedMessage, kKinsokuDlgCharsRemovedMessage}));
}

TEST_F(SetManagerEditingTest, RemovalWorksOnTheCurrentClassesTable) {
  Load("Mine");
  M()->SetCurrentClass(3, kFalse);
  SetRange(3, 1, 2);
  // Table 0 gets a selection of its own to show that neither its characters nor its range take
  // part when class 3 is current.
  SetRange(0, 0, 2);
  ASSERT_EQ(M()->RemoveChars(kFalse, kFalse), 1);
  EXPECT_EQ(ClassChars(3), U"—");
  EXPECT_EQ(ClassChars(0), U"、。");
  EXPECT_EQ(RangeOf(3), (Range{0, 1, 0}));
  EXPECT_EQ(RangeOf(0), (Range{0, 2, 0}));
}

TEST_F(SetManagerEditingTest, RemovalFromAnEmptyClassOrOutsideTheFourRemovesNothing) {
  Load("Second");
  M()->SetCurrentClass(1, kFalse);
  SetRange(1, 0, 1);
  EXPECT_EQ(M()->RemoveChars(kFalse, kTrue), 0);
  M()->SetCurrentClass(9, kFalse);
  // Table 0 has a real selection here, the letter a, and still loses nothing while class 9 is
  // current.
  SetRange(0, 0, 1);
  EXPECT_EQ(M()->RemoveChars(kFalse, kTrue), 0);
  EXPECT_EQ(ClassChars(0), U"abc");
  EXPECT_EQ(M()->IsModified(), kFalse);
  EXPECT_TRUE(Recorder().Changes().empty());
}

TEST_F(SetManagerEditingTest, RemovalTakesACharacterAboveTheBasicPlaneWhole) {
  ASSERT_NE(AddUserSet("Wide", {U"x\U00020000\u3001", U"", U"", U""}), UID(0));
  Load("Wide");
  // Cells count whole code points, so one cell covers U+20000 and the removal cannot split it.
  SetRange(0, 1, 2);
  ASSERT_EQ(M()->RemoveChars(kFalse, kFalse), 1);
  EXPECT_EQ(ClassChars(0), U"x\u3001");
}

// ---- The pending edit ----

TEST_F(SetManagerEditingTest, SetPendingRemovalRecordsTheSelectedCharacters) {
  Load("Digits");
  SetRange(0, 3, 5);
  M()->SetPendingRemoval();
  EXPECT_EQ(Pending(), U"34");
  EXPECT_EQ(M()->IsPendingRemoval(), kTrue);
  // The end cell holds no character; what was recorded stays and the new ones are added.
  SetRange(0, 8, 11);
  // Cells 8 and 9 add "89" to the recorded "34"; cell 10 is the end cell and adds nothing.
  M()->SetPendingRemoval();
  EXPECT_EQ(Pending(), U"3489");
  // Nothing of the working copy changes.
  EXPECT_EQ(ClassChars(0), U"0123456789");
  EXPECT_EQ(M()->IsModified(), kFalse);
  EXPECT_TRUE(Recorder().Changes().empty());
}

TEST_F(SetManagerEditingTest, SetPendingInsertReplacesAndClearPendingEmpties) {
  M()->SetPendingInsert(W(U"ab"));
  EXPECT_EQ(Pending(), U"ab");
  EXPECT_EQ(M()->IsPendingRemoval(), kFalse);
  Load("Digits");
  SetRange(0, 0, 1);
  M()->SetPendingRemoval();
  EXPECT_EQ(M()->IsPendingRemoval(), kTrue);
  // A pending insertion replaces a recorded removal, characters and kind alike, whereas repeated
  // removals accumulate.
  M()->SetPendingInsert(W(U"xy"));
  EXPECT_EQ(Pending(), U"xy");
  EXPECT_EQ(M()->IsPendingRemoval(), kFalse);
  // Makes the pending edit a removal again, so that ClearPending has the flag to reset as well as
  // the characters.
  M()->SetPendingRemoval();
  M()->ClearPending();
  EXPECT_EQ(Pending(), U"");
  EXPECT_EQ(M()->IsPendingRemoval(), kFalse);
  EXPECT_TRUE(Recorder().Changes().empty());
}

TEST_F(SetManagerEditingTest, RemovalFromThePendingEditTakesItsCharactersWhereverTheyStand) {
  Load("Digits");
  SetRange(0, 3, 4);
  M()->SetPendingRemoval();
  SetRange(0, 7, 8);
  M()->SetPendingRemoval();
  ASSERT_EQ(Pending(), U"37");
  // The selection lies away from the recorded digits 3 and 7, which shows that the characters
  // decide what goes and the range decides just the new selection.
  SetRange(0, 9, 10);
  EXPECT_EQ(M()->RemoveChars(kTrue, kTrue), 1);
  EXPECT_EQ(ClassChars(0), U"01245689");
  // The cell before the range's start is selected.
  EXPECT_EQ(RangeOf(0), (Range{8, 9, 0}));
  EXPECT_EQ(M()->IsModified(), kTrue);
  EXPECT_EQ(Recorder().Changes(), (Changes{kKinsokuDlgModifiedChangedMessage, kKinsokuDlgCharsRemovedMessage}));
  // The pending edit stays until it is cleared.
  EXPECT_EQ(Pending(), U"37");
  EXPECT_TRUE(AssertionMessages().empty());
}

TEST_F(SetManagerEditingTest, RemovalFromThePendingEditKeepsTheSelectionAtTheEndCell) {
  // Right after a load the end cell is selected; removing several characters must not leave the
  // selection past the new end cell.
  Load("Digits");
  SetRange(0, 2, 5);
  M()->SetPendingRemoval();
  // The pending edit "234" survives this load, while the selection moves to the end cell.
  Load("Digits");
  ASSERT_EQ(RangeOf(0), (Range{10, 11, 0}));
  EXPECT_EQ(M()->RemoveChars(kTrue, kFalse), 1);
  EXPECT_EQ(ClassChars(0), U"0156789");
  // The cell before the old start would be 9, but seven characters are left, so the selection is
  // held at the end cell, 7.
  EXPECT_EQ(RangeOf(0), (Range{7, 8, 0}));
  // One character removed from before the end cell: the new end cell, as the rule says anyway.
  M()->ClearPending();
  SetRange(0, 0, 1);
  M()->SetPendingRemoval();
  ASSERT_EQ(Pending(), U"0");
  SetRange(0, 7, 8);
  EXPECT_EQ(M()->RemoveChars(kTrue, kFalse), 1);
  EXPECT_EQ(ClassChars(0), U"156789");
  EXPECT_EQ(RangeOf(0), (Range{6, 7, 0}));
}

TEST_F(SetManagerEditingTest, RemovalFromAnEmptyPendingEditAnswersOneAndChangesNothing) {
  Load("Digits");
  SetRange(0, 10, 11);
  M()->SetPendingRemoval();  // the end cell: nothing recorded
  ASSERT_EQ(Pending(), U"");
  // An empty pending edit counts as carried out and answers 1, while a range without characters
  // answers 0. A caller cannot tell from this 1 that something was removed.
  EXPECT_EQ(M()->RemoveChars(kTrue, kTrue), 1);
  EXPECT_EQ(ClassChars(0), U"0123456789");
  EXPECT_EQ(RangeOf(0), (Range{10, 11, 0}));
  EXPECT_EQ(M()->IsModified(), kFalse);
  EXPECT_TRUE(Recorder().Changes().empty());
  EXPECT_TRUE(AssertionMessages().empty());
}

TEST_F(SetManagerEditingTest, RemovalFromAPendingInsertionIsReportedAndCarriedOut) {
  Load("Digits");
  M()->SetPendingInsert(W(U"5"));
  SetRange(0, 6, 7);
  EXPECT_EQ(M()->RemoveChars(kTrue, kFalse), 1);
  EXPECT_EQ(ClassChars(0), U"012346789");
  // The mismatch between a pending insertion and a removal is reported as an assertion, but it
  // does not stop the removal: the 5 is gone.
  ASSERT_EQ(AssertionMessages(), std::vector<std::string>{"fIsDeleteChar"});
  const AssertionRecord& r = session().Assertions().Records().back();
  EXPECT_EQ(r.fFile, "source/components/cjk/ui/kinsokudlg/KinsokuDlgSetManager");
  EXPECT_EQ(r.fLine, 455);
}

TEST_F(SetManagerEditingTest, ApplyPendingWithNothingPendingChangesNothing) {
  Load("Digits");
  SetRange(0, 10, 11);
  M()->SetPendingRemoval();
  ASSERT_EQ(M()->IsPendingRemoval(), kTrue);
  M()->ApplyPending();
  // With no characters recorded, applying does not even reset the pending edit, so the removal
  // flag is still set afterwards.
  EXPECT_EQ(M()->IsPendingRemoval(), kTrue);
  EXPECT_EQ(ClassChars(0), U"0123456789");
  EXPECT_EQ(M()->IsModified(), kFalse);
  EXPECT_TRUE(Recorder().Changes().empty());
}

TEST_F(SetManagerEditingTest, ApplyPendingInsertsSilentlyAndClears) {
  Load("Digits");
  M()->SetPendingInsert(W(U"ab"));
  M()->ApplyPending();
  EXPECT_EQ(ClassChars(0), U"0123456789ab");
  // Ten digits and two letters make twelve characters, so the end cell is 12.
  EXPECT_EQ(RangeOf(0), (Range{12, 13, 0}));
  EXPECT_EQ(M()->IsModified(), kTrue);
  EXPECT_EQ(Recorder().Changes(), Changes{kKinsokuDlgModifiedChangedMessage});
  EXPECT_EQ(Pending(), U"");
  EXPECT_EQ(M()->IsPendingRemoval(), kFalse);
}

TEST_F(SetManagerEditingTest, ApplyPendingRemovesSilentlyAndClears) {
  Load("Digits");
  SetRange(0, 1, 3);
  M()->SetPendingRemoval();
  // Resets the selection to the end cell, so the digits 1 and 2 can only come from the pending
  // edit, which the load leaves in place.
  Load("Digits");
  M()->ApplyPending();
  EXPECT_EQ(ClassChars(0), U"03456789");
  EXPECT_EQ(M()->IsModified(), kTrue);
  EXPECT_EQ(Recorder().Changes(), Changes{kKinsokuDlgModifiedChangedMessage});
  EXPECT_EQ(Pending(), U"");
  EXPECT_EQ(M()->IsPendingRemoval(), kFalse);
  EXPECT_TRUE(AssertionMessages().empty());
}

TEST_F(SetManagerEditingTest, ARefusedPendingInsertionShowsItsAlertAndIsDropped) {
  Load("Digits");
  // The class already holds 5, so the whole input is refused and x is not inserted either. The
  // pending edit is emptied all the same.
  M()->SetPendingInsert(W(U"x5"));
  M()->ApplyPending();
  EXPECT_EQ(ClassChars(0), U"0123456789");
  EXPECT_EQ(M()->IsModified(), kFalse);
  EXPECT_EQ(AlertMessages(), std::vector<std::string>{Translated("Kinsoku_Existed")});
  EXPECT_EQ(Pending(), U"");
}

// ---- The question before a new set ----

TEST_F(SetManagerEditingTest, ConfirmCreateSetAsksWithOKAndCancel) {
  Load("Second");
  struct Case {
    int16 fAnswer;
    bool16 fResult;
  };
  // The answer is the number of the button, counted from 1: OK gives kTrue and Cancel gives
  // kFalse.
  for (const Case& c : {Case{1, kTrue}, Case{2, kFalse}}) {
    SCOPED_TRACE(c.fAnswer);
    // The answer has to be queued before the call, since the modal question is answered while
    // ConfirmCreateSet runs.
    Answers().QueueAnswer(c.fAnswer);
    size_t before = AlertHistory().size();
    EXPECT_EQ(M()->ConfirmCreateSet(), c.fResult);
    ASSERT_EQ(AlertHistory().size(), before + 1);
    const AlertRequest& alert = AlertHistory().back().fRequest;
    EXPECT_EQ(alert.fKind, AlertRequest::kModal);
    EXPECT_EQ(alert.fMessage, Translated("Kinsoku_Create_Set"));
    EXPECT_EQ(alert.fButtons, (std::vector<std::string>{Translated("OK"), Translated("Cancel")}));
    EXPECT_EQ(alert.fDefaultButton, 1);
    EXPECT_EQ(alert.fCancelButton, 2);
  }
  // Asking changes nothing by itself, even after OK; creating the set is a separate call.
  EXPECT_EQ(ClassChars(0), U"abc");
  EXPECT_EQ(M()->IsModified(), kFalse);
  EXPECT_TRUE(Recorder().Changes().empty());
}

}  // namespace
