// The character tables' event handler in the main dialog built from the resource data, driven through
// the host's event dispatcher at real window points: clicks, double clicks and drags, arrows with and
// without extending, and Delete and Backspace in editable and built-in sets.
#include "CharacterInputTest.h"

namespace {

using namespace charinput;

using GraphWindowEHTest = CharacterInputTest;

TEST_F(GraphWindowEHTest, AClickSelectsTheClickedCellOrTheEndCellBehindTheLastCharacter) {
  // The four classes get lengths 2, 0, 1 and 0, which puts their end cells at 2, 0, 1 and 0.
  AddUserSet("Sparse", {U"\u3001\u3002", U"", U"\u300C", U""});
  ASSERT_TRUE(SetManager()->LoadSet("Sparse", kTrue));
  struct Case {
    const char* what;
    int32 table;
    int32 visibleCell;
    int32 expected;
  };
  // The expected cell is the smaller of the clicked cell and the class's length. Rows have 15
  // cells, so cell 47 is column 2 of row 3; in a class of two characters it still selects cell 2.
  const Case cases[] = {
      {"the first character", 0, 0, 0},
      {"the last character", 0, 1, 1},
      {"the end cell", 0, 2, 2},
      {"behind the end cell, first row", 0, 14, 2},
      {"behind the end cell, a lower row", 0, 47, 2},
      {"an empty class", 1, 0, 0},
      {"an empty class, far behind", 1, 33, 0},
      {"a class of one character, behind it", 2, 9, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Delivery d = ClickCell(c.table, c.visibleCell);
    EXPECT_EQ(d.fTarget, Table(c.table));
    EXPECT_TRUE(d.fHandled);
    EXPECT_EQ(SetManager()->GetCurrentClass(), c.table);
    EXPECT_EQ(RangeOf(c.table), (CellRange{c.expected, c.expected + 1, 0}));
    // The click also moves the key focus, which is what sends later arrow and Delete keys to this
    // table.
    EXPECT_EQ(FocusHolder(), Table(c.table));
  }
}

TEST_F(GraphWindowEHTest, AClickInAnotherTableRedrawsThePreviousOneThenChangesTheClassThenSelects) {
  ASSERT_EQ(SetManager()->GetCurrentClass(), 0);
  ASSERT_EQ(FocusHolder(), Field());  // the dialog opens with the entry field focused
  ForgetRedraws();
  Recorder().Clear();
  bool previousRedrawnAtClassChange = false;
  CellRange rangeAtClassChange;
  // The order can only be seen from inside the class-change broadcast, so the watcher takes its
  // snapshot there: whether table 0 was already redrawn and which range table 1 still had. Other
  // messages are skipped, so the later range message cannot overwrite the snapshot.
  CallbackObserver watcher([&](ClassID change) {
    if (change != kKinsokuDlgClassChangedMessage) return;
    previousRedrawnAtClassChange = Redrawn(0);
    rangeAtClassChange = RangeOf(1);
  });
  InterfacePtr<ISubject> subject(DialogBoss(), IID_ISUBJECT);
  subject->AttachObserver(&watcher, IID_IKINSOKUDLGSETMANAGER);
  const CellRange before = RangeOf(1);

  ClickCell(1, 1);
  // The watcher is a local object, so it is detached before it goes out of scope; the subject
  // would otherwise keep a dangling observer.
  subject->DetachObserver(&watcher, IID_IKINSOKUDLGSETMANAGER);

  EXPECT_TRUE(previousRedrawnAtClassChange);
  EXPECT_EQ(rangeAtClassChange, before) << "the selection comes after the class change";
  EXPECT_EQ(Recorder().Changes(),
            (std::vector<ClassID>{kKinsokuDlgClassChangedMessage, kKinsokuDlgSelectionRangeChangedMessage}));
  // The range message carries the handler of the clicked table as its sender, compared here by
  // address.
  EXPECT_EQ(Recorder().Messages().back().fChangedBy, static_cast<void*>(TableHandler(1)));
  EXPECT_EQ(SetManager()->GetCurrentClass(), 1);
  EXPECT_EQ(RangeOf(1), (CellRange{1, 2, 0}));
  // Table 0 keeps its own range, no longer shown.
  EXPECT_EQ(RangeOf(0), (CellRange{2, 3, 0}));
}

TEST_F(GraphWindowEHTest, ASecondClickOnTheSelectedCellSendsNothingButRedraws) {
  ClickCell(0, 1);
  ASSERT_EQ(RangeOf(0), (CellRange{1, 2, 0}));
  // The first click's message and redraw are forgotten here, so what follows belongs to the second
  // click alone. It stores the range {1, 2} that is already there, which is no change to
  // broadcast, yet the table is drawn again.
  Recorder().Clear();
  ForgetRedraws();
  Delivery d = ClickCell(0, 1);
  EXPECT_TRUE(d.fHandled);
  EXPECT_TRUE(Recorder().Changes().empty());
  EXPECT_TRUE(Redrawn(0));
  EXPECT_EQ(RangeOf(0), (CellRange{1, 2, 0}));
}

TEST_F(GraphWindowEHTest, ADoubleClickIsOneClickAndADragSelectsNothingMore) {
  struct Case {
    const char* what;
    std::function<Delivery()> gesture;
    CellRange expected;
  };
  // A drag keeps the cell where the button went down: from cell 0 to cell 2 the range stays {0,
  // 1}. Cell 20 lies behind the two characters, so the double click there lands on end cell 2.
  const Case cases[] = {
      {"double click on the first character", [&] { return fEvents->DoubleClick(nullptr, CellPoint(0, 0)); },
       CellRange{0, 1, 0}},
      {"double click behind the class", [&] { return fEvents->DoubleClick(nullptr, CellPoint(0, 20)); },
       CellRange{2, 3, 0}},
      {"drag from the first cell over the second to the end cell",
       [&] { return fEvents->Drag(nullptr, CellPoint(0, 0), CellPoint(0, 2)); }, CellRange{0, 1, 0}},
      {"drag from the second cell back to the first",
       [&] { return fEvents->Drag(nullptr, CellPoint(0, 1), CellPoint(0, 0)); }, CellRange{1, 2, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Every gesture starts from the end cell, so a gesture that ends there too expects no message.
    // Clearing the recorder comes after this, or the reset itself could be counted.
    SetRangeOf(0, {2, 3, 0});
    Recorder().Clear();
    Delivery d = c.gesture();
    EXPECT_EQ(d.fTarget, Table(0));
    EXPECT_TRUE(d.fHandled);
    EXPECT_EQ(RangeOf(0), c.expected);
    // One range message at most: the second press of a double click stores the same range.
    std::vector<ClassID> expected;
    if (!(c.expected == CellRange{2, 3, 0})) expected.push_back(kKinsokuDlgSelectionRangeChangedMessage);
    EXPECT_EQ(Recorder().Changes(), expected);
  }
}

TEST_F(GraphWindowEHTest, InAScrolledTableTheFirstVisibleRowHitsTheScrolledCells) {
  LoadLongSet(90);
  struct Case {
    int32 value;
    int32 row, column;
    int32 expected;
  };
  // One row is 10 units of the scroll bar, and a part of a row is dropped. The cell is (value / 10
  // + row) * 15 + column: value 19, row 1, column 3 gives (1 + 1) * 15 + 3 = 33, and value 20, row
  // 2, column 5 gives 65.
  const Case cases[] = {
      {0, 0, 0, 0},   {0, 1, 3, 18},   {10, 0, 0, 15}, {10, 0, 7, 22}, {10, 0, 14, 29},
      {15, 0, 0, 15}, {19, 0, 14, 29}, {19, 1, 3, 33}, {20, 0, 0, 30}, {20, 2, 5, 65},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("value " + std::to_string(c.value) + ", row " + std::to_string(c.row) + ", column " +
                 std::to_string(c.column));
    Bar(0)->SetValue(c.value, kTrue, kTrue);
    // Stops here if the bar did not take the value, since the expected cells are worked out from
    // it.
    ASSERT_EQ(Bar(0)->GetValue(), c.value);
    fEvents->Click(nullptr, CellPoint(0, c.row, c.column));
    EXPECT_EQ(RangeOf(0), (CellRange{c.expected, c.expected + 1, 0}));
    EXPECT_EQ(Bar(0)->GetValue(), c.value) << "a click does not scroll";
  }
}

// Each bar is disabled by hand before the click in its table, so finding it enabled afterwards is
// the click's doing.
TEST_F(GraphWindowEHTest, AClickEnablesTheTablesScrollBar) {
  IControlView* bar0 = Widget(ScrollBarID(0));
  IControlView* bar1 = Widget(ScrollBarID(1));
  // In the current table: no class change, the handler itself enables the bar.
  bar0->Disable();
  ClickCell(0, 0);
  EXPECT_TRUE(bar0->IsEnabled());
  // In another table the class change also disables the bars of the tables without the focus.
  bar1->Disable();
  ClickCell(1, 0);
  EXPECT_TRUE(bar1->IsEnabled());
  EXPECT_FALSE(bar0->IsEnabled());
}

TEST_F(GraphWindowEHTest, AClickWhoseKeyFocusIsRefusedChangesNothing) {
  // A disabled table cannot take the key focus; the dispatcher would not deliver to it, so the
  // event goes to its handler directly, at a real point of the table.
  Widget(TableID(1))->Disable();
  const CellRange before = RangeOf(1);
  Recorder().Clear();
  const PMPoint origin = WidgetTree::WindowOriginOf(Table(1));
  const PMPoint p = CellPoint(1, 0);
  // The event is built by hand instead of by the dispatcher, so the origin reported for the table
  // is added to the cell's point here.
  Event e = Event::Mouse(IEvent::kLButtonDn, {p.x + origin.x, p.y + origin.y});
  // The handler still answers kTrue and marks the event as handled although the focus was refused:
  // the click is used up, while class, ranges and focus stay as they were.
  EXPECT_EQ(TableHandler(1)->LButtonDn(&e), kTrue);
  EXPECT_EQ(e.GetSystemHandledState(), 1);
  EXPECT_EQ(SetManager()->GetCurrentClass(), 0);
  EXPECT_EQ(RangeOf(1), before);
  EXPECT_TRUE(Recorder().Changes().empty());
  EXPECT_EQ(FocusHolder(), Field());
}

TEST_F(GraphWindowEHTest, ArrowsMoveTheSelectionOrGrowItAndStayWithinTheClass) {
  struct Case {
    const char* what;
    int32 length;  // of class 0
    CellRange from;
    VirtualKey key;
    bool extend;
    CellRange expected;
  };
  const VirtualKey L = kVirtualLeftArrowKey, R = kVirtualRightArrowKey, U = kVirtualUpArrowKey,
                   D = kVirtualDownArrowKey;
  // Without extending, Left and Up start from the first selected cell, Right and Down from the
  // last, and the result is one cell between 0 and the end cell. Down after {3, 6} goes from cell
  // 5 to 20; Up before {16, 19} goes from 16 to 1. Extending moves one border only: Down turns {3,
  // 6} into {3, 21}, limited to the length plus one, so 10 characters give {3, 11}. The third
  // number becomes 1 after Left and Up and 0 after Right and Down, even when the range cannot
  // move.
  const Case cases[] = {
      {"Left on cell 0 stays", 30, {0, 1, 0}, L, false, {0, 1, 1}},
      {"Left from cell 5", 30, {5, 6, 0}, L, false, {4, 5, 1}},
      {"Up in the first row goes to cell 0", 30, {7, 8, 0}, U, false, {0, 1, 1}},
      {"Up from cell 20", 30, {20, 21, 0}, U, false, {5, 6, 1}},
      {"Down from cell 5 in a long class", 30, {5, 6, 0}, D, false, {20, 21, 0}},
      {"Down from cell 5 onto the end cell 20", 20, {5, 6, 0}, D, false, {20, 21, 0}},
      {"Down from cell 5 in a short class ends on the end cell", 10, {5, 6, 0}, D, false, {10, 11, 0}},
      {"Down from cell 20 behind the class", 30, {20, 21, 0}, D, false, {30, 31, 0}},
      {"Right onto the end cell", 30, {29, 30, 0}, R, false, {30, 31, 0}},
      {"Right on the end cell stays", 30, {30, 31, 0}, R, false, {30, 31, 0}},
      {"Right after a three-cell range", 30, {3, 6, 0}, R, false, {6, 7, 0}},
      {"Left before a three-cell range", 30, {3, 6, 0}, L, false, {2, 3, 1}},
      {"Down after a three-cell range", 30, {3, 6, 0}, D, false, {20, 21, 0}},
      {"Up before a range in the second row", 30, {16, 19, 0}, U, false, {1, 2, 1}},
      {"extended Left", 30, {3, 6, 0}, L, true, {2, 6, 1}},
      {"extended Right", 30, {3, 6, 0}, R, true, {3, 7, 0}},
      {"extended Down", 30, {3, 6, 0}, D, true, {3, 21, 0}},
      {"extended Down with 20 characters", 20, {3, 6, 0}, D, true, {3, 21, 0}},
      {"extended Down stops one past the end cell", 10, {3, 6, 0}, D, true, {3, 11, 0}},
      {"extended Up from the first row", 30, {3, 6, 0}, U, true, {0, 6, 1}},
      {"extended Left on cell 0", 30, {0, 2, 0}, L, true, {0, 2, 1}},
      {"extended Right from the end cell", 30, {28, 31, 0}, R, true, {28, 31, 0}},
      {"an empty class: Right stays on cell 0", 0, {0, 1, 0}, R, false, {0, 1, 0}},
      {"an empty class: Down stays on cell 0", 0, {0, 1, 0}, D, false, {0, 1, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LoadLongSet(c.length);
    ClickCell(0, 0);  // the table takes the key focus
    // The range is set after the click, which would otherwise replace it with {0, 1}.
    SetRangeOf(0, c.from);
    Recorder().Clear();
    Delivery d = Key(c.key, Modifiers{false, c.extend});
    EXPECT_EQ(d.fTarget, Table(0));
    EXPECT_TRUE(d.fHandled);
    EXPECT_EQ(RangeOf(0), c.expected);
    // The range message only when start or end moved, then always the refresh broadcast.
    std::vector<ClassID> expected;
    // Only start and end are compared. Left on cell 0 turns {0, 1, 0} into {0, 1, 1}, and that
    // change of direction alone sends no range message.
    if (c.expected.fStart != c.from.fStart || c.expected.fEnd != c.from.fEnd)
      expected.push_back(kKinsokuDlgSelectionRangeChangedMessage);
    expected.push_back(kKinsokuDlgModifiedChangedMessage);
    EXPECT_EQ(Recorder().Changes(), expected);
    EXPECT_FALSE(SetManager()->IsModified()) << "the refresh changes nothing";
  }
}

TEST_F(GraphWindowEHTest, ArrowsScrollTheTableSoThatTheActiveCellShows) {
  LoadLongSet(150);
  ClickCell(0, 0);
  ASSERT_EQ(Bar(0)->GetValue(), 0);
  // Table 0 shows 7 rows: cell 100 lies in the last visible row.
  SetRangeOf(0, {100, 101, 0});
  // Cell 100 is in row 6 and 100 + 15 = 115 in row 7, just below the visible rows 0 to 6. The
  // table scrolls until row 7 is the first visible one, value 70. Up then returns to row 6, which
  // now lies above the view, and the value becomes 60.
  Key(kVirtualDownArrowKey);
  EXPECT_EQ(RangeOf(0), (CellRange{115, 116, 0}));
  EXPECT_EQ(Bar(0)->GetValue(), 70);
  Key(kVirtualUpArrowKey);
  EXPECT_EQ(RangeOf(0), (CellRange{100, 101, 1}));
  EXPECT_EQ(Bar(0)->GetValue(), 60);
}

TEST_F(GraphWindowEHTest, DeleteAndBackspaceRemoveTheSelectedCharacters) {
  struct Case {
    const char* what;
    VirtualKey key;
    CellRange selected;
    std::u32string remaining;
    CellRange after;
  };
  // Both keys act alike on the selected characters; Backspace does not take the one before.
  // Afterwards one cell is selected, at the old start or, if that is now behind the last
  // character, on the last character: removing cell 1 of two selects cell 0. An emptied class
  // selects its end cell 0.
  const Case cases[] = {
      {"Delete on the first character", kVirtualDeleteKey, {0, 1, 0}, U"\u3002", {0, 1, 0}},
      {"Backspace on the first character", kVirtualBackspaceKey, {0, 1, 0}, U"\u3002", {0, 1, 0}},
      {"Delete on the second character", kVirtualDeleteKey, {1, 2, 0}, U"\u3001", {0, 1, 0}},
      {"Backspace on the second character", kVirtualBackspaceKey, {1, 2, 0}, U"\u3001", {0, 1, 0}},
      {"Delete on both", kVirtualDeleteKey, {0, 2, 0}, U"", {0, 1, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Loading the set again brings back both characters and the unmodified state after the
    // previous case's removal.
    ASSERT_TRUE(SetManager()->LoadSet("Mine", kTrue));
    ClickCell(0, 0);
    SetRangeOf(0, c.selected);
    Recorder().Clear();
    ForgetRedraws();
    Delivery d = Key(c.key);
    EXPECT_TRUE(d.fHandled);
    EXPECT_EQ(ClassChars(0), c.remaining);
    EXPECT_EQ(RangeOf(0), c.after);
    EXPECT_TRUE(SetManager()->IsModified());
    // The first modified message belongs to the removal, which then reports the removed
    // characters; the last one is the same refresh broadcast that follows an arrow key.
    EXPECT_EQ(Recorder().Changes(),
              (std::vector<ClassID>{kKinsokuDlgModifiedChangedMessage, kKinsokuDlgCharsRemovedMessage,
                                    kKinsokuDlgModifiedChangedMessage}));
    EXPECT_TRUE(Redrawn(0));
    // The field shows the character now at the selection's start, with none of its text selected.
    EXPECT_EQ(FieldText(), c.remaining.substr(0, 1));
    EXPECT_EQ(FieldSelection(), (std::pair<int32, int32>{0, 0}));
    // An emptied class leaves the field empty as well, so there is no character to report as being
    // in the class.
    EXPECT_EQ(InClassShown(), !c.remaining.empty());
  }
}

TEST_F(GraphWindowEHTest, AfterARemovalTheScrollPositionFollowsTheNewSelection) {
  LoadLongSet(150);
  ClickCell(0, 0);
  SetRangeOf(0, {120, 135, 0});
  // The end moves from 135 to 150, so the range covers the last 30 characters, cells 120 to 149,
  // and the table scrolls down to show cell 149 in row 9.
  Key(kVirtualDownArrowKey, Modifiers{false, true});  // extend: the active end shows
  ASSERT_EQ(RangeOf(0), (CellRange{120, 150, 0}));
  // The view has to start below row 7 before the removal; otherwise cell 119 might be visible
  // already and no scrolling would be needed.
  ASSERT_GT(Bar(0)->GetValue(), 70);
  Key(kVirtualDeleteKey);
  // Of 150 characters 30 are removed. The old start, 120, is now the end cell, so the selection
  // steps back to the last character, cell 119.
  EXPECT_EQ(SetManager()->GetCharCount(0), 120);
  EXPECT_EQ(RangeOf(0), (CellRange{119, 120, 0}));
  // Cell 119 lies in row 7: it becomes the first visible row.
  EXPECT_EQ(Bar(0)->GetValue(), 70);
}

TEST_F(GraphWindowEHTest, DeleteThatRemovesNothingPassesTheKeyOn) {
  AddUserSet("Sparse", {U"\u3001\u3002", U"", U"", U""});
  ASSERT_TRUE(SetManager()->LoadSet("Sparse", kTrue));
  struct Case {
    const char* what;
    int32 table;
    int32 cell;
    VirtualKey key;
    Modifiers mods;
  };
  // (A plain Return, which the table passes on too, is the dialog's: it presses OK.)
  const Case cases[] = {
      {"Delete on the end cell", 0, 2, kVirtualDeleteKey, {}},
      {"Backspace on the end cell", 0, 2, kVirtualBackspaceKey, {}},
      {"Delete in an empty class", 1, 0, kVirtualDeleteKey, {}},
      {"Ctrl+Return is not the table's", 0, 0, kVirtualReturnKey, {true, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ClickCell(c.table, c.cell);
    // Taken after the click, so the comparison below shows what the key did and not what the click
    // did.
    const CellRange before = RangeOf(c.table);
    Recorder().Clear();
    ForgetRedraws();
    Delivery d = Key(c.key, c.mods);
    EXPECT_EQ(d.fTarget, Table(c.table));
    EXPECT_FALSE(d.fHandled) << "the base handler's answer";
    EXPECT_TRUE(Recorder().Changes().empty());
    EXPECT_FALSE(Redrawn(c.table));
    EXPECT_EQ(RangeOf(c.table), before);
    EXPECT_EQ(ClassChars(0), U"\u3001\u3002");
    EXPECT_FALSE(SetManager()->IsModified());
  }
}

TEST_F(GraphWindowEHTest, DeleteInABuiltInSetOffersANewSetThatReceivesTheRemoval) {
  const UID hard = TableUID("kHardKinsokuName");
  const std::u32string builtIn = TableChars(hard, 0);
  // Cell 1 is clicked and removed below, so the class needs at least two characters; indexing
  // builtIn[1] depends on it too.
  ASSERT_GE(builtIn.size(), 2u);
  const char32_t removed = builtIn[1];
  std::u32string afterRemoval = builtIn;
  afterRemoval.erase(1, 1);
  for (const NewSetEnding& c : kNewSetEndings) {
    SCOPED_TRACE(c.what);
    LoadBuiltInSet();
    ClickCell(0, 1);
    const size_t alertsBefore = AlertHistory().size();
    // The key press raises the question before it returns, so its answer has to be waiting
    // already.
    Answers().QueueAnswer(c.createAnswer);
    Delivery d = Key(kVirtualDeleteKey);
    EXPECT_TRUE(d.fHandled);
    ASSERT_EQ(AlertHistory().size(), alertsBefore + 1);
    EXPECT_EQ(AlertHistory().back().fRequest.fMessage, Translated("Kinsoku_Create_Set"));
    EXPECT_EQ(AlertHistory().back().fRequest.fButtons,
              (std::vector<std::string>{Translated("OK"), Translated("Cancel")}));
    // The set manager only remembers the character at this point; the removal is carried out when
    // the new set is created.
    EXPECT_EQ(SetManager()->GetCharCount(0), int32(builtIn.size())) << "nothing removed yet";

    IDialog* newSet = NewSetDialog();
    if (c.createAnswer != 1) {
      EXPECT_EQ(newSet, nullptr);
      // Declining also drops the remembered character, and the built-in set stays current.
      EXPECT_TRUE(SetManager()->GetPendingChars().IsEmpty());
      EXPECT_EQ(SetManager()->GetCurrentSetUID(), hard);
      continue;
    }
    ASSERT_NE(newSet, nullptr);
    EXPECT_EQ(OpenDialogs().ChildrenOf(Boss::Of(DialogBoss())), std::vector<Boss*>{Boss::Of(newSet)});
    // Tells the set manager to take the pending character out of the new set instead of adding it.
    EXPECT_TRUE(SetManager()->IsPendingRemoval());
    EXPECT_EQ(SetManager()->GetPendingChars().Chars(), std::u32string(1, removed));
    // Both outcomes are handed over: the built-in characters as they were, and the same text
    // without the character at index 1, which a new set confirmed with OK should hold.
    EndNewSetDialog(newSet, c.newSetOK, hard, builtIn, afterRemoval);
  }
  EXPECT_EQ(TableChars(hard, 0), builtIn) << "a built-in set never changes";
  // No queued answer is left over, so each question that was expected did come up.
  EXPECT_EQ(Answers().Pending(), 0u);
}

TEST_F(GraphWindowEHTest, ATableCanHoldTheKeyFocus) {
  for (int32 i = 0; i < 4; ++i) EXPECT_EQ(TableHandler(i)->CanHaveKeyFocus(), kTrue);
  // Tab from the entry field reaches a table, which then takes the arrows.
  ASSERT_EQ(FocusHolder(), Field());
  Boss* reached = nullptr;
  // The limit of 40 presses turns a tab order that reaches no table into a failed assertion
  // instead of an endless loop. The search stops at the first table found, whichever of the four
  // it is.
  for (int i = 0; i < 40 && !reached; ++i) {
    Key(kVirtualTabKey);
    for (int32 t = 0; t < 4; ++t)
      if (FocusHolder() == Table(t)) reached = Table(t);
  }
  ASSERT_NE(reached, nullptr);
  EXPECT_TRUE(Key(kVirtualLeftArrowKey).fHandled);
}

}  // namespace
