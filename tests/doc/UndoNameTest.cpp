// Every undo step says what it undoes: the name given where the step is made (the set commands,
// a save's writes, the attribute apply, an import, a paste), kept in the history with the step,
// the first name given to a step winning, and shown in every locale with the set's name as the set
// is named (a built-in set's translated, a user's as typed).
#include "TextModelTest.h"
#include "doc/TextInsertion.h"
#include "doc/UndoHistory.h"
#include "doc/UndoName.h"

namespace {

class UndoNameTest : public TextModelTest {
 protected:
  std::string Shown(const UndoName* name) { return name ? name->Shown(session().Service<Translations>()) : "(none)"; }
  std::string UndoName() { return Shown(DB().NextUndoName()); }
  std::string RedoName() { return Shown(DB().NextRedoName()); }
  std::string MenuText(bool undo) {
    return UndoCommandText(session().Service<Translations>(), undo, undo ? DB().NextUndoName() : DB().NextRedoName());
  }
  // A save as the set manager makes it: one sequence, the table's preparation, its four lists.
  void Save(UID table, const std::u32string& class0) {
    CmdUtils::AutoUndoSequencePtr sequence(List()->GetDataBase());
    InterfacePtr<IKinsokuTable> t(static_cast<IKinsokuTable*>(DB().Instantiate(table, IID_IKINSOKUTABLE)));
    t->PreDirty();
    t->SetChars(0, WideString(class0));
  }
  void Apply(UID set) {
    InterfacePtr<IUIDData> attribute(static_cast<IUIDData*>(CreateObject(kKinsokuSetAttrBoss, IID_IUIDDATA)));
    attribute->Set(set);
    Suite()->ApplyAttribute(attribute);
  }
};

TEST_F(UndoNameTest, EachStepIsNamedWhereItIsMade) {
  struct Case {
    const char* fWhat;
    std::function<void()> fMake;
    std::string fName;
  };
  const Case cases[] = {
      {"a save of a user set", [this] { Save(TableUID("Mine"), U"、"); }, "Save Kinsoku Set \"Mine\""},
      {"a new set", [this] { CreateTable(TableUID("Mine"), "Mine 2"); }, "Create Kinsoku Set \"Mine 2\""},
      {"a new set and its lists in one sequence: the command opened it first",
       [this] {
         AddUserSet("Third", {U"x", U"", U"", U""});
       },
       "Create Kinsoku Set \"Third\""},
      {"a user set applied", [this] { Apply(TableUID("Second")); }, "Apply Kinsoku Set \"Second\""},
      {"a built-in set applied, named as shown", [this] { Apply(TableUID("kSoftKinsokuName")); },
       "Apply Kinsoku Set \"Japanese Soft\""},
      {"no set applied", [this] { Apply(kInvalidUID); }, "Remove Kinsoku Set"},
      {"a deleted set", [this] { DeleteTable(TableUID("Second")); }, "Delete Kinsoku Set \"Second\""},
      {"a paste",
       [this] {
         std::string message;
         TextInsertion::Paste(Doc(), "貼", &message);
       },
       "Paste"},
      {"a write that no one named", [this] { Doc().Story(0)->SetSet(0, 2, kInvalidUID); }, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fWhat);
    const int32 depth = UndoDepth();
    c.fMake();
    ASSERT_EQ(UndoDepth(), depth + 1);
    EXPECT_EQ(UndoName(), c.fName);
    // Undo moves the name with the step, and redo back.
    Undo();
    EXPECT_EQ(RedoName(), c.fName);
    Redo();
    EXPECT_EQ(UndoName(), c.fName);
    EXPECT_EQ(RedoName(), "(none)");
  }
}

TEST_F(UndoNameTest, TheEditMenuSaysWhatUndoAndRedoTakeInEveryLocale) {
  Save(TableUID("Mine"), U"、");
  Apply(TableUID("kSoftKinsokuName"));
  Undo();
  struct Case {
    LocaleID fLocale;
    std::string fUndo, fRedo;
  };
  const Case cases[] = {
      {kEnglishLocale, "Undo Save Kinsoku Set \"Mine\"", "Redo Apply Kinsoku Set \"Japanese Soft\""},
      {kJapaneseLocale, "禁則処理セット「Mine」の保存を取り消し", "禁則処理セット「弱い禁則」の適用をやり直し"},
      {kKoreanLocale, "금칙 세트 “Mine” 저장 실행 취소", "금칙 세트 “일본어 약한 금칙” 적용 다시 실행"},
      {kSimplifiedChineseLocale, "撤销保存避头尾集“Mine”", "重做应用避头尾集“日文弱禁则”"},
      {kTraditionalChineseLocale, "復原儲存避頭尾集「Mine」", "重做套用避頭尾集「日文弱禁則」"},
  };
  for (const Case& c : cases) {
    session().Service<Translations>().SetLocale(c.fLocale);
    SCOPED_TRACE(Translations::LocaleName(c.fLocale));
    EXPECT_EQ(MenuText(true), c.fUndo);
    EXPECT_EQ(MenuText(false), c.fRedo);
  }
}

TEST_F(UndoNameTest, EveryNameHasItsTranslationInEveryLocale) {
  const char* const keys[] = {"Undo",
                              "Redo",
                              "Undo ^1",
                              "Redo ^1",
                              UndoNames::kSaveSet,
                              UndoNames::kCreateSet,
                              UndoNames::kDeleteSet,
                              UndoNames::kApplySet,
                              UndoNames::kRemoveSet,
                              UndoNames::kImportText,
                              UndoNames::kPaste};
  Translations& translations = session().Service<Translations>();
  for (LocaleID locale : {kJapaneseLocale, kKoreanLocale, kSimplifiedChineseLocale, kTraditionalChineseLocale}) {
    translations.SetLocale(locale);
    for (const char* key : keys) {
      SCOPED_TRACE(Translations::LocaleName(locale) + ": " + key);
      const std::string text = translations.Translate(key);
      EXPECT_NE(text, key);
      EXPECT_EQ(std::string(key).find("^1") != std::string::npos, text.find("^1") != std::string::npos);
    }
  }
  // Nothing to take back: the entries say only what they are.
  translations.SetLocale(kJapaneseLocale);
  EXPECT_EQ(MenuText(true), "取り消し");
  EXPECT_EQ(MenuText(false), "やり直し");
}

TEST(UndoHistoryTest, TheFirstNameGivenToAStepStays) {
  UndoHistory history;
  history.NameOpenStep({UndoNames::kPaste, KedString()});  // no step open: nothing to name
  history.OpenStep();
  history.NameOpenStep({UndoNames::kCreateSet, KedString("A")});
  history.NameOpenStep({UndoNames::kSaveSet, KedString("A")});
  history.NoteBefore(1, 0, std::string("x"));
  history.Commit(history.CloseStep());
  ASSERT_NE(history.NextUndo(), nullptr);
  EXPECT_EQ(history.NextUndo()->fName.fKey, UndoNames::kCreateSet);
  EXPECT_EQ(history.NextRedo(), nullptr);
  history.MoveToRedo();
  EXPECT_EQ(history.NextUndo(), nullptr);
  EXPECT_EQ(history.NextRedo()->fName.fKey, UndoNames::kCreateSet);
}

}  // namespace
