// The Save, Delete and Remove buttons of the main dialog (and the New button's press): when Save
// and Delete are enabled, what each press does, and how an edit of a built-in set becomes a new set.
#include "SetDialogTest.h"

namespace {

// The tests press buttons on the open main dialog and compare three things: the working copy held
// by the set manager, the tables stored in the host, and the alerts shown.
class SetButtonsTest : public SetDialogTest {
 protected:
  // Reads the stored table, not the working copy, so it reveals an edit that reached the built-in
  // set itself.
  std::u32string HardClass0() { return TableChars(TableUID("kHardKinsokuName"), 0); }
};

TEST_F(SetButtonsTest, SaveAndDeleteAreEnabledOnlyWhereTheyMakeSense) {
  struct Case {
    const char* set;
    bool modify;
    bool save, del;
  };
  const Case cases[] = {
      {"Mine", false, false, true},
      {"Mine", true, true, true},
      {"kHardKinsokuName", false, false, false},
      {"Second", false, false, true},
      {"kKoreanKinsokuName", false, false, false},
      {"Second", true, true, true},
  };
  // Save follows the modified state and Delete depends on the set being a user set. The third row
  // loads a built-in set while "Mine" is still modified, so its disabled Save button also shows
  // that loading a set resets the modified state.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.set) + (c.modify ? ", modified" : ""));
    ASSERT_TRUE(M()->LoadSet(c.set, kTrue));
    if (c.modify) ModifyCurrentSet();
    EXPECT_EQ(Enabled("SaveButton"), c.save);
    EXPECT_EQ(Enabled("DeleteButton"), c.del);
  }
}

TEST_F(SetButtonsTest, TheButtonsAreSetWhenTheyAttach) {
  // No set has been loaded by the test yet, so these are the states the buttons got when the
  // fixture opened the dialog.
  EXPECT_FALSE(Enabled("SaveButton"));
  EXPECT_TRUE(Enabled("DeleteButton"));
  // The dialog has to be closed and opened again for the buttons to attach anew, this time with a
  // text selection that makes a built-in set current.
  fMain->PressCancel();
  SelectText(1, 0, 5);  // the run naming the simplified Chinese set
  ASSERT_NE(OpenMainDialog(), nullptr);
  ASSERT_EQ(Current(), "kSimpChineseKinsokuName");
  EXPECT_FALSE(Enabled("SaveButton"));
  EXPECT_FALSE(Enabled("DeleteButton"));
}

// The host's notifications of its table commands and the set manager's messages refresh the
// buttons by their change ID, whatever the subject and protocol they come under.
TEST_F(SetButtonsTest, ChangesThatRefreshTheButtons) {
  struct Case {
    const char* button;
    ClassID change;
    bool onButton;  // sent on the button's own subject under the button protocol
    bool refreshes;
  };
  const Case cases[] = {
      {"SaveButton", kCreateKinsokuTableCmdBoss, false, true},
      {"SaveButton", kDeleteKinsokuTableCmdBoss, false, true},
      {"SaveButton", kKinsokuDlgSetLoadedMessage, false, true},
      {"SaveButton", kKinsokuDlgModifiedChangedMessage, false, true},
      {"SaveButton", kKinsokuDlgModifiedChangedMessage, true, true},
      {"SaveButton", kKinsokuDlgSetCreatedMessage, false, false},
      {"SaveButton", kKinsokuDlgSetDeletedMessage, false, false},
      {"SaveButton", kKinsokuDlgCharsAddedMessage, false, false},
      {"DeleteButton", kCreateKinsokuTableCmdBoss, false, true},
      {"DeleteButton", kDeleteKinsokuTableCmdBoss, true, true},
      {"DeleteButton", kKinsokuDlgSetLoadedMessage, false, true},
      {"DeleteButton", kKinsokuDlgSetCreatedMessage, false, true},
      {"DeleteButton", kKinsokuDlgSetDeletedMessage, false, true},
      {"DeleteButton", kKinsokuDlgModifiedChangedMessage, false, false},
  };
  // A built-in set: both buttons belong disabled. Each case enables its button behind the
  // observers' back and sends one change.
  ASSERT_TRUE(M()->LoadSet("kHardKinsokuName", kTrue));
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.button) + " " + std::to_string(c.change) + (c.onButton ? " on the button" : ""));
    Boss* button = MainWidget(c.button);
    button->Get<IControlView>()->Enable();
    if (c.onButton)
      button->Get<ISubject>()->Change(c.change, IID_IBUTTONSTATE);
    else
      fMainBoss->Get<ISubject>()->Change(c.change, IID_IKINSOKUDLGSETMANAGER);
    // A refresh disables the button again, because the current set is built in and unmodified,
    // while an ignored change leaves it enabled. For example, kKinsokuDlgSetCreatedMessage leaves
    // Save enabled but disables Delete.
    EXPECT_EQ(Enabled(c.button), !c.refreshes);
  }
  // The results above rest on the built-in set staying current through all the messages.
  EXPECT_EQ(Current(), "kHardKinsokuName");
}

