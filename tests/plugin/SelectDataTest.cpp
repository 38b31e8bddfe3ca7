// A character table's selection data: cell flags, their change broadcasts and redraw requests, and
// the table record that the controller, view and observer keep in it.
#include <gtest/gtest.h>

#include "HostFixture.h"
#include "IKinsokuDlgSelectData.h"
#include "ISubject.h"
#include "InterfacePtr.h"
#include "KinsokuDlgID.h"
#include "RecordingObserver.h"
#include "runtime/Boss.h"

namespace {

// A bare widget: the plug-in's selection data and the host's subject, nothing else.
constexpr ClassID kBareTableBoss = 0x0F41;

// A fresh widget and an attached recorder are built for each test, so Changes() holds just the
// broadcasts caused by that test's own calls on fData.
class SelectDataTest : public HostFixture {
 protected:
  void SetUp() override {
    HostFixture::SetUp();
    // The class has to be registered before Boss::Create can build it by ID. ISubject is listed
    // because the recorder attaches to the widget's subject, and without it no broadcast could be
    // observed.
    session().Classes().Add(
        BossClass{kBareTableBoss,
                  0,
                  "kBareTableBoss",
                  {{IID_IKINSOKUDLGSELECTDATA, kKinsokuDlgSelectDataImpl}, {IID_ISUBJECT, kSubjectImpl}}});
    fTable = Boss::Create(session(), kBareTableBoss);
    ASSERT_NE(fTable, nullptr);
    fData = fTable->Get<IKinsokuDlgSelectData>();
    ASSERT_NE(fData, nullptr);
    fRecorder.Attach(fTable, IID_IKINSOKUDLGSELECTDATA);
  }
  // The recorder lets go while the widget still exists, then the reference from Boss::Create is
  // dropped, and the host goes last. Google Test runs TearDown even after a failed ASSERT in
  // SetUp, hence the null check.
  void TearDown() override {
    fRecorder.Detach();
    if (fTable) fTable->Release();
    HostFixture::TearDown();
  }
  std::vector<ClassID> Changes() const { return fRecorder.Changes(); }

