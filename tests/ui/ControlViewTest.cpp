// IControlView conformance: every host widget class's view keeps its frame, ID and flags, persists
// them in order, converts window points and logs its invalidations in window coordinates.
#include <gtest/gtest.h>

#include "InterfacePtr.h"
#include "UiTest.h"
#include "ui/ValueStream.h"

namespace {

// One parameter of the suite: the class to create and the name that its test cases carry.
struct WidgetClass {
  ClassID fClass;
  const char* fName;
};

class ControlViewConformance : public UiTest, public ::testing::WithParamInterface<WidgetClass> {};

// Works on a bare object outside any window. Boss::Create leaves the test with a reference, which
// it gives back with Release at the end.
TEST_P(ControlViewConformance, KeepsFrameIDAndFlags) {
  Boss* w = Boss::Create(session(), GetParam().fClass);
  ASSERT_NE(w, nullptr);
  IControlView* view = View(w);
  ASSERT_NE(view, nullptr);
  // A new view starts with ID 0, visible and enabled. The persistence test relies on this by
  // storing values that differ from all three.
  EXPECT_EQ(view->GetWidgetID(), 0u);
  EXPECT_TRUE(view->IsVisible());
  EXPECT_TRUE(view->IsEnabled());
  view->SetFrame(R(3, 4, 50, 20));
  view->SetWidgetID(0xC204);
  EXPECT_EQ(view->GetFrame(), R(3, 4, 50, 20));
  EXPECT_EQ(view->GetWidgetID(), 0xC204u);
  view->Hide();
  EXPECT_FALSE(view->IsVisible());
  view->Show();
  EXPECT_TRUE(view->IsVisible());
  // Show takes the wanted state as an argument, so it can hide as well.
  view->Show(kFalse);
  EXPECT_FALSE(view->IsVisible()) << "Show(false) hides";
  view->Disable();
  EXPECT_FALSE(view->IsEnabled());
  view->Enable();
  EXPECT_TRUE(view->IsEnabled());
  w->Release();
}

TEST_P(ControlViewConformance, PersistsFrameIDAndFlagsInThisOrder) {
  Boss* w = Boss::Create(session(), GetParam().fClass);
  Boss* copy = Boss::Create(session(), GetParam().fClass);
  ASSERT_TRUE(w && copy);
  View(w)->SetFrame(R(1.5, 2, 30, 40));
  View(w)->SetWidgetID(0x1234);
  // Both flags are moved off their defaults; otherwise the copy would have the right values
  // without reading them.
  View(w)->Hide();
  View(w)->Disable();
  ValueStream stream;
  View(w)->ReadWrite(&stream, kControlViewImpl);
  // R takes left, top, width and height, while the stream holds left, top, right and bottom: 1.5 +
  // 30 = 31.5 and 2 + 40 = 42. The ID and the two flags follow.
  std::vector<ValueStream::Value> expected = {PMReal(1.5),   PMReal(2),      PMReal(31.5),  PMReal(42),
                                              int32(0x1234), bool16(kFalse), bool16(kFalse)};
  EXPECT_EQ(stream.Values(), expected);
  // ReadWrite serves both directions and the stream decides which. After this call the same values
  // are read back from the start.
  stream.StartReading();
  View(copy)->ReadWrite(&stream, kControlViewImpl);
  // Reading must use up exactly what was written, since a value too few or too many would shift
  // whatever follows in a longer stream.
  EXPECT_TRUE(stream.AtEnd());
  EXPECT_FALSE(stream.Failed());
  EXPECT_EQ(View(copy)->GetFrame(), R(1.5, 2, 30, 40));
  EXPECT_EQ(View(copy)->GetWidgetID(), 0x1234u);
  EXPECT_FALSE(View(copy)->IsVisible());
  EXPECT_FALSE(View(copy)->IsEnabled());
  w->Release();
  copy->Release();
}

TEST_P(ControlViewConformance, InvalidationsAreLoggedInWindowCoordinates) {
  // A dialog is itself the window root, so in that case the dialog is the subject and a group
  // panel fills the inner place.
  const bool isDialog = GetParam().fClass == kDialogBoss;
  Boss* dialog =
      MakeDialog(W(kDialogBoss, 0, "Window", R(100, 200, 400, 300),
                   {W(kGroupPanelWidgetBoss, 0, "Group", R(20, 30, 300, 200),
                      {W(isDialog ? kGroupPanelWidgetBoss : GetParam().fClass, 0x77, "Subject", R(5, 7, 60, 20))})}));
  ASSERT_NE(dialog, nullptr);
  Boss* w = isDialog ? dialog : Find(dialog, "Subject");
  // The frames on the way down add up: 20 + 5 = 25 and 30 + 7 = 37. The window's own origin (100,
  // 200) does not count, so the dialog starts at (0, 0).
  const PMRect inWindow = isDialog ? R(0, 0, 400, 300) : R(25, 37, 60, 20);
  // Empties the log first, so that the three calls below give exactly three entries.
  invalidations().Take(dialog);
  View(w)->Invalidate();
  PMRect frame = View(w)->GetFrame();
  View(w)->Invalidate(&frame);
  // The area is given in the coordinates of the view's frame, not from the view's own corner. For
  // a nested subject it is (7, 10, 17, 15), and adding the group's (20, 30) gives (27, 40, 37,
  // 45).
  PMRect part{frame.left + 2, frame.top + 3, frame.left + 12, frame.top + 8};
  View(w)->Invalidate(&part);
  auto log = invalidations().Take(dialog);
  ASSERT_EQ(log.size(), 3u);
  for (const auto& e : log) {
    EXPECT_EQ(e.fView, w);
    EXPECT_EQ(e.fWindow, dialog);
  }
  EXPECT_EQ(log[0].fArea, inWindow) << "nil: the whole view";
  EXPECT_EQ(log[1].fArea, inWindow) << "the frame: the whole view";
  EXPECT_EQ(log[2].fArea, (PMRect{inWindow.left + 2, inWindow.top + 3, inWindow.left + 12, inWindow.top + 8}));
  EXPECT_TRUE(invalidations().Take(dialog).empty()) << "taken entries are gone";
}

TEST_P(ControlViewConformance, ConvertsBetweenGlobalAndWindowPoints) {
  Boss* dialog = MakeDialog(W(kDialogBoss, 0, "Window", R(100, 200, 400, 300),
                              {W(kGroupPanelWidgetBoss, 0, "Group", R(20, 30, 300, 200),
                                 {W(GetParam().fClass == kDialogBoss ? kGroupPanelWidgetBoss : GetParam().fClass, 0,
                                    "Subject", R(5, 7, 60, 20))})}));
  ASSERT_NE(dialog, nullptr);
  // The dialog and the nested widget must agree, because window points are measured from the root:
  // 150 - 100 = 50 and 260 - 200 = 60, whatever the widget's own frame.
  for (Boss* w : {dialog, Find(dialog, "Subject")}) {
    PMPoint p = View(w)->GlobalToWindow({150, 260});
    EXPECT_EQ(p.x, 50);
    EXPECT_EQ(p.y, 60);
    PMPoint g = View(w)->WindowToGlobal(p);
    EXPECT_EQ(g.x, 150);
    EXPECT_EQ(g.y, 260);
  }
}

// The last argument names each case after fName. GoogleTest wants these names to be unique and
// free of spaces and punctuation, so keep to that when adding a class.
INSTANTIATE_TEST_SUITE_P(
    EveryHostWidgetClass, ControlViewConformance,
    ::testing::Values(WidgetClass{kDialogBoss, "Dialog"}, WidgetClass{kGroupPanelWidgetBoss, "GroupPanel"},
                      WidgetClass{kStaticTextWidgetBoss, "StaticText"}, WidgetClass{kButtonWidgetBoss, "Button"},
                      WidgetClass{kEditBoxWidgetBoss, "EditBox"}, WidgetClass{kDropDownListWidgetBoss, "DropDownList"},
                      WidgetClass{kScrollBarWidgetBoss, "ScrollBar"}, WidgetClass{kHostedWidgetBoss, "HostedWidget"}),
    [](const auto& info) { return std::string(info.param.fName); });

TEST_F(UiTest, DisableReachesEnclosedWidgetsAndEnableOnlyWithRecurse) {
  Boss* group = Build(
      W(kGroupPanelWidgetBoss, 0, "Outer", R(0, 0, 200, 200),
        {W(kButtonWidgetBoss, 0, "Button", R(0, 0, 20, 20)), W(kGroupPanelWidgetBoss, 0, "Inner", R(30, 30, 100, 100),
                                                               {W(kEditBoxWidgetBoss, 0, "Edit", R(0, 0, 50, 20))})}));
  ASSERT_NE(group, nullptr);
  // Looks the widget up by name on each call, so it reports the state at that moment.
  auto enabled = [&](const char* name) { return bool(View(Find(group, name))->IsEnabled()); };
  View(group)->Disable();
  for (const char* n : {"Outer", "Button", "Inner", "Edit"}) EXPECT_FALSE(enabled(n)) << n;
  // The second argument is the recurse flag. Without it the inner widgets must be enabled
  // separately, because Disable above has switched off each of them.
  View(group)->Enable(kTrue, kFalse);
  EXPECT_TRUE(enabled("Outer"));
  for (const char* n : {"Button", "Inner", "Edit"}) EXPECT_FALSE(enabled(n)) << n << " stays disabled without recurse";
  View(group)->Enable(kTrue, kTrue);
  for (const char* n : {"Outer", "Button", "Inner", "Edit"}) EXPECT_TRUE(enabled(n)) << n;
  group->Release();
}

TEST_F(UiTest, ShowingAndHidingAskForARedrawOnlyWhenTheStateChanges) {
  Boss* dialog = MakeDialog(
      W(kDialogBoss, 0, "Window", R(0, 0, 200, 100), {W(kStaticTextWidgetBoss, 0xC20B, "Text", R(10, 10, 50, 20))}));
  ASSERT_NE(dialog, nullptr);
  Boss* text = Find(dialog, "Text");
  // Drops what is already logged for the window. Of the four calls that follow, the first Hide and
  // the first Show change something and are logged, while their repeats are not.
  invalidations().Take(dialog);
  View(text)->Hide();
  View(text)->Hide();
  View(text)->Show();
  View(text)->Show();
  auto log = invalidations().Take(dialog);
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0].fWidgetID, 0xC20Bu);
  EXPECT_EQ(log[0].fName, "Text");
  EXPECT_FALSE(invalidations().IsPending(text));
}