TEST_F(SetButtonsTest, APressCountsOnlyUnderTheButtonProtocol) {
  ASSERT_TRUE(M()->LoadSet("kHardKinsokuName", kTrue));
  // Gives the Remove button a selected character, so an empty selection cannot be the reason that
  // nothing happens.
  SetRange(0, 0, 1);
  const size_t alerts = AlertCount();
  for (const char* button : {"NewButton", "SaveButton", "DeleteButton", "RemoveButton"}) {
    SCOPED_TRACE(button);
    // This is the message of a real press, sent under another protocol. Observers have to check
    // the protocol as well as the change ID.
    MainWidget(button)->Get<ISubject>()->Change(kTrueStateMessage, IID_ISTRINGLISTCONTROLDATA);
  }
  EXPECT_EQ(AlertCount(), alerts);
  EXPECT_EQ(NewSetDialog(), nullptr);
  // The one dialog still open is the main dialog.
  EXPECT_EQ(session().Service<DialogStack>().OpenDialogs().size(), 1u);
}

TEST_F(SetButtonsTest, SaveWritesTheSetAndTheButtonTurnsDisabled) {
  ModifyCurrentSet();
  ASSERT_TRUE(Enabled("SaveButton"));
  // Read after the edit, so the difference below is the work of the press alone.
  const int32 undo = UndoDepth();
  const size_t alerts = AlertCount();
  Press("SaveButton");
  // Class 0 of "Mine" starts as "、。" and ModifyCurrentSet adds U+3063. Reading the host's table
  // shows that the edit was stored and not just kept in the working copy.
  EXPECT_EQ(TableChars(TableUID("Mine"), 0), U"、。\u3063");
  EXPECT_FALSE(M()->IsModified());
  EXPECT_FALSE(Enabled("SaveButton"));
  EXPECT_TRUE(Enabled("DeleteButton"));
  EXPECT_EQ(UndoDepth(), undo + 1) << "one step of the host's undo";
  EXPECT_EQ(AlertCount(), alerts);
}

TEST_F(SetButtonsTest, SaveOnAnEmptiedSetDeletesItAfterAWarningNamingIt) {
  ASSERT_TRUE(M()->LoadSet("Second", kTrue));
  SetRange(0, 0, 3);
  ASSERT_EQ(M()->RemoveChars(kFalse, kTrue), 1);
  // The precondition of this test: with no characters left, the press deletes the set instead of
  // saving it.
  ASSERT_TRUE(M()->IsEmpty());
  const size_t alerts = AlertCount();
  // The answer has to be queued before the press, because the alert is raised and answered while
  // Press runs.
  Answers().QueueAnswer(1);

  Press("SaveButton");

  ASSERT_EQ(AlertCount(), alerts + 1);
  EXPECT_EQ(LastAlert().fKind, AlertRequest::kWarning);
  EXPECT_EQ(LastAlert().fMessage, Translated("Kinsoku set \"^1\" is deleted so that the content is empty.", "Second"));
  // The comparison above relies on Translated for both the text and the replaced ^1. This one
  // checks on its own that the user sees the quoted name.
  EXPECT_NE(LastAlert().fMessage.find("\"Second\""), std::string::npos);
  // A lookup by name gives UID 0 when the host has no such table, and IndexOf gives -1 when the
  // list has no such entry.
  EXPECT_EQ(TableUID("Second"), UID(0)) << "deleted, not saved";
  EXPECT_EQ(IndexOf("Second"), -1);
  EXPECT_EQ(Current(), "Mine") << "the first entry of the rebuilt list";
  EXPECT_FALSE(Enabled("SaveButton"));
  // "Mine" is unmodified but a user set, so Save is off while Delete stays on.
  EXPECT_TRUE(Enabled("DeleteButton"));
}

