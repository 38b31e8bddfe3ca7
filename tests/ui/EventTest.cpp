// Events: the host's base handlers (edit box typing and caret keys, hosted widgets asking for the
// focus), the key focus, and the dispatcher that delivers gestures at window points and keys to
// the focus holder of the front dialog.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CEventHandler.h"
#include "IWidgetData.h"
#include "InterfacePtr.h"
#include "RecordingObserver.h"
#include "UiTest.h"
#include "runtime/ImplementationRegistry.h"
#include "ui/EventDispatcher.h"
#include "ui/KeyFocus.h"

namespace {

// SetUp ties these two ids together: the implementation id stands for the RecordingEH factory, and
// the boss class with the class id names it as its event handler. A widget spec only has to use
// the class id to get a widget that records its events.
constexpr ClassID kRecordingWidgetBoss = 0x0D40;
constexpr ImplementationID kRecordingEHImpl = 0x0D41;

// The handlers are made by the host's registry and hold no pointer to the test, so they reach the
// log through this function. The static vector outlives a single test, which is why SetUp empties
// it.
std::vector<std::string>& EventLog() {
  static std::vector<std::string> log;
  return log;
}

// A hosted widget's handler that writes "name:event" for every event it gets.
class RecordingEH : public CHostedWidgetEventHandler {
 public:
  using CHostedWidgetEventHandler::CHostedWidgetEventHandler;
  // The one mouse override that goes on to the base class, because the base's press is what asks
  // for the key focus. Without that call a click on "Hosted" would be logged but would leave the
  // focus where it was.
  bool16 LButtonDn(IEvent* e) override {
    Log("down");
    return CHostedWidgetEventHandler::LButtonDn(e);
  }
  // This override and the next two stop here: Log's kTrue reports the event as handled and the
  // base handler does not see it.
  bool16 LButtonUp(IEvent* e) override { return Log("up", e); }
  bool16 ButtonDblClk(IEvent* e) override { return Log("double", e); }
  bool16 MouseDrag(IEvent* e) override { return Log("drag", e); }
  // Handles every key but a plain Tab.
  bool16 KeyDown(IEvent* e) override {
    // The key goes into the log before the handler decides about it, so a Tab that is declined
    // below still leaves an entry.
    Log("key" + std::to_string(e->GetVirtualKey()), e);
    // Only the Ctrl flag is looked at, so Shift+Tab is declined like a plain Tab and can move the
    // focus backwards, while Ctrl+Tab is handled and keeps it.
    return e->GetVirtualKey() == kVirtualTabKey && !e->CmdKeyDown() ? kFalse : kTrue;
  }