  Boss* fTable = nullptr;
  // Obtained from fTable with Get and not released here, so it must not be used after fTable is
  // released.
  IKinsokuDlgSelectData* fData = nullptr;
  RecordingObserver fRecorder;
};

// Comparing with a one-element list also catches a change that is announced twice.
const std::vector<ClassID> kOneChange{kKinsokuDlgSelectDataChangedMessage};

TEST_F(SelectDataTest, FreshObjectHasNoCellsNoSelectionAndNoScrollBar) {
  EXPECT_EQ(fData->GetCellCount(), 0);
  EXPECT_EQ(fData->GetClassLength(), 0);
  EXPECT_EQ(fData->GetScrollBarWidgetID(), WidgetID(0));
  EXPECT_FALSE(fData->HasSelectedCell());
  // 42 is a marker value: a search that finds nothing returns false and leaves the caller's
  // variable as it was.
  int32 index = 42;
  EXPECT_FALSE(fData->GetFirstSelectedCell(&index));
  EXPECT_EQ(index, 42);
  EXPECT_FALSE(fData->IsCellSelected(0));
  // Single-cell operations need the flag array: nothing happens, nothing is announced.
  fData->SelectCell(0, kTrue, kTrue);
  fData->DeselectCell(0, kTrue, kTrue);
  EXPECT_FALSE(fData->HasSelectedCell());
  EXPECT_TRUE(Changes().empty());
}

TEST_F(SelectDataTest, StoresTheTableRecord) {
  fData->SetClassIndex(2);
  fData->SetScrollBarWidgetID(kKinsokuDlgScrollBar2WidgetID);
  fData->SetClassLength(17);
  EXPECT_EQ(fData->GetClassIndex(), 2);
  EXPECT_EQ(fData->GetScrollBarWidgetID(), kKinsokuDlgScrollBar2WidgetID);
  EXPECT_EQ(fData->GetClassLength(), 17);
  // The recorder has been attached since SetUp, so a broadcast from any of the three setters would
  // show up here.
  EXPECT_TRUE(Changes().empty());
}

TEST_F(SelectDataTest, SetCellCountKeepsFlagsForTheSameCountAndClearsThemOtherwise) {
  fData->SetCellCount(0);  // the first call allocates even for no cells
  EXPECT_EQ(fData->GetCellCount(), 0);
  fData->SetCellCount(10);
  fData->SelectCell(4, kFalse, kFalse);
  // Asking for 10 again must not reset anything, so the flag of cell 4 survives.
  fData->SetCellCount(10);
  EXPECT_TRUE(fData->IsCellSelected(4));
  // Going from 10 to 12 drops every flag, even that of cell 4, which is still inside the new
  // range. Callers have to select again after the count changes.
  fData->SetCellCount(12);
  EXPECT_EQ(fData->GetCellCount(), 12);
  for (int32 i = 0; i < 12; ++i) EXPECT_FALSE(fData->IsCellSelected(i)) << i;
  EXPECT_FALSE(fData->HasSelectedCell());
  EXPECT_TRUE(Changes().empty()) << "changing the count announces nothing";
}

TEST_F(SelectDataTest, SingleCellOperationsAnnounceOnlyRealChanges) {
  fData->SetCellCount(8);
  fData->SelectCell(3, kFalse, kTrue);
  EXPECT_EQ(Changes(), kOneChange);
  // Each check below looks at one call, so the recorder has to be emptied once the first
  // announcement is verified.
  fRecorder.Clear();
  fData->SelectCell(3, kFalse, kTrue);  // already selected
  EXPECT_TRUE(Changes().empty());
  fData->DeselectCell(5, kFalse, kTrue);  // already clear
  EXPECT_TRUE(Changes().empty());
  fData->DeselectCell(3, kFalse, kTrue);
  EXPECT_EQ(Changes(), kOneChange);
  EXPECT_FALSE(fData->IsCellSelected(3));
  // Since the Clear above, one call made a real change, the DeselectCell of cell 3, so message 0
  // is its broadcast. It carries the selection data's protocol and a null fChangedBy.
  ASSERT_EQ(fRecorder.Messages().size(), 1u);
  EXPECT_EQ(fRecorder.Messages()[0].fProtocol, IID_IKINSOKUDLGSELECTDATA);
  EXPECT_EQ(fRecorder.Messages()[0].fChangedBy, nullptr);
}

TEST_F(SelectDataTest, AllCellOperationsAlwaysAnnounce) {
  struct Case {
    int32 count;
    bool select;
  };
  // The order matters because an equal count keeps the flags. The second {6, true} selects cells
  // that are already selected, and the second {6, false} clears cells that are already clear, yet
  // both must announce, unlike the single-cell calls.
  for (Case c : {Case{0, true}, Case{0, false}, Case{6, true}, Case{6, true}, Case{6, false}, Case{6, false}}) {
    SCOPED_TRACE(testing::Message() << "count " << c.count << (c.select ? " select" : " deselect"));
    fData->SetCellCount(c.count);
    fRecorder.Clear();
    if (c.select)
      fData->SelectAllCells(kFalse, kTrue);
    else
      fData->DeselectAllCells(kFalse, kTrue);
    EXPECT_EQ(Changes(), kOneChange);
    // With a count of 0, selecting all still announces, but there is no cell that could be
    // selected.
    EXPECT_EQ(bool(fData->HasSelectedCell()), c.select && c.count > 0);
    for (int32 i = 0; i < c.count; ++i) EXPECT_EQ(bool(fData->IsCellSelected(i)), c.select);
  }
}

TEST_F(SelectDataTest, FirstSelectedCellIsTheLowest) {
  fData->SetCellCount(10);
  // A negative marker cannot be mistaken for a cell index, so the check after the failed search
  // proves that nothing was written.
  int32 index = -5;
  EXPECT_FALSE(fData->GetFirstSelectedCell(&index));
  EXPECT_EQ(index, -5);
  // Cell 7 is selected before cell 3, so the expected 3 shows that the lowest index wins, not the
  // earliest selection.
  fData->SelectCell(7, kFalse, kFalse);
  fData->SelectCell(3, kFalse, kFalse);
  EXPECT_TRUE(fData->GetFirstSelectedCell(&index));
  EXPECT_EQ(index, 3);
  EXPECT_TRUE(fData->HasSelectedCell());
}

TEST_F(SelectDataTest, WithoutNotifyOnlyTheFlagChanges) {
  fData->SetCellCount(4);
  fData->SelectCell(1, kFalse, kFalse);
  fData->SelectAllCells(kFalse, kFalse);
  fData->DeselectAllCells(kFalse, kFalse);
  // The first flag asks for a redraw and the second for the broadcast. With both off, passing a
  // change ID has no effect.
  fData->NotifySelectionChanged(kFalse, kFalse, kKinsokuDlgSelectDataChangedMessage);
  EXPECT_TRUE(Changes().empty());
  // A widget without a view or a parent chain just skips those steps.
  fData->NotifySelectionChanged(kTrue, kTrue, 0x1234);
  // The broadcast carries the ID handed in by the caller, not a fixed one, and is sent even though
  // the redraw steps are skipped.
  EXPECT_EQ(Changes(), std::vector<ClassID>{0x1234});
}

TEST_F(SelectDataTest, IdentityIsTheWidgets) {
  // Asking the selection data for IKedUnknown must lead to the boss itself, which is how two
  // interfaces can be recognised as belonging to one widget.
  InterfacePtr<IKedUnknown> base(static_cast<IKedUnknown*>(fData->QueryInterface(IID_IKEDUNKNOWN)));
  EXPECT_EQ(base.get(), static_cast<IKedUnknown*>(fTable));
  InterfacePtr<ISubject> subject(fData, IID_ISUBJECT);
  EXPECT_EQ(subject.get(), fTable->Get<ISubject>());
  // The count is compared with a value read here instead of a fixed number, because base and
  // subject are still in scope. AddRef and Release on the interface must move the count of the
  // whole widget.
  int32 before = fTable->GetRefCount();
  fData->AddRef();
  EXPECT_EQ(fTable->GetRefCount(), before + 1);
  fData->Release();
  EXPECT_EQ(fTable->GetRefCount(), before);
}

}  // namespace

