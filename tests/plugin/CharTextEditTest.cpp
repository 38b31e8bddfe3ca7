// The character entry field of the main dialog: Return adds what was typed (as characters or as one
// code), or offers a new set for a built-in one; the field follows the current table's selection,
// the encoding and the set's changes, showing the code of the selected character.
#include "CharacterInputTest.h"

namespace {

using namespace charinput;

// Drives the entry field of the open main dialog with real clicks and keys, then reads back class
// 0 of the working set, the tables' selection, the alerts and the recorded broadcasts. The fixture
// opens the dialog on "Mine", whose class 0 is U+3001 U+3002, so expectations build on those two
// characters. Tests of Return go through TypeAndReturn; the others click a cell, choose an
// encoding or send a broadcast and check that the field follows. An alert takes its answer from a
// queue, so the answer must be queued before the Return that raises it.
class CharTextEditTest : public CharacterInputTest {
 protected:
  // Types text into the emptied field and presses Return there.
  Delivery TypeAndReturn(const std::u32string& text, Modifiers mods = {}) {
    // The click that gives the focus comes first, because typed keys go to whichever widget holds
    // it.
    FocusField();
    SetFieldText(U"");
    Type(text);
    // Shows that the whole text arrived, so that a later failure is about Return and not about the
    // typing.
    EXPECT_EQ(FieldText(), text);
    return Key(kVirtualReturnKey, mods);
  }
};

TEST_F(CharTextEditTest, ReturnInCharactersModeInsertsEverythingTypedInOneInsert) {
  ASSERT_EQ(SetManager()->GetEncoding(), 0);
  // Drops the broadcasts of the dialog's opening, so that the count below belongs to this Return
  // alone.
  Recorder().Clear();
  Delivery d = TypeAndReturn(U"\u3041\u3043\u3045");
  EXPECT_EQ(d.fTarget, Field());
  EXPECT_TRUE(d.fHandled);
  EXPECT_EQ(ClassChars(0), U"\u3001\u3002\u3041\u3043\u3045");
  EXPECT_EQ(CountOf(kKinsokuDlgCharsAddedMessage), 1u);
  // Two characters and three more make five, so the end cell is cell 5 and the range runs from 5
  // to 6.
  EXPECT_EQ(RangeOf(0), (CellRange{5, 6, 0}));
}

TEST_F(CharTextEditTest, ACodeEncodingOffersExactlyOneCharacterWhateverTheTextHolds) {
  struct Case {
    const char* what;
    int32 encodingIndex;
    std::u32string typed;
    char32_t added;  // 0: refused as no character
  };
  // "3041" is accepted alone, but "3041 3043" is refused as a whole: its first code is not taken
  // either.
  const Case cases[] = {
      {"Unicode", 1, U"3041", 0x3041},
      {"Unicode with its prefix", 1, U"U+3043", 0x3043},
      {"Shift_JIS", 2, U"82A3", 0x3045},
      {"JIS", 3, U"2427", 0x3047},
      {"kuten", 4, U"04-09", 0x3049},
      {"EUC-JP", 5, U"A4AB", 0x304B},
      {"two codes in one text", 1, U"3041 3043", 0},
      {"no code at all", 1, U"\u3041", 0},
      {"empty", 1, U"", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Loading again drops the character that the case before appended, so each case starts from
    // "abc".
    ASSERT_TRUE(SetManager()->LoadSet("Second", kTrue));  // {"abc", "", "", ""}
    ChooseEncoding(c.encodingIndex);
    ASSERT_EQ(SetManager()->GetEncoding(), c.encodingIndex);
    const size_t alerts = AlertHistory().size();
    // Only a refused code raises an alert. An answer queued for an accepted one would be left over
    // for a later case.
    if (c.added == 0) Answers().QueueAnswer(1);
    Recorder().Clear();
    TypeAndReturn(c.typed);
    if (c.added != 0) {
      // With Shift_JIS chosen, for example, the typed 82A3 must arrive as U+3045, so the class
      // reads "abc" and then that one character.
      EXPECT_EQ(ClassChars(0), U"abc" + std::u32string(1, c.added));
      EXPECT_EQ(AlertHistory().size(), alerts);
    } else {
      EXPECT_EQ(ClassChars(0), U"abc");
      ASSERT_EQ(AlertHistory().size(), alerts + 1);
      EXPECT_EQ(AlertHistory().back().fRequest.fMessage, Translated("Kinsoku_Cannot_Insert_Char"));
      EXPECT_EQ(CountOf(kKinsokuDlgCharsAddedMessage), 0u);
      EXPECT_EQ(FieldText(), c.typed) << "a refused code stays in the field";
    }
  }
}

// This holds for encoding 0 only: with a code encoding chosen, an empty field is refused with an
// alert, as the last case of the test above shows.
TEST_F(CharTextEditTest, ReturnWithAnEmptyFieldIsAnEmptyInsert) {
  Recorder().Clear();
  Delivery d = TypeAndReturn(U"");
  EXPECT_TRUE(d.fHandled);
  EXPECT_EQ(ClassChars(0), U"\u3001\u3002");
  // The set manager took it: nothing appended, the end cell selected, the set marked modified.
  EXPECT_TRUE(SetManager()->IsModified());
  // The message comes although the class did not grow, so an observer cannot take it as proof of a
  // new character.
  EXPECT_EQ(CountOf(kKinsokuDlgCharsAddedMessage), 1u);
  EXPECT_EQ(RangeOf(0), (CellRange{2, 3, 0}));
}

TEST_F(CharTextEditTest, RefusedCharactersLeaveTheClassAsItWas) {
  struct Case {
    const char* what;
    std::u32string typed;
    const char* alert;
  };
  // An insert is all or nothing. In "twice in the input" the first U+3041 would be acceptable
  // alone, yet it is not added either.
  const Case cases[] = {
      {"already in the class", U"\u3002", "Kinsoku_Existed"},
      {"twice in the input", U"\u3041\u3041", "Kinsoku_Existed"},
      {"a blank among them", U"\u3041 \u3043", "Kinsoku_Cannot_Insert_Char"},
  };
  // No reload is needed between the cases: a refusal leaves the class and the modified flag as
  // they were, which the checks at the end of each round confirm.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Answers().QueueAnswer(1);
    Delivery d = TypeAndReturn(c.typed);
    EXPECT_TRUE(d.fHandled);
    EXPECT_EQ(AlertHistory().back().fRequest.fMessage, Translated(c.alert));
    EXPECT_EQ(ClassChars(0), U"\u3001\u3002");
    EXPECT_EQ(FieldText(), c.typed);
    EXPECT_FALSE(SetManager()->IsModified());
  }
}

TEST_F(CharTextEditTest, ReturnInABuiltInSetOffersANewSetThatReceivesTheCharacters) {
  const UID hard = TableUID("kHardKinsokuName");
  // Read from the stored table and not from the dialog, to compare both the working copy and the
  // table with it later.
  const std::u32string builtIn = TableChars(hard, 0);
  ASSERT_FALSE(builtIn.empty());
  for (const NewSetEnding& c : kNewSetEndings) {
    SCOPED_TRACE(c.what);
    // Needed in each round, because the ending with OK in the New Set dialog leaves the new set
    // current.
    LoadBuiltInSet();
    Answers().QueueAnswer(c.createAnswer);
    Delivery d = TypeAndReturn(U"\u4E00");
    EXPECT_TRUE(d.fHandled);
    EXPECT_EQ(AlertHistory().back().fRequest.fMessage, Translated("Kinsoku_Create_Set"));
    // Whatever the answer, the built-in set itself has not taken the character at this point.
    EXPECT_EQ(ClassChars(0), builtIn);
    IDialog* newSet = NewSetDialog();
    if (c.createAnswer != 1) {
      EXPECT_EQ(newSet, nullptr);
      EXPECT_TRUE(SetManager()->GetPendingChars().IsEmpty());
      continue;
    }
    ASSERT_NE(newSet, nullptr);
    EXPECT_FALSE(SetManager()->IsPendingRemoval());
    // While the New Set dialog is open, the typed character waits in the set manager; the dialog's
    // ending decides whether it is used or dropped.
    EXPECT_EQ(SetManager()->GetPendingChars().Chars(), U"\u4E00");
    EndNewSetDialog(newSet, c.newSetOK, hard, builtIn, builtIn + U"\u4E00");
  }
  EXPECT_EQ(TableChars(hard, 0), builtIn);
}

TEST_F(CharTextEditTest, AfterASuccessfulReturnTheFieldShowsTheEndCellSelected) {
  struct Case {
    const char* what;
    int32 encodingIndex;
    std::u32string typed;
    std::u32string shown;  // the code of the character 0 in that encoding: none
  };
  const Case cases[] = {
      {"characters", 0, U"\u3041", U""},
      {"Unicode", 1, U"3041", U""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(SetManager()->LoadSet("Mine", kTrue));
    // Starts from the opposite state, so that the end-of-class text shown afterwards must come
    // from the Return.
    ClickCell(0, 0);  // a character selected: the in-class text shows
    ASSERT_TRUE(InClassShown());
    ChooseEncoding(c.encodingIndex);
    TypeAndReturn(c.typed);
    EXPECT_EQ(ClassChars(0), U"\u3001\u3002\u3041");
    // With encoding 0 a selected character would show as itself, so an empty field proves that the
    // end cell is selected and not the character just added.
    EXPECT_EQ(FieldText(), c.shown) << "not the added character";
    EXPECT_EQ(FieldSelection(), (std::pair<int32, int32>{0, int32(c.shown.size())}));
    EXPECT_TRUE(AtEndShown());
    EXPECT_FALSE(InClassShown());
  }
}

TEST_F(CharTextEditTest, ClickingACellShowsItsCodeSelectedAndWhereTheSelectionStarts) {
  struct Case {
    const char* what;
    int32 encodingIndex;
    int32 table;
    int32 cell;
    std::u32string shown;
    bool inClass;
  };
  // In the last case the class holds two characters, so its end cell is cell 2; a click on cell 7,
  // far past it, still counts as the end.
  const Case cases[] = {
      {"a character, as typed", 0, 0, 1, U"\u3002", true},  {"a character in Unicode", 1, 0, 0, U"3001", true},
      {"a character in Shift_JIS", 2, 1, 0, U"8175", true}, {"a character in kuten", 4, 1, 1, U"01-42", true},
      {"the end cell in Unicode", 1, 0, 2, U"", false},     {"the end cell, as typed", 0, 3, 7, U"", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ChooseEncoding(c.encodingIndex);
    // A text that no case expects, so that a field left untouched fails the check.
    SetFieldText(U"typed");
    ClickCell(c.table, c.cell);
    EXPECT_EQ(FieldText(), c.shown);
    EXPECT_EQ(FieldSelection(), (std::pair<int32, int32>{0, int32(c.shown.size())}));
    EXPECT_EQ(InClassShown(), c.inClass);
    EXPECT_EQ(AtEndShown(), !c.inClass);
  }
}

TEST_F(CharTextEditTest, ChangingTheEncodingShowsTheSelectedCharacterInTheNewOne) {
  ClickCell(0, 0);  // U+3001
  struct Case {
    int32 encodingIndex;
    std::u32string shown;
  };
  // Encoding 0 comes last because the dialog opens with it: in this order each step is a real
  // change.
  const Case cases[] = {
      {1, U"3001"}, {2, U"8141"}, {3, U"2122"}, {4, U"01-02"}, {5, U"A1A2"}, {0, U"\u3001"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.encodingIndex);
    SetFieldText(U"typed");
    Recorder().Clear();
    ChooseEncoding(c.encodingIndex);
    // Exactly one broadcast: the change of encoding does not report a change of selection as well.
    EXPECT_EQ(Recorder().Changes(), std::vector<ClassID>{kKinsokuDlgEncodingChangedMessage});
    EXPECT_EQ(FieldText(), c.shown);
    EXPECT_EQ(FieldSelection(), (std::pair<int32, int32>{0, int32(c.shown.size())}));
  }
}

TEST_F(CharTextEditTest, TheSetManagersMessagesReplaceTheTextExceptSetCreatedWhichOnlySelectsIt) {
  ChooseEncoding(1);
  ClickCell(0, 1);  // U+3002
  struct Case {
    ClassID change;
    bool replaced;
  };
  const Case cases[] = {
      {kKinsokuDlgClassChangedMessage, true},    {kKinsokuDlgSelectionRangeChangedMessage, true},
      {kKinsokuDlgModifiedChangedMessage, true}, {kKinsokuDlgEncodingChangedMessage, true},
      {kKinsokuDlgSetDeletedMessage, true},      {kKinsokuDlgCharsAddedMessage, true},
      {kKinsokuDlgCharsRemovedMessage, true},    {kKinsokuDlgSetCreatedMessage, false},
      {kKinsokuDlgSetLoadedMessage, false},      {kKinsokuDlgSelectDataChangedMessage, false},
  };
  InterfacePtr<ISubject> subject(DialogBoss(), IID_ISUBJECT);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    SetFieldText(U"4E00");
    // A caret after "4E00" keeps the three outcomes apart: a replaced text gives "3002" with 0 to
    // 4 selected, a text only selected gives "4E00" with 0 to 4, and an ignored message leaves
    // "4E00" with 4 to 4.
    Field()->Get<ITextSelection>()->Select(4, 4);
    // Sent by hand with nothing changed behind it, so the field's reaction comes from the message
    // alone.
    subject->Change(c.change, IID_IKINSOKUDLGSETMANAGER, nullptr);
    EXPECT_EQ(FieldText(), c.replaced ? U"3002" : U"4E00");
    const bool selected = c.replaced || c.change == kKinsokuDlgSetCreatedMessage;
    EXPECT_EQ(FieldSelection(), selected ? (std::pair<int32, int32>{0, 4}) : (std::pair<int32, int32>{4, 4}));
  }
}

TEST_F(CharTextEditTest, CreatingASetSelectsTheFieldsText) {
  ChooseEncoding(1);
  SetFieldText(U"3041");
  Field()->Get<ITextSelection>()->Select(4, 4);
  SetManager()->CreateSet("Mine", "Mine again");
  ASSERT_EQ(SetManager()->GetCurrentSetName().GetUTF8(), "Mine again");
  // The load moved the selection to the end cell, which the field shows (it has no code, so the
  // typed text is gone); the creation that follows keeps that text and selects it.
  EXPECT_EQ(FieldText(), U"");
  EXPECT_EQ(FieldSelection(), (std::pair<int32, int32>{0, 0}));
  EXPECT_TRUE(AtEndShown());
}

TEST_F(CharTextEditTest, ReturnWithTheCommandModifierIsTheEditBoxs) {
  Recorder().Clear();
  Delivery d = TypeAndReturn(U"\u3041", Modifiers{true, false});
  EXPECT_EQ(d.fTarget, Field());
  // The key reached the field but was not consumed there, and the typed text stays.
  EXPECT_FALSE(d.fHandled);
  EXPECT_EQ(ClassChars(0), U"\u3001\u3002");
  EXPECT_EQ(FieldText(), U"\u3041");
  // The recorder was cleared before the click and the typing, so neither of these broadcasts
  // anything either.
  EXPECT_TRUE(Recorder().Changes().empty());
}

TEST_F(CharTextEditTest, OtherKeysAreTheEditBoxs) {
  FocusField();
  SetFieldText(U"");
  Type(U"ab");
  EXPECT_TRUE(Key(kVirtualBackspaceKey).fHandled);
  EXPECT_EQ(FieldText(), U"a");
  // The caret moves before the "a", which is why the next letter gives "ca" and not "ac".
  EXPECT_TRUE(Key(kVirtualLeftArrowKey).fHandled);
  Type(U"c");
  EXPECT_EQ(FieldText(), U"ca");
  EXPECT_EQ(ClassChars(0), U"\u3001\u3002");
}

}  // namespace
