// IPanelControlData and IWidgetParent: lookup by widget ID at any depth in layout order, the parent
// chain that excludes the widget itself and continues from a child dialog to its parent view, and
// the separation of the widget-ID and interface-ID spaces.
#include <gtest/gtest.h>

#include "IEvent.h"
#include "IWidgetData.h"
#include "InterfacePtr.h"
#include "KinsokuDlgID.h"
#include "UiTest.h"
#include "runtime/ImplementationRegistry.h"

namespace {

using namespace uitest;

// An interface that only the tests' marked widgets carry.
class ITestMarker : public IKedUnknown {
 public:
  static constexpr PMIID kDefaultIID = IID_ITESTMARKER;
  virtual int Tag() const = 0;
};
// One implementation serves two classes under different interface IDs: IID_ITESTMARKER on the
// marked group and IID_IKINSOKUDLGSETMANAGER on the marked dialog. The casts to ITestMarker in the
// tests hold only as long as both IDs lead to this class.
class TestMarker : public CKedPart<ITestMarker> {
 public:
  using CKedPart::CKedPart;
  int Tag() const override { return 7; }
};

class PanelTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    session().Registry().Install(HostFactory<TestMarker>(kTestMarkerImpl));
    session().Classes().Add(
        BossClass{kTestGroupBoss, kGroupPanelWidgetBoss, "kTestGroupBoss", {{IID_ITESTMARKER, kTestMarkerImpl}}});
    // A dialog whose object answers the interface ID 0xC204, as the main dialog's set manager does.
    session().Classes().Add(BossClass{
        kTestMarkedDialogBoss, kDialogBoss, "kTestMarkedDialogBoss", {{IID_IKINSOKUDLGSETMANAGER, kTestMarkerImpl}}});
  }
  // root { A#1 { B#2 { C#3 } }, D#2, E#4 }
  Boss* MakeTree() {
    // ID 2 occurs twice, on B at depth 2 and on D at depth 1, so a lookup of 2 tells a depth-first
    // search from one that goes level by level. The root itself has ID 0.
    return MakeDialog(
        W(kDialogBoss, 0, "Root", R(0, 0, 300, 300),
          {W(kGroupPanelWidgetBoss, 1, "A", R(0, 0, 100, 100),
             {W(kGroupPanelWidgetBoss, 2, "B", R(0, 0, 50, 50), {W(kButtonWidgetBoss, 3, "C", R(0, 0, 10, 10))})}),
           W(kButtonWidgetBoss, 2, "D", R(100, 0, 10, 10)), W(kStaticTextWidgetBoss, 4, "E", R(120, 0, 10, 10))}));
  }
  // Answers with the object's name, because B and D share an ID and only the name tells them
  // apart. A failed lookup reads "nil", so each case compares plain strings.
  static std::string Found(Boss* root, WidgetID id, int32 depth) {
    IControlView* v = root->Get<IPanelControlData>()->FindWidget(id, depth);
    return v ? Boss::Of(v)->GetName() : "nil";
  }
};