TEST_F(UiTest, FrameInWindowAddsTheEnclosingFramesBelowTheRoot) {
  Boss* dialog = MakeDialog(
      W(kDialogBoss, 0, "Window", R(500, 500, 400, 300),
        {W(kGroupPanelWidgetBoss, 0, "A", R(10, 20, 300, 200),
           {W(kGroupPanelWidgetBoss, 0, "B", R(1, 2, 200, 100), {W(kHostedWidgetBoss, 0, "C", R(3, 4, 20, 20))})})}));
  ASSERT_NE(dialog, nullptr);
  // The sums are 10 + 1 + 3 = 14 and 20 + 2 + 4 = 26. The root's (500, 500) is left out, since it
  // places the window on the screen.
  EXPECT_EQ(WidgetTree::FrameInWindow(Find(dialog, "C")), R(14, 26, 20, 20));
  EXPECT_EQ(WidgetTree::FrameInWindow(dialog), R(0, 0, 400, 300));
  EXPECT_EQ(WidgetTree::WindowRootOf(Find(dialog, "C")), dialog);
}

TEST_F(UiTest, AViewOutsideAnyWindowConvertsNothing) {
  Boss* w = Boss::Create(session(), kHostedWidgetBoss);
  ASSERT_NE(w, nullptr);
  PMPoint p = View(w)->GlobalToWindow({7, 9});
  EXPECT_EQ(p.x, 7);
  EXPECT_EQ(p.y, 9);
  View(w)->Invalidate();
  // Without a window root the invalidation is still logged, under nil as its window, so it has to
  // be taken from there.
  auto log = invalidations().Take(nullptr);
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].fView, w);
  w->Release();
}

}  // namespace