 private:
  // The event is not read; the parameter lets an override log and return in a single expression.
  // The name is that of the widget's boss, so a press on "Hosted" becomes "Hosted:down".
  bool16 Log(const std::string& what, IEvent* = nullptr) {
    EventLog().push_back(Boss::Of(this)->GetName() + ":" + what);
    return kTrue;
  }
};

// Every test starts from the dialog of OpenTestDialog and gives the points of its clicks and drags
// in window coordinates, so those numbers depend on the layout there. Moving or resizing a widget
// means going through the points in all tests.
class EventTest : public UiTest {
 protected:
  // The base fixture is set up first, since the lines after it work on its session.
  void SetUp() override {
    UiTest::SetUp();
    EventLog().clear();
    session().Registry().Install(HostFactory<RecordingEH>(kRecordingEHImpl));
    // The new class builds on the plain hosted widget and replaces just the event handler;
    // whatever else the widget needs comes from the parent class.
    session().Classes().Add(BossClass{
        kRecordingWidgetBoss, kHostedWidgetBoss, "kRecordingWidgetBoss", {{IID_IEVENTHANDLER, kRecordingEHImpl}}});
  }
  // The recorder lets go of its widget while the session's widgets still exist; the base class
  // takes the session down afterwards.
  void TearDown() override {
    fRecorder.Detach();
    UiTest::TearDown();
  }
  // An open dialog at (100, 50) on the screen:
  //   Group (10, 10, 200, 100) { Button (10, 10, 50, 20), Hosted (100, 10, 50, 50) }
  //   Edit (10, 120, 100, 22), Drop (120, 120, 80, 22), Bar (220, 10, 16, 100), Cover (220, 95, 30, 30)
  //   lying over the bar's lower end
  Boss* OpenTestDialog() {
    // Child frames are left, top, width and height relative to the parent. Button therefore covers
    // x 20 to 70 and y 20 to 40 of the window, and Hosted x 110 to 160 and y 20 to 70. The
    // dialog's own (100, 50) plays no part in window points. Cover comes after Bar in the list,
    // which puts it on top where both cover y 95 to 110.
    Boss* d = MakeDialog(W(kDialogBoss, 0, "Dialog", R(100, 50, 300, 200),
                           {W(kGroupPanelWidgetBoss, 0, "Group", R(10, 10, 200, 100),
                              {W(kButtonWidgetBoss, 0, "Button", R(10, 10, 50, 20)),
                               W(kRecordingWidgetBoss, 0, "Hosted", R(100, 10, 50, 50))}),
                            W(kEditBoxWidgetBoss, 0, "Edit", R(10, 120, 100, 22)),
                            W(kDropDownListWidgetBoss, 0, "Drop", R(120, 120, 80, 22)),
                            W(kScrollBarWidgetBoss, 0, "Bar", R(220, 10, 16, 100)),
                            W(kRecordingWidgetBoss, 0, "Cover", R(220, 95, 30, 30))}));
    // A dialog that could not be made is returned as nil for the caller's ASSERT to catch. Opening
    // also gives the focus to Edit.
    if (d) DialogIn(d)->Open();
    return d;
  }
  // A missing holder becomes a word, so the tests can compare names without checking for nil
  // first.
  std::string Holder(Boss* window) {
    Boss* h = KeyFocus::Holder(window);
    return h ? h->GetName() : "nobody";
  }
  RecordingObserver fRecorder;
};

// One key stroke on a prepared text and selection. The cases share one edit box but not its state,
// as text and selection are set anew for each.
struct EditCase {
  const char* fName;
  const char* fText;
  // An end of -1 means the end of the text: 0, -1 on "abc" selects 0 to 3, as the Return case
  // shows.
  int32 fStart, fEnd;
  VirtualKey fKey;
  // Read only when fKey is kVirtualCharacterKey; the other cases leave it 0.
  char32_t fChar;
  // The first flag is Ctrl and the second Shift.
  Modifiers fMods;
  bool fHandled;
  const char* fExpected;
  // Equal numbers mean a bare caret. Positions count characters, not UTF-8 bytes: after typing
  // U+65E5, three bytes long, at 1 the caret is at 2.
  int32 fExpectedStart, fExpectedEnd;
};

TEST_F(EventTest, TheEditBoxEditsItsTextAndMovesItsCaret) {
  const EditCase cases[] = {
      {"typing replaces the selection", "abc", 0, -1, kVirtualCharacterKey, U'x', {}, true, "x", 1, 1},
      {"typing inserts at the caret", "abc", 1, 1, kVirtualCharacterKey, U'日', {}, true, "a日bc", 2, 2},
      {"Backspace removes the character before", "abc", 3, 3, kVirtualBackspaceKey, 0, {}, true, "ab", 2, 2},
      {"Backspace at the start", "abc", 0, 0, kVirtualBackspaceKey, 0, {}, true, "abc", 0, 0},
      {"Backspace removes the selection", "abcd", 1, 3, kVirtualBackspaceKey, 0, {}, true, "ad", 1, 1},
      {"Delete removes the character after", "abc", 1, 1, kVirtualDeleteKey, 0, {}, true, "ac", 1, 1},
      {"Delete removes the selection", "abc", 1, 2, kVirtualDeleteKey, 0, {}, true, "ac", 1, 1},
      {"Delete at the end", "abc", 3, 3, kVirtualDeleteKey, 0, {}, true, "abc", 3, 3},
      {"Left", "abc", 2, 2, kVirtualLeftArrowKey, 0, {}, true, "abc", 1, 1},
      {"Left collapses a selection to its start", "abc", 1, 3, kVirtualLeftArrowKey, 0, {}, true, "abc", 1, 1},
      {"Shift+Left extends", "abc", 2, 2, kVirtualLeftArrowKey, 0, {false, true}, true, "abc", 1, 2},
      {"Right collapses a selection to its end", "abc", 0, 3, kVirtualRightArrowKey, 0, {}, true, "abc", 3, 3},
      {"Shift+Right extends", "abc", 1, 1, kVirtualRightArrowKey, 0, {false, true}, true, "abc", 1, 2},
      {"Right at the end stays", "abc", 3, 3, kVirtualRightArrowKey, 0, {}, true, "abc", 3, 3},
      {"Return is not handled", "abc", 0, -1, kVirtualReturnKey, 0, {}, false, "abc", 0, 3},
      {"a Ctrl key is the platform's", "abc", 0, -1, kVirtualCharacterKey, U'a', {true, false}, false, "abc", 0, 3},
      {"an unknown key is not handled", "abc", 1, 1, kVirtualUpArrowKey, 0, {}, false, "abc", 1, 1},
  };
  Boss* dialog = OpenTestDialog();
  ASSERT_NE(dialog, nullptr);
  Boss* edit = Find(dialog, "Edit");
  EXPECT_EQ(Holder(dialog), "Edit") << "the dialog opens with the focus in its first edit box";
  auto* text = edit->Get<ITextControlData>();
  auto* selection = edit->Get<ITextSelection>();
  EventDispatcher dispatcher(session());
  for (const EditCase& c : cases) {
    SCOPED_TRACE(c.fName);
    text->SetString(c.fText, kTrue, kFalse, kFalse);
    selection->Select(c.fStart, c.fEnd);
    fRecorder.Attach(edit, IID_ITEXTCONTROLDATA);
    // Whatever preparing the text may have sent is dropped here, so the check at the end of the
    // loop sees only what the key caused.
    fRecorder.Clear();
    // Characters go through Type, which takes a string, here of length one; the other keys go
    // through Key. Both are given the dialog and not the edit box, so each case also tests that
    // the focus leads to the edit box.
    Delivery d = c.fKey == kVirtualCharacterKey ? dispatcher.Type(dialog, std::u32string(1, c.fChar), c.fMods)
                                                : dispatcher.Key(dialog, c.fKey, c.fMods);
    // The edit box is the target even of keys it does not handle, and it still holds the focus for
    // the next case.
    EXPECT_EQ(d.fTarget, edit);
    EXPECT_EQ(d.fHandled, c.fHandled);
    EXPECT_EQ(text->GetString().GetUTF8(), c.fExpected);
    int32 s = 0, en = 0;
    selection->GetSelection(&s, &en);
    EXPECT_EQ(s, c.fExpectedStart);
    EXPECT_EQ(en, c.fExpectedEnd);
    // Moving the caret or pressing Backspace at position 0 leaves the text as it was and must send
    // no message; a changed text sends exactly one.
    const bool changed = std::string(c.fText) != c.fExpected;
    EXPECT_EQ(fRecorder.Changes(), changed ? std::vector<ClassID>{kTextChangeStateMessage} : std::vector<ClassID>{});
  }
}

TEST_F(EventTest, AClickIntoTheEditBoxKeepsTheSelectionWhenItBringsTheFocus) {
  Boss* dialog = OpenTestDialog();
  ASSERT_NE(dialog, nullptr);
  Boss* edit = Find(dialog, "Edit");
  edit->Get<ITextControlData>()->SetString("code", kTrue, kFalse, kFalse);
  edit->Get<ITextSelection>()->Select(0, -1);
  // The dialog opened with the focus in Edit. Unless it is taken away, the first click would
  // already act as the second one does below.
  KeyFocus::Clear(dialog);
  EventDispatcher dispatcher(session());
  dispatcher.Click(dialog, {20, 125});
  EXPECT_EQ(Holder(dialog), "Edit");
  int32 s = 0, e = 0;
  edit->Get<ITextSelection>()->GetSelection(&s, &e);
  EXPECT_EQ(s, 0);
  EXPECT_EQ(e, 4) << "typing now replaces the whole text";
  // The same point again, but now the edit box holds the focus, so the click drops the selection.
  dispatcher.Click(dialog, {20, 125});
  edit->Get<ITextSelection>()->GetSelection(&s, &e);
  EXPECT_EQ(s, 4) << "a second click puts the caret at the end";
  EXPECT_EQ(e, 4);
}

TEST_F(EventTest, TheKeyFocusIsRefusedWhereItCannotBe) {
  Boss* dialog = OpenTestDialog();
  // This dialog is made but not opened; it only supplies a handler that belongs to a different
  // window.
  Boss* other = MakeDialog(
      W(kDialogBoss, 0, "Other", R(0, 0, 100, 100), {W(kEditBoxWidgetBoss, 0, "OtherEdit", R(0, 0, 50, 20))}));
  ASSERT_TRUE(dialog && other);
  auto* focus = dialog->Get<IKeyFocusHandler>();
  auto handler = [&](Boss* root, const char* name) { return Find(root, name)->Get<IEventHandler>(); };
  EXPECT_TRUE(focus->RequestFocus(handler(dialog, "Button"), kTrue)) << "a button may hold the focus";
  EXPECT_TRUE(focus->RequestFocus(handler(dialog, "Hosted"), kTrue)) << "a hosted widget may hold the focus";
  EXPECT_EQ(Holder(dialog), "Hosted");
  EXPECT_FALSE(focus->RequestFocus(handler(dialog, "Group"), kTrue)) << "a plain handler takes no focus";
  EXPECT_FALSE(focus->RequestFocus(handler(other, "OtherEdit"), kTrue)) << "a widget of another window";
  // Hosted holds the focus at this point, so disabling Edit moves nothing and the refusal is
  // tested by itself. Edit is enabled again before the group is hidden because it is the next
  // widget that should take the focus.
  View(Find(dialog, "Edit"))->Disable();
  EXPECT_FALSE(focus->RequestFocus(handler(dialog, "Edit"), kTrue)) << "a disabled widget";
  View(Find(dialog, "Edit"))->Enable();
  EXPECT_EQ(Holder(dialog), "Hosted") << "a refusal keeps the holder";
  View(Find(dialog, "Group"))->Hide();
  EXPECT_EQ(Holder(dialog), "Edit") << "hiding the group passed the focus on from the widget in it, as Tab would";
  EXPECT_FALSE(focus->RequestFocus(handler(dialog, "Hosted"), kTrue)) << "a widget inside a hidden one";
  EXPECT_EQ(Holder(dialog), "Edit") << "a refusal keeps the holder";
  InterfacePtr<IEventHandler> held(focus->QueryKeyFocus());
  EXPECT_EQ(Boss::Of(held.get()), Find(dialog, "Edit"));
  View(Find(dialog, "Group"))->Show();
  // Takes out the redraws pending so far, such as those from showing the group, so the two checks
  // below can only be met by the focus change.
  invalidations().Take(dialog);
  EXPECT_TRUE(focus->RequestFocus(handler(dialog, "Hosted"), kTrue));
  EXPECT_TRUE(invalidations().IsPending(Find(dialog, "Edit"))) << "the previous holder is redrawn";
  EXPECT_TRUE(invalidations().IsPending(Find(dialog, "Hosted"))) << "and the new one";
  View(Find(dialog, "Hosted"))->Disable();
  EXPECT_EQ(Holder(dialog), "Edit") << "so did disabling the holder";
  // Hosted is already disabled, so each call takes away the current holder and the focus walks on
  // in Tab order: Edit to Drop, to Cover, round to Button, and then to nobody. In this order each
  // line disables the widget that has just received the focus.
  View(Find(dialog, "Edit"))->Disable();
  View(Find(dialog, "Drop"))->Disable();
  View(Find(dialog, "Cover"))->Disable();
  View(Find(dialog, "Button"))->Disable();
  EXPECT_EQ(Holder(dialog), "nobody") << "with nothing left to take it, the focus is cleared";
  View(Find(dialog, "Edit"))->Enable();
  EXPECT_TRUE(focus->RequestFocus(handler(dialog, "Edit"), kTrue));
  // A nil handler is a request to clear the focus and succeeds, unlike the refusals above, which
  // return false and keep the holder.
  EXPECT_TRUE(focus->RequestFocus(nullptr, kTrue));
  EXPECT_EQ(Holder(dialog), "nobody");
  EXPECT_EQ(focus->QueryKeyFocus(), nullptr);
}

// The cases run in order on one dialog and nothing is undone between them, so Button stays hidden
// after its case. A new case has to allow for what the earlier ones arranged.
TEST_F(EventTest, ClicksGoToTheDeepestVisibleEnabledWidgetUnderThePoint) {
  Boss* dialog = OpenTestDialog();
  ASSERT_NE(dialog, nullptr);
  struct Case {
    const char* fWhat;
    std::function<void()> fArrange;
    PMPoint fAt;
    const char* fTarget;
  } cases[] = {
      {"a button inside a group", [] {}, {25, 25}, "Button"},
      {"the group around it", [] {}, {15, 15}, "Group"},
      {"the dialog itself", [] {}, {5, 190}, "Dialog"},
      {"the later of two widgets lies on top", [] {}, {225, 100}, "Cover"},
      {"the earlier one where the later does not reach", [] {}, {225, 90}, "Bar"},
      {"a hidden widget is looked through", [&] { View(Find(dialog, "Button"))->Hide(); }, {25, 25}, "Group"},
      {"a disabled widget passes to the enabled one under it",
       [&] { View(Find(dialog, "Hosted"))->Disable(); },
       {115, 25},
       "Group"},
  };
  EventDispatcher dispatcher(session());
  for (const Case& c : cases) {
    c.fArrange();
    // The descriptions are compared instead of the pointers, so a failure shows which widgets were
    // meant.
    EXPECT_EQ(WidgetTree::Describe(dispatcher.Click(dialog, c.fAt).fTarget),
              WidgetTree::Describe(Find(dialog, c.fTarget)))
        << c.fWhat;
  }
  // The window is 300 by 200, so nothing lies at this point; a click there is delivered to no
  // widget.
  EXPECT_EQ(EventDispatcher::HitTest(dialog, {500, 500}), nullptr) << "outside the window";
  EXPECT_EQ(dispatcher.Click(dialog, {500, 500}).fTarget, nullptr);
}

TEST_F(EventTest, AButtonIsPressedWhenReleasedInsideIt) {
  Boss* dialog = OpenTestDialog();
  ASSERT_NE(dialog, nullptr);
  Boss* button = Find(dialog, "Button");
  fRecorder.Attach(button, IID_IBUTTONSTATE);
  EventDispatcher dispatcher(session());
  dispatcher.Click(dialog, {25, 25});
  EXPECT_EQ(fRecorder.Changes(), (std::vector<ClassID>{kTrueStateMessage}));
  // The press is inside Button and the release at (150, 150) is well outside it. The recorder is
  // not cleared in this test, so a count that stays at 1 means that nothing was added.
  dispatcher.Drag(dialog, {25, 25}, {150, 150});
  EXPECT_EQ(fRecorder.Changes().size(), 1u) << "dragged off before the release: no press";
  View(button)->Disable();
  dispatcher.Click(dialog, {25, 25});
  EXPECT_EQ(fRecorder.Changes().size(), 1u) << "a disabled button is not pressed";
}

TEST_F(EventTest, ThePressedWidgetGetsTheDragsAndTheRelease) {
  Boss* dialog = OpenTestDialog();
  ASSERT_NE(dialog, nullptr);
  EventDispatcher dispatcher(session());
  // Two steps give two drag events. The drag ends outside Hosted, over the bare dialog, yet the
  // drags and the release still go to Hosted because it took the press.
  dispatcher.Drag(dialog, {115, 25}, {240, 160}, 2);
  EXPECT_EQ(EventLog(), (std::vector<std::string>{"Hosted:down", "Hosted:drag", "Hosted:drag", "Hosted:up"}));
  EXPECT_EQ(Holder(dialog), "Hosted") << "the hosted widget's press asked for the focus";
  EventLog().clear();
  // The point is right of Bar's edge at 236 and inside Cover. The second press of a double click
  // arrives as "double" and not as another "down", but it has a release of its own.
  dispatcher.DoubleClick(dialog, {240, 110});
  EXPECT_EQ(EventLog(), (std::vector<std::string>{"Cover:down", "Cover:up", "Cover:double", "Cover:up"}));
}

TEST_F(EventTest, KeysGoToTheFocusHolderAndTabMovesTheFocus) {
  Boss* dialog = OpenTestDialog();
  ASSERT_NE(dialog, nullptr);
  EventDispatcher dispatcher(session());
  EXPECT_EQ(Holder(dialog), "Edit");
  // Reading order of the widgets that can hold the focus: Button and Hosted (the group's line),
  // then Cover, which reaches down beside Edit and Drop: Edit, Drop, Cover.
  const char* forward[] = {"Drop", "Cover", "Button", "Hosted", "Edit"};
  // Five Tabs from Edit visit all five widgets that can hold the focus and come back to Edit.
  // Group and Bar are not among them.
  for (const char* expected : forward) {
    dispatcher.Key(dialog, kVirtualTabKey);
    EXPECT_EQ(Holder(dialog), expected);
  }
  dispatcher.Key(dialog, kVirtualTabKey, {false, true});
  dispatcher.Key(dialog, kVirtualTabKey, {false, true});
  EXPECT_EQ(Holder(dialog), "Button") << "Shift+Tab goes back";
  // Button holds the focus, so hiding it passes the focus on to Hosted. Shift+Tab from there skips
  // the hidden Button and wraps round to Cover, the last in the order.
  View(Find(dialog, "Button"))->Hide();
  dispatcher.Key(dialog, kVirtualTabKey, {false, true});
  EXPECT_EQ(Holder(dialog), "Cover") << "hidden widgets are passed over";
  View(Find(dialog, "Button"))->Show();
  dispatcher.Key(dialog, kVirtualTabKey);
  dispatcher.Key(dialog, kVirtualTabKey);
  EXPECT_EQ(Holder(dialog), "Hosted");
  // The Tabs above passed through Hosted and Cover, which logged them; the next check needs the
  // arrow key alone.
  EventLog().clear();
  Delivery d = dispatcher.Key(dialog, kVirtualDownArrowKey);
  EXPECT_EQ(d.fTarget, Find(dialog, "Hosted"));
  EXPECT_EQ(EventLog(), (std::vector<std::string>{"Hosted:key" + std::to_string(kVirtualDownArrowKey)}));
  // Ctrl+Tab is the Tab that RecordingEH handles.
  dispatcher.Key(dialog, kVirtualTabKey, {true, false});
  EXPECT_EQ(Holder(dialog), "Hosted") << "a handler that handles its Tab keeps the focus";
  KeyFocus::Clear(dialog);
  d = dispatcher.Key(dialog, kVirtualReturnKey);
  EXPECT_EQ(d.fTarget, dialog) << "without a holder the window gets the key";
  EXPECT_FALSE(d.fHandled);
}

TEST_F(EventTest, TheDropDownChoosesNeighboursWithTheArrowKeys) {
  Boss* dialog = OpenTestDialog();
  ASSERT_NE(dialog, nullptr);
  Boss* drop = Find(dialog, "Drop");
  for (const char* s : {"a", "b", "c"}) drop->Get<IStringListControlData>()->AddString(s);
  // Attached after the strings were added, so only changes of the selection are counted below.
  fRecorder.Attach(drop, IID_ISTRINGLISTCONTROLDATA);
  EventDispatcher dispatcher(session());
  dispatcher.Click(dialog, {130, 125});
  EXPECT_EQ(Holder(dialog), "Drop");
  auto* dropDown = drop->Get<IDropDownListController>();
  // With nothing selected the first Down chooses entry 0. The fourth is already at the last entry
  // and changes nothing, so three changes here and one from the Up key make the four messages
  // counted below.
  for (int32 expected : {0, 1, 2, 2}) {
    dispatcher.Key(dialog, kVirtualDownArrowKey);
    EXPECT_EQ(dropDown->GetSelected(), expected);
  }
  dispatcher.Key(dialog, kVirtualUpArrowKey);
  EXPECT_EQ(dropDown->GetSelected(), 1);
  EXPECT_EQ(fRecorder.Changes().size(), 4u) << "one selection-changed message per change";
}

TEST_F(EventTest, DraggingTheScrollBarSendsChangingThenChanged) {
  Boss* dialog = OpenTestDialog();
  ASSERT_NE(dialog, nullptr);
  Boss* bar = Find(dialog, "Bar");
  // With a maximum of 100 on a bar 100 long, one unit of y is one unit of value. The bar starts at
  // y 10, so a release at 60 gives 50 and the click at 80 gives 70.
  bar->Get<IScrollBarData>()->SetMaximum(100);
  fRecorder.Attach(bar, IID_ISCROLLBARDATA);
  EventDispatcher dispatcher(session());
  dispatcher.Drag(dialog, {228, 10}, {228, 60}, 2);  // from the top to the middle of a bar 100 long
  EXPECT_EQ(bar->Get<IScrollBarData>()->GetValue(), 50);
  EXPECT_EQ(fRecorder.Changes(), (std::vector<ClassID>{kScrollValueChangingMessage, kScrollValueChangingMessage,
                                                       kScrollValueChangedMessage}));
  fRecorder.Clear();
  // Even without a drag step, a click sends a changing message before the final changed one. The
  // point is above Cover, which starts at y 95.
  dispatcher.Click(dialog, {228, 80});
  EXPECT_EQ(bar->Get<IScrollBarData>()->GetValue(), 70);
  EXPECT_EQ(fRecorder.Changes(), (std::vector<ClassID>{kScrollValueChangingMessage, kScrollValueChangedMessage}));
}

TEST_F(EventTest, OnlyTheFrontDialogTakesInput) {
  Boss* back = OpenTestDialog();
  Boss* front = MakeDialog(
      W(kDialogBoss, 0, "Front", R(0, 0, 100, 100), {W(kRecordingWidgetBoss, 0, "FrontHosted", R(0, 0, 50, 50))}));
  ASSERT_TRUE(back && front);
  // Opened after the other dialog, this one is in front. The back dialog stays open behind it, so
  // refusal depends on the order and not on a closed window.
  DialogIn(front)->Open();
  EventDispatcher dispatcher(session());
  Delivery d = dispatcher.Click(back, {115, 25});
  EXPECT_TRUE(d.fRefused);
  EXPECT_EQ(d.fTarget, nullptr);
  EXPECT_TRUE(dispatcher.Key(back, kVirtualDownArrowKey).fRefused);
  // The refused click was aimed at the back dialog's Hosted, which would have logged it, so an
  // empty log shows that nothing got through.
  EXPECT_TRUE(EventLog().empty());
  d = dispatcher.Click(nullptr, {10, 10});
  EXPECT_FALSE(d.fRefused);
  EXPECT_EQ(d.fTarget, Find(front, "FrontHosted")) << "nil stands for the front dialog";
  // Cancelling closes the front dialog, and the same click that was refused above is now accepted.
  DialogIn(front)->PressCancel();
  EXPECT_FALSE(dispatcher.Click(back, {115, 25}).fRefused) << "the dialog behind is in front again";
}

}  // namespace
