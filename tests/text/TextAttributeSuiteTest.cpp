// The selection's text-attribute suite: what can take attributes, the kinsoku-set values of the
// selected text, and applying a set as one undoable step.
#include <gtest/gtest.h>

#include "TextModelTest.h"

namespace {

// Selects text in the fixture's document, asks the selection's suite for the kinsoku sets there or
// applies one, then checks runs, undo depth and the modified flag. A run is a half-open range of
// characters with the UID of its set, 0 meaning no set. Text without a set still has a value,
// while a caret or an empty selection has none. A caret accepts a valid set without writing
// anything; with nothing selected the same call fails.
class TextAttributeSuiteTest : public TextModelTest {
 public:
  UID Mine() { return TableUID("Mine"); }
  UID Simp() { return TableUID("kSimpChineseKinsokuName"); }
};

TEST_F(TextAttributeSuiteTest, TheValuesOfTheSelectedText) {
  // Story 0 runs: 0..4 "Mine", 4..9 none. Story 1: 0..5 simplified Chinese.
  struct Case {
    int32 story, start, end;
    // Takes the fixture because the UIDs are looked up in a running document. The lambdas below
    // capture nothing, so they convert to this plain function pointer.
    std::vector<UID> (*expected)(TextAttributeSuiteTest&);
    const char* what;
  };
  auto mine = [](TextAttributeSuiteTest& t) { return std::vector<UID>{t.Mine()}; };
  // One invalid UID, not an empty vector: selected text without a set counts as one value. The
  // empty vector is what a caret gives.
  auto none = [](TextAttributeSuiteTest&) { return std::vector<UID>{kInvalidUID}; };
  // The vectors are compared whole, so order counts: the value of the earlier run comes first,
  // even when the ends are given reversed.
  auto both = [](TextAttributeSuiteTest& t) { return std::vector<UID>{t.Mine(), kInvalidUID}; };
  auto simp = [](TextAttributeSuiteTest& t) { return std::vector<UID>{t.Simp()}; };
  // Ends are exclusive: 0..4 stops at the boundary and gives Mine alone, while 3..5 holds
  // character 3 of the first run and character 4 of the second and gives both.
  const Case cases[] = {
      {0, 0, 3, mine, "inside the Mine run"},      {0, 0, 4, mine, "the whole Mine run"},
      {0, 3, 5, both, "across both runs"},         {0, 0, 9, both, "the whole story"},
      {0, 6, 9, none, "inside the run of no set"}, {0, 4, 100, none, "an end past the text is clamped"},
      {1, 0, 5, simp, "the other story"},          {0, 5, 3, both, "reversed ends"},
  };
  for (const Case& c : cases) {
    SelectText(c.story, c.start, c.end);
    auto suite = Suite();
    ASSERT_TRUE(suite);
    EXPECT_TRUE(suite->CanApplyAttributes()) << c.what;
    EXPECT_EQ(SelectedSets(), c.expected(*this)) << c.what;
  }
}

TEST_F(TextAttributeSuiteTest, NothingSelected) {
  SelectNothing();
  auto suite = Suite();
  ASSERT_TRUE(suite) << "the document's selection is there even when it holds nothing";
  EXPECT_FALSE(suite->CanApplyAttributes());
  EXPECT_EQ(suite->CountAttributes(kKinsokuSetAttrBoss), 0);
  EXPECT_EQ(suite->QueryAttributeAt(kKinsokuSetAttrBoss, 0), nullptr);
  // Failure here, unlike at a caret, where a valid set succeeds without doing anything.
  EXPECT_EQ(suite->ApplyAttribute(Attribute(Mine())), kFailure);
}

TEST_F(TextAttributeSuiteTest, OnlyTheKinsokuSetAttributeIsKnown) {
  auto suite = Suite();
  EXPECT_EQ(suite->CountAttributes(kStoryBoss), 0);
  EXPECT_EQ(suite->QueryAttributeAt(kStoryBoss, 0), nullptr);
  EXPECT_EQ(suite->QueryAttributeAt(kKinsokuSetAttrBoss, 1), nullptr) << "out of range";
  EXPECT_EQ(suite->QueryAttributeAt(kKinsokuSetAttrBoss, -1), nullptr);
  // The suite fetched earlier is asked again after the selection moves, so it has to answer for
  // the present selection. Characters 6..7 have no set: the count is 1, yet the query gives null,
  // so null alone does not mean that the index is out of range.
  SelectText(0, 6, 7);
  EXPECT_EQ(suite->CountAttributes(kKinsokuSetAttrBoss), 1);
  EXPECT_EQ(suite->QueryAttributeAt(kKinsokuSetAttrBoss, 0), nullptr) << "the value none has no object";
}

TEST_F(TextAttributeSuiteTest, ApplyingSplitsAndMergesRunsInOneUndoStep) {
  UID second = TableUID("Second");
  struct Case {
    int32 start, end;
    UID set;
    std::vector<StoryRun> runs;
  };
  // Each step starts from the runs the one before it left. The first cuts Mine at 2 and the run of
  // no set at 6, the second joins 6..9 to 2..6, and the third leaves a single run.
  const std::vector<Case> steps = {
      {2, 6, second, {{0, 2, Mine()}, {2, 6, second}, {6, 9, 0}}},
      {6, 9, second, {{0, 2, Mine()}, {2, 9, second}}},
      {0, 9, 0, {{0, 9, 0}}},
  };
  int32 depth = UndoDepth();
  for (const Case& c : steps) {
    SelectText(0, c.start, c.end);
    ASSERT_EQ(Suite()->ApplyAttribute(Attribute(c.set)), kSuccess);
    EXPECT_EQ(Runs(0), c.runs);
    EXPECT_EQ(UndoDepth(), ++depth);
  }
  // One undo takes back the third step alone; the two after it take back the second and the first.
  Undo();
  EXPECT_EQ(Runs(0), steps[1].runs);
  Undo();
  Undo();
  EXPECT_EQ(Runs(0), (std::vector<StoryRun>{{0, 4, Mine()}, {4, 9, 0}}));
}

// A caret can take attributes (the editor opens there) but holds no text: it has no set, and
// applying one changes no run, makes no undo step and leaves the document unmodified.
TEST_F(TextAttributeSuiteTest, ACaretIsNoSelectedText) {
  struct Case {
    int32 story, at;
    const char* what;
  };
  const Case cases[] = {
      {0, 2, "inside the Mine run"},     {0, 4, "at the boundary of two runs"}, {0, 0, "at the start of the story"},
      {0, 9, "at the end of the story"}, {1, 3, "inside a built-in set's run"},
  };
  // Taken once for all cases: the document is not reset between them, so a change made by one case
  // would also show in those after it.
  const auto runs0 = Runs(0), runs1 = Runs(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SelectText(c.story, c.at, c.at);
    auto suite = Suite();
    ASSERT_TRUE(suite);
    EXPECT_TRUE(suite->CanApplyAttributes());
    EXPECT_EQ(suite->CountAttributes(kKinsokuSetAttrBoss), 0);
    EXPECT_EQ(suite->QueryAttributeAt(kKinsokuSetAttrBoss, 0), nullptr);
    EXPECT_EQ(suite->ApplyAttribute(Attribute(TableUID("Second"))), kSuccess);
    EXPECT_EQ(suite->ApplyAttribute(Attribute(0)), kSuccess) << "no set, at a caret: nothing either";
    EXPECT_EQ(suite->ApplyAttribute(Attribute(4242)), kFailure) << "what no range would take, a caret refuses too";
    EXPECT_EQ(Runs(0), runs0);
    EXPECT_EQ(Runs(1), runs1);
    EXPECT_EQ(UndoDepth(), 0);
    EXPECT_FALSE(Doc().IsModified());
  }
}

TEST_F(TextAttributeSuiteTest, ApplyingRefusesWhatIsNoSetOfTheDocument) {
  auto suite = Suite();
  const auto runs = Runs(0);
  EXPECT_EQ(suite->ApplyAttribute(Attribute(4242)), kFailure);
  EXPECT_EQ(suite->ApplyAttribute(Attribute(Doc().StoryUID(1))), kFailure) << "a story is no set";
  // A command object that is asked for its UID data, to show that not every object handed in
  // passes as an attribute.
  InterfacePtr<IKedUnknown> notAnAttribute(CreateObject(kCreateKinsokuTableCmdBoss, IID_IUIDREFDATA));
  EXPECT_EQ(suite->ApplyAttribute(notAnAttribute), kFailure);
  EXPECT_EQ(suite->ApplyAttribute(nullptr), kFailure);
  EXPECT_EQ(Runs(0), runs);
  EXPECT_EQ(UndoDepth(), 0);
}

TEST_F(TextAttributeSuiteTest, ACaretInAnEmptyStoryHasNoSetAndChangesNothing) {
  Document& fresh = Docs().NewDocument();
  ASSERT_EQ(Docs().Front(), &fresh);
  auto suite = Suite();
  EXPECT_TRUE(suite->CanApplyAttributes()) << "a new document's caret is in its empty story";
  EXPECT_EQ(SelectedSets(), std::vector<UID>{});
  EXPECT_EQ(suite->ApplyAttribute(Attribute(TableUID("kHardKinsokuName"))), kSuccess);
  EXPECT_EQ(fresh.Story(0)->Runs(), std::vector<StoryRun>{});
  EXPECT_EQ(UndoDepth(), 0);
  EXPECT_FALSE(fresh.IsModified());
}

TEST_F(TextAttributeSuiteTest, AttributeObjectsMadeByTheSuiteAreTheCallersToRelease) {
  // Counted before the inner block, whose end releases the attribute through InterfacePtr. Without
  // that block the object would still be alive at the last check.
  size_t live = session().Account().LiveBossCount();
  {
    InterfacePtr<IKedUnknown> attr(Suite()->QueryAttributeAt(kKinsokuSetAttrBoss, 0));
    ASSERT_TRUE(attr);
    EXPECT_EQ(Boss::Of(attr)->GetClass(), kKinsokuSetAttrBoss);
    EXPECT_EQ(session().Account().LiveBossCount(), live + 1);
  }
  EXPECT_EQ(session().Account().LiveBossCount(), live);
}

}  // namespace
