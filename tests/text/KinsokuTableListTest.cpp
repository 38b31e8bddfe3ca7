// The kinsoku-table list of a document: order, lookups by name, built-in tables and their names.
#include <gtest/gtest.h>

#include <random>

#include "LocaleSetting.h"
#include "TextModelTest.h"
#include "runtime/Translations.h"
#include "text/KinsokuTable.h"
#include "text/KinsokuTableList.h"

namespace {

// Tests the document's kinsoku-table list through helpers such as Names, TableUID, AddUserSet and
// RenameTable. A lookup turns a name into a UID, and the UID is then instantiated to read that
// table's characters, name or editable state. User tables come before the built-in ones, whose
// stored names are keys that Translations turns into text of the current locale. Some tests
// therefore switch the locale, and others go through undo and redo, to see that the list and its
// lookups follow.
const std::vector<std::string> kBuiltInKeys = {"kHardKinsokuName", "kSoftKinsokuName", "kKoreanKinsokuName",
                                               "kSimpChineseKinsokuName", "kTradChineseKinsokuName"};

class KinsokuTableListTest : public TextModelTest {};

TEST_F(KinsokuTableListTest, UserTablesComeFirstInCreationOrderThenTheBuiltInOnes) {
  std::vector<std::string> expected = {"Mine", "Second"};
  expected.insert(expected.end(), kBuiltInKeys.begin(), kBuiltInKeys.end());
  EXPECT_EQ(Names(), expected);
  AddUserSet("Third", {U"x", U"", U"", U""});
  // The new table belongs at index 2, behind Mine and Second and ahead of the built-in tables,
  // which all move up by one.
  expected.insert(expected.begin() + 2, "Third");
  EXPECT_EQ(Names(), expected);
  // Valid indexes run from 0 to the count less one; a step outside at either end answers UID 0.
  EXPECT_EQ(List()->GetNthTableUID(-1), UID(0));
  EXPECT_EQ(List()->GetNthTableUID(List()->GetTableCount()), UID(0));
  EXPECT_EQ(List()->GetDataBase(), &Doc().GetDatabase());
}

TEST_F(KinsokuTableListTest, TheDefaultIsJapaneseHard) {
  EXPECT_EQ(List()->GetDefaultTableUID(), TableUID("kHardKinsokuName"));
  EXPECT_EQ(NameOf(List()->GetDefaultTableUID()), "kHardKinsokuName");
}

TEST_F(KinsokuTableListTest, BuiltInTablesAreNotEditableAndAnswerTheirKeyMarkedTranslatable) {
  for (int32 i = 0; i < List()->GetTableCount(); ++i) {
    UID uid = List()->GetNthTableUID(i);
    InterfacePtr<IKinsokuTable> table(static_cast<IKinsokuTable*>(DB().Instantiate(uid, IID_IKINSOKUTABLE)));
    InterfacePtr<ISetNameData> name(static_cast<ISetNameData*>(DB().Instantiate(uid, IID_ISETNAMEDATA)));
    ASSERT_TRUE(table && name);
    // Mine and Second hold indexes 0 and 1, so the built-in tables start at 2. The bound has to
    // move if the fixture gets another user table.
    const bool builtIn = i >= 2;
    EXPECT_EQ(table->IsEditable(), builtIn ? kFalse : kTrue) << NameOf(uid);
    EXPECT_EQ(name->GetName().IsTranslatable(), builtIn ? kTrue : kFalse) << NameOf(uid);
  }
  UID hard = TableUID("kHardKinsokuName");
  EXPECT_GT(TableChars(hard, 0).size(), 10u) << "the built-in data fills the lists";
}

TEST_F(KinsokuTableListTest, ABuiltInTableRefusesEveryChange) {
  UID hard = TableUID("kHardKinsokuName");
  const std::u32string before = TableChars(hard, 0);
  InterfacePtr<IKinsokuTable> table(static_cast<IKinsokuTable*>(DB().Instantiate(hard, IID_IKINSOKUTABLE)));
  table->PreDirty();
  table->SetChars(0, WideString("x"));
  RenameTable(hard, "Mine too");
  EXPECT_EQ(TableChars(hard, 0), before);
  EXPECT_EQ(NameOf(hard), "kHardKinsokuName");
  // A refused change must leave no undo step behind, even though PreDirty was called first. Each
  // refusal shows up as one message, in the order of the calls.
  EXPECT_EQ(UndoDepth(), 0);
  EXPECT_EQ(AssertionMessages(), (std::vector<std::string>{"SetChars refused: the kinsoku table is built in",
                                                           "SetName refused: the kinsoku table is built in"}));
}

TEST_F(KinsokuTableListTest, LookupByName) {
  struct Case {
    const char* name;
    const char* expected;  // the stored name of the table found; "" for none
  };
  const Case cases[] = {
      {"Mine", "Mine"}, {"Second", "Second"},
      {"mine", ""},                                                // letter case counts
      {"Mine ", ""},                                               // nothing is trimmed
      {"", ""},         {"kSoftKinsokuName", "kSoftKinsokuName"},  // a built-in table by its own name
      {"Nothing", ""},
  };
  for (const Case& c : cases) {
    UID uid = TableUID(c.name);
    // TableUID answers 0 when nothing matches; that becomes an empty string here, so it can be
    // compared with the "" of the expected column.
    EXPECT_EQ(uid ? NameOf(uid) : std::string(), c.expected) << '"' << c.name << '"';
  }
}

TEST_F(KinsokuTableListTest, ABuiltInTableIsFoundByItsTranslationInTheCurrentLocale) {
  Translations& translations = session().Service<Translations>();
  translations.SetLocale(kJapaneseLocale);
  ASSERT_EQ(WLocaleSetting::GetLocale(), kJapaneseLocale);
  for (const std::string& key : kBuiltInKeys) {
    const std::string japanese = translations.Translate(key);
    // If a key had no translation, the lookup below would succeed through the stored name and
    // prove nothing about translations.
    ASSERT_NE(japanese, key) << "the host's string tables translate " << key;
    EXPECT_EQ(NameOf(TableUID(japanese)), key) << japanese;
    KedString marked(key);
    marked.SetTranslatable(kTrue);
    marked.Translate();
    EXPECT_EQ(marked.GetUTF8(), japanese) << "what the New Set dialog shows is what the list finds";
  }
  // The English names are not the current locale's.
  const std::string english = [&] {
    // The locale is English just long enough to read the name and is then set back, so the next
    // lookup of the English name runs in Japanese.
    translations.SetLocale(kEnglishLocale);
    std::string s = translations.Translate("kHardKinsokuName");
    translations.SetLocale(kJapaneseLocale);
    return s;
  }();
  EXPECT_EQ(TableUID(english), UID(0)) << english;
  translations.SetLocale(kEnglishLocale);
  EXPECT_EQ(NameOf(TableUID(english)), "kHardKinsokuName");
}

TEST_F(KinsokuTableListTest, AUserTableTakesPrecedenceOverATranslatedName) {
  const std::string english = session().Service<Translations>().Translate("kSoftKinsokuName");
  ASSERT_NE(english, "kSoftKinsokuName");
  session().Service<Translations>().SetLocale(kJapaneseLocale);
  UID own = AddUserSet(english, {U"", U"", U"", U"x"});
  ASSERT_NE(own, UID(0)) << "in Japanese the English name is free";
  // Back in English, two tables answer to this name: the user's by its stored name and the
  // built-in one by its translation. The stored name must win.
  session().Service<Translations>().SetLocale(kEnglishLocale);
  EXPECT_EQ(TableUID(english), own);
}

// The lookup by a plain pass over the list, for comparison.
UID PlainLookup(IKinsokuTableList* list, Translations& translations, const std::string& name) {
  // The random test also hands "" to tables as a name, so this check has to come before the
  // passes, where such a table could match.
  if (name.empty()) return kInvalidUID;
  IDataBase* db = list->GetDataBase();
  auto nameOf = [&](UID uid) {
    InterfacePtr<ISetNameData> data(static_cast<ISetNameData*>(db->Instantiate(uid, IID_ISETNAMEDATA)));
    return data ? data->GetName() : KedString();
  };
  // Stored names are compared over the whole list before any translation is tried, so a stored
  // match late in the list beats a translated one near its start. Within a pass the first table in
  // list order wins, which settles duplicate names.
  for (int32 i = 0; i < list->GetTableCount(); ++i)
    if (nameOf(list->GetNthTableUID(i)).GetUTF8() == name) return list->GetNthTableUID(i);
  for (int32 i = 0; i < list->GetTableCount(); ++i) {
    const KedString stored = nameOf(list->GetNthTableUID(i));
    // The mark decides, not the text: a user table that is merely spelled like a key is not found
    // by that key's translation.
    if (stored.IsTranslatable() && translations.Translate(stored.GetUTF8()) == name) return list->GetNthTableUID(i);
  }
  return kInvalidUID;
}

TEST_F(KinsokuTableListTest, LookupAndSummariesFollowEveryChangeOfTheListItsNamesAndTheLocale) {
  Translations& translations = session().Service<Translations>();
  translations.SetLocale(kJapaneseLocale);
  const std::string japaneseHard = translations.Translate("kHardKinsokuName");
  translations.SetLocale(kEnglishLocale);
  const std::string englishSoft = translations.Translate("kSoftKinsokuName");
  // Names that tables take and lose, the built-in ones' translations in both locales among them.
  const std::vector<std::string> names = {"Mine",       "Second",           "A", "B", "a", englishSoft,
                                          japaneseHard, "kHardKinsokuName", ""};
  // The fixed seed repeats the same sequence of actions on each run with the same standard
  // library, so a reported step number can be reached again.
  std::mt19937 random(7);
  // Gives an index from 0 to n - 1. n must be at least 1, because 0 - 1 would wrap to the largest
  // size_t; userTable therefore tests for an empty list first.
  auto below = [&](size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(random); };
  auto userTable = [&] {
    // Tables whose stored name begins with "k" are passed over, which keeps the built-in ones from
    // being picked for deletion or renaming. A user table that was given the name kHardKinsokuName
    // is passed over too.
    std::vector<UID> user;
    for (int32 i = 0; i < List()->GetTableCount(); ++i)
      if (NameOf(List()->GetNthTableUID(i)).rfind("k", 0) != 0) user.push_back(List()->GetNthTableUID(i));
    return user.empty() ? kInvalidUID : user[below(user.size())];
  };
  for (int step = 0; step < 300; ++step) {
    // The draw is 0 to 5, so the default case is the 5 and each action has one chance in six. An
    // action with nothing to work on, such as an undo with no history, changes nothing, but the
    // checks below still run.
    switch (below(6)) {
      case 0:
        CreateTable(kInvalidUID, names[below(names.size())]);
        break;
      case 1:
        if (UID t = userTable()) DeleteTable(t);
        break;
      case 2:
        if (UID t = userTable()) RenameTable(t, names[below(names.size())]);
        break;  // may repeat a name
      case 3:
        if (UndoDepth() > 0) Undo();
        break;
      case 4:
        if (DB().RedoDepth() > 0) Redo();
        break;
      default:
        translations.SetLocale(below(2) ? kJapaneseLocale : kEnglishLocale);
        break;
    }
    // Names that no table holds at the moment are looked up too, so an answer left over from
    // before the step would show.
    for (const std::string& name : names)
      ASSERT_EQ(TableUID(name), PlainLookup(List(), translations, name)) << "step " << step << ": \"" << name << '"';
    // The summaries, against each table read on its own.
    const std::vector<KinsokuTableSummary>& summaries = List()->GetTableSummaries();
    ASSERT_EQ(summaries.size(), size_t(List()->GetTableCount())) << "step " << step;
    for (size_t i = 0; i < summaries.size(); ++i) {
      const UID uid = List()->GetNthTableUID(int32(i));
      const KedString name = DB().Get<ISetNameData>(uid)->GetName();
      ASSERT_EQ(summaries[i].fUID, uid) << "step " << step;
      ASSERT_EQ(summaries[i].fEditable, DB().Get<IKinsokuTable>(uid)->IsEditable()) << "step " << step;
      ASSERT_EQ(summaries[i].fName.GetUTF8(), name.GetUTF8()) << "step " << step;
      ASSERT_EQ(summaries[i].fName.IsTranslatable(), name.IsTranslatable()) << "step " << step;
    }
  }
  translations.SetLocale(kEnglishLocale);
}

TEST_F(KinsokuTableListTest, ATableIsListedOnceAlsoAfterUndoAndRedo) {
  auto* list = dynamic_cast<KinsokuTableList*>(List());
  ASSERT_NE(list, nullptr);
  const UID mine = TableUID("Mine"), hard = TableUID("kHardKinsokuName");
  const std::vector<std::string> names = Names();
  auto addingChangesNothing = [&] {
    // Each table is added both as its own kind and as the other, so a second entry and a change of
    // kind would both be noticed.
    for (UID uid : {mine, hard}) {
      list->AddUserTable(uid);
      list->AddBuiltInTable(uid);
    }
    EXPECT_EQ(Names(), names);
    EXPECT_TRUE(list->IsUserTable(mine) && !list->IsBuiltInTable(mine));
    EXPECT_TRUE(list->IsBuiltInTable(hard) && !list->IsUserTable(hard));
  };
  addingChangesNothing();
  ASSERT_EQ(DeleteTable(mine), kSuccess);
  EXPECT_FALSE(list->Contains(mine));
  Undo();  // the list's state read back
  addingChangesNothing();
  Redo();
  EXPECT_FALSE(list->Contains(mine));
  EXPECT_FALSE(list->IsUserTable(0) || list->IsBuiltInTable(0) || list->Contains(0));
}

TEST_F(KinsokuTableListTest, RenamingAUserTableIsAnUndoableStep) {
  UID mine = TableUID("Mine");
  RenameTable(mine, "Renamed");
  EXPECT_EQ(TableUID("Mine"), UID(0));
  // The lookup has to move both ways: the old name stops matching and the new one leads to the
  // same UID.
  EXPECT_EQ(TableUID("Renamed"), mine);
  EXPECT_EQ(UndoDepth(), 1);
  EXPECT_TRUE(Doc().IsModified());
  Undo();
  EXPECT_EQ(TableUID("Mine"), mine);
  EXPECT_EQ(TableUID("Renamed"), UID(0));
  Redo();
  EXPECT_EQ(NameOf(mine), "Renamed");
}

TEST_F(KinsokuTableListTest, ASaveLikeWriteInsideAnUndoSequenceIsUndoneInOneStep) {
  UID mine = TableUID("Mine");
  // All four lists are copied before the write, so the undo can be checked for each one.
  const std::array<std::u32string, 4> before = {TableChars(mine, 0), TableChars(mine, 1), TableChars(mine, 2),
                                                TableChars(mine, 3)};
  {
    // The sequence lasts until the end of this block and gathers the four SetChars calls into one
    // undo step. The depth is therefore read after the closing brace.
    CmdUtils::AutoUndoSequencePtr sequence(List()->GetDataBase());
    InterfacePtr<IKinsokuTable> table(static_cast<IKinsokuTable*>(DB().Instantiate(mine, IID_IKINSOKUTABLE)));
    table->PreDirty();
    table->SetChars(0, WideString("一"));
    table->SetChars(1, WideString("二"));
    table->SetChars(2, WideString("三"));
    table->SetChars(3, WideString("四"));
  }
  EXPECT_EQ(UndoDepth(), 1);
  EXPECT_EQ(TableChars(mine, 3), U"四");
  Undo();
  for (int32 i = 0; i < 4; ++i) EXPECT_EQ(TableChars(mine, i), before[size_t(i)]) << "list " << i;
  EXPECT_EQ(UndoDepth(), 0);
  Redo();
  EXPECT_EQ(TableChars(mine, 0), U"一");
  EXPECT_EQ(TableChars(mine, 3), U"四");
}

}  // namespace
