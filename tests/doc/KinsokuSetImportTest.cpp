// Importing kinsoku sets from outside: the import command's rules (taken names, sets that are there
// already, names and characters no document can store), its one undo step and broadcast, into the
// front document or the defaults; the user sets of another document file; the alert that tells
// what came of each set; and a set file's set.
#include <gtest/gtest.h>

#include "RecordingObserver.h"
#include "StoreTestFiles.h"
#include "TextModelTest.h"
#include "doc/DocumentStore.h"
#include "doc/KinsokuSetFile.h"
#include "doc/KinsokuSetImport.h"
#include "text/BuiltInKinsokuData.h"
#include "text/KinsokuTableList.h"
#include "ui/Presenter.h"

namespace {

using Outcome = KinsokuSetImportOutcome;
using storetest::ScratchFolder;

// Moves both arguments into the aggregate, so a call site can list a name and its four class
// strings in one expression. The strings stand in the order in which Classes() reads them back,
// index 0 to 3.
KinsokuSetValues Set(std::u32string name, KinsokuLists classes) {
  return {std::move(name), std::move(classes)};
}

// Must stay equal to what the fixture stores under "Mine", character for character: the "already
// there" and "same as" cases, and the sets read from a saved file, are compared with it.
const KinsokuLists kMine = {U"、。", U"「（", U"、。", U"—…"};  // the test document's "Mine"

class KinsokuSetImportTest : public TextModelTest {
 protected:
  // Asks TableOwner for the target on each call, so the same helper writes to the front document,
  // or to the defaults once the document is closed. The outcomes come back one for each set, in
  // the order given.
  std::vector<Outcome> Import(std::vector<KinsokuSetValues> sets) {
    return KinsokuSetImport::Import(KinsokuSetImport::TableOwner(session()), std::move(sets));
  }
  // Looks the table up by name on each call instead of keeping a UID, so it reads the state that
  // is current after an import, an undo or a redo.
  KinsokuLists Classes(const std::string& name) {
    const UID uid = TableUID(name);
    return {TableChars(uid, 0), TableChars(uid, 1), TableChars(uid, 2), TableChars(uid, 3)};
  }
  // Finds the set by its key, not by its shown name, so the result does not depend on the locale.
  // Tests use it both as input and as the expected value, which keeps the characters themselves
  // out of this file.
  const KinsokuLists& Hard() { return FindBuiltInKinsokuSet("kHardKinsokuName")->fClasses; }
  // The user sets' names, in order.
  std::vector<std::string> UserNames() {
    // Built-in sets are left out, because the names come from UserTables(). Owner() is asked anew
    // each time, so after CloseDocument() this lists the sets of the defaults.
    std::vector<std::string> names;
    auto* list = KinsokuTableList::Of(Owner().GetRoot());
    for (UID uid : list->UserTables()) names.push_back(NameOf(uid));
    return names;
  }
};

// Two sets go in with one call, so one Undo must take both out again and one Redo must bring both
// back, in the same places after "Mine" and "Second" and with their classes.
TEST_F(KinsokuSetImportTest, NewSetsComeAfterTheUserSetsInOneUndoStep) {
  const std::vector<Outcome> outcomes =
      Import({Set(U"Magazine", {U"」", U"「", U"", U""}), Set(U"Latin", {U".,", U"(", U".", U""})});
  ASSERT_EQ(outcomes.size(), size_t(2));
  EXPECT_EQ(outcomes[0].fKind, Outcome::kImported);
  EXPECT_EQ(outcomes[1].fImportedAs, U"Latin");
  EXPECT_EQ(UserNames(), (std::vector<std::string>{"Mine", "Second", "Magazine", "Latin"}));
  EXPECT_EQ(Classes("Latin"), (KinsokuLists{U".,", U"(", U".", U""}));
  EXPECT_EQ(UndoDepth(), 1);
  EXPECT_TRUE(Doc().IsModified());
  Undo();
  EXPECT_EQ(UserNames(), (std::vector<std::string>{"Mine", "Second"}));
  // The import was the only change, so undoing it must also bring the document back to its
  // unmodified state.
  EXPECT_FALSE(Doc().IsModified());
  Redo();
  EXPECT_EQ(UserNames(), (std::vector<std::string>{"Mine", "Second", "Magazine", "Latin"}));
  EXPECT_EQ(Classes("Magazine"), (KinsokuLists{U"」", U"「", U"", U""}));
}

// All rows go through a single Import call, so a later row meets the sets that earlier rows have
// just made, as well as those of the document.
TEST_F(KinsokuSetImportTest, TakenNamesAreRenamedAndSetsThatAreThereAlreadyAreLeftOut) {
  // 255 characters is the longest name that can be stored. With this name taken, adding " copy"
  // would give 260 characters, so the last row has no name left to go under and is refused instead
  // of being cut short.
  const std::u32string longName(255, U'x');
  AddUserSet(EncodeUTF8(longName), {U"z", U"", U"", U""});
  // importedAs is empty when the row makes no set; other is the shown name of the set that already
  // holds the classes, and is filled just for the two kinds that point to such a set.
  struct Case {
    const char* what;
    KinsokuSetValues set;
    Outcome::Kind kind;
    std::u32string importedAs;
    std::string other;
  };
  // The order of the rows matters. "Mine" with "m" takes "Mine copy", so "Mine" with "n" must move
  // on to "Mine copy 2"; the second "Fresh" and "Twin" need the first "Fresh" before them. Equal
  // classes decide before the name does: "Mine" with its own classes is already there, with other
  // classes it is renamed, and its classes under the name "Other" count as the same set.
  const Case cases[] = {
      {"a new set", Set(U"Fresh", {U"f", U"", U"", U""}), Outcome::kImported, U"Fresh", ""},
      {"a user set's name", Set(U"Mine", {U"m", U"", U"", U""}), Outcome::kRenamed, U"Mine copy", ""},
      {"that name again", Set(U"Mine", {U"n", U"", U"", U""}), Outcome::kRenamed, U"Mine copy 2", ""},
      {"a name imported just before", Set(U"Fresh", {U"g", U"", U"", U""}), Outcome::kRenamed, U"Fresh copy", ""},
      {"a built-in set's translated name", Set(U"Japanese Hard", {U"h", U"", U"", U""}), Outcome::kRenamed,
       U"Japanese Hard copy", ""},
      {"a built-in set's key", Set(U"kSoftKinsokuName", {U"k", U"", U"", U""}), Outcome::kRenamed,
       U"kSoftKinsokuName copy", ""},
      {"a user set, same name and classes", Set(U"Mine", kMine), Outcome::kAlreadyThere, U"", "Mine"},
      {"a user set's classes under another name", Set(U"Other", kMine), Outcome::kSameAs, U"", "Mine"},
      {"a built-in set's classes", Set(U"Hard again", Hard()), Outcome::kSameAs, U"", "Japanese Hard"},
      {"a built-in set under its shown name", Set(U"Japanese Hard", Hard()), Outcome::kAlreadyThere, U"",
       "Japanese Hard"},
      {"the classes of a set imported just before", Set(U"Twin", {U"f", U"", U"", U""}), Outcome::kSameAs, U"",
       "Fresh"},
      {"a name no document can store", Set(U"Tab\there", {U"t", U"", U"", U""}), Outcome::kRefused, U"", ""},
      {"characters no document can store", Set(U"Nul", {std::u32string(1, U'\0'), U"", U"", U""}), Outcome::kRefused,
       U"", ""},
      {"a taken name whose proposal is too long", Set(longName, {U"y", U"", U"", U""}), Outcome::kRefused, U"", ""},
  };
  std::vector<KinsokuSetValues> sets;
  for (const Case& c : cases) sets.push_back(c.set);
  // Passes a copy, so the rows in cases stay whole for the comparison below.
  const std::vector<Outcome> outcomes = Import(sets);
  ASSERT_EQ(outcomes.size(), std::size(cases));
  for (size_t i = 0; i < outcomes.size(); ++i) {
    const Case& c = cases[i];
    EXPECT_EQ(outcomes[i].fKind, c.kind) << c.what;
    EXPECT_EQ(outcomes[i].fImportedAs, c.importedAs) << c.what;
    EXPECT_EQ(outcomes[i].fOther, c.other) << c.what;
    // Reads the stored table back under its final name. This tells the renamed sets apart: "Mine
    // copy" must hold "m" and "Mine copy 2" must hold "n".
    if (!c.importedAs.empty()) EXPECT_EQ(Classes(EncodeUTF8(c.importedAs)), c.set.fClasses) << c.what;
  }
  // The sets that were made follow the existing user sets in input order; rows that were refused
  // or left out leave no trace between them.
  EXPECT_EQ(UserNames(),
            (std::vector<std::string>{"Mine", "Second", EncodeUTF8(longName), "Fresh", "Mine copy", "Mine copy 2",
                                      "Fresh copy", "Japanese Hard copy", "kSoftKinsokuName copy"}));
  EXPECT_EQ(UndoDepth(), 2) << "the long name's set, then the whole import";
}

// The observer sits on the document's root before the first import, so its list covers both calls:
// still empty after the first, exactly one entry after the second.
TEST_F(KinsokuSetImportTest, AnImportThatMakesNothingLeavesNoStepAndIsNotBroadcast) {
  RecordingObserver observer;
  observer.Attach(Doc().GetRoot(), IID_ICOMMAND);
  // Both sets are left out for different reasons, the first for its name and classes, the second
  // for its classes alone. With nothing to make, no command may reach the undo history.
  Import({Set(U"Mine", kMine), Set(U"Copy of hard", Hard())});
  EXPECT_EQ(UndoDepth(), 0);
  EXPECT_FALSE(Doc().IsModified());
  EXPECT_EQ(observer.Changes(), std::vector<ClassID>());
  Import({Set(U"One", {U"1", U"", U"", U""}), Set(U"Two", {U"2", U"", U"", U""})});
  EXPECT_EQ(observer.Changes(), std::vector<ClassID>{kImportKinsokuSetsCmdBoss}) << "one broadcast for the import";
}

// Closing the document has to come first, since TableOwner prefers an open one. The addresses are
// compared, so the owner must be the defaults object itself. The defaults have an undo step of
// their own, which the Undo below takes back.
TEST_F(KinsokuSetImportTest, WithNoDocumentOpenTheDefaultsTakeTheSets) {
  CloseDocument();
  ASSERT_EQ(&KinsokuSetImport::TableOwner(session()), &Docs().Defaults());
  Import({Set(U"House rules", {U"」", U"", U"", U""})});
  EXPECT_EQ(UserNames(), std::vector<std::string>{"House rules"});
  EXPECT_TRUE(Docs().Defaults().IsModified());
  Undo();
  EXPECT_EQ(UserNames(), std::vector<std::string>());
}

// The source is saved from the open test document with a third set added, so the expected order is
// the order of its list. Three files are then refused in different ways: cut off, with another
// format value, and not there at all.
TEST_F(KinsokuSetImportTest, ADocumentFileGivesItsUserSetsInOrderAndABadOneIsRefused) {
  ScratchFolder folder;
  const std::string path = folder / "source.kdoc";
  AddUserSet("Third", {U"3", U"", U"", U""});
  ASSERT_TRUE(DocumentStore::Save(Doc(), path));
  std::vector<KinsokuSetValues> sets;
  ASSERT_TRUE(KinsokuSetImport::ReadDocumentSets(session(), path, &sets));
  EXPECT_EQ(sets, (std::vector<KinsokuSetValues>{Set(U"Mine", kMine), Set(U"Second", {U"abc", U"", U"", U""}),
                                                 Set(U"Third", {U"3", U"", U"", U""})}));
  // The one document counted is the test's own, which stays open throughout.
  EXPECT_EQ(session().Service<Documents>().Count(), 1) << "the source is not left open";

  // The damaged file and the changed copy are separate files, so the good source is left as it was
  // saved.
  storetest::WriteBytes(folder / "damaged.kdoc", storetest::ReadBytes(path).substr(0, 1000));
  const std::string newer = folder / "newer.kdoc";
  std::filesystem::copy_file(path, newer);
  ASSERT_EQ(storetest::Tamper(newer, "UPDATE meta SET value=2 WHERE key='format'"), "");
  for (const std::string& bad : {folder / "damaged.kdoc", newer, folder / "missing.kdoc"}) {
    StoreResult expected;
    // Opening the same file in the ordinary way supplies the expected message, so this test does
    // not depend on the store's wording.
    EXPECT_EQ(DocumentStore::Open(session(), bad, &expected), nullptr) << bad;
    // Starts with one set in it, so a refused read that clears the vector or fills part of it
    // would be noticed.
    std::vector<KinsokuSetValues> untouched = {Set(U"x", {})};
    const StoreResult r = KinsokuSetImport::ReadDocumentSets(session(), bad, &untouched);
    EXPECT_FALSE(r) << bad;
    EXPECT_EQ(r.Describe(), expected.Describe()) << "refused with the store's message";
    EXPECT_EQ(untouched, std::vector<KinsokuSetValues>{Set(U"x", {})});
  }
}

// Covers the five kinds of outcome with one set each, and expects one alert for all of them, not
// one for each set.
TEST_F(KinsokuSetImportTest, OneAlertTellsWhatWasImportedRenamedAndLeftOut) {
  const std::vector<KinsokuSetValues> sets = {Set(U"Fresh", {U"f", U"", U"", U""}), Set(U"Mine", {U"m", U"", U"", U""}),
                                              Set(U"Mine", kMine), Set(U"Hard", Hard()),
                                              Set(U"Tab\there", {U"t", U"", U"", U""})};
  ScriptedPresenter& answers = *session().Service<Alerts>().GetScripted();
  // The answer has to be queued before the call, because the alert is shown and answered inside
  // it.
  answers.QueueAnswer(1);
  KinsokuSetImport::ImportAndTell(Doc(), sets, "/some/where/source.kdoc");
  const auto& history = session().Service<Alerts>().History();
  ASSERT_EQ(history.size(), size_t(1));
  EXPECT_EQ(history[0].fRequest.fKind, AlertRequest::kInformation);
  // The alert gives the file's name without its folders, and its lines follow the order of the
  // sets. The refused name is shown with its tab as it stands.
  EXPECT_EQ(history[0].fRequest.fMessage,
            "Kinsoku sets from \"source.kdoc\":\n"
            "Imported: \"Fresh\".\n"
            "Imported as \"Mine copy\" (the name \"Mine\" is taken).\n"
            "Not imported: \"Mine\", which is there already.\n"
            "Not imported: \"Hard\", which has the same classes as \"Japanese Hard\".\n"
            "Not imported: \"Tab\there\", since no document can store its name.");
}

// First a file whose set has a taken name but other classes, so it is renamed; then a file with
// one bad class, which must leave no table, step or alert behind.
TEST_F(KinsokuSetImportTest, ASetFileIsImportedOrRefusedWhole) {
  ScratchFolder folder;
  const std::string good = folder / "news.kset";
  ASSERT_TRUE(KinsokuSetFile::Write(good, Set(U"Mine", {U"」", U"「", U"", U""})));
  ScriptedPresenter& answers = *session().Service<Alerts>().GetScripted();
  answers.QueueAnswer(1);
  ASSERT_TRUE(KinsokuSetImport::ImportSetFile(Doc(), good));
  EXPECT_EQ(Classes("Mine copy"), (KinsokuLists{U"」", U"「", U"", U""}));
  EXPECT_EQ(session().Service<Alerts>().History().back().fRequest.fMessage,
            "Kinsoku sets from \"news.kset\":\nImported as \"Mine copy\" (the name \"Mine\" is taken).");

  const std::string bad = folder / "bad.kset";
  storetest::WriteBytes(bad, "kinsoku-set 1\nname: Bad\ncannot-begin: a a\ncannot-end:\nhanging:\ninseparable:\n");
  const auto names = Names();
  const StoreResult r = KinsokuSetImport::ImportSetFile(Doc(), bad);
  EXPECT_FALSE(r);
  EXPECT_NE(r.Describe().find("line 3: the class \"cannot-begin\": U+0020 SPACE"), std::string::npos) << r.Describe();
  EXPECT_EQ(Names(), names);
  // The one step is that of the good file imported above; the refused file adds none.
  EXPECT_EQ(UndoDepth(), 1);
  EXPECT_EQ(session().Service<Alerts>().History().size(), size_t(1)) << "the caller shows the refusal";
}

// Takes a set through a file into a document that has no "Mine" yet, so it keeps its name there.
// The result is read through the second document's own list and database, and name and classes
// must both match.
TEST_F(KinsokuSetImportTest, ASetExportedFromOneDocumentIsTheSameInAnother) {
  ScratchFolder folder;
  const std::string path = folder / "mine.kset";
  ASSERT_TRUE(KinsokuSetFile::Write(path, KinsokuSetValuesOf(DB(), TableUID("Mine"))));
  Document& other = Docs().NewDocument();
  session().Service<Alerts>().GetScripted()->QueueAnswer(1);
  ASSERT_TRUE(KinsokuSetImport::ImportSetFile(other, path));
  EXPECT_EQ(KinsokuSetValuesOf(other.GetDatabase(), other.GetTableList()->GetTableUIDByName(KedString("Mine"))),
            Set(U"Mine", kMine));
}

// A built-in set is stored under a key, which would mean nothing to a reader of an exported file.
// Under the Japanese locale the exported name must be the translated one, while the classes stay
// the same, and the result must be fit to write to a set file.
TEST_F(KinsokuSetImportTest, ABuiltInSetTravelsUnderItsShownName) {
  session().Service<Translations>().SetLocale(kJapaneseLocale);
  const KinsokuSetValues hard = KinsokuSetValuesOf(DB(), TableUID("kHardKinsokuName"));
  EXPECT_EQ(EncodeUTF8(hard.fName), session().Service<Translations>().Translate("kHardKinsokuName"));
  EXPECT_EQ(hard.fClasses, Hard());
  EXPECT_EQ(KinsokuSetFile::Problems(hard), std::vector<std::string>());
}

}  // namespace
