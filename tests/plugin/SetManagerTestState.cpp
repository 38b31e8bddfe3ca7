// The set manager's state, its messages, loading a set and the set-list queries.
#include "IPanelControlData.h"
#include "InterfacePtr.h"
#include "SetManagerTest.h"

namespace {

// Adds nothing to its base; it gives these tests their own suite name. The tests drive the set
// manager through M(), read its working copy with ClassChars and RangeOf, and check the exact list
// of messages in Recorder(). Several clear the recorder after their setup, so only the call under
// test is counted.
class SetManagerStateTest : public SetManagerTest {};

// With nothing loaded the manager already counts as editable, and its selected class is 0. Cell 0
// of an empty class lies past its end, so it reads as character 0.
TEST_F(SetManagerStateTest, StartsEmptyWithNothingLoaded) {
  EXPECT_EQ(M()->GetCurrentSetName().GetUTF8(), "");
  EXPECT_EQ(M()->GetCurrentSetUID(), UID(0));
  EXPECT_EQ(M()->IsCurrentSetEditable(), kTrue);
  EXPECT_EQ(M()->IsModified(), kFalse);
  EXPECT_EQ(M()->GetCurrentClass(), 0);
  EXPECT_EQ(M()->GetEncoding(), 0);
  EXPECT_TRUE(M()->GetPendingChars().IsEmpty());
  EXPECT_EQ(M()->IsPendingRemoval(), kFalse);
  EXPECT_EQ(M()->IsEmpty(), kTrue);
  for (int32 cls = 0; cls < 4; ++cls) {
    EXPECT_EQ(M()->GetCharCount(cls), 0);
    EXPECT_EQ(M()->GetCharAt(cls, 0), UTF32TextChar(0));
  }
  EXPECT_TRUE(Recorder().Changes().empty());
}

// The set manager and the panel data are interfaces of one boss, the dialog's. A reference taken
// through the manager is therefore counted on the dialog, and a query from either side must give
// the same pointer.
TEST_F(SetManagerStateTest, IdentityAndCountingAreTheDialogObjects) {
  Boss* dialog = Boss::Of(fDialog);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(Boss::Of(M()), dialog);

  int32 refs = dialog->GetRefCount();
  M()->AddRef();
  EXPECT_EQ(dialog->GetRefCount(), refs + 1);
  M()->Release();
  EXPECT_EQ(dialog->GetRefCount(), refs);

  InterfacePtr<IPanelControlData> fromManager(M(), IID_IPANELCONTROLDATA);
  InterfacePtr<IPanelControlData> fromDialog(fDialog, IID_IPANELCONTROLDATA);
  ASSERT_TRUE(fromManager);
  EXPECT_EQ(fromManager.get(), fromDialog.get());
  InterfacePtr<IKinsokuDlgSetManager> self(M(), IID_IKINSOKUDLGSETMANAGER);
  EXPECT_EQ(self.get(), M());
  EXPECT_EQ(M()->QueryInterface(0x0FFF), nullptr);
}

TEST_F(SetManagerStateTest, EveryBroadcastNamesTheSetManagerAndItsProtocol) {
  M()->NotifyModifiedChanged();
  M()->SetCurrentClass(1, kTrue);
  M()->SetEncoding(2);
  ASSERT_TRUE(M()->LoadSet("Mine", kTrue));
  // Without this check the loop below would pass even if nothing had been broadcast.
  ASSERT_FALSE(Recorder().Messages().empty());
  for (const auto& m : Recorder().Messages()) {
    EXPECT_EQ(m.fProtocol, IID_IKINSOKUDLGSETMANAGER);
    // Compared as raw addresses: the sender must be the same interface pointer M() returns, since
    // another base of the same object may have a different address.
    EXPECT_EQ(m.fChangedBy, static_cast<void*>(M()));
  }
}

// A message needs both a different class and the notify flag. 0 to 0 with notify stays silent, and
// 2 to 3 without notify changes the class but tells nobody.
TEST_F(SetManagerStateTest, SetCurrentClassBroadcastsOnlyAnAnnouncedChange) {
  struct Case {
    int32 fFrom;
    int32 fTo;
    bool16 fNotify;
    Changes fExpected;
  };
  const Case cases[] = {
      {0, 0, kTrue, {}},
      {0, 2, kTrue, {kKinsokuDlgClassChangedMessage}},
      {2, 3, kFalse, {}},
      {3, 3, kFalse, {}},
      {3, 1, kTrue, {kKinsokuDlgClassChangedMessage}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.fFrom << " -> " << c.fTo << " notify " << c.fNotify);
    // The starting class is set silently and the recorder then cleared, so what is recorded comes
    // from the second call alone.
    M()->SetCurrentClass(c.fFrom, kFalse);
    Recorder().Clear();
    M()->SetCurrentClass(c.fTo, c.fNotify);
    EXPECT_EQ(M()->GetCurrentClass(), c.fTo);
    EXPECT_EQ(Recorder().Changes(), c.fExpected);
  }
}

// The steps build on each other from the initial kFalse: setting kFalse is no change, the first
// kTrue sends a message, the second does not, and going back to kFalse sends one again.
TEST_F(SetManagerStateTest, SetModifiedBroadcastsEachChangeAndNotifyModifiedChangedAlways) {
  struct Step {
    bool16 fValue;
    Changes fExpected;
  };
  const Step steps[] = {
      {kFalse, {}},
      {kTrue, {kKinsokuDlgModifiedChangedMessage}},
      {kTrue, {}},
      {kFalse, {kKinsokuDlgModifiedChangedMessage}},
  };
  for (const Step& s : steps) {
    Recorder().Clear();
    M()->SetModified(s.fValue);
    EXPECT_EQ(M()->IsModified(), s.fValue);
    EXPECT_EQ(Recorder().Changes(), s.fExpected);
  }
  // NotifyModifiedChanged sends its message for either value and leaves the flag alone, so
  // observers can be refreshed without a change.
  for (bool16 modified : {kFalse, kTrue}) {
    M()->SetModified(modified);
    Recorder().Clear();
    M()->NotifyModifiedChanged();
    EXPECT_EQ(M()->IsModified(), modified);
    EXPECT_EQ(Recorder().Changes(), Changes{kKinsokuDlgModifiedChangedMessage});
  }
}

// Each step starts from the value the step before left. 0xFFFF is kept as sixteen bits and reads
// back as -1, so setting -1 next is no change and sends nothing. 0x10005 loses its upper bits and
// reads back as 5.
TEST_F(SetManagerStateTest, SetEncodingStoresSixteenBitsAndBroadcastsChanges) {
  struct Step {
    int32 fSet;
    int32 fRead;
    Changes fExpected;
  };
  const Step steps[] = {
      {3, 3, {kKinsokuDlgEncodingChangedMessage}},
      {3, 3, {}},  // the same value twice: one message
      {0, 0, {kKinsokuDlgEncodingChangedMessage}},
      {0xFFFF, -1, {kKinsokuDlgEncodingChangedMessage}},  // read back sign-extended
      {-1, -1, {}},
      {0x10005, 5, {kKinsokuDlgEncodingChangedMessage}},  // the low 16 bits are kept
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.fSet);
    Recorder().Clear();
    M()->SetEncoding(s.fSet);
    EXPECT_EQ(M()->GetEncoding(), s.fRead);
    EXPECT_EQ(Recorder().Changes(), s.fExpected);
  }
}

