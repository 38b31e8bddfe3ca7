// The identifiers that the module and the host's resource data share, and the separation of their
// spaces (one value may be an interface, a widget and a message at once).
#include <gtest/gtest.h>

#include "DialogFixture.h"
#include "IPanelControlData.h"
#include "InterfacePtr.h"
#include "KinsokuDlgID.h"
#include "runtime/Boss.h"

namespace {

// fName is used in failure messages. The two numbers are kept side by side so that the tests can
// compare the header with a second, independently written copy.
struct IdentifierRow {
  const char* fName;
  uint32 fValue;     // as the header defines it
  uint32 fExpected;  // as the resource data and the host rely on it
};

// The right-hand numbers are written out again rather than taken from the header, so renumbering a
// constant by accident shows up as a mismatch. Each group is a number space of its own and may
// repeat values from another: 0xC204 stands here for an implementation, an interface, a widget and
// a message. A deliberate change of a value has to be made in the header and in this table
// together.
const IdentifierRow kIdentifiers[] = {
    // Plug-in, action, view resources.
    {"kKinsokuDlgPluginID", kKinsokuDlgPluginID, 0xC201},
    {"kKinsokuDlgActionID", kKinsokuDlgActionID, 0xC201},
    {"kKinsokuDlgRsrcID", uint32(kKinsokuDlgRsrcID), 1020},
    {"kKinsokuNewSetDlgRsrcID", uint32(kKinsokuNewSetDlgRsrcID), 1030},
    {"kViewRsrcType", kViewRsrcType, 0x56494557},
    // Implementations.
    {"kKinsokuDlgControllerImpl", kKinsokuDlgControllerImpl, 0xC204},
    {"kGraphWindowObserverImpl", kGraphWindowObserverImpl, 0xC205},
    {"kGraphWindowViewImpl", kGraphWindowViewImpl, 0xC206},
    {"kGraphWindowEHImpl", kGraphWindowEHImpl, 0xC207},
    {"kKinsokuDlgCharTextEditObsImpl", kKinsokuDlgCharTextEditObsImpl, 0xC208},
    {"kKinsokuDlgCharTextEditEHImpl", kKinsokuDlgCharTextEditEHImpl, 0xC209},
    {"kKinsokuDlgEncodingBtnObsImpl", kKinsokuDlgEncodingBtnObsImpl, 0xC20A},
    {"kKinsokuRemoveButtonObsImpl", kKinsokuRemoveButtonObsImpl, 0xC20C},
    {"kKinsokuAddButtonObsImpl", kKinsokuAddButtonObsImpl, 0xC20D},
    {"kKinsokuNewButtonObserverImpl", kKinsokuNewButtonObserverImpl, 0xC20E},
    {"kKinsokuDelButtonObserverImpl", kKinsokuDelButtonObserverImpl, 0xC20F},
    {"kKinsokuSaveButtonObserverImpl", kKinsokuSaveButtonObserverImpl, 0xC210},
    {"kKinsokuNewDialogControllerImpl", kKinsokuNewDialogControllerImpl, 0xC211},
    {"kKinsokuDlgSelectDataImpl", kKinsokuDlgSelectDataImpl, 0xC214},
    {"kKinsokuSetNameObserverImpl", kKinsokuSetNameObserverImpl, 0xC215},
    {"kKinsokuDlgSetManagerImpl", kKinsokuDlgSetManagerImpl, 0xC216},
    {"kKinsokuDlgMenuComponentImpl", kKinsokuDlgMenuComponentImpl, 0xC217},
    // Interfaces.
    {"IID_IKINSOKUDLGSELECTDATA", IID_IKINSOKUDLGSELECTDATA, 0xC203},
    {"IID_IKINSOKUDLGSETMANAGER", IID_IKINSOKUDLGSETMANAGER, 0xC204},
    // Widgets.
    {"kKinsokuDlgGraphWindow0WidgetID", kKinsokuDlgGraphWindow0WidgetID, 0xC204},
    {"kKinsokuDlgGraphWindow1WidgetID", kKinsokuDlgGraphWindow1WidgetID, 0xC205},
    {"kKinsokuDlgGraphWindow2WidgetID", kKinsokuDlgGraphWindow2WidgetID, 0xC206},
    {"kKinsokuDlgGraphWindow3WidgetID", kKinsokuDlgGraphWindow3WidgetID, 0xC207},
    {"kKinsokuDlgCharTextEditWidgetID", kKinsokuDlgCharTextEditWidgetID, 0xC20A},
    {"kKinsokuDlgInClassWidgetID", kKinsokuDlgInClassWidgetID, 0xC20B},
    {"kKinsokuDlgAtEndWidgetID", kKinsokuDlgAtEndWidgetID, 0xC20C},
    {"kKinsokuNewSetNameWidgetID", kKinsokuNewSetNameWidgetID, 0xC211},
    {"kKinsokuNewSetBaseListWidgetID", kKinsokuNewSetBaseListWidgetID, 0xC212},
    {"kKinsokuDlgScrollBar0WidgetID", kKinsokuDlgScrollBar0WidgetID, 0xC228},
    {"kKinsokuDlgScrollBar1WidgetID", kKinsokuDlgScrollBar1WidgetID, 0xC229},
    {"kKinsokuDlgScrollBar2WidgetID", kKinsokuDlgScrollBar2WidgetID, 0xC22A},
    {"kKinsokuDlgScrollBar3WidgetID", kKinsokuDlgScrollBar3WidgetID, 0xC22B},
    // Change messages.
    {"kKinsokuDlgSelectDataChangedMessage", kKinsokuDlgSelectDataChangedMessage, 0xC201},
    {"kKinsokuDlgSetLoadedMessage", kKinsokuDlgSetLoadedMessage, 0xC202},
    {"kKinsokuDlgClassChangedMessage", kKinsokuDlgClassChangedMessage, 0xC203},
    {"kKinsokuDlgSelectionRangeChangedMessage", kKinsokuDlgSelectionRangeChangedMessage, 0xC204},
    {"kKinsokuDlgModifiedChangedMessage", kKinsokuDlgModifiedChangedMessage, 0xC205},
    {"kKinsokuDlgEncodingChangedMessage", kKinsokuDlgEncodingChangedMessage, 0xC206},
    {"kKinsokuDlgSetCreatedMessage", kKinsokuDlgSetCreatedMessage, 0xC207},
    {"kKinsokuDlgSetDeletedMessage", kKinsokuDlgSetDeletedMessage, 0xC208},
    {"kKinsokuDlgCharsAddedMessage", kKinsokuDlgCharsAddedMessage, 0xC209},
    {"kKinsokuDlgCharsRemovedMessage", kKinsokuDlgCharsRemovedMessage, 0xC20A},
};

// EXPECT rather than ASSERT lets the loop run on after a mismatch, so one run names every
// identifier that moved.
TEST(IdentifiersTest, EveryIdentifierHasItsValue) {
  for (const IdentifierRow& row : kIdentifiers) EXPECT_EQ(row.fValue, row.fExpected) << row.fName;
}

// The bounds are the lowest and highest values listed in the table: 0xC201, and 0xC22B for the
// scroll bar of class 3. An identifier added above 0xC22B needs the upper bound raised here as
// well.
TEST(IdentifiersTest, ThePlugInsOwnValuesLieInItsRange) {
  for (const IdentifierRow& row : kIdentifiers) {
    // Two resource IDs and the view resource type are not numbered from the plug-in's range, so
    // they are left out. The choice goes by the expected value, not the header's; a resource
    // constant that changed is therefore still skipped here and is caught by the test above.
    bool resource = row.fExpected == 1020 || row.fExpected == 1030 || row.fExpected == 0x56494557;
    if (resource) continue;
    // The header's value is checked, not the expected one, so this also fails when a constant
    // drifts out of the range.
    EXPECT_GE(row.fValue, 0xC201u) << row.fName;
    EXPECT_LE(row.fValue, 0xC22Bu) << row.fName;
  }
}

// Class k's widgets can be reached by adding k to the widget of class 0. For k = 2 the table is
// 0xC204 + 2 = 0xC206 and the bar is 0xC228 + 2 = 0xC22A. Putting another widget ID between two of
// the four would break this arithmetic even if all the IDs stayed distinct.
TEST(IdentifiersTest, TheTableOfClassKAndItsScrollBarFollowFromClassZero) {
  const WidgetID tables[] = {kKinsokuDlgGraphWindow0WidgetID, kKinsokuDlgGraphWindow1WidgetID,
                             kKinsokuDlgGraphWindow2WidgetID, kKinsokuDlgGraphWindow3WidgetID};
  const WidgetID bars[] = {kKinsokuDlgScrollBar0WidgetID, kKinsokuDlgScrollBar1WidgetID, kKinsokuDlgScrollBar2WidgetID,
                           kKinsokuDlgScrollBar3WidgetID};
  // k has the identifiers' own type, so it serves both as array index and as offset without a
  // conversion in the comparison.
  for (WidgetID k = 0; k < 4; ++k) {
    EXPECT_EQ(tables[k], kKinsokuDlgGraphWindow0WidgetID + k);
    EXPECT_EQ(bars[k], kKinsokuDlgScrollBar0WidgetID + k);
  }
}

// Adds nothing to the fixture; it only gives the tests that need a live dialog a suite name of
// their own.
class IdentifierSpacesTest : public DialogFixture {};

TEST_F(IdentifierSpacesTest, WidgetAndInterfaceOfTheSameValueAreDifferentObjects) {
  // The rest of the test means something only while the two constants are equal, so it stops here
  // if they ever part.
  ASSERT_EQ(kKinsokuDlgGraphWindow0WidgetID, IID_IKINSOKUDLGSETMANAGER);
  IKedUnknown* dialog = MakeSetManagerDialog();
  ASSERT_NE(dialog, nullptr);

  InterfacePtr<IPanelControlData> panel(dialog, IID_IPANELCONTROLDATA);
  ASSERT_TRUE(panel);
  // The bare number is used on purpose: the same 0xC204 is passed here as a widget ID and below as
  // an interface ID, and only the call it goes to decides which space it is looked up in.
  IControlView* table0 = panel->FindWidget(0xC204, kAllWidgetLevels);
  ASSERT_NE(table0, nullptr);
  EXPECT_EQ(table0->GetWidgetID(), kKinsokuDlgGraphWindow0WidgetID);

  // Asking the dialog object for interface 0xC204 has to reach the set manager, not the table just
  // found under that number.
  InterfacePtr<IKinsokuDlgSetManager> manager(dialog, 0xC204);
  ASSERT_TRUE(manager);
  // The widget is the class-0 table, a child of the dialog; the interface lives on the dialog.
  EXPECT_NE(Boss::Of(table0), Boss::Of(manager.get()));
  // Boss::Of leads from an interface back to the object that carries it, so this shows that the
  // manager sits on the dialog itself and not on one of its children.
  EXPECT_EQ(Boss::Of(manager.get()), Boss::Of(dialog));
  // The two interface types are unrelated, so the addresses are compared as void pointers.
  EXPECT_NE(static_cast<void*>(table0), static_cast<void*>(manager.get()));
  // Nor does the table carry the set manager, or the dialog answer as a widget of that ID.
  InterfacePtr<IKedUnknown> onTable(table0, IID_IKINSOKUDLGSETMANAGER);
  // A query for an interface that the object does not carry leaves the pointer empty.
  EXPECT_FALSE(onTable);
  // The view is optional here: a dialog without one cannot answer as a widget at all, and the
  // check is then skipped.
  InterfacePtr<IControlView> dialogView(dialog, IID_ICONTROLVIEW);
  if (dialogView) {
    EXPECT_NE(dialogView->GetWidgetID(), kKinsokuDlgGraphWindow0WidgetID);
  }
}

}  // namespace
