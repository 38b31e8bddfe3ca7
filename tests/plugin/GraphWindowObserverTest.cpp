// The character tables' observers in the main dialog built from the resource data: scrolling back on
// another set, growing the cells and the scroll range, keeping the active cell in view, redrawing
// on scroll-bar moves and enabling the focused table's scroll bar on a class change.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "DialogFixture.h"
#include "IEvent.h"
#include "IKinsokuDlgSelectData.h"
#include "ISubject.h"
#include "IWidgetData.h"
#include "InterfacePtr.h"
#include "KinsokuDlgID.h"
#include "ui/DialogStack.h"
#include "ui/Invalidations.h"

namespace {

WidgetID TableID(int32 i) {
  return kKinsokuDlgGraphWindow0WidgetID + WidgetID(i);
}
WidgetID ScrollBarID(int32 i) {
  return kKinsokuDlgScrollBar0WidgetID + WidgetID(i);
}

// n distinct ideographs from first on: characters that every class accepts.
WideString Ideographs(int32 n, char32_t first = 0x4E00) {
  std::u32string s;
  for (int32 i = 0; i < n; ++i) s.push_back(first + char32_t(i));
  return WideString(s);
}

class GraphWindowObserverTest : public DialogFixture {
 protected:
  void SetUp() override {
    DialogFixture::SetUp();
    fDialog = OpenMainDialog();
    ASSERT_NE(fDialog, nullptr);
  }

  Boss* Table(int32 i) { return Boss::Of(Widget(TableID(i))); }
  IKinsokuDlgSelectData* Data(int32 i) { return Table(i)->Get<IKinsokuDlgSelectData>(); }
  IGridSelectionRange* Range(int32 i) { return Table(i)->Get<IGridSelectionRange>(); }
  IScrollBarData* Bar(int32 i) { return Boss::Of(Widget(ScrollBarID(i)))->Get<IScrollBarData>(); }
  IControlView* BarView(int32 i) { return Widget(ScrollBarID(i)); }
  Invalidations& Redraws() { return session().Service<Invalidations>(); }
  const Boss* Window() { return Boss::Of(DialogBoss()); }
  void ForgetRedraws() { Redraws().Take(Window()); }
  bool Redrawn(int32 i) { return Redraws().IsPending(Table(i)); }
  // Scroll bar i at value, with room for it.
  void ScrollTo(int32 i, int32 value) {
    if (Bar(i)->GetMaximum() < value) Bar(i)->SetMaximum(value);
    Bar(i)->SetValue(value, kTrue, kTrue);
    ASSERT_EQ(Bar(i)->GetValue(), value);
  }
  // The set "Long" with class 0 of n ideographs, loaded.
  void LoadLongSet(int32 n) {
    AddUserSet("Long", {Ideographs(n).Chars(), U"", U"", U""});
    ASSERT_TRUE(SetManager()->LoadSet("Long", kTrue));
  }
  void Broadcast(ClassID change) {
    InterfacePtr<ISubject> subject(DialogBoss(), IID_ISUBJECT);
    subject->Change(change, IID_IKINSOKUDLGSETMANAGER, nullptr);
  }
  IObserver* Observer(int32 i) { return Table(i)->Get<IObserver>(); }

