// The encoding selector and the Add button of the main dialog: the chosen entry is the set manager's
// encoding, and Add puts the entry field's content into the current class, or into a new set when
// the current one is built in.
#include "CharacterInputTest.h"
#include "runtime/Translations.h"

namespace {

using namespace charinput;

// Extends the shared fixture with two shortcuts for the dialog's buttons. The expected values
// below rest on the state the fixture opens in: an editable set is current and its class 0 holds
// U+3001 and U+3002, so a successful Add of U+3041 gives U+3001 U+3002 U+3041.
class EncodingAndAddTest : public CharacterInputTest {
 protected:
  Boss* Button(const char* name) { return Boss::Of(WidgetNamed(name)); }
  Delivery PressAdd() { return ClickNamed("AddButton"); }
};

TEST_F(EncodingAndAddTest, ANewMainDialogStartsWithTheFirstEntryWhateverAnEarlierOneChose) {
  EXPECT_EQ(Selector()->GetSelected(), 0);
  EXPECT_EQ(SetManager()->GetEncoding(), 0);
  // Entry 4 stands for a choice other than the default. The assertion after it makes sure the
  // encoding really left 0, since otherwise the zeros read from the second dialog would prove
  // nothing.
  ChooseEncoding(4);
  ASSERT_EQ(SetManager()->GetEncoding(), 4);
  fDialog->PressCancel();

  fDialog = OpenMainDialog();
  ASSERT_NE(fDialog, nullptr);
  EXPECT_EQ(Selector()->GetSelected(), 0);
  EXPECT_EQ(SetManager()->GetEncoding(), 0);
  // And it reads the field as typed again.
  FocusField();
  // The field is emptied so that U+3041 is its only content when Return adds it.
  SetFieldText(U"");
  Type(U"\u3041");
  Key(kVirtualReturnKey);
  EXPECT_EQ(ClassChars(0), U"\u3001\u3002\u3041");
}

TEST_F(EncodingAndAddTest, ChoosingAnEntryChangesTheEncodingAtOnceAndTheSameEntrySendsNothingMore) {
  // Cell 1 has to be selected first, because an encoding change rewrites the field from the
  // selection: U+3002 shows as 3002 under Unicode, as A1A3 under EUC-JP and as the character
  // itself under the first entry.
  ClickCell(0, 1);  // U+3002
  struct Case {
    const char* what;
    std::function<void()> choose;
    int32 encoding;
    bool changed;
    std::u32string shown;
  };
  // The cases run in order, and each starts from the encoding the one before it left. That is why
  // choosing entry 0 after no entry counts as a change, from -1 to 0, although the field shows the
  // character itself both times.
  const Case cases[] = {
      {"Unicode", [&] { ChooseEncoding(1); }, 1, true, U"3002"},
      {"Unicode again", [&] { ChooseEncoding(1); }, 1, false, U"typed"},
      {"the selector's message again with the same entry",
       [&] {
         // Sends the popup's message by hand, so the observer is told of a selection that equals
         // the current encoding and has to stay silent.
         InterfacePtr<ISubject> subject(Button("EncodingSelector"), IID_ISUBJECT);
         subject->Change(kPopupChangeStateMessage, IID_ISTRINGLISTCONTROLDATA, nullptr);
       },
       1, false, U"typed"},
      {"EUC-JP", [&] { ChooseEncoding(5); }, 5, true, U"A1A3"},
      {"no entry at all", [&] { Selector()->Deselect(kTrue, kTrue); }, -1, true, U"\u3002"},
      {"the first entry", [&] { ChooseEncoding(0); }, 0, true, U"\u3002"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A marker the selected character would not produce: if it is still there afterwards, the
    // choice did not rewrite the field. The recorder is cleared after this line so that only
    // messages from the choice itself are compared.
    SetFieldText(U"typed");
    Recorder().Clear();
    c.choose();
    EXPECT_EQ(SetManager()->GetEncoding(), c.encoding);
    EXPECT_EQ(Recorder().Changes(),
              c.changed ? std::vector<ClassID>{kKinsokuDlgEncodingChangedMessage} : std::vector<ClassID>{});
    EXPECT_EQ(FieldText(), c.shown);
  }
}

TEST_F(EncodingAndAddTest, TheSelectorsObserverActsOnTheSelectionChangeUnderAnyProtocolOnly) {
  IObserver* observer = Button("EncodingSelector")->Get<IObserver>();
  InterfacePtr<ISubject> subject(Button("EncodingSelector"), IID_ISUBJECT);
  // The entry is changed without telling anyone; the observer's message then reads it.
  Selector()->Select(3, kTrue, kFalse);
  struct Case {
    ClassID change;
    PMIID protocol;
    int32 encoding;
  };
  // The accepted message comes last. While the first two are ignored the encoding stays 0 although
  // the selector already stands on 3; had the accepted one run earlier, the encoding would be 3
  // already and the ignored ones would show nothing.
  const Case cases[] = {
      {kStringListChangedMessage, IID_ISTRINGLISTCONTROLDATA, 0},
      {kTrueStateMessage, IID_IBUTTONSTATE, 0},
      {kPopupChangeStateMessage, IID_IBUTTONSTATE, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    observer->Update(c.change, subject, c.protocol, nullptr);
    EXPECT_EQ(SetManager()->GetEncoding(), c.encoding);
  }
}

TEST_F(EncodingAndAddTest, AddInCharactersModeAppendsSelectsTheEndCellAndEmptiesTheField) {
  struct Case {
    std::u32string typed;
    std::u32string classAfter;
  };
  // The set is not reloaded between the cases, so the second one starts with the three characters
  // the first one left and ends with five.
  const Case cases[] = {
      {U"\u3041", U"\u3001\u3002\u3041"},
      {U"\u3043\u3045", U"\u3001\u3002\u3041\u3043\u3045"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(EncodeUTF8(c.typed));
    // Moves the selection off the end cell, so that finding it there afterwards is the work of
    // Add. The field is filled only after the click, since a new selection can put its own
    // character there.
    ClickCell(0, 0);
    SetFieldText(c.typed);
    Recorder().Clear();
    Delivery d = PressAdd();
    EXPECT_EQ(d.fTarget, Button("AddButton"));
    EXPECT_EQ(ClassChars(0), c.classAfter);
    EXPECT_EQ(CountOf(kKinsokuDlgCharsAddedMessage), 1u);
    // With n characters the cells 0 to n - 1 are taken and cell n is the end cell: three
    // characters give the range {3, 4}, five give {5, 6}.
    const auto n = int32(c.classAfter.size());
    EXPECT_EQ(RangeOf(0), (CellRange{n, n + 1, 0}));
    EXPECT_EQ(FieldText(), U"");
    EXPECT_TRUE(AtEndShown());
    EXPECT_TRUE(SetManager()->IsModified());
  }
  EXPECT_EQ(NewSetDialog(), nullptr);
}

TEST_F(EncodingAndAddTest, AddInACodeEncodingAddsTheOneCharacterOfTheCode) {
  // Entry 1 reads the field as a hexadecimal Unicode code, so the four typed digits become the
  // single character U+3041.
  ChooseEncoding(1);
  SetFieldText(U"3041");
  PressAdd();
  EXPECT_EQ(ClassChars(0), U"\u3001\u3002\u3041");
  EXPECT_EQ(FieldText(), U"");
}

TEST_F(EncodingAndAddTest, ARefusedAddShowsTheSetManagersMessageAndKeepsTheField) {
  struct Case {
    const char* what;
    int32 encodingIndex;
    std::u32string typed;
    const char* alert;
  };
  // The first two texts cannot be decoded in their encoding: Z is no hexadecimal digit, and FF is
  // no Shift_JIS lead byte. The code 3001 does decode, and is refused only because the class
  // already holds that character, hence the other message.
  const Case cases[] = {
      {"no Unicode code", 1, U"ZZZZ", "Kinsoku_Cannot_Insert_Char"},
      {"no Shift_JIS code", 2, U"FFFF", "Kinsoku_Cannot_Insert_Char"},
      {"a code of a character in the class", 1, U"3001", "Kinsoku_Existed"},
      {"a character in the class", 0, U"\u3002", "Kinsoku_Existed"},
      {"white space", 0, U" ", "Kinsoku_Cannot_Insert_Char"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ChooseEncoding(c.encodingIndex);
    SetFieldText(c.typed);
    // The answer is queued before the press because the alert comes up while Add is running.
    Answers().QueueAnswer(1);
    const size_t alerts = AlertHistory().size();
    PressAdd();
    ASSERT_EQ(AlertHistory().size(), alerts + 1);
    EXPECT_EQ(AlertHistory().back().fRequest.fMessage, Translated(c.alert));
    EXPECT_EQ(AlertHistory().back().fRequest.fKind, AlertRequest::kInformation);
    EXPECT_EQ(FieldText(), c.typed);
    EXPECT_EQ(ClassChars(0), U"\u3001\u3002");
    EXPECT_FALSE(SetManager()->IsModified());
  }
}

TEST_F(EncodingAndAddTest, TheMessageOfAnUnreadableCodeSaysSo) {
  struct Case {
    LocaleID locale;
    const char* mentions;
  };
  for (const Case& c : {Case{kEnglishLocale, "chosen encoding"}, Case{kJapaneseLocale, "選択したエンコーディング"}}) {
    SCOPED_TRACE(c.locale);
    // The locale is set before the press so that the alert's text is looked up in that language.
    // Only a phrase is searched for, which leaves the rest of the wording free.
    session().Service<Translations>().SetLocale(c.locale);
    ChooseEncoding(1);
    SetFieldText(U"ZZZZ");
    Answers().QueueAnswer(1);
    PressAdd();
    EXPECT_NE(AlertHistory().back().fRequest.fMessage.find(c.mentions), std::string::npos)
        << AlertHistory().back().fRequest.fMessage;
  }
}

TEST_F(EncodingAndAddTest, AddInABuiltInSetOpensTheNewSetDialogWithTheCharactersWaiting) {
  const UID hard = TableUID("kHardKinsokuName");
  const std::u32string builtIn = TableChars(hard, 0);
  for (const NewSetEnding& c : kNewSetEndings) {
    SCOPED_TRACE(c.what);
    // Each ending starts from the built-in set again, because the previous one may have left
    // another set current.
    LoadBuiltInSet();
    SetFieldText(U"\u4E00\u4E01");
    Answers().QueueAnswer(c.createAnswer);
    PressAdd();
    EXPECT_EQ(AlertHistory().back().fRequest.fMessage, Translated("Kinsoku_Create_Set"));
    EXPECT_EQ(FieldText(), U"\u4E00\u4E01") << "nothing was inserted";
    EXPECT_EQ(ClassChars(0), builtIn);
    IDialog* newSet = NewSetDialog();
    // Answer 1 is the OK button of the question. With another answer no dialog opens and the
    // characters must not stay pending, or a later new set could receive them.
    if (c.createAnswer != 1) {
      EXPECT_EQ(newSet, nullptr);
      EXPECT_TRUE(SetManager()->GetPendingChars().IsEmpty());
      continue;
    }
    ASSERT_NE(newSet, nullptr);
    EXPECT_EQ(OpenDialogs().ChildrenOf(Boss::Of(DialogBoss())), std::vector<Boss*>{Boss::Of(newSet)});
    EXPECT_EQ(SetManager()->GetPendingChars().Chars(), U"\u4E00\u4E01");
    // Pending characters can wait to be added or to be removed, and this flag tells which; here
    // they have to be added.
    EXPECT_FALSE(SetManager()->IsPendingRemoval());
    EndNewSetDialog(newSet, c.newSetOK, hard, builtIn, builtIn + U"\u4E00\u4E01");
  }
  EXPECT_EQ(TableChars(hard, 0), builtIn);
}

TEST_F(EncodingAndAddTest, TheAddButtonsObserverActsOnlyOnAPressUnderTheButtonProtocol) {
  IObserver* observer = Button("AddButton")->Get<IObserver>();
  InterfacePtr<ISubject> subject(Button("AddButton"), IID_ISUBJECT);
  struct Case {
    ClassID change;
    PMIID protocol;
    bool adds;
  };
  // The first case has the right message under another protocol, the second the right protocol
  // with another message, the third neither. The one that adds comes last, since U+3041 stays in
  // the class afterwards.
  const Case cases[] = {
      {kTrueStateMessage, IID_ITEXTCONTROLDATA, false},
      {kPopupChangeStateMessage, IID_IBUTTONSTATE, false},
      {kKinsokuDlgCharsAddedMessage, IID_IKINSOKUDLGSETMANAGER, false},
      {kTrueStateMessage, IID_IBUTTONSTATE, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    SetFieldText(U"\u3041");
    observer->Update(c.change, subject, c.protocol, nullptr);
    EXPECT_EQ(ClassChars(0), c.adds ? U"\u3001\u3002\u3041" : U"\u3001\u3002");
  }
}

TEST_F(EncodingAndAddTest, EachButtonsPressIsSeenOnlyByItsOwnObserver) {
  // Add: the character goes in; nothing is removed and no dialog opens.
  ClickCell(0, 0);
  SetFieldText(U"\u3041");
  PressAdd();
  EXPECT_EQ(ClassChars(0), U"\u3001\u3002\u3041");
  EXPECT_EQ(NewSetDialog(), nullptr);

  // Remove: the selected character goes; the field's text is not added.
  ClickCell(0, 0);
  // U+3043 is not in the class, so it would show up in the result if the Remove click also reached
  // Add's observer.
  SetFieldText(U"\u3043");
  ClickNamed("RemoveButton");
  EXPECT_EQ(ClassChars(0), U"\u3002\u3041");
  EXPECT_EQ(NewSetDialog(), nullptr);

  // New: the New Set dialog opens; nothing is added or removed, nothing waits for the new set.
  SetFieldText(U"\u3045");
  ClickNamed("NewButton");
  IDialog* newSet = NewSetDialog();
  ASSERT_NE(newSet, nullptr);
  EXPECT_EQ(ClassChars(0), U"\u3002\u3041");
  EXPECT_TRUE(SetManager()->GetPendingChars().IsEmpty());
  newSet->PressCancel();
  EXPECT_EQ(ClassChars(0), U"\u3002\u3041");
}

}  // namespace