#include "DialogFixture.h"
#include "ui/Invalidations.h"

namespace {

// The same operations on a table of the main dialog: redraws of the table, and the broadcast that
// also reaches the character entry field.
class SelectDataInDialogTest : public DialogFixture {
 protected:
  // The recorders are attached after the dialog has opened, so broadcasts sent during opening are
  // not recorded. One listens on the table and the other on the entry field, both under the same
  // protocol.
  void SetUp() override {
    DialogFixture::SetUp();
    ASSERT_NE(OpenMainDialog(), nullptr);
    fTable = Boss::Of(Widget(kKinsokuDlgGraphWindow1WidgetID));
    ASSERT_NE(fTable, nullptr);
    fData = fTable->Get<IKinsokuDlgSelectData>();
    fTableRecorder.Attach(fTable, IID_IKINSOKUDLGSELECTDATA);
    fFieldRecorder.Attach(Widget(kKinsokuDlgCharTextEditWidgetID), IID_IKINSOKUDLGSELECTDATA);
    // Takes the redraw requests pending for the dialog after opening, so that Redrawn() reports
    // what the test itself causes.
    Redraws().Take(Boss::Of(DialogBoss()));
  }
  void TearDown() override {
    fTableRecorder.Detach();
    fFieldRecorder.Detach();
    DialogFixture::TearDown();
  }
  Invalidations& Redraws() { return session().Service<Invalidations>(); }
  bool Redrawn() { return Redraws().IsPending(fTable); }

  Boss* fTable = nullptr;
  IKinsokuDlgSelectData* fData = nullptr;
  RecordingObserver fTableRecorder, fFieldRecorder;
};

TEST_F(SelectDataInDialogTest, InvalidateAndNotifyAreIndependent) {
  struct Case {
    bool invalidate, notify;
  };
  for (Case c : {Case{true, true}, Case{true, false}, Case{false, true}, Case{false, false}}) {
    SCOPED_TRACE(testing::Message() << "invalidate " << c.invalidate << ", notify " << c.notify);
    // The count is the same in each round, so from the second round on this call leaves the flags
    // alone.
    fData->SetCellCount(45);
    fTableRecorder.Clear();
    fFieldRecorder.Clear();
    // Needed in each round: a redraw requested by the previous case would still be pending and
    // make {false, true} look as if it had invalidated the table.
    Redraws().Take(Boss::Of(DialogBoss()));
    fData->SelectCell(2, c.invalidate, c.notify);
    EXPECT_TRUE(fData->IsCellSelected(2));
    EXPECT_EQ(Redrawn(), c.invalidate);
    std::vector<ClassID> expected;
    if (c.notify) expected.push_back(kKinsokuDlgSelectDataChangedMessage);
    EXPECT_EQ(fTableRecorder.Changes(), expected);
    EXPECT_EQ(fFieldRecorder.Changes(), expected) << "the entry field hears it too";
    // Clears the flag silently for the next round. If cell 2 stayed selected, the next SelectCell
    // would find nothing to change and would neither redraw nor announce.
    fData->DeselectCell(2, kFalse, kFalse);
  }
}

TEST_F(SelectDataInDialogTest, NoChangeMeansNoRedrawAndNoBroadcast) {
  fData->SetCellCount(45);
  // Cell 4 is selected silently, so the two calls below ask for a redraw and a broadcast but
  // change no flag.
  fData->SelectCell(4, kFalse, kFalse);
  Redraws().Take(Boss::Of(DialogBoss()));
  fData->SelectCell(4, kTrue, kTrue);
  fData->DeselectCell(5, kTrue, kTrue);
  EXPECT_FALSE(Redrawn());
  EXPECT_TRUE(fTableRecorder.Changes().empty());
  EXPECT_TRUE(fFieldRecorder.Changes().empty());
  // The all-cell operations always announce, to both.
  fData->DeselectAllCells(kTrue, kTrue);
  EXPECT_TRUE(Redrawn());
  EXPECT_EQ(fFieldRecorder.Changes(), std::vector<ClassID>{kKinsokuDlgSelectDataChangedMessage});
  // One broadcast reaches the field for the whole table, not one per cell.
  ASSERT_EQ(fFieldRecorder.Messages().size(), 1u);
  EXPECT_EQ(fFieldRecorder.Messages()[0].fChangedBy, nullptr);
}

}  // namespace
