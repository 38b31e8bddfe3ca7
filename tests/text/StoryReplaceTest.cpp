// Replacing characters of a story: the new text is a run of its own set, the runs around it keep
// theirs, neighbours naming the same set merge, and the whole is one undoable write.
#include "TextModelTest.h"

namespace {

class StoryReplaceTest : public TextModelTest {};

TEST_F(StoryReplaceTest, TheNewTextIsARunOfItsSetBetweenTheRunsAroundIt) {
  // Story 0: "日本語の文章です。", 0..4 "Mine", 4..9 no set.
  const UID mine = TableUID("Mine");
  const UID second = TableUID("Second");
  struct Case {
    const char* fWhat;
    int32 fStart, fEnd;
    std::u32string fText;
    UID fSet;
    std::u32string fResult;
    std::vector<StoryRun> fRuns;
  };
  const Case cases[] = {
      {"inserted inside a run",
       1,
       1,
       U"AB",
       second,
       U"日AB本語の文章です。",
       {{0, 1, mine}, {1, 3, second}, {3, 6, mine}, {6, 11, 0}}},
      {"inserted at a run's edge, same set as before it: merged",
       4,
       4,
       U"x",
       mine,
       U"日本語のx文章です。",
       {{0, 5, mine}, {5, 10, 0}}},
      {"inserted at a run's edge, same set as after it: merged",
       4,
       4,
       U"x",
       0,
       U"日本語のx文章です。",
       {{0, 4, mine}, {4, 10, 0}}},
      {"across two runs", 2, 6, U"—", second, U"日本—です。", {{0, 2, mine}, {2, 3, second}, {3, 6, 0}}},
      {"the whole text", 0, 9, U"新", second, U"新", {{0, 1, second}}},
      {"removed, nothing put in", 3, 5, U"", second, U"日本語章です。", {{0, 3, mine}, {3, 7, 0}}},
      {"out of range: clamped to the end",
       50,
       60,
       U"！",
       second,
       U"日本語の文章です。！",
       {{0, 4, mine}, {4, 9, 0}, {9, 10, second}}},
      {"an end before the start: nothing replaced, inserted at the start",
       5,
       2,
       U"「",
       second,
       U"日本語の文「章です。",
       {{0, 4, mine}, {4, 5, 0}, {5, 6, second}, {6, 10, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fWhat);
    StoryText* story = Doc().Story(0);
    story->Replace(c.fStart, c.fEnd, WideString(c.fText), c.fSet);
    EXPECT_EQ(story->GetText().Chars(), c.fResult);
    EXPECT_EQ(story->Runs(), c.fRuns);
    EXPECT_EQ(UndoDepth(), 1);
    Undo();
    EXPECT_EQ(story->GetText().Chars(), U"日本語の文章です。");
    EXPECT_EQ(story->Runs(), (std::vector<StoryRun>{{0, 4, mine}, {4, 9, 0}}));
  }
  // Nothing for nothing: no write, no step.
  Doc().Story(0)->Replace(3, 3, WideString(), second);
  EXPECT_EQ(UndoDepth(), 0);
}

}  // namespace