TEST_F(SetButtonsTest, DeleteAsksAndFollowsTheAnswer) {
  struct Case {
    const char* what;
    const char* current;
    int16 answer;
    const char* deleted;  // nullptr: kept
    const char* after;
    bool deleteEnabledAfter;
  };
  // In this order: the cases delete "Second", then "Mine", the last user set.
  const Case cases[] = {
      {"Cancel keeps the set", "Second", 2, nullptr, "Second", true},
      {"OK deletes it", "Second", 1, "Second", "Mine", true},
      {"OK on the last user set", "Mine", 1, "Mine", "kHardKinsokuName", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(M()->LoadSet(c.current, kTrue));
    const size_t alerts = AlertCount();
    // The answer is a button number: 1 is OK and 2 is Cancel, matching the default and cancel
    // buttons checked below.
    Answers().QueueAnswer(c.answer);

    Press("DeleteButton");

    ASSERT_EQ(AlertCount(), alerts + 1);
    const AlertRequest& prompt = LastAlert();
    EXPECT_EQ(prompt.fKind, AlertRequest::kModal);
    EXPECT_EQ(prompt.fMessage, Translated("Kinsoku_Delete_Confirmation"));
    EXPECT_EQ(prompt.fButtons, Labels({"OK", "Cancel"})) << "no third button";
    EXPECT_EQ(prompt.fDefaultButton, 1);
    EXPECT_EQ(prompt.fCancelButton, 2);
    // The set must vanish from both the host's tables and the dialog's list. After that the first
    // entry is loaded: "Mine" once "Second" is gone, then "kHardKinsokuName" once "Mine" is gone
    // too.
    if (c.deleted) {
      EXPECT_EQ(TableUID(c.deleted), UID(0));
      EXPECT_EQ(IndexOf(c.deleted), -1);
      EXPECT_EQ(SetNameChoice()->GetSelected(), 0) << "the first entry becomes current";
    } else {
      EXPECT_NE(TableUID(c.current), UID(0));
    }
    EXPECT_EQ(Current(), c.after);
    // After the last row a built-in set is current, so the button has to turn itself off as part
    // of the deletion.
    EXPECT_EQ(Enabled("DeleteButton"), c.deleteEnabledAfter);
  }
  EXPECT_EQ(Texts(SetNames()).front(), "kHardKinsokuName") << "no user set, no separator";
}

TEST_F(SetButtonsTest, ALatePressOfDeleteOnABuiltInSetOnlyDisablesTheButton) {
  ASSERT_TRUE(M()->LoadSet("kSoftKinsokuName", kTrue));
  // Enabling the button by hand imitates a press that arrives after a built-in set became current.
  // The observer has to check the set itself and cannot rely on the button's state.
  MainWidget("DeleteButton")->Get<IControlView>()->Enable();
  const size_t alerts = AlertCount();
  const int32 sets = M()->GetSetCount();
  Press("DeleteButton");
  // No answer is queued, since the press must stop before the confirmation is shown.
  EXPECT_EQ(AlertCount(), alerts);
  EXPECT_FALSE(Enabled("DeleteButton"));
  EXPECT_EQ(M()->GetSetCount(), sets);
}

TEST_F(SetButtonsTest, RemoveTakesTheSelectedCharactersOutOfTheCurrentClass) {
  struct Case {
    const char* what;
    int32 cls;
    int32 start, end;
    std::u32string after;  // the class; the same as before when nothing could be removed
    bool refused;
  };
  // "Mine": class 0 "、。", class 3 "—…".
  const Case cases[] = {
      {"the first character", 0, 0, 1, U"。", false},          {"both characters", 0, 0, 2, U"", false},
      {"the last character of class 3", 3, 1, 2, U"—", false}, {"the end cell", 0, 2, 3, U"、。", true},
      {"beyond the end cell", 3, 5, 6, U"—…", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The expected texts count from the stored content of "Mine", so the set is loaded again for
    // each row to drop the removal made by the row before.
    ASSERT_TRUE(M()->LoadSet("Mine", kTrue));
    M()->SetCurrentClass(c.cls, kTrue);
    // The end is exclusive. In class 3, "—…", the range 1 to 2 covers just "…" and leaves "—".
    // Class 0 has two characters, so the range 2 to 3 covers the cell after them, which holds
    // nothing to remove.
    SetRange(c.cls, c.start, c.end);
    const size_t alerts = AlertCount();
    if (c.refused) Answers().QueueAnswer(1);

    Press("RemoveButton");

    EXPECT_EQ(WorkingClass(c.cls), c.after);
    // A refused removal must not mark the set as modified, otherwise Save would be offered without
    // a change to save.
    EXPECT_EQ(bool(M()->IsModified()), !c.refused);
    EXPECT_EQ(Enabled("SaveButton"), !c.refused);
    if (c.refused) {
      ASSERT_EQ(AlertCount(), alerts + 1);
      EXPECT_EQ(LastAlert().fKind, AlertRequest::kInformation);
      EXPECT_EQ(LastAlert().fMessage, Translated("Kinsoku_Cannot_Delete_Char"));
    } else {
      EXPECT_EQ(AlertCount(), alerts);
    }
    // "Mine" is a user set and is edited in place, so there is no need to create a new one.
    EXPECT_EQ(NewSetDialog(), nullptr);
  }
}

TEST_F(SetButtonsTest, RemoveOnABuiltInSetAsksToCreateASet) {
  ASSERT_TRUE(M()->LoadSet("kHardKinsokuName", kTrue));
  const std::u32string hard = HardClass0();
  // The range below covers cells 1 and 2, the second and third characters, so the class needs at
  // least three.
  ASSERT_GE(hard.size(), 3u);
  SetRange(0, 1, 3);
  const int32 sets = M()->GetSetCount();
  const size_t alerts = AlertCount();

  // "Cancel": nothing happens.
  Answers().QueueAnswer(2);
  Press("RemoveButton");
  ASSERT_EQ(AlertCount(), alerts + 1);
  const AlertRequest& prompt = LastAlert();
  EXPECT_EQ(prompt.fKind, AlertRequest::kModal);
  EXPECT_EQ(prompt.fMessage, Translated("Kinsoku_Create_Set"));
  EXPECT_EQ(prompt.fButtons, Labels({"OK", "Cancel"}));
  EXPECT_EQ(NewSetDialog(), nullptr);
  // Cancelling must leave no removal waiting, or it could be applied to a set created later.
  EXPECT_TRUE(M()->GetPendingChars().IsEmpty());
  EXPECT_EQ(WorkingClass(0), hard);
  EXPECT_EQ(M()->GetSetCount(), sets);

  // "OK": the New Set dialog opens with the selected characters waiting to be removed.
  Answers().QueueAnswer(1);
  Press("RemoveButton");
  ASSERT_NE(NewSetDialog(), nullptr);
  // The arguments of substr are a position and a length: two characters from index 1, the same
  // cells as the range 1 to 3.
  EXPECT_EQ(M()->GetPendingChars(), WideString(hard.substr(1, 2)));
  EXPECT_TRUE(M()->IsPendingRemoval());
  EXPECT_EQ(WorkingClass(0), hard) << "the built-in set is not edited";
  EXPECT_EQ(ProposedName(), "Japanese Hard copy");

  // OK creates the copy, makes it current and then applies the waiting removal to it.
  NewSet()->PressOK();

  ASSERT_EQ(NewSetDialog(), nullptr);
  EXPECT_EQ(Current(), "Japanese Hard copy");
  std::u32string expected = hard;
  expected.erase(1, 2);
  EXPECT_EQ(WorkingClass(0), expected) << "the new set lacks the selected characters";
  // The removal is made in the working copy after the set was created, so the new set starts out
  // modified and still has to be saved.
  EXPECT_TRUE(M()->IsModified());
  EXPECT_TRUE(Enabled("SaveButton"));
  EXPECT_TRUE(Enabled("DeleteButton"));
  EXPECT_EQ(HardClass0(), hard) << "the built-in set is unchanged";

  Press("SaveButton");
  EXPECT_EQ(TableChars(TableUID("Japanese Hard copy"), 0), expected);
  // The count was read before the first press, so exactly one new set also confirms that the
  // cancelled attempt created none.
  EXPECT_EQ(M()->GetSetCount(), sets + 1);
}

TEST_F(SetButtonsTest, RemoveOnABuiltInSetThenCancellingTheNewSetKeepsEverything) {
  ASSERT_TRUE(M()->LoadSet("kHardKinsokuName", kTrue));
  const std::u32string hard = HardClass0();
  SetRange(0, 0, 1);
  const int32 sets = M()->GetSetCount();
  // The prompt is answered with OK here, and the user backs out one step later, in the New Set
  // dialog, when the removal is already waiting.
  Answers().QueueAnswer(1);
  Press("RemoveButton");
  ASSERT_NE(NewSetDialog(), nullptr);
  NewSet()->PressCancel();
  EXPECT_EQ(NewSetDialog(), nullptr);
  EXPECT_EQ(M()->GetSetCount(), sets);
  EXPECT_EQ(Current(), "kHardKinsokuName");
  EXPECT_EQ(WorkingClass(0), hard);
  // Closing the dialog with Cancel must also drop the characters that the press had put aside, not
  // just leave the sets alone.
  EXPECT_TRUE(M()->GetPendingChars().IsEmpty());
  EXPECT_FALSE(M()->IsModified());
}

}  // namespace
