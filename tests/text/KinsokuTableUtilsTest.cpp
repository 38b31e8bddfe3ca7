// The utilities of the utility boss: who owns the kinsoku tables, the active selection, and the
// names proposed for new sets.
#include <gtest/gtest.h>

#include "TextModelTest.h"

namespace {

// Tests the utilities fetched from UtilsBoss: which boss owns the kinsoku tables, which selection
// is active, and which name is proposed for a new set. The first two depend on the front document,
// so their tests open or close documents and ask again. The naming tests go through Proposed,
// where MakeNewTableName changes the string in place and must leave it unmarked as translatable.
// Its answer depends on the names in the list and on the current locale.
class KinsokuTableUtilsTest : public TextModelTest {
 protected:
  InterfacePtr<IKinsokuTableUtils> Utils() {
    return InterfacePtr<IKinsokuTableUtils>(UtilsBoss::QueryUtils<IKinsokuTableUtils>());
  }
  Boss* Owner_() {
    InterfacePtr<IKedUnknown> owner(Utils()->QueryKinsokuTableOwner());
    return Boss::Of(owner);
  }
  // The proposal for name, marked translatable (a built-in set's key) or not (a user's name).
  std::string Proposed(const std::string& name, bool translate, IKinsokuTableList* list, bool marked = false) {
    KedString s(name);
    s.SetTranslatable(marked ? kTrue : kFalse);
    Utils()->MakeNewTableName(list, s, translate ? kTrue : kFalse);
    EXPECT_FALSE(s.IsTranslatable());
    return s.GetUTF8();
  }
};

TEST_F(KinsokuTableUtilsTest, TheOwnerIsTheFrontDocumentElseTheDefaults) {
  EXPECT_EQ(Owner_(), Doc().GetRoot());
  InterfacePtr<IKinsokuTableList> list(Owner_(), IID_IKINSOKUTABLELIST);
  EXPECT_EQ(list.get(), List());
  Document& other = Docs().NewDocument();
  EXPECT_EQ(Owner_(), other.GetRoot());
  Docs().Close(other);
  EXPECT_EQ(Owner_(), Doc().GetRoot());
  // With no document open the owner is still not null: it falls back to the root of the defaults.
  // The active selection has no such fallback and becomes null.
  CloseDocument();
  Boss* defaults = Owner_();
  ASSERT_NE(defaults, nullptr);
  EXPECT_EQ(defaults->GetClass(), kWorkspaceBoss);
  EXPECT_EQ(defaults, Docs().Defaults().GetRoot());
}

TEST_F(KinsokuTableUtilsTest, TheActiveSelectionIsTheFrontDocumentsSelection) {
  InterfacePtr<ISelectionUtils> utils(UtilsBoss::QueryUtils<ISelectionUtils>());
  ASSERT_TRUE(utils);
  {
    InterfacePtr<IKedUnknown> selection(utils->QueryActiveSelection());
    EXPECT_EQ(Boss::Of(selection), Doc().GetSelectionBoss());
    EXPECT_EQ(Boss::Of(selection)->GetClass(), kSelectionBoss);
  }
  CloseDocument();
  EXPECT_EQ(utils->QueryActiveSelection(), nullptr);
}

TEST_F(KinsokuTableUtilsTest, NewNamesAreTheFirstFreeCopyName) {
  // Mine copy and Mine copy 2 are taken, so Mine leads to Mine copy 3. For Second only the name
  // with 2 is taken, so the plain Second copy is proposed: the first free name counts, not the
  // highest number.
  AddUserSet("Mine copy", {U"", U"", U"", U""});
  AddUserSet("Mine copy 2", {U"", U"", U"", U""});
  AddUserSet("Second copy 2", {U"", U"", U"", U""});
  const std::string hardEnglish = session().Service<Translations>().Translate("kHardKinsokuName");
  struct Case {
    const char* name;
    bool marked;  // translatable
    bool translate;
    std::string expected;
  };
  const Case cases[] = {
      {"Mine", false, true, "Mine copy 3"},
      {"Second", false, true, "Second copy"},
      {"Brand new", false, false, "Brand new copy"},
      {"kHardKinsokuName", true, true, hardEnglish + " copy"},
      {"kHardKinsokuName", true, false, "kHardKinsokuName copy"},
      {"kHardKinsokuName", false, true, "kHardKinsokuName copy"},  // a user's name, as typed
      {"Kinsoku_Existed", false, true, "Kinsoku_Existed copy"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Proposed(c.name, c.translate, List(), c.marked), c.expected) << c.name << (c.marked ? " (marked)" : "");
  // A null list has no names to avoid, so Mine copy is proposed although the document already
  // holds a table of that name.
  EXPECT_EQ(Proposed("Mine", true, nullptr), "Mine copy") << "without a list";
}

TEST_F(KinsokuTableUtilsTest, ATranslatedBuiltInNameIsCopiedInTheCurrentLocale) {
  Translations& translations = session().Service<Translations>();
  translations.SetLocale(kJapaneseLocale);
  const std::string japanese = translations.Translate("kSoftKinsokuName");
  EXPECT_EQ(Proposed("kSoftKinsokuName", true, List(), true), japanese + " のコピー");
  // Creating the copy uses up the first proposal, so the next one gets the number 2. This time the
  // base name is passed as plain translated text without the mark, and still gets the Japanese
  // suffix.
  ASSERT_EQ(CreateTable(TableUID(japanese), japanese + " のコピー"), kSuccess);
  EXPECT_EQ(Proposed(japanese, true, List()), japanese + " のコピー 2") << "the New Set dialog passes the translation";
}

TEST_F(KinsokuTableUtilsTest, ACopysNameIsInTheLanguageOfTheUserInterface) {
  const std::pair<LocaleID, const char*> cases[] = {
      {kEnglishLocale, "Mine copy"},           {kJapaneseLocale, "Mine のコピー"},       {kKoreanLocale, "Mine 사본"},
      {kSimplifiedChineseLocale, "Mine 副本"}, {kTraditionalChineseLocale, "Mine 副本"},
  };
  for (const auto& [locale, proposed] : cases) {
    SCOPED_TRACE(proposed);
    // Mine is a user's name and stays as typed in every locale; only the suffix changes.
    session().Service<Translations>().SetLocale(locale);
    EXPECT_EQ(Proposed("Mine", true, List()), proposed);
  }
}

}  // namespace
