// Documents and the defaults' workspace: what a new document and the sample hold, the front
// document, the modified mark (undoing back to the saved state clears it), and that closing
// releases everything.
#include <gtest/gtest.h>

#include <functional>

#include "StoreTestFiles.h"
#include "TextModelTest.h"
#include "doc/DocumentStore.h"
#include "text/KinsokuTableList.h"
#include "text/SelectionManager.h"

namespace {

// The fixture begins each test with one document already open, the one Doc() returns, so a single
// NewDocument brings the count to 2 and closing three documents leaves none. Helpers such as
// SetRunSet, Undo and CreateTable take no document, so a test decides what they work on by what it
// opens or brings to the front first.
class DocumentsTest : public TextModelTest {};

TEST_F(DocumentsTest, ANewDocumentHoldsTheBuiltInSetsAndOneEmptyStory) {
  Document& doc = Docs().NewDocument();
  EXPECT_EQ(Docs().Front(), &doc);
  EXPECT_EQ(Docs().Count(), 2);
  EXPECT_EQ(doc.GetRoot()->GetClass(), kDocumentBoss);
  EXPECT_EQ(Names(), (std::vector<std::string>{"kHardKinsokuName", "kSoftKinsokuName", "kKoreanKinsokuName",
                                               "kSimpChineseKinsokuName", "kTradChineseKinsokuName"}));
  EXPECT_EQ(List()->GetDefaultTableUID(), List()->GetNthTableUID(0));
  ASSERT_EQ(doc.StoryCount(), 1);
  EXPECT_EQ(doc.Story(0)->Length(), 0);
  EXPECT_EQ(doc.Selection().GetStoryUID(), doc.StoryUID(0));
  EXPECT_EQ(doc.UndoDepth(), 0);
  EXPECT_FALSE(doc.IsModified());
  EXPECT_EQ(doc.GetTitle(), "Untitled");
  EXPECT_EQ(doc.GetPath(), "");
}

TEST_F(DocumentsTest, TheSampleDocument) {
  Document& doc = Docs().OpenSample();
  EXPECT_EQ(doc.GetTitle(), "Sample");
  EXPECT_EQ(FirstNames(2), (std::vector<std::string>{"Newspaper", "kHardKinsokuName"}));
  UID newspaper = TableUID("Newspaper"), hard = TableUID("kHardKinsokuName");
  // The two sets differ in class 0, the characters that may not begin a line, while class 1 is the
  // same in both. Newspaper's class 0 is the shorter one, for it leaves out small kana such as ッ.
  EXPECT_EQ(TableChars(newspaper, 1), TableChars(hard, 1));
  EXPECT_LT(TableChars(newspaper, 0).size(), TableChars(hard, 0).size());
  EXPECT_NE(TableChars(hard, 0).find(U'ッ'), std::u32string::npos);
  EXPECT_EQ(TableChars(newspaper, 0).find(U'ッ'), std::u32string::npos) << "small kana may begin a line";

  // A run's fSet is the UID of its set, or 0 when it has none.
  std::set<UID> used;
  bool japanese = false, chinese = false, korean = false, unset = false;
  for (int32 i = 0; i < doc.StoryCount(); ++i) {
    const std::u32string& text = doc.Story(i)->GetText().Chars();
    japanese = japanese || text.find(U'の') != std::u32string::npos;
    chinese = chinese || text.find(U'号') != std::u32string::npos;
    korean = korean || text.find(U'한') != std::u32string::npos;
    for (const StoryRun& run : doc.Story(i)->Runs()) {
      used.insert(run.fSet);
      unset = unset || run.fSet == 0;
    }
  }
  EXPECT_TRUE(japanese && chinese && korean);
  EXPECT_TRUE(unset);
  // Since 0 is among the seven values, six are real sets: the five built-in ones and Newspaper.
  // The next line checks that each of them is in this document's own list.
  EXPECT_EQ(used.size(), 7u) << "every set of the document and no set";
  for (UID set : used) EXPECT_TRUE(set == 0 || KinsokuTableList::Of(doc.GetRoot())->Contains(set));

  // The selection is the first sentence, in the Japanese hard run.
  auto suite = Suite();
  ASSERT_TRUE(suite->CanApplyAttributes());
  EXPECT_EQ(SelectedSets(), std::vector<UID>{hard});
  EXPECT_EQ(doc.UndoDepth(), 0);
  EXPECT_FALSE(doc.IsModified());
}

TEST_F(DocumentsTest, EveryChangeUndoAndRedoMarksTheDocumentModified) {
  Document& doc = Doc();
  ASSERT_FALSE(doc.IsModified());
  // The last argument is the set the run is given; 0 takes its set away.
  SetRunSet(0, 0, 9, 0);
  EXPECT_TRUE(doc.IsModified());
  // Clearing the mark before each step makes the next expectation test that step alone; otherwise
  // the mark left by SetRunSet would satisfy it. It also makes the present state the saved one:
  // cleared at undo depth 1, the undo to depth 0 leaves it, and cleared again at depth 0, the redo
  // to depth 1 does.
  doc.SetModified(false);  // as a save would
  Undo();
  EXPECT_TRUE(doc.IsModified());
  doc.SetModified(false);
  Redo();
  EXPECT_TRUE(doc.IsModified());
  doc.SetModified(false);
  SelectText(1, 0, 1);
  EXPECT_FALSE(doc.IsModified()) << "selecting is no change";
}

TEST_F(DocumentsTest, UndoAndRedoBackToTheSavedStateClearTheModifiedMark) {
  storetest::ScratchFolder folder;
  Document& doc = Doc();
  const UID hard = TableUID("kHardKinsokuName"), soft = TableUID("kSoftKinsokuName"),
            korean = TableUID("kKoreanKinsokuName");
  // The ASSERT returns from the lambda only, so after a failed save the loop still checks that
  // step's depth and mark.
  auto save = [&] { ASSERT_TRUE(DocumentStore::Save(doc, folder / "saved.kdoc").fOK); };
  // The steps form one sequence, each starting from the state the last one left, so their order
  // matters. The depth alone does not tell whether the document is as saved: the first save is at
  // depth 1 with the soft set, and after undoing past it the Korean set brings the depth to 1
  // again, yet the document counts as modified. That new change dropped the redo that led to the
  // saved state, so neither undo nor redo clears the mark until the next save.
  struct Step {
    const char* fWhat;
    std::function<void()> fDo;
    int32 fUndoDepth;
    bool fModified;
  } steps[] = {
      {"a change", [&] { SetRunSet(0, 0, 9, soft); }, 1, true},
      {"undone: the document as it was opened", [&] { Undo(); }, 0, false},
      {"redone", [&] { Redo(); }, 1, true},
      {"saved", save, 1, false},
      {"another change", [&] { SetRunSet(0, 0, 9, hard); }, 2, true},
      {"undone: as saved", [&] { Undo(); }, 1, false},
      {"undone past the save", [&] { Undo(); }, 0, true},
      {"redone: as saved again", [&] { Redo(); }, 1, false},
      {"undone past the save once more", [&] { Undo(); }, 0, true},
      {"a new change there, which drops the saved state's redo", [&] { SetRunSet(0, 0, 9, korean); }, 1, true},
      {"undone: as opened, not as saved", [&] { Undo(); }, 0, true},
      {"redone", [&] { Redo(); }, 1, true},
      {"saved", save, 1, false},
      {"selecting is no change", [&] { SelectText(1, 0, 1); }, 1, false},
  };
  ASSERT_FALSE(doc.IsModified());
  for (const Step& step : steps) {
    SCOPED_TRACE(step.fWhat);
    step.fDo();
    EXPECT_EQ(doc.UndoDepth(), step.fUndoDepth);
    EXPECT_EQ(doc.IsModified(), step.fModified);
  }
  // Marked modified by hand, no undo or redo comes back to a saved state.
  doc.SetModified(true);
  EXPECT_TRUE(doc.IsModified());
  // The undo and redo come back to depth 1, where the last save was made, and the mark must stay
  // all the same.
  Undo();
  Redo();
  EXPECT_TRUE(doc.IsModified());
}

TEST_F(DocumentsTest, TheFrontDocument) {
  Document& first = Doc();
  Document& second = Docs().NewDocument();
  Document& third = Docs().OpenSample();
  EXPECT_EQ(Docs().Front(), &third);
  Docs().BringToFront(first);
  EXPECT_EQ(Docs().Front(), &first);
  // The order runs from the back to the front. First, second, third becomes second, third, first
  // once the first is brought forward, so At(0) is the second.
  EXPECT_EQ(Docs().At(0), &second);
  EXPECT_EQ(Docs().FindByDataBase(&third.GetDatabase()), &third);
  Docs().Close(first);
  EXPECT_EQ(Docs().Front(), &third) << "the most recent of the others";
  Docs().Close(third);
  EXPECT_EQ(Docs().Front(), &second);
  Docs().Close(second);
  EXPECT_EQ(Docs().Front(), nullptr);
  EXPECT_EQ(Docs().Count(), 0);
}

TEST_F(DocumentsTest, ClosingReleasesEveryObject) {
  // The fixture's document is open now and still open at the end, so the counts must come back to
  // these values and not to zero.
  const size_t live = session().Account().LiveBossCount();
  const int64 refs = session().Account().OutstandingReferences();
  {
    Document& sample = Docs().OpenSample();
    Document& fresh = Docs().NewDocument();
    // Work that makes and drops objects and records: commands, attributes, deletions, undo.
    ASSERT_EQ(CreateTable(TableUID("kKoreanKinsokuName"), "Extra"), kSuccess);
    // The new document is in front here, so the commands, the attribute and the undo work on it
    // and not on the sample.
    SelectText(0, 0, 0);
    Suite()->ApplyAttribute(Attribute(TableUID("Extra")));
    ASSERT_EQ(DeleteTable(TableUID("Extra")), kSuccess);
    Undo();
    Docs().BringToFront(sample);
    SelectedSets();
    // This pointer holds a reference into the sample. The block ends, and releases it, before the
    // sample is closed; held any longer, it would keep the reference count above the starting
    // value.
    InterfacePtr<IKinsokuTable> held(
        static_cast<IKinsokuTable*>(sample.GetDatabase().Instantiate(List()->GetNthTableUID(0), IID_IKINSOKUTABLE)));
    EXPECT_GT(session().Account().LiveBossCount(), live);
    // The sample was brought to the front above, so this closes a document that is not in front,
    // and the Front() closed after the block is the sample.
    Docs().Close(fresh);
  }
  Docs().Close(*Docs().Front());
  EXPECT_EQ(session().Account().LiveBossCount(), live);
  EXPECT_EQ(session().Account().OutstandingReferences(), refs);
  // The defaults are made on the first call, so this makes the workspace just to see that closing
  // it releases its objects too.
  Docs().Defaults();
  Docs().CloseDefaults();
  EXPECT_EQ(session().Account().LiveBossCount(), live);
}

TEST_F(DocumentsTest, TheDefaultsHoldTheBuiltInSetsAndTheirOwnHistory) {
  Workspace& defaults = Docs().Defaults();
  EXPECT_EQ(&Docs().Defaults(), &defaults) << "made once";
  EXPECT_EQ(defaults.GetRoot()->GetClass(), kWorkspaceBoss);
  EXPECT_EQ(defaults.GetTableList()->GetTableCount(), 5);
  EXPECT_EQ(defaults.UndoDepth(), 0);
  EXPECT_FALSE(defaults.IsModified());
  // The command goes to the document's list and history. The defaults keep their five sets and an
  // empty history of their own.
  ASSERT_EQ(CreateTable(TableUID("Mine"), "Document only"), kSuccess);
  EXPECT_EQ(defaults.GetTableList()->GetTableCount(), 5) << "the document's command is not the defaults'";
  EXPECT_EQ(defaults.UndoDepth(), 0);
}

}  // namespace