// Depth 1 reaches the direct widgets only. For {2, 9999} the search goes down into A before it
// comes to D and answers B; for {2, 1} B is too deep, so D answers. {3, 2} is nil because C lies
// at depth 3. {0, 9999} is nil although the root has ID 0, so a panel does not find itself, and
// depth 0 searches nothing.
TEST_F(PanelTest, FindWidgetSearchesDepthFirstInLayoutOrderDownToTheDepthGiven) {
  Boss* root = MakeTree();
  ASSERT_NE(root, nullptr);
  struct Case {
    WidgetID fID;
    int32 fDepth;
    const char* fExpected;
  } cases[] = {
      {1, 1, "A"},    {2, 9999, "B"}, {2, 1, "D"},      {3, 2, "nil"},    {3, 3, "C"},
      {3, 9999, "C"}, {4, 1, "E"},    {5, 9999, "nil"}, {0, 9999, "nil"}, {1, 0, "nil"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Found(root, c.fID, c.fDepth), c.fExpected) << "ID " << c.fID << " depth " << c.fDepth;
}

// Length counts 3 although five widgets lie below the root: B and C belong to panels further down.
// Valid indexes run from 0 to Length() - 1, and one outside either end answers null.
TEST_F(PanelTest, APanelListsItsDirectWidgetsInOrder) {
  Boss* root = MakeTree();
  ASSERT_NE(root, nullptr);
  auto* panel = root->Get<IPanelControlData>();
  ASSERT_EQ(panel->Length(), 3);
  EXPECT_EQ(Boss::Of(panel->GetWidget(0))->GetName(), "A");
  EXPECT_EQ(Boss::Of(panel->GetWidget(1))->GetName(), "D");
  EXPECT_EQ(Boss::Of(panel->GetWidget(2))->GetName(), "E");
  EXPECT_EQ(panel->GetWidget(3), nullptr);
  EXPECT_EQ(panel->GetWidget(-1), nullptr);
  EXPECT_EQ(Find(root, "B")->Get<IPanelControlData>()->Length(), 1);
}

// C's chain runs B, A, Root. B is a panel itself, yet its nearest panel is A, because the search
// starts at the parent.
TEST_F(PanelTest, TheParentChainExcludesTheWidgetAndAnswersTheNearest) {
  Boss* root = MakeTree();
  ASSERT_NE(root, nullptr);
  Boss* b = Find(root, "B");
  Boss* c = Find(root, "C");
  InterfacePtr<IWidgetParent> ofB(b, IID_IWIDGETPARENT);
  // QueryParentFor returns an untyped interface, so the type in the cast must match the interface
  // ID that was asked for.
  InterfacePtr<IPanelControlData> nearestOfB(
      static_cast<IPanelControlData*>(ofB->QueryParentFor(IID_IPANELCONTROLDATA)));
  EXPECT_EQ(Boss::Of(nearestOfB.get()), Find(root, "A")) << "a panel's chain starts at its parent, not at itself";
  InterfacePtr<IWidgetParent> ofC(c, IID_IWIDGETPARENT);
  InterfacePtr<IPanelControlData> nearestOfC(
      static_cast<IPanelControlData*>(ofC->QueryParentFor(IID_IPANELCONTROLDATA)));
  EXPECT_EQ(Boss::Of(nearestOfC.get()), b);
  InterfacePtr<IDialog> dialog(static_cast<IDialog*>(ofC->QueryParentFor(IID_IDIALOG)));
  EXPECT_EQ(Boss::Of(dialog.get()), root);
  EXPECT_EQ(ofC->QueryParentFor(IID_ITESTMARKER), nullptr) << "nobody offers it: nil";
  EXPECT_EQ(Boss::Of(ofC->GetParent()), b);
  InterfacePtr<IWidgetParent> ofRoot(root, IID_IWIDGETPARENT);
  EXPECT_EQ(ofRoot->GetParent(), nullptr);
  EXPECT_EQ(ofRoot->QueryParentFor(IID_IDIALOG), nullptr) << "the dialog itself is not its own parent";
}

// From ChildButton the chain runs Child, then on through Inside to Marked and Parent. The test
// asks for one interface found only beyond the window and for two that the child dialog answers
// first.
TEST_F(PanelTest, AChildDialogsChainContinuesAtItsParentView) {
  Boss* parent = MakeDialog(
      W(kDialogBoss, 0, "Parent", R(0, 0, 300, 300),
        {W(kTestGroupBoss, 9, "Marked", R(10, 10, 100, 100), {W(kButtonWidgetBoss, 10, "Inside", R(0, 0, 20, 20))})}));
  Boss* child = MakeDialog(
      W(kDialogBoss, 0, "Child", R(0, 0, 200, 100), {W(kButtonWidgetBoss, 11, "ChildButton", R(0, 0, 20, 20))}));
  ASSERT_TRUE(parent && child);
  DialogIn(parent)->Open();
  // This hands over the parent view that links the child's chain to the other window, so it has to
  // come before the queries below.
  DialogIn(child)->Open(View(Find(parent, "Inside")));
  EXPECT_EQ(DialogIn(child)->GetParentView(), View(Find(parent, "Inside")));
  InterfacePtr<IWidgetParent> chain(Find(child, "ChildButton"), IID_IWIDGETPARENT);
  // Nothing in the child dialog carries the marker, so an answer proves that the search crossed
  // into the parent window and climbed from Inside to Marked.
  InterfacePtr<ITestMarker> marker(static_cast<ITestMarker*>(chain->QueryParentFor(IID_ITESTMARKER)));
  ASSERT_TRUE(marker);
  EXPECT_EQ(Boss::Of(marker.get()), Find(parent, "Marked"));
  InterfacePtr<IPanelControlData> panel(static_cast<IPanelControlData*>(chain->QueryParentFor(IID_IPANELCONTROLDATA)));
  EXPECT_EQ(Boss::Of(panel.get()), child) << "the child's own panel is nearer than anything of the parent";
  InterfacePtr<IKeyFocusHandler> focus(static_cast<IKeyFocusHandler*>(chain->QueryParentFor(IID_IKEYFOCUSHANDLER)));
  EXPECT_EQ(Boss::Of(focus.get()), child) << "each window has its own key focus";
  // Unlike the parent chain, this search stops at the window's own root, even though the dialog
  // was opened with a parent view.
  EXPECT_EQ(WidgetTree::WindowRootOf(Find(child, "ChildButton")), child);
}

// The same number goes to both lookups: FindWidget(0xC204) must give the table, and
// QueryParentFor(0xC204) from that table must give the dialog. The button repeats the check with
// the number of an interface that widgets do have, IID_ICONTROLVIEW.
TEST_F(PanelTest, WidgetIDsAndInterfaceIDsAreSeparateSpaces) {
  // 0xC204 is both a table's widget ID and the set manager's interface ID.
  Boss* root = MakeDialog(W(kTestMarkedDialogBoss, 0, "Dialog", R(0, 0, 300, 300),
                            {W(kHostedWidgetBoss, kKinsokuDlgGraphWindow0WidgetID, "Table", R(0, 0, 100, 100)),
                             W(kButtonWidgetBoss, IID_ICONTROLVIEW, "ButtonNumbered0x110", R(0, 0, 10, 10))}));
  ASSERT_NE(root, nullptr);
  Boss* table = Find(root, "Table");
  EXPECT_EQ(Boss::Of(root->Get<IPanelControlData>()->FindWidget(kKinsokuDlgGraphWindow0WidgetID)), table);
  EXPECT_EQ(table->QueryInterface(IID_IKINSOKUDLGSETMANAGER), nullptr) << "a widget ID is no interface of the widget";
  InterfacePtr<IWidgetParent> chain(table, IID_IWIDGETPARENT);
  InterfacePtr<ITestMarker> found(static_cast<ITestMarker*>(chain->QueryParentFor(IID_IKINSOKUDLGSETMANAGER)));
  EXPECT_EQ(Boss::Of(found.get()), root) << "the chain finds the interface on the dialog, never the widget 0xC204";
  Boss* numbered = Find(root, "ButtonNumbered0x110");
  EXPECT_EQ(Boss::Of(root->Get<IPanelControlData>()->FindWidget(IID_ICONTROLVIEW)), numbered);
  EXPECT_EQ(View(numbered)->GetWidgetID(), IID_ICONTROLVIEW);
  // A widget ID equal to an interface ID leaves the object's interfaces alone: it still answers as
  // a button.
  EXPECT_NE(numbered->Get<IButtonState>(), nullptr);
}

}  // namespace