// Neither setter broadcasts, not even when the editable flag flips, so observers do not learn of
// these changes from a message.
TEST_F(SetManagerStateTest, NameAndEditableSettersStoreSilently) {
  M()->SetCurrentSetName("Anything");
  M()->SetCurrentSetEditable(kFalse);
  EXPECT_EQ(M()->GetCurrentSetName().GetUTF8(), "Anything");
  EXPECT_EQ(M()->IsCurrentSetEditable(), kFalse);
  M()->SetCurrentSetEditable(kTrue);
  EXPECT_EQ(M()->IsCurrentSetEditable(), kTrue);
  EXPECT_TRUE(Recorder().Changes().empty());
}

// Both directions fall back to the first entry instead of reporting an error: classes 7, -1 and 4
// give window 0, and an unrelated widget gives class 0. A caller cannot tell an unknown widget
// from the first window by the answer alone.
TEST_F(SetManagerStateTest, WidgetsAndClassesMapOntoEachOther) {
  const struct {
    int32 fClass;
    WidgetID fWidget;
  } forClass[] = {{0, kKinsokuDlgGraphWindow0WidgetID}, {1, kKinsokuDlgGraphWindow1WidgetID},
                  {2, kKinsokuDlgGraphWindow2WidgetID}, {3, kKinsokuDlgGraphWindow3WidgetID},
                  {7, kKinsokuDlgGraphWindow0WidgetID}, {-1, kKinsokuDlgGraphWindow0WidgetID},
                  {4, kKinsokuDlgGraphWindow0WidgetID}};
  for (const auto& c : forClass) EXPECT_EQ(M()->GetWidgetForClass(c.fClass), c.fWidget) << c.fClass;

  const struct {
    WidgetID fWidget;
    int32 fClass;
  } forWidget[] = {{kKinsokuDlgGraphWindow0WidgetID, 0}, {kKinsokuDlgGraphWindow1WidgetID, 1},
                   {kKinsokuDlgGraphWindow2WidgetID, 2}, {kKinsokuDlgGraphWindow3WidgetID, 3},
                   {kKinsokuDlgScrollBar2WidgetID, 0},   {kKinsokuDlgCharTextEditWidgetID, 0},
                   {kKinsokuDlgGraphWindow0WidgetID - 1, 0}, {kKinsokuDlgGraphWindow3WidgetID + 1, 0},
                   {0, 0}};
  for (const auto& c : forWidget) EXPECT_EQ(M()->GetClassForWidget(c.fWidget), c.fClass) << std::hex << c.fWidget;
}