  IDialog* fDialog = nullptr;
};

TEST_F(GraphWindowObserverTest, AnotherSetScrollsEveryTableToTheTopAndRedrawsIt) {
  struct Case {
    const char* what;
    void (*act)(IKinsokuDlgSetManager*);
  };
  const Case cases[] = {
      {"loaded", [](IKinsokuDlgSetManager* m) { ASSERT_TRUE(m->LoadSet("Second", kTrue)); }},
      {"created", [](IKinsokuDlgSetManager* m) { m->CreateSet("Mine", "Mine again"); }},
      {"deleted", [](IKinsokuDlgSetManager* m) { m->DeleteSet(m->GetCurrentSetName()); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetManager()->SetCurrentClass(2, kTrue);
    for (int32 i = 0; i < 4; ++i) ScrollTo(i, 10 + 10 * (i % 2));
    ForgetRedraws();
    c.act(SetManager());
    for (int32 i = 0; i < 4; ++i) {
      EXPECT_EQ(Bar(i)->GetValue(), 0) << "table " << i;
      EXPECT_TRUE(Redrawn(i)) << "table " << i;
    }
  }
}

// A set whose four classes need 1,041, 221, 67 and 45 cells: 1,000, 200, 44 and no characters.
// Table 0 grows by 52 cells (half of 15 × 7), the others by 22 (half of 15 × 3), until the class
// and its end cell fit; the scroll range then holds every row of cells.
const std::array<std::u32string, 4> kBigClasses = {Ideographs(1000).Chars(), Ideographs(200, 0x5000).Chars(),
                                                   Ideographs(44, 0x6000).Chars(), U""};
struct Fit {
  int32 cells;
  int32 maximum;
};
const Fit kBigFits[4] = {{1041, 690}, {221, 140}, {67, 40}, {45, 30}};

TEST_F(GraphWindowObserverTest, EveryTableFitsItsOwnClassWhenASetIsShown) {
  AddUserSet("Big", kBigClasses);
  struct Case {
    const char* what;
    void (*act)(IKinsokuDlgSetManager*);
  };
  const Case cases[] = {
      {"loaded", [](IKinsokuDlgSetManager* m) { ASSERT_TRUE(m->LoadSet("Big", kTrue)); }},
      {"created", [](IKinsokuDlgSetManager* m) { m->CreateSet("Big", "Big copy"); }},
      {"another set deleted", [](IKinsokuDlgSetManager* m) { m->DeleteSet("Second"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The working copy shows "Big" with the layout's cells and ranges, as before the fix.
    ASSERT_TRUE(SetManager()->LoadSet("Big", kFalse));
    for (int32 i = 0; i < 4; ++i) {
      Data(i)->SetCellCount(i == 0 ? 105 : 45);
      Bar(i)->SetMaximum(i == 0 ? 70 : 30);
    }
    const int32 start = Range(0)->GetStart();

    c.act(SetManager());

    ASSERT_EQ(SetManager()->GetCharCount(0), 1000);
    for (int32 i = 0; i < 4; ++i) {
      SCOPED_TRACE(testing::Message() << "table " << i);
      EXPECT_EQ(Data(i)->GetCellCount(), kBigFits[i].cells);
      EXPECT_EQ(Bar(i)->GetMaximum(), kBigFits[i].maximum);
      const int32 n = SetManager()->GetCharCount(i);
      if (n > 0) {
        EXPECT_LE((n - 1) / 15 * 10, Bar(i)->GetMaximum()) << "the last character's row can be scrolled to";
      }
      EXPECT_EQ(Bar(i)->GetValue(), 0) << "nothing is revealed";
    }
    EXPECT_EQ(Range(0)->GetStart(), start);
  }
}

TEST_F(GraphWindowObserverTest, EveryTableFitsItsOwnClassWhenTheDialogOpens) {
  fDialog->PressCancel();
  SetRunSet(0, 0, 4, AddUserSet("Big", kBigClasses));
  SelectText(0, 0, 3);
  for (auto order : {DialogStack::OpenOrder::kAttachThenInitialize, DialogStack::OpenOrder::kInitializeThenAttach}) {
    SCOPED_TRACE(order == DialogStack::OpenOrder::kAttachThenInitialize ? "attach first" : "initialize first");
    session().Service<DialogStack>().SetOpenOrder(order);
    fDialog = OpenMainDialog();
    ASSERT_NE(fDialog, nullptr);
    ASSERT_EQ(SetManager()->GetCurrentSetName().GetUTF8(), "Big");
    for (int32 i = 0; i < 4; ++i) {
      SCOPED_TRACE(testing::Message() << "table " << i);
      EXPECT_EQ(Data(i)->GetCellCount(), kBigFits[i].cells);
      EXPECT_EQ(Bar(i)->GetMaximum(), kBigFits[i].maximum);
      EXPECT_EQ(Bar(i)->GetValue(), 0);
      EXPECT_EQ(Bar(i)->GetStep(), 10) << "one row, as the layout's range gives it";
    }
    EXPECT_EQ(Range(0)->GetStart(), 1000) << "the end cell is selected, out of view";
    fDialog->PressCancel();
  }
}

TEST_F(GraphWindowObserverTest, GrowsHalfAPageOnceTheClassReachesItsLastCell) {
  // Table 0: 15 columns, 7 rows, 105 cells; table 1: 3 rows, 45 cells.
  struct Case {
    int32 table;
    int32 initialCells;
    int32 lastCellLength;  // the class length whose end cell is the last cell
    int32 grownCells;
    int32 grownMaximum;
  };
  for (Case c : {Case{0, 105, 104, 157, 100}, Case{1, 45, 44, 67, 40}}) {
    SCOPED_TRACE(testing::Message() << "table " << c.table);
    ASSERT_TRUE(SetManager()->LoadSet("Mine", kTrue));
    Data(c.table)->SetCellCount(c.initialCells);
    SetManager()->SetCurrentClass(c.table, kTrue);
    // Add one character at a time up to one short of the last cell: no growth yet.
    int32 base = 0x4E00 + 0x400 * c.table;
    while (SetManager()->GetCharCount(c.table) < c.lastCellLength - 1) {
      int32 n = SetManager()->GetCharCount(c.table);
      ASSERT_EQ(SetManager()->InsertChars(WideString(std::u32string(1, char32_t(base + n))), kTrue), 1);
    }
    EXPECT_EQ(Data(c.table)->GetCellCount(), c.initialCells);
    ASSERT_EQ(SetManager()->InsertChars(WideString(std::u32string(1, char32_t(base + c.lastCellLength))), kTrue), 1);
    ASSERT_EQ(SetManager()->GetCharCount(c.table), c.lastCellLength);
    EXPECT_EQ(Data(c.table)->GetCellCount(), c.grownCells);
    EXPECT_EQ(Bar(c.table)->GetMaximum(), c.grownMaximum);
    // A refresh of the same state does not grow again.
    SetManager()->NotifyModifiedChanged();
    EXPECT_EQ(Data(c.table)->GetCellCount(), c.grownCells);
  }
}

TEST_F(GraphWindowObserverTest, ALargeInsertionGrowsUntilTheClassFits) {
  LoadLongSet(100);
  ASSERT_EQ(Data(0)->GetCellCount(), 105);
  ASSERT_EQ(SetManager()->InsertChars(Ideographs(300, 0x5000), kTrue), 1);
  ASSERT_EQ(SetManager()->GetCharCount(0), 400);
  // 105 + 6 × 52 = 417 is the first count above 401 (the class and its end cell).
  EXPECT_EQ(Data(0)->GetCellCount(), 417);
  EXPECT_EQ(Bar(0)->GetMaximum(), 270);
  // The end cell, where the insertion left the selection, is in view: its row is the first one.
  EXPECT_EQ(Range(0)->GetStart(), 400);
  EXPECT_EQ(Bar(0)->GetValue(), (400 / 15) * 10);
}

TEST_F(GraphWindowObserverTest, RevealsTheActiveCellOfTheRange) {
  LoadLongSet(250);
  Data(0)->SetCellCount(300);  // room for a scroll range of 200
  struct Case {
    const char* what;
    int32 value;  // before
    int32 start, end, flag;
    int32 expected;
  };
  const Case cases[] = {
      {"inside the page: stays", 0, 50, 51, 0, 0},
      {"below the page: its row on top", 0, 120, 121, 0, 80},
      {"grown downward: the last cell counts", 0, 100, 106, 0, 70},
      {"grown upward: the first cell counts", 80, 30, 130, 1, 20},
      {"above the page", 100, 140, 141, 0, 90},
      {"exactly the first visible cell snaps to its row", 15, 15, 16, 0, 10},
      {"end 0 with flag 0 uses the start", 50, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScrollTo(0, c.value);
    Range(0)->SetRange(c.start, c.end, c.flag);
    ForgetRedraws();
    SetManager()->NotifyModifiedChanged();
    EXPECT_EQ(Bar(0)->GetValue(), c.expected);
    EXPECT_EQ(Bar(0)->GetMaximum(), 200);
    EXPECT_TRUE(Redrawn(0));
  }
}

TEST_F(GraphWindowObserverTest, TablesOfOtherClassesNeverScrollOnEdits) {
  LoadLongSet(20);
  ScrollTo(1, 10);
  Range(1)->SetRange(0, 1, 0);
  const int32 cells1 = Data(1)->GetCellCount();
  ForgetRedraws();
  ASSERT_EQ(SetManager()->InsertChars(Ideographs(1, 0x6000), kTrue), 1);
  Range(0)->SetRange(0, 1, 0);
  ASSERT_EQ(SetManager()->RemoveChars(kFalse, kTrue), 1);
  SetManager()->NotifyModifiedChanged();
  EXPECT_EQ(Bar(1)->GetValue(), 10);
  EXPECT_EQ(Data(1)->GetCellCount(), cells1);
  for (int32 i = 1; i < 4; ++i) EXPECT_FALSE(Redrawn(i)) << "table " << i;
  EXPECT_TRUE(Redrawn(0));
}

TEST_F(GraphWindowObserverTest, TheRangeMessageAloneNeitherScrollsNorRedraws) {
  LoadLongSet(250);
  Range(0)->SetRange(200, 201, 0);  // far below the first page
  ForgetRedraws();
  Broadcast(kKinsokuDlgSelectionRangeChangedMessage);
  Broadcast(kKinsokuDlgEncodingChangedMessage);
  EXPECT_EQ(Bar(0)->GetValue(), 0);
  for (int32 i = 0; i < 4; ++i) EXPECT_FALSE(Redrawn(i)) << "table " << i;
}

TEST_F(GraphWindowObserverTest, AScrollBarMoveRedrawsItsTable) {
  for (int32 i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    ForgetRedraws();
    ScrollTo(i, 10);
    EXPECT_TRUE(Redrawn(i));
    for (int32 k = 0; k < 4; ++k) {
      if (k == i) continue;
      EXPECT_FALSE(Redrawn(k)) << "table " << k;
    }
  }
}

TEST_F(GraphWindowObserverTest, AClassChangeEnablesOnlyTheFocusedTablesScrollBar) {
  for (int32 focused : {2, 1}) {
    SCOPED_TRACE(focused);
    IEventHandler* handler = Table(focused)->Get<IEventHandler>();
    InterfacePtr<IKeyFocusHandler> keyFocus(DialogBoss(), IID_IKEYFOCUSHANDLER);
    ASSERT_TRUE(keyFocus);
    ASSERT_TRUE(keyFocus->RequestFocus(handler, kTrue));
    SetManager()->SetCurrentClass(focused, kTrue);
    for (int32 i = 0; i < 4; ++i) EXPECT_EQ(bool(BarView(i)->IsEnabled()), i == focused) << "scroll bar " << i;
  }
  // With the key focus outside the tables, a class change disables all four.
  InterfacePtr<IKeyFocusHandler> keyFocus(DialogBoss(), IID_IKEYFOCUSHANDLER);
  Boss* field = Boss::Of(Widget(kKinsokuDlgCharTextEditWidgetID));
  ASSERT_TRUE(keyFocus->RequestFocus(field->Get<IEventHandler>(), kTrue));
  SetManager()->SetCurrentClass(3, kTrue);
  for (int32 i = 0; i < 4; ++i) EXPECT_FALSE(BarView(i)->IsEnabled()) << "scroll bar " << i;
}

TEST_F(GraphWindowObserverTest, AttachesOnceAndDetachesFromBothSubjects) {
  InterfacePtr<ISubject> setSubject(DialogBoss(), IID_ISUBJECT);
  Boss* bar = Boss::Of(Widget(ScrollBarID(0)));
  ISubject* barSubject = bar->Get<ISubject>();
  IObserver* observer = Observer(0);
  ASSERT_TRUE(setSubject->IsAttached(observer, IID_IKINSOKUDLGSETMANAGER));
  ASSERT_TRUE(barSubject->IsAttached(observer, IID_ISCROLLBARDATA));
  // At opening each step was one row: 70 / 7 for table 0, 30 / 3 for the others.
  for (int32 i = 0; i < 4; ++i) EXPECT_EQ(Bar(i)->GetStep(), 10) << "scroll bar " << i;

  observer->AutoDetach();
  EXPECT_FALSE(setSubject->IsAttached(observer, IID_IKINSOKUDLGSETMANAGER));
  EXPECT_FALSE(barSubject->IsAttached(observer, IID_ISCROLLBARDATA));
  observer->AutoDetach();  // not attached: nothing to do

  // The step is one row of the range: (maximum − minimum) / visible rows; the range then fits the
  // class again.
  Bar(0)->SetMaximum(140);
  observer->AutoAttach();
  EXPECT_EQ(Bar(0)->GetStep(), 140 / 7);
  EXPECT_EQ(Bar(0)->GetMaximum(), 70);
  observer->AutoAttach();
  EXPECT_TRUE(setSubject->IsAttached(observer, IID_IKINSOKUDLGSETMANAGER));
  EXPECT_TRUE(barSubject->IsAttached(observer, IID_ISCROLLBARDATA));
  // Attached once: one scroll-bar move redraws the table, detaching once ends it.
  observer->AutoDetach();
  ForgetRedraws();
  ScrollTo(0, 10);
  EXPECT_FALSE(Redrawn(0));
  observer->AutoAttach();
}

}  // namespace
