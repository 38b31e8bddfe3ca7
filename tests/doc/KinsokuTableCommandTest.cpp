// The create and delete kinsoku-table commands: what they change, when they refuse, their undo
// steps, their broadcasts, and the text runs of a deleted table.
#include <gtest/gtest.h>

#include "RecordingObserver.h"
#include "TextModelTest.h"
#include "text/KinsokuTableList.h"

namespace {

class KinsokuTableCommandTest : public TextModelTest {
 protected:
  // Reads the four classes in index order into an array, so that two tables can be compared whole.
  std::array<std::u32string, 4> Lists(UID table) {
    return {TableChars(table, 0), TableChars(table, 1), TableChars(table, 2), TableChars(table, 3)};
  }
  // A UID without a kinsoku-table interface counts as not editable instead of failing the test
  // run.
  bool Editable(UID table) {
    InterfacePtr<IKinsokuTable> t(static_cast<IKinsokuTable*>(DB().Instantiate(table, IID_IKINSOKUTABLE)));
    return t && t->IsEditable();
  }
};

// Covers a built-in base, a user base and no base. Whatever the base, the copy must be editable
// and its name must not be translatable, so a set made from a built-in one keeps the typed name in
// each locale.
TEST_F(KinsokuTableCommandTest, CreateCopiesTheBaseTableAsAnEditableUserTable) {
  struct Case {
    const char* base;  // "" for base UID 0
    const char* name;
  };
  for (const Case& c : {Case{"kHardKinsokuName", "From hard"}, Case{"Mine", "From mine"}, Case{"", "Empty"}}) {
    // An empty base string stands for "no base", for which the new table must have four empty
    // classes.
    UID base = *c.base ? TableUID(c.base) : kInvalidUID;
    ASSERT_EQ(CreateTable(base, c.name), kSuccess) << c.name;
    UID made = TableUID(c.name);
    ASSERT_NE(made, UID(0)) << c.name;
    EXPECT_EQ(Lists(made), base ? Lists(base) : (std::array<std::u32string, 4>{})) << c.name;
    EXPECT_TRUE(Editable(made)) << c.name;
    InterfacePtr<ISetNameData> name(static_cast<ISetNameData*>(DB().Instantiate(made, IID_ISETNAMEDATA)));
    EXPECT_FALSE(name->GetName().IsTranslatable()) << c.name;
  }
  // New tables go after the existing user tables in the order of creation, ahead of the built-in
  // ones.
  EXPECT_EQ(FirstNames(5), (std::vector<std::string>{"Mine", "Second", "From hard", "From mine", "Empty"}));
  EXPECT_EQ(UndoDepth(), 3) << "each command is an undo step";
}

// Names are checked against the user tables, the built-in keys and the built-in names as shown in
// the current locale, which is why the locale is switched before the cases are built.
TEST_F(KinsokuTableCommandTest, CreateRefusesAndChangesNothing) {
  session().Service<Translations>().SetLocale(kJapaneseLocale);
  const std::string japaneseHard = session().Service<Translations>().Translate("kHardKinsokuName");
  struct Case {
    UID base;
    std::string name;
    const char* why;
  };
  // The last two rows differ in kind: 9999 is not the UID of a table, while the story's UID is a
  // valid object of another class, so a check for a valid UID alone would let it through.
  const Case cases[] = {
      {TableUID("Mine"), "", "an empty name"},
      {TableUID("Mine"), "Second", "a user table's name"},
      {kInvalidUID, "kSoftKinsokuName", "a built-in table's own name"},
      {kInvalidUID, japaneseHard, "a built-in table's translated name"},
      {9999, "Fresh", "a base that is no table"},
      {Doc().StoryUID(0), "Fresh", "a base that is a story"},
  };
  const auto names = Names();
  for (const Case& c : cases) {
    EXPECT_EQ(CreateTable(c.base, c.name), kFailure) << c.why;
    EXPECT_EQ(Names(), names) << c.why;
  }
  EXPECT_EQ(UndoDepth(), 0);
  EXPECT_FALSE(Doc().IsModified());
}

// After each refusal the list must be as before, and at the end there may be no undo step and no
// modified mark.
TEST_F(KinsokuTableCommandTest, CreateRefusesNamesADocumentCannotStore) {
  // Puts the name into the command's data as a wide string. A UTF-8 string could not carry the
  // lone surrogate among the refused names.
  auto create = [&](const std::u32string& name) {
    auto cmd = MakeTableCommand(kCreateKinsokuTableCmdBoss, TableUID("Mine"));
    InterfacePtr<ISetNameData> nameData(cmd, IID_ISETNAMEDATA);
    nameData->SetName(KedString(WideString(name)));
    return CmdUtils::ProcessCommand(cmd);
  };
  const std::u32string refused[] = {
      U"Tab\there",
      U"Bell\u0007",
      U"Line\u2028break",
      U"Para\u2029",
      U"Next\u0085line",
      std::u32string{U'a', char32_t(0xD83D)},
      std::u32string(256, U'x'),
  };
  const auto names = Names();
  for (const std::u32string& name : refused) {
    EXPECT_EQ(create(name), kFailure) << EncodeUTF8(name);
    EXPECT_EQ(Names(), names);
  }
  EXPECT_EQ(UndoDepth(), 0);
  EXPECT_FALSE(Doc().IsModified());

  // Up to the store's bound, with any printable character, the set is made.
  ASSERT_EQ(create(std::u32string(254, U'x') + U"\U0002000B"), kSuccess);
  EXPECT_EQ(UndoDepth(), 1);
}

// One deletion succeeds, then the rest must fail: built-in tables, the table just deleted, UID 0,
// an unknown UID and a story. The undo depth stays at 1.
TEST_F(KinsokuTableCommandTest, DeleteRemovesAUserTableAndRefusesTheRest) {
  // Kept from before the deletion, because it is used again below as a UID that has gone stale.
  UID second = TableUID("Second");
  ASSERT_EQ(DeleteTable(second), kSuccess);
  EXPECT_EQ(TableUID("Second"), UID(0));
  EXPECT_FALSE(DB().IsValidUID(second));
  // "Mine" and the five built-in tables are left.
  EXPECT_EQ(List()->GetTableCount(), 6);
  const auto names = Names();
  for (UID refused : {TableUID("kHardKinsokuName"), TableUID("kTradChineseKinsokuName"), second, UID(0), UID(4242),
                      Doc().StoryUID(0)}) {
    EXPECT_EQ(DeleteTable(refused), kFailure) << refused;
    EXPECT_EQ(Names(), names);
  }
  EXPECT_EQ(UndoDepth(), 1);
}

// Undo must restore a deleted table at its old place, here first in the list, and redo must
// recreate a table under its old UID, since later steps and text runs refer to it by UID.
TEST_F(KinsokuTableCommandTest, UndoAndRedoTakeCreateAndDeleteBackAndForth) {
  ASSERT_EQ(CreateTable(TableUID("Mine"), "Copy"), kSuccess);
  UID copy = TableUID("Copy");
  ASSERT_EQ(DeleteTable(TableUID("Mine")), kSuccess);
  EXPECT_EQ(Names()[0], "Second");
  Undo();  // the deletion
  EXPECT_EQ(FirstNames(3), (std::vector<std::string>{"Mine", "Second", "Copy"}));
  Undo();  // the creation
  EXPECT_EQ(TableUID("Copy"), UID(0));
  EXPECT_FALSE(DB().IsValidUID(copy));
  Redo();
  EXPECT_EQ(TableUID("Copy"), copy) << "redo makes the table again under its UID";
  // "Mine" is there to compare with because its deletion has not been redone yet.
  EXPECT_EQ(Lists(copy), Lists(TableUID("Mine")));
  Redo();
  EXPECT_EQ(TableUID("Mine"), UID(0));
  EXPECT_EQ(UndoDepth(), 2);
  EXPECT_EQ(Doc().RedoDepth(), 0);
}

// Deleting a table reaches into the text of both stories. Text that used it falls back to no set,
// and text with another set, such as the start of the second story, keeps its own.
TEST_F(KinsokuTableCommandTest, RunsOfADeletedTableFallBackToNoSetAndUndoBringsThemBack) {
  UID mine = TableUID("Mine");
  SetRunSet(1, 1, 3, mine);  // the second story uses it too
  // Taken after the second story has been given the table, so these are the run lists that Undo
  // has to restore.
  const auto runs0 = Runs(0), runs1 = Runs(1);
  ASSERT_EQ(SetAt(0, 0), mine);
  ASSERT_EQ(DeleteTable(mine), kSuccess);
  // The runs that used the table and their neighbours without a set become one run from 0 to 9.
  // That loses the old boundaries, so the whole run lists are compared after Undo, not just the
  // set at a position.
  EXPECT_EQ(Runs(0), (std::vector<StoryRun>{{0, 9, kInvalidUID}})) << "runs of no set merge";
  EXPECT_EQ(SetAt(1, 1), UID(0));
  EXPECT_EQ(SetAt(1, 0), TableUID("kSimpChineseKinsokuName"));
  Undo();
  EXPECT_EQ(Runs(0), runs0);
  EXPECT_EQ(Runs(1), runs1);
  EXPECT_EQ(SetAt(0, 3), mine);
  Redo();
  EXPECT_EQ(SetAt(0, 0), UID(0));
}

// The recorder listens on the root of the document that owns the list. It must hear the create and
// the delete in that order, and nothing of the third command, whose name is taken.
TEST_F(KinsokuTableCommandTest, CommandsAreBroadcastOnTheListsOwnerUnderTheirID) {
  RecordingObserver recorder;
  Boss* root = Doc().GetRoot();
  recorder.Attach(root, IID_ICOMMAND);
  auto create = MakeTableCommand(kCreateKinsokuTableCmdBoss, TableUID("Mine"), "Heard");
  ASSERT_EQ(CmdUtils::ProcessCommand(create), kSuccess);
  EXPECT_EQ(create->GetCommandID(), kCreateKinsokuTableCmdBoss);
  ASSERT_EQ(DeleteTable(TableUID("Heard")), kSuccess);
  EXPECT_EQ(CreateTable(0, "Mine"), kFailure);
  ASSERT_EQ(recorder.Messages().size(), 2u) << "a refused command is not broadcast";
  EXPECT_EQ(recorder.Changes(), (std::vector<ClassID>{kCreateKinsokuTableCmdBoss, kDeleteKinsokuTableCmdBoss}));
  EXPECT_EQ(recorder.Messages()[0].fProtocol, IID_ICOMMAND);
  // The message carries the command itself, so the test holds on to it in create to compare the
  // pointers.
  EXPECT_EQ(recorder.Messages()[0].fChangedBy, static_cast<void*>(create.get()));
  recorder.Detach();
}

// Each command takes effect at once, so the rename can find "Joined" by name, but the three share
// one undo step.
TEST_F(KinsokuTableCommandTest, ACommandInsideAnOpenSequenceJoinsIt) {
  {
    // The sequence ends with this block's scope; the undo depth is read after the closing brace
    // for that reason.
    CmdUtils::AutoUndoSequencePtr sequence(List()->GetDataBase());
    ASSERT_EQ(CreateTable(TableUID("Mine"), "Joined"), kSuccess);
    RenameTable(TableUID("Joined"), "Joined and renamed");
    ASSERT_EQ(DeleteTable(TableUID("Second")), kSuccess);
  }
  EXPECT_EQ(UndoDepth(), 1);
  Undo();
  EXPECT_EQ(TableUID("Joined and renamed"), UID(0));
  EXPECT_NE(TableUID("Second"), UID(0));
}

// An unknown class and a known class that is not a command both give null, and processing null
// fails without raising an assertion.
TEST_F(KinsokuTableCommandTest, CreateCommandKnowsOnlyCommandClasses) {
  InterfacePtr<ICommand> none(CmdUtils::CreateCommand(0x7777));
  InterfacePtr<ICommand> notACommand(CmdUtils::CreateCommand(kKinsokuTableBoss));
  EXPECT_FALSE(none);
  EXPECT_FALSE(notACommand);
  EXPECT_EQ(CmdUtils::ProcessCommand(nullptr), kFailure);
  EXPECT_TRUE(AssertionMessages().empty());
}

// With the document closed, List() must be the defaults' own list. It starts with the five
// built-in tables and no user table, so the new one comes first, and the defaults keep their own
// undo step for it.
TEST_F(KinsokuTableCommandTest, TheDefaultsTakeCommandsWhenNoDocumentIsOpen) {
  CloseDocument();
  ASSERT_EQ(List(), Docs().Defaults().GetTableList());
  EXPECT_EQ(List()->GetTableCount(), 5);
  ASSERT_EQ(CreateTable(TableUID("kKoreanKinsokuName"), "My default"), kSuccess);
  EXPECT_EQ(Names()[0], "My default");
  EXPECT_EQ(UndoDepth(), 1);
  Undo();
  EXPECT_EQ(List()->GetTableCount(), 5);
}

}  // namespace