// ---- Loading ----

TEST_F(SetManagerStateTest, LoadSetCopiesTheTableAndSelectsTheEndCell) {
  ASSERT_TRUE(M()->LoadSet("Mine", kTrue));
  EXPECT_EQ(M()->GetCurrentSetName().GetUTF8(), "Mine");
  EXPECT_EQ(M()->GetCurrentSetUID(), TableUID("Mine"));
  EXPECT_EQ(M()->IsCurrentSetEditable(), kTrue);
  EXPECT_EQ(M()->IsModified(), kFalse);
  EXPECT_EQ(M()->IsEmpty(), kFalse);
  const std::u32string expected[4] = {U"、。", U"「（", U"、。", U"—…"};
  for (int32 cls = 0; cls < 4; ++cls) EXPECT_EQ(ClassChars(cls), expected[cls]) << cls;
  // Class 0 of "Mine" holds two characters in cells 0 and 1, so the selection is the free cell
  // after them, from 2 up to but not including 3.
  EXPECT_EQ(RangeOf(0), (Range{2, 3, 0}));
  // The selection message comes before the loaded message.
  EXPECT_EQ(Recorder().Changes(), (Changes{kKinsokuDlgSelectionRangeChangedMessage, kKinsokuDlgSetLoadedMessage}));
}

TEST_F(SetManagerStateTest, LoadSetMovesTheCurrentClassesTableOnly) {
  // The classes have 12, 2, 5 and 0 characters, all different, so a selection computed from the
  // wrong class would show.
  UID twelve = AddUserSet("Twelve", {U"ABCDEFGHIJKL", U"xy", U"pqrst", U""});
  ASSERT_NE(twelve, UID(0));
  SetRange(0, 1, 2, 1);
  M()->SetCurrentClass(2, kFalse);
  ASSERT_TRUE(M()->LoadSet("Twelve", kFalse));
  EXPECT_EQ(RangeOf(2), (Range{5, 6, 0}));
  // Class 0 is not the current class, so its range stays as set above, although its characters
  // have just been replaced.
  EXPECT_EQ(RangeOf(0), (Range{1, 2, 1}));

  M()->SetCurrentClass(0, kFalse);
  ASSERT_TRUE(M()->LoadSet("Twelve", kFalse));
  EXPECT_EQ(RangeOf(0), (Range{12, 13, 0}));
  M()->SetCurrentClass(3, kFalse);
  ASSERT_TRUE(M()->LoadSet("Twelve", kFalse));
  // An empty class still gets a selected cell, cell 0, where the first character would go.
  EXPECT_EQ(RangeOf(3), (Range{0, 1, 0}));
}

