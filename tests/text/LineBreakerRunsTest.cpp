// The runs the line breaker takes from a story: each run's class table comes from its set's record,
// is made once, and follows every change of the set (a save, its undo and redo, a deletion and
// its undo, a run given another set).
#include "TextModelTest.h"
#include "text/KinsokuTable.h"
#include "text/LineBreakerRuns.h"

namespace {

class LineBreakerRunsTest : public TextModelTest {
 protected:
  // Story 0 becomes text under the user set "Mine", whose class 0 keeps 。 off a line's start and
  // whose class 2 lets it hang.
  void SetUp() override {
    TextModelTest::SetUp();
    fMine = TableUID("Mine");
    Story().SetText(WideString(U"あいう。えお"), fMine);
    DB().ClearHistory();
  }
  StoryText& Story() { return *Doc().Story(0); }

  // The lines of story 0 at a measure of 3, joined by "|".
  std::string Lines() {
    const std::u32string& text = Story().GetText().Chars();
    std::string out;
    for (std::u32string_view line :
         LineBreaker::Lines(text, LineBreaker::BreakLines(text, 3, LineBreakerRuns(DB(), Story())))) {
      if (!out.empty()) out += "|";
      out += EncodeUTF8(line);
    }
    return out;
  }

  // A save of class list of Mine as the set manager makes it: one undo step.
  void Save(int32 list, const std::u32string& chars) {
    CmdUtils::AutoUndoSequencePtr sequence(List()->GetDataBase());
    InterfacePtr<IKinsokuTable> table(static_cast<IKinsokuTable*>(DB().Instantiate(fMine, IID_IKINSOKUTABLE)));
    table->PreDirty();
    table->SetChars(list, WideString(chars));
  }

  UID fMine = 0;
};

TEST_F(LineBreakerRunsTest, EachRunTakesItsSetsTableMadeOnce) {
  const std::vector<KinsokuRun> runs = LineBreakerRuns(DB(), Story());
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].fLength, 6u);
  ASSERT_TRUE(runs[0].fClasses);
  EXPECT_EQ(runs[0].fClasses->ClassesOf(U'。'), kCannotBeginLineBit | kHangingBit);
  // Nothing changed: the same table again.
  EXPECT_EQ(LineBreakerRuns(DB(), Story())[0].fClasses, runs[0].fClasses);

  // A run naming no set, or a UID that is no kinsoku table, has no table.
  Story().SetSet(0, 3, kInvalidUID);
  Story().SetSet(3, 6, Doc().StoryUID(1));
  for (const KinsokuRun& run : LineBreakerRuns(DB(), Story())) EXPECT_FALSE(run.fClasses);
}

TEST_F(LineBreakerRunsTest, TheLinesFollowEveryChangeOfTheSet) {
  EXPECT_EQ(Lines(), "あいう。|えお");  // the stop hangs
  const auto before = LineBreakerRuns(DB(), Story())[0].fClasses;

  Save(2, U"、");  // the stop may not hang any more: it takes a character down with it
  EXPECT_EQ(Lines(), "あい|う。え|お");
  EXPECT_NE(LineBreakerRuns(DB(), Story())[0].fClasses, before);
  Undo();
  EXPECT_EQ(Lines(), "あいう。|えお");
  Redo();
  EXPECT_EQ(Lines(), "あい|う。え|お");

  EXPECT_EQ(DeleteTable(fMine), kSuccess);  // the run names no set now
  EXPECT_EQ(Lines(), "あいう|。えお");
  Undo();
  EXPECT_EQ(Lines(), "あい|う。え|お");

  SetRunSet(0, 0, 6, TableUID("kHardKinsokuName"));
  EXPECT_EQ(Lines(), "あいう。|えお");
  Undo();
  EXPECT_EQ(Lines(), "あい|う。え|お");
}

}  // namespace
