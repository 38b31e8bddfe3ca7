// The New Set dialog, opened by the New button over the main dialog: the base list and the
// proposed name, the name checks on OK, and what closing with OK or Cancel does to the sets and
// the pending edit.
#include <algorithm>

#include "SetDialogTest.h"

namespace {

// Drives the New Set dialog through the New button and compares the outcome with the host's set
// table, the working copy of the current set, the alerts and the recorded changes. Tables of cases
// run in loops within one test, so a set made by one case is still there for the next unless it is
// undone, and a case that depends on the current set loads it first. Answers to alerts are queued
// before the press that raises them, because the alert is already over when the press returns. The
// bound is the 25 that the refusal text names.
constexpr int32 kNameBound = 25;

class NewSetDialogTest : public SetDialogTest {
 protected:
  // Opens the New Set dialog through the New button; it opens at once over the main dialog.
  void OpenNewSet() {
    Press("NewButton");
    // A fatal failure here returns from this helper only; the calling test goes on.
    ASSERT_NE(NewSetDialog(), nullptr) << "the New Set dialog is in front";
  }
  // Compared before and after a press, so the built-in sets and those of earlier cases do not
  // matter.
  int32 SetCount() { return M()->GetSetCount(); }
};

TEST_F(NewSetDialogTest, OpensOverTheMainDialogWithTheSetsAndAProposedName) {
  OpenNewSet();
  Boss* dialog = NewSetDialog();
  EXPECT_EQ(NewSet()->GetState(), IDialog::kOpen);
  EXPECT_EQ(Boss::Of(NewSet()->GetParentView()), fMainBoss) << "a child of the main dialog";
  // The count is checked as well as the identity: a second child would mean that one press opened
  // two dialogs.
  const std::vector<Boss*> children = session().Service<DialogStack>().ChildrenOf(fMainBoss);
  ASSERT_EQ(children.size(), 1u);
  EXPECT_EQ(children[0], dialog);

  // Built-in sets are offered in the user's language.
  EXPECT_EQ(Texts(BaseList()), (std::vector<std::string>{"Mine", "Second", "-", "Japanese Hard", "Japanese Soft",
                                                         "Korean", "Simplified Chinese", "Traditional Chinese"}));
  // The entries are finished text. One still marked as translatable could be taken for a key and
  // looked up again.
  for (int32 i = 0; i < BaseList()->Length(); ++i) EXPECT_FALSE(BaseList()->GetString(i).IsTranslatable()) << i;
  EXPECT_EQ(BaseChoice()->GetSelected(), 0) << "the current set";
  EXPECT_EQ(ProposedName(), "Mine copy");
  EXPECT_FALSE(NameField()->GetString().IsTranslatable());
}

TEST_F(NewSetDialogTest, ABuiltInCurrentSetIsPreselectedByItsTranslationAndNamesTheProposal) {
  struct Case {
    LocaleID locale;
    // The name that LoadSet takes: a built-in set goes by its key, a user set by its own name.
    const char* current;
    // Index in the base list, where the separator counts too: Mine is 0, Second 1, the separator
    // 2, so the built-in sets start at 3 and Japanese Soft is 4.
    int32 entry;
    const char* shown;
    const char* proposed;
  };
  const Case cases[] = {
      {kEnglishLocale, "kSoftKinsokuName", 4, "Japanese Soft", "Japanese Soft copy"},
      {kJapaneseLocale, "kSoftKinsokuName", 4, "弱い禁則", "弱い禁則 のコピー"},
      {kEnglishLocale, "kTradChineseKinsokuName", 7, "Traditional Chinese", "Traditional Chinese copy"},
      {kEnglishLocale, "Second", 1, "Second", "Second copy"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    // Set before the dialog opens, since the entries and the proposed name, with its word for a
    // copy, are both expected in this language.
    session().Service<Translations>().SetLocale(c.locale);
    ASSERT_TRUE(M()->LoadSet(c.current, kTrue));
    OpenNewSet();
    EXPECT_EQ(BaseChoice()->GetSelected(), c.entry);
    EXPECT_EQ(BaseList()->GetString(c.entry).GetUTF8(), c.shown);
    EXPECT_EQ(ProposedName(), c.proposed);
    // Cancel keeps the list as it is for the next case. A created set would come in after Second
    // and push every built-in entry down by one.
    NewSet()->PressCancel();
  }
}

TEST_F(NewSetDialogTest, TheProposedNameIsOneNoSetHas) {
  // This takes the first proposal without becoming the current set: the dialog still starts from
  // Mine, finds "Mine copy" in use and goes on to number 2.
  AddUserSet("Mine copy", {U"\u3001", U"", U"", U""});
  OpenNewSet();
  EXPECT_EQ(ProposedName(), "Mine copy 2");
  // The name is left as proposed, so the proposal itself has to pass the checks made on OK.
  NewSet()->PressOK();
  EXPECT_NE(TableUID("Mine copy 2"), UID(0));
  EXPECT_EQ(Current(), "Mine copy 2");
}

TEST_F(NewSetDialogTest, NamesAreCheckedAsTypedBeforeTheDialogCloses) {
  // Existing sets with a name longer than the bound, and one of exactly the bound.
  const std::u32string longExisting(kNameBound + 1, U'L');
  // Added without the dialog, which would refuse these 26 characters, so that the case of a name
  // both too long and existing has a set to collide with.
  AddUserSet(EncodeUTF8(longExisting), {U"\u3001", U"", U"", U""});
  // The cases also fix the order of the checks. Blank comes first: 30 spaces are refused as empty,
  // not as too long, and a lone U+2028 as empty, not as unstorable. Length comes next: 26
  // characters are too long even if the name exists or holds a tab.
  const char* const empty = "Please supply a Kinsoku set name.";
  const char* const exists = "Kinsoku set name already exists.";
  const char* const tooLong = "Kinsoku set name too long (max 25 char).";
  const char* const notStorable = "Kinsoku set name holds characters that cannot be stored.";
  struct Case {
    const char* what;
    std::u32string name;
    const char* refusal;  // nullptr: accepted and created as typed
  };
  // Length is counted in code points, not in UTF-16 units: 24 letters and U+2000B are 25
  // characters in 26 units and pass, while 25 letters and U+2000B are 26 characters and are
  // refused.
  const Case cases[] = {
      {"empty", U"", empty},
      {"spaces", U"   ", empty},
      {"tabs and ideographic space", U"\t\u3000\t", empty},
      {"white space longer than the bound", std::u32string(kNameBound + 5, U' '), empty},
      {"one over the bound", std::u32string(kNameBound + 1, U'x'), tooLong},
      {"over the bound counting a character above U+FFFF as one", std::u32string(kNameBound, U'y') + U"\U0002000B",
       tooLong},
      {"too long and existing", longExisting, tooLong},
      {"a user set's name", U"Second", exists},
      {"a built-in set's translated name", U"Japanese Hard", exists},
      {"a built-in set's own name", U"kKoreanKinsokuName", exists},
      {"a tab inside", U"Tab\there", notStorable},
      {"BEL", U"Bell\u0007", notStorable},
      {"a line separator", U"Two\u2028lines", notStorable},
      {"a C1 control", U"Next\u0085", notStorable},
      {"a lone surrogate", std::u32string{U'S', char32_t(0xD800)}, notStorable},
      {"only a line separator is blank", U"\u2028", empty},
      {"too long and holding a tab", std::u32string(kNameBound, U'x') + U"\t", tooLong},
      {"exactly the bound", std::u32string(kNameBound, U'x'), nullptr},
      {"the bound with a character above U+FFFF", std::u32string(kNameBound - 1, U'y') + U"\U0002000B", nullptr},
      {"an existing name with a trailing space", U"Mine ", nullptr},
      {"an existing name with a leading space", U" Mine", nullptr},
      {"a letter case of its own", U"mine", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // An accepted case leaves its new set current, so Mine is loaded again to be the set that the
    // next copy is made from.
    ASSERT_TRUE(M()->LoadSet("Mine", kTrue));
    OpenNewSet();
    TypeName(c.name);
    // Taken anew for each case, because accepted sets are not undone. For the same reason no two
    // accepted names in the table may be equal.
    const int32 sets = SetCount();
    const size_t alerts = AlertCount();
    // Queued only where an alert is due, so that no unused answer is left over for a later case.
    if (c.refusal) Answers().QueueAnswer(1);

    NewSet()->PressOK();

    if (c.refusal) {
      // Fatal, because without a new alert LastAlert() would describe one from an earlier case.
      ASSERT_EQ(AlertCount(), alerts + 1);
      EXPECT_EQ(LastAlert().fKind, AlertRequest::kWarning);
      EXPECT_EQ(LastAlert().fMessage, Translated(c.refusal));
      ASSERT_NE(NewSetDialog(), nullptr) << "the dialog stays open";
      // The fault is the name field whichever of the four refusals was shown.
      EXPECT_EQ(DialogOf(NewSetDialog())->GetLastFault(), kKinsokuNewSetNameWidgetID);
      EXPECT_EQ(SetCount(), sets) << "nothing is created";
      // A refusal leaves the dialog open, so it has to be closed here for the check after both
      // branches and for the next case.
      NewSet()->PressCancel();
    } else {
      EXPECT_EQ(AlertCount(), alerts);
      EXPECT_EQ(NewSetDialog(), nullptr) << "the dialog closed";
      EXPECT_EQ(SetCount(), sets + 1);
      EXPECT_NE(TableUID(EncodeUTF8(c.name)), UID(0)) << "created under the name as typed";
      EXPECT_EQ(M()->GetCurrentSetName(), KedString(WideString(c.name)));
      EXPECT_EQ(WorkingClass(0), U"、。") << "a copy of the current set";
    }
    EXPECT_EQ(NewSetDialog(), nullptr);
  }
  EXPECT_NE(TableUID("Mine"), UID(0)) << "the names that differ only by white space left the set alone";
}

TEST_F(NewSetDialogTest, TheRefusalOfAnUnstorableNameIsTranslated) {
  const std::string key = "Kinsoku set name holds characters that cannot be stored.";
  std::vector<std::string> shown;
  for (LocaleID locale : {kEnglishLocale, kJapaneseLocale}) {
    SCOPED_TRACE(locale);
    session().Service<Translations>().SetLocale(locale);
    OpenNewSet();
    // Three characters that are neither blank nor too long, so the tab is what gets the name
    // refused.
    TypeName(U"a\tb");
    Answers().QueueAnswer(1);
    NewSet()->PressOK();
    ASSERT_NE(NewSetDialog(), nullptr);
    EXPECT_EQ(LastAlert().fMessage, Translated(key.c_str()));
    // This holds in English too: the key is itself an English sentence, but the English table
    // words it differently, so a key shown untranslated cannot pass unnoticed.
    EXPECT_NE(LastAlert().fMessage, key) << "a text of the string tables, not the key";
    shown.push_back(LastAlert().fMessage);
    NewSet()->PressCancel();
  }
  // A fatal failure in the loop ends the test, so both texts are present when this line is
  // reached.
  EXPECT_NE(shown[0], shown[1]);
}

// New copies a stored set, so unsaved changes are asked about first, as a switch of sets does.
TEST_F(NewSetDialogTest, NewAsksAboutUnsavedChangesBeforeTheDialogOpens) {
  enum Then { kOK, kCancel };
  struct Case {
    const char* what;
    // The button pressed, counted from 1 in the order of the labels: 1 is Yes, 2 is No.
    int16 answer;
    Then then;
    std::u32string stored;   // class 0 of "Mine" in the host afterwards
    std::u32string working;  // class 0 of the working copy afterwards
    const char* current;
    bool modified;
  };
  const Case cases[] = {
      {"Yes, then OK: saved, and the copy has the edit", 1, kOK, U"、。っ", U"、。っ", "Mine copy", false},
      {"Yes, then Cancel: saved all the same", 1, kCancel, U"、。っ", U"、。っ", "Mine", false},
      {"No, then OK: the copy is of the stored set, the edit is dropped", 2, kOK, U"、。", U"、。", "Mine copy", false},
      {"No, then Cancel: nothing happened, the edit is still there", 2, kCancel, U"、。", U"、。っ", "Mine", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(M()->LoadSet("Mine", kTrue));
    // Puts っ at the end of class 0 in the working copy, 、。っ, while the stored set keeps 、。 until
    // it is saved.
    ModifyCurrentSet();
    const size_t alerts = AlertCount();
    Answers().QueueAnswer(c.answer);

    Press("NewButton");

    ASSERT_EQ(AlertCount(), alerts + 1) << "asked once";
    EXPECT_EQ(LastAlert().fKind, AlertRequest::kModal);
    EXPECT_EQ(LastAlert().fMessage, Translated("Kinsoku set \"^1\" is saved so that the content is modified.", "Mine"));
    EXPECT_EQ(LastAlert().fButtons, Labels({"Yes", "No"}));
    ASSERT_NE(NewSetDialog(), nullptr) << "the New Set dialog opens after the answer";
    EXPECT_EQ(BaseList()->GetString(BaseChoice()->GetSelected()).GetUTF8(), "Mine");
    if (c.then == kOK)
      NewSet()->PressOK();
    else
      NewSet()->PressCancel();

    ASSERT_EQ(NewSetDialog(), nullptr);
    // Answering No discards nothing by itself: after Cancel the working copy still has っ. The edit
    // goes only with OK, when the copy of the stored 、。 becomes the current set.
    EXPECT_EQ(TableChars(TableUID("Mine"), 0), c.stored);
    EXPECT_EQ(Current(), c.current);
    EXPECT_EQ(WorkingClass(0), c.working);
    EXPECT_EQ(bool(M()->IsModified()), c.modified);
    if (c.then == kOK) {
      EXPECT_EQ(TableChars(TableUID("Mine copy"), 0), c.stored) << "a copy of Mine as stored";
      Undo();  // the creation, so that every case proposes the same name
    }
    // The creation came last and is undone first, then the save. Yes saves whether the dialog ends
    // with OK or with Cancel, so this depends on the answer alone.
    if (c.answer == 1) Undo();  // the save
    // With nothing left to undo, the next case finds Mine stored as 、。 again and no set called
    // "Mine copy".
    ASSERT_EQ(UndoDepth(), 0);
  }
}

TEST_F(NewSetDialogTest, NewAsksNothingForAnUnmodifiedOrBuiltInSet) {
  // Two different reasons for silence: Mine is freshly loaded and unmodified, the built-in set is
  // modified but cannot be saved.
  for (const char* set : {"Mine", "kHardKinsokuName"}) {
    SCOPED_TRACE(set);
    ASSERT_TRUE(M()->LoadSet(set, kTrue));
    // A built-in set is never saved, so even a modified one is not asked about.
    if (std::string(set) != "Mine") M()->SetModified(kTrue);
    const size_t alerts = AlertCount();
    Press("NewButton");
    EXPECT_EQ(AlertCount(), alerts);
    ASSERT_NE(NewSetDialog(), nullptr);
    NewSet()->PressCancel();
  }
}

TEST_F(NewSetDialogTest, TheBaseIsTheChosenEntryOrElseTheCurrentSet) {
  struct Case {
    const char* what;
    const char* entry;   // chosen in the base list; nullptr: no selection
    const char* source;  // the table whose lists the new set copies
  };
  const Case cases[] = {
      {"no selection: the current set", nullptr, "Second"},
      {"a user set", "Mine", "Mine"},
      {"a built-in set by its translation", "Japanese Soft", "kSoftKinsokuName"},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Second is current because no case chooses it in the list. With Mine current, the case that
    // chooses Mine would pass even if the choice were ignored.
    ASSERT_TRUE(M()->LoadSet("Second", kTrue));
    OpenNewSet();
    // The list holds translated text, so the built-in set is found here as "Japanese Soft", but by
    // its key in the table further down.
    if (c.entry)
      BaseChoice()->Select(BaseList()->GetIndex(KedString(c.entry), kFalse), kTrue, kTrue);
    else
      BaseChoice()->Deselect(kTrue, kTrue);
    const std::string name = "Copy " + std::to_string(++n);
    TypeName(DecodeUTF8(name));
    NewSet()->PressOK();
    ASSERT_EQ(NewSetDialog(), nullptr);
    const UID created = TableUID(name);
    ASSERT_NE(created, UID(0));
    EXPECT_EQ(Current(), name);
    const UID source = TableUID(c.source);
    // Were both UIDs 0, the loop below would compare a table with itself and agree.
    ASSERT_NE(source, UID(0));
    for (int32 i = 0; i < 4; ++i) EXPECT_EQ(TableChars(created, i), TableChars(source, i)) << i;
    // Four pairs of empty lists would satisfy the loop, so this shows that there was something to
    // copy.
    EXPECT_FALSE(TableChars(created, 0).empty());
  }
}

TEST_F(NewSetDialogTest, OkCreatesLoadsRebuildsAndAppliesThePendingEdit) {
  enum Pending { kNothing, kInsertion, kRemoval };
  struct Case {
    const char* what;
    Pending pending;
    std::u32string class0;  // of the new set's working copy
  };
  const Case cases[] = {
      {"a pending insertion", kInsertion, U"、。\u30FC"},
      {"a pending removal of cell 0", kRemoval, U"。"},
      {"nothing pending", kNothing, U"、。"},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(M()->LoadSet("Mine", kTrue));
    if (c.pending == kRemoval) {
      // The range covers cell 0 of class 0 alone, so applying the removal turns 、。 into 。.
      SetRange(0, 0, 1);
      M()->SetPendingRemoval();
    } else if (c.pending == kInsertion) {
      M()->SetPendingInsert(WideString(std::u32string(U"\u30FC")));
    }
    // The edit is pending before the dialog opens and has to outlast the change of current set,
    // since it is applied to the new one.
    OpenNewSet();
    const std::string name = "Made " + std::to_string(++n);
    TypeName(DecodeUTF8(name));
    // Cleared last, so that the recorded changes are those of OK and not of loading Mine or
    // opening the dialog.
    Recorder().Clear();

    NewSet()->PressOK();

    ASSERT_EQ(NewSetDialog(), nullptr);
    const UID created = TableUID(name);
    ASSERT_NE(created, UID(0));
    EXPECT_EQ(Current(), name) << "the new set is current";
    EXPECT_EQ(M()->GetCurrentSetUID(), created);
    EXPECT_EQ(SetNames()->GetString(SetNameChoice()->GetSelected()).GetUTF8(), name) << "the list was rebuilt";
    // "Made 1" has n = 1 and index 2, behind Mine at 0 and Second at 1; each later case comes one
    // place further down.
    EXPECT_EQ(IndexOf(name), n + 1) << "after Mine, Second and the sets made before";
    EXPECT_EQ(WorkingClass(0), c.class0);
    EXPECT_EQ(TableChars(created, 0), U"、。") << "the edit waits in the working copy until it is saved";
    EXPECT_EQ(bool(M()->IsModified()), c.pending != kNothing);
    EXPECT_TRUE(M()->GetPendingChars().IsEmpty()) << "the pending edit ended with the dialog";
    EXPECT_FALSE(M()->IsPendingRemoval());
    // The set is created and loaded before the edit is applied; the applied edit only says that
    // the set is now modified.
    const std::vector<ClassID> changes = Recorder().Changes();
    auto createdAt = std::find(changes.begin(), changes.end(), kKinsokuDlgSetCreatedMessage);
    ASSERT_NE(createdAt, changes.end());
    // This also proves that the loaded message was sent: if it were missing, find would give
    // end(), which does not lie before createdAt.
    EXPECT_LT(std::find(changes.begin(), changes.end(), kKinsokuDlgSetLoadedMessage), createdAt);
    EXPECT_EQ(CountOf(kKinsokuDlgCharsAddedMessage) + CountOf(kKinsokuDlgCharsRemovedMessage), 0);
    // Counted from the created message on, so a change of the modified state sent while the set
    // was being loaded is left out.
    EXPECT_EQ(std::count(createdAt, changes.end(), kKinsokuDlgModifiedChangedMessage), c.pending == kNothing ? 0 : 1);
  }
}

TEST_F(NewSetDialogTest, CancelCreatesNothingAndDropsThePendingEdit) {
  for (bool removal : {false, true}) {
    SCOPED_TRACE(removal ? "removal" : "insertion");
    ASSERT_TRUE(M()->LoadSet("kHardKinsokuName", kTrue));
    if (removal) {
      SetRange(0, 0, 2);
      M()->SetPendingRemoval();
    } else {
      M()->SetPendingInsert(WideString(std::u32string(U"\u30FC")));
    }
    // Without something pending, the empty checks after Cancel would prove nothing. A pending
    // removal has its characters here too.
    ASSERT_FALSE(M()->GetPendingChars().IsEmpty());
    const int32 sets = SetCount();
    OpenNewSet();
    Recorder().Clear();

    NewSet()->PressCancel();

    EXPECT_EQ(NewSetDialog(), nullptr);
    EXPECT_EQ(SetCount(), sets);
    // The name the dialog proposes for this set, which was left as it stood.
    EXPECT_EQ(TableUID("Japanese Hard copy"), UID(0));
    EXPECT_EQ(Current(), "kHardKinsokuName");
    EXPECT_FALSE(M()->IsModified());
    EXPECT_TRUE(M()->GetPendingChars().IsEmpty());
    EXPECT_FALSE(M()->IsPendingRemoval());
    // Dropping the edit sends no change at all, since neither the sets nor the working copy are
    // different.
    EXPECT_TRUE(Recorder().Changes().empty());
  }
}

TEST_F(NewSetDialogTest, ARefusedNameCanBeCorrected) {
  OpenNewSet();
  TypeName(U"Second");
  const size_t alerts = AlertCount();
  Answers().QueueAnswer(1);
  NewSet()->PressOK();
  ASSERT_NE(NewSetDialog(), nullptr);
  // Typed into the same dialog that refused "Second". No answer is queued now, because no further
  // alert is due.
  TypeName(U"Third");
  NewSet()->PressOK();
  EXPECT_EQ(NewSetDialog(), nullptr);
  EXPECT_EQ(Current(), "Third");
  EXPECT_EQ(AlertCount(), alerts + 1);
}

TEST_F(NewSetDialogTest, EachOpeningIsAFreshDialogAndClosingLeavesOnlyTheMainDialog) {
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    OpenNewSet();
    EXPECT_EQ(session().Service<DialogStack>().OpenDialogs().size(), 2u);
    // Round 0 cancels, round 1 creates "Mine copy" and round 2 cancels again, so both ways of
    // closing are followed by another opening.
    if (i == 1)
      NewSet()->PressOK();
    else
      NewSet()->PressCancel();
    EXPECT_EQ(session().Service<DialogStack>().OpenDialogs().size(), 1u);
    EXPECT_EQ(session().Service<DialogStack>().Front(), fMainBoss);
  }
  // Round 2 was opened with this set current and cancelled, so the set made in round 1 stays
  // current.
  EXPECT_EQ(Current(), "Mine copy");
}

}  // namespace