// The notify argument governs the loaded message only. The selection message is sent in every
// case, even when "Second" is loaded over itself and the range stays the same, and the modified
// message is sent only if the flag was set before.
TEST_F(SetManagerStateTest, LoadSetMessagesDependOnNotifyAndTheModifiedFlag) {
  struct Case {
    bool16 fModifiedBefore;
    bool16 fNotify;
    Changes fExpected;
  };
  const Case cases[] = {
      {kFalse, kTrue, {kKinsokuDlgSelectionRangeChangedMessage, kKinsokuDlgSetLoadedMessage}},
      {kFalse, kFalse, {kKinsokuDlgSelectionRangeChangedMessage}},
      {kTrue, kTrue,
       {kKinsokuDlgModifiedChangedMessage, kKinsokuDlgSelectionRangeChangedMessage, kKinsokuDlgSetLoadedMessage}},
      {kTrue, kFalse, {kKinsokuDlgModifiedChangedMessage, kKinsokuDlgSelectionRangeChangedMessage}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "modified " << c.fModifiedBefore << " notify " << c.fNotify);
    M()->SetModified(c.fModifiedBefore);
    Recorder().Clear();
    ASSERT_TRUE(M()->LoadSet("Second", c.fNotify));
    EXPECT_EQ(Recorder().Changes(), c.fExpected);
    EXPECT_EQ(M()->IsModified(), kFalse);
  }
}

TEST_F(SetManagerStateTest, EachMessageOfALoadSeesTheNewSet) {
  // An observer that reads the set manager when each message arrives.
  struct Reader : RecordingObserver {
    IKinsokuDlgSetManager* fManager = nullptr;
    std::vector<std::string> fNames;
    std::vector<int32> fCounts;
    std::vector<bool16> fModified;
    void Update(ClassID theChange, ISubject* s, PMIID protocol, void* changedBy) override {
      // The base class still records the message, which the count of reader.Changes() relies on;
      // the state is read afterwards, while the load is still running.
      RecordingObserver::Update(theChange, s, protocol, changedBy);
      fNames.push_back(fManager->GetCurrentSetName().GetUTF8());
      fCounts.push_back(fManager->GetCharCount(0));
      fModified.push_back(fManager->IsModified());
    }
  } reader;
  Load("Mine");
  M()->SetModified(kTrue);
  // Set before attaching, because Update uses the pointer on every message. Attaching only after
  // the first load and SetModified keeps their messages out of the three counted below.
  reader.fManager = M();
  reader.Attach(fDialog, IID_IKINSOKUDLGSETMANAGER);
  ASSERT_TRUE(M()->LoadSet("Second", kTrue));
  reader.Detach();
  ASSERT_EQ(reader.Changes().size(), 3u);
  EXPECT_EQ(reader.fNames, (std::vector<std::string>{"Second", "Second", "Second"}));
  // "Second" has three characters in class 0 and "Mine" has two, so a message sent before the
  // characters were copied would show a 2 here.
  EXPECT_EQ(reader.fCounts, (std::vector<int32>{3, 3, 3}));
  EXPECT_EQ(reader.fModified, (std::vector<bool16>{kFalse, kFalse, kFalse}));
}

TEST_F(SetManagerStateTest, LoadingTheLoadedSetAgainDiscardsUnsavedChanges) {
  Load("Second");
  // Selects cell 0 alone, so the removal turns "abc" into "bc" in the working copy. The reload can
  // bring the "a" back because the host's table still has it.
  SetRange(0, 0, 1);
  ASSERT_EQ(M()->RemoveChars(kFalse, kFalse), 1);
  ASSERT_EQ(ClassChars(0), U"bc");
  ASSERT_EQ(M()->IsModified(), kTrue);
  Recorder().Clear();
  ASSERT_TRUE(M()->LoadSet("Second", kTrue));
  EXPECT_EQ(ClassChars(0), U"abc");
  EXPECT_EQ(M()->IsModified(), kFalse);
  EXPECT_EQ(RangeOf(0), (Range{3, 4, 0}));
  EXPECT_EQ(TableChars(TableUID("Second"), 0), U"abc");
}

// The current class, the encoding and a pending insertion are not part of a set, so a load must
// leave them as they are.
TEST_F(SetManagerStateTest, LoadSetKeepsClassEncodingAndPendingEdit) {
  M()->SetCurrentClass(1, kFalse);
  M()->SetEncoding(4);
  M()->SetPendingInsert(W(U"xy"));
  ASSERT_TRUE(M()->LoadSet("Mine", kTrue));
  EXPECT_EQ(M()->GetCurrentClass(), 1);
  EXPECT_EQ(M()->GetEncoding(), 4);
  EXPECT_EQ(Pending(), U"xy");
  EXPECT_EQ(M()->IsPendingRemoval(), kFalse);
}

TEST_F(SetManagerStateTest, AFailedLoadChangesNothing) {
  Load("Mine");
  M()->SetCurrentClass(1, kFalse);
  ASSERT_EQ(M()->InsertChars(W(U"z"), kFalse), 1);
  // This state differs from what loading "Mine" would leave: class 1 has a third character, the
  // set is modified, and the range is not the end cell. Even a partly performed load would
  // therefore be noticed.
  SetRange(1, 0, 2, 1);
  Recorder().Clear();
  // An unknown name, an empty one, the separator of the name list, and "Mine" in the wrong case:
  // names must match exactly.
  for (const char* name : {"No such set", "", "-", "mine"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(M()->LoadSet(name, kTrue), kFalse);
    EXPECT_EQ(M()->GetCurrentSetName().GetUTF8(), "Mine");
    EXPECT_EQ(M()->GetCurrentSetUID(), TableUID("Mine"));
    EXPECT_EQ(M()->IsModified(), kTrue);
    EXPECT_EQ(ClassChars(1), U"「（z");
    EXPECT_EQ(RangeOf(1), (Range{0, 2, 1}));
    EXPECT_TRUE(Recorder().Changes().empty());
  }
}

// The editable flag is taken from the table on each load, so it has to come back when a user's set
// follows a built-in one.
TEST_F(SetManagerStateTest, LoadingABuiltInSetClearsTheEditableFlag) {
  std::string builtIn = BuiltInName();
  ASSERT_FALSE(builtIn.empty());
  ASSERT_TRUE(M()->LoadSet(KedString(builtIn.c_str()), kFalse));
  EXPECT_EQ(M()->IsCurrentSetEditable(), kFalse);
  EXPECT_EQ(M()->GetCurrentSetUID(), TableUID(builtIn));
  for (int32 cls = 0; cls < 4; ++cls) EXPECT_EQ(ClassChars(cls), TableChars(TableUID(builtIn), cls)) << cls;
  ASSERT_TRUE(M()->LoadSet("Mine", kFalse));
  EXPECT_EQ(M()->IsCurrentSetEditable(), kTrue);
}

// ---- Characters ----

TEST_F(SetManagerStateTest, CharactersAboveTheBasicPlaneCountAsOne) {
  ASSERT_NE(AddUserSet("Wide", {U"\U00020000\u3001", U"", U"", U""}), UID(0));
  Load("Wide");
  EXPECT_EQ(M()->GetCharCount(0), 2);
  EXPECT_EQ(M()->GetCharAt(0, 0), UTF32TextChar(0x20000));
  EXPECT_EQ(M()->GetCharAt(0, 1), UTF32TextChar(0x3001));
  EXPECT_EQ(RangeOf(0), (Range{2, 3, 0}));
}

TEST_F(SetManagerStateTest, CharacterReadersAnswerZeroOutsideTheirRanges) {
  Load("Mine");
  const struct {
    int32 fClass;
    int32 fIndex;
  } outside[] = {{0, 2}, {0, -1}, {3, 2}, {4, 0}, {-1, 0}, {1, 1000}};
  for (const auto& c : outside)
    EXPECT_EQ(M()->GetCharAt(c.fClass, c.fIndex), UTF32TextChar(0)) << c.fClass << "/" << c.fIndex;
  // The index equal to the count is the end cell, which a load selects, so reading it must give 0
  // and not fail.
  for (int32 cls = 0; cls < 4; ++cls) EXPECT_EQ(M()->GetCharAt(cls, M()->GetCharCount(cls)), UTF32TextChar(0));
  EXPECT_EQ(M()->GetCharCount(4), 0);
  EXPECT_EQ(M()->GetCharCount(-1), 0);
}

// A set with only its last class filled catches a check that stops at an earlier class. A loaded
// set without characters counts as empty, just as when nothing is loaded.
TEST_F(SetManagerStateTest, IsEmptyOnlyWhenAllFourClassesAreEmpty) {
  EXPECT_EQ(M()->IsEmpty(), kTrue);
  ASSERT_NE(AddUserSet("Empty", {U"", U"", U"", U""}), UID(0));
  ASSERT_NE(AddUserSet("OnlyLast", {U"", U"", U"", U"x"}), UID(0));
  Load("OnlyLast");
  EXPECT_EQ(M()->IsEmpty(), kFalse);
  Load("Empty");
  EXPECT_EQ(M()->IsEmpty(), kTrue);
  EXPECT_EQ(RangeOf(0), (Range{0, 1, 0}));
}

// ---- The set list ----

TEST_F(SetManagerStateTest, SetListQueriesFollowTheHostList) {
  IKinsokuTableList* list = List();
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(M()->GetSetCount(), list->GetTableCount());
  // Two user sets and five built-in ones. The separator shown in the dialog's list is not a set
  // and is not counted.
  ASSERT_GE(M()->GetSetCount(), 7);
  for (int32 i = 0; i < M()->GetSetCount(); ++i) {
    SCOPED_TRACE(i);
    UID expectedUID = list->GetNthTableUID(i);
    InterfacePtr<ISetNameData> name(
        static_cast<ISetNameData*>(list->GetDataBase()->Instantiate(expectedUID, IID_ISETNAMEDATA)));
    InterfacePtr<IKinsokuTable> table(
        static_cast<IKinsokuTable*>(list->GetDataBase()->Instantiate(expectedUID, IID_IKINSOKUTABLE)));
    ASSERT_TRUE(name);
    ASSERT_TRUE(table);
    UID uid = 0;
    KedString got = M()->GetSetName(i, &uid);
    EXPECT_EQ(got, name->GetName());
    // Checked on its own because built-in names are keys to be translated while user names are
    // shown as they stand.
    EXPECT_EQ(got.IsTranslatable(), name->GetName().IsTranslatable());
    EXPECT_EQ(uid, expectedUID);
    // The UID argument is optional; null is accepted and the name is the same.
    EXPECT_EQ(M()->GetSetName(i, nullptr), name->GetName());
    EXPECT_EQ(M()->IsSetEditable(i), table->IsEditable());
    EXPECT_EQ(M()->GetSetNameByUID(expectedUID), name->GetName());
  }
  // The host's order: the user's sets first.
  EXPECT_EQ(M()->GetSetName(0, nullptr).GetUTF8(), "Mine");
  EXPECT_EQ(M()->GetSetName(1, nullptr).GetUTF8(), "Second");
  EXPECT_EQ(M()->IsSetEditable(0), kTrue);
  EXPECT_EQ(M()->IsSetEditable(M()->GetSetCount() - 1), kFalse);
  EXPECT_EQ(M()->GetDefaultSetUID(), list->GetDefaultTableUID());
  EXPECT_NE(M()->GetDefaultSetUID(), UID(0));
}

TEST_F(SetManagerStateTest, SetListQueriesOutsideTheListAnswerNothing) {
  int32 count = M()->GetSetCount();
  for (int32 index : {-1, count, count + 5}) {
    SCOPED_TRACE(index);
    // Starts as a value other than 0, so the check below proves that a failed query clears it and
    // does not merely leave it alone.
    UID uid = 99;
    EXPECT_EQ(M()->GetSetName(index, &uid).GetUTF8(), "");
    EXPECT_EQ(uid, UID(0));
    EXPECT_EQ(M()->GetSetName(index, nullptr).GetUTF8(), "");
    EXPECT_EQ(M()->IsSetEditable(index), kFalse);
  }
  EXPECT_EQ(M()->GetSetNameByUID(0).GetUTF8(), "");
  EXPECT_EQ(M()->GetSetNameByUID(0x7FFFFFF0).GetUTF8(), "");
}

// The count and the names must follow the host's list on each call; a copy taken earlier would
// miss the new table.
TEST_F(SetManagerStateTest, ANewTableIsListedAtOnce) {
  int32 before = M()->GetSetCount();
  UID added = AddUserSet("Later", {U"x", U"", U"", U""});
  ASSERT_NE(added, UID(0));
  EXPECT_EQ(M()->GetSetCount(), before + 1);
  EXPECT_EQ(M()->GetSetNameByUID(added).GetUTF8(), "Later");
  EXPECT_TRUE(M()->LoadSet("Later", kFalse));
}

// This host always has an owner of kinsoku tables: without a document, the defaults' workspace
// (built-in sets only) answers, and the set manager follows it at once.
TEST_F(SetManagerStateTest, WithoutADocumentTheDefaultsAnswer) {
  // Loaded while the document is still open, so that there is a working copy to outlive its table.
  Load("Mine");
  CloseDocument();
  IKinsokuTableList* defaults = List();
  ASSERT_NE(defaults, nullptr);
  InterfacePtr<IKinsokuTableList> list(M()->QueryKinsokuTableList());
  EXPECT_EQ(list.get(), defaults);
  list.reset();
  EXPECT_EQ(M()->GetSetCount(), defaults->GetTableCount());
  EXPECT_EQ(M()->GetDefaultSetUID(), defaults->GetDefaultTableUID());
  for (int32 i = 0; i < M()->GetSetCount(); ++i) EXPECT_EQ(M()->IsSetEditable(i), kFalse) << i;

  // The document's sets are gone with it; the working copy stays as it was.
  EXPECT_EQ(M()->LoadSet("Mine", kTrue), kFalse);
  EXPECT_EQ(M()->GetCurrentSetName().GetUTF8(), "Mine");
  EXPECT_EQ(ClassChars(0), U"、。");
  KedString first = M()->GetSetNameByUID(M()->GetDefaultSetUID());
  ASSERT_FALSE(first.IsEmpty());
  // The fallback owner's sets can be loaded by name as usual, and this replaces the working copy
  // left over from the closed document.
  EXPECT_EQ(M()->LoadSet(first, kFalse), kTrue);
  EXPECT_EQ(M()->GetCurrentSetUID(), defaults->GetDefaultTableUID());
  EXPECT_EQ(M()->IsCurrentSetEditable(), kFalse);
}

TEST_F(SetManagerStateTest, QueriesHoldNoReferenceAfterwards) {
  int64 before = session().Account().OutstandingReferences();
  UID uid = 0;
  M()->GetSetCount();
  // Fills uid with a real table's UID, so the next call goes through a successful lookup and not
  // the early answer for an unknown set.
  M()->GetSetName(0, &uid);
  M()->GetSetNameByUID(uid);
  M()->IsSetEditable(0);
  M()->GetDefaultSetUID();
  M()->LoadSet("Mine", kTrue);
  M()->GetSelectedTextSetUID();
  InterfacePtr<IKinsokuTableList> list(M()->QueryKinsokuTableList());
  ASSERT_TRUE(list);
  EXPECT_EQ(list.get(), List());
  // The query hands its caller a reference, which must be given back before the count is compared.
  list.reset();
  EXPECT_EQ(session().Account().OutstandingReferences(), before);
}

}  // namespace
