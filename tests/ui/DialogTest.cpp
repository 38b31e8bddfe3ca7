// The dialog framework: building from view resources (and the failures that give nil), the
// lifecycle with its hook order, close-once, the front dialog, child dialogs over a parent view,
// the dialog's own OK and Cancel buttons, listeners, and nothing left alive after closing.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "CObserver.h"
#include "IActionComponent.h"
#include "IEvent.h"
#include "ISession.h"
#include "IWidgetData.h"
#include "InterfacePtr.h"
#include "KinsokuDlgID.h"
#include "RecordingObserver.h"
#include "UiTest.h"
#include "runtime/ImplementationRegistry.h"
#include "ui/EventDispatcher.h"
#include "ui/KeyFocus.h"
#include "ui/Menus.h"

namespace {

using namespace uitest;

// Shared by the controller, the observers and the tests, with entries of the form "hook:dialog
// name". It is static and outlives a test, so SetUp clears it.
std::vector<std::string>& Log() {
  static std::vector<std::string> log;
  return log;
}
// Answers for coming validations, taken from the front, one for each call. An empty queue stands
// for 0, which lets the dialog close.
std::deque<WidgetID>& ValidateAnswers() {
  static std::deque<WidgetID> answers;
  return answers;
}
// Runs inside a hook: (hook name, dialog boss).
std::function<void(const std::string&, Boss*)>& Reaction() {
  static std::function<void(const std::string&, Boss*)> reaction;
  return reaction;
}
// What the controller found at its last InitializeDialogFields.
struct Found {
  std::string fOwnerDialog;  // QueryOwnerFor(IID_IDIALOG)
  bool fOwnPanel = false;    // QueryIfNilElseAddRef(nil) is the dialog's panel
  bool fSamePanel = false;   // QueryIfNilElseAddRef(p) is p
};
// Overwritten by each InitializeDialogFields. After a parent and then its child are opened, it
// tells about the child.
Found& Seen() {
  static Found found;
  return found;
}

// Logs each hook that the dialog calls and lets a test step in through Reaction. The overrides do
// none of the closing themselves, so what follows in the log is the dialog's own doing.
class TestController : public CDialogController {
 public:
  using CDialogController::CDialogController;
  void InitializeDialogFields(IActiveContext*) override {
    Hook("init");
    InterfacePtr<IKedUnknown> owner(QueryOwnerFor(IID_IDIALOG));
    // A dialog opened without a parent view has no owner, so nil is an expected outcome here and
    // is recorded as "none".
    Seen().fOwnerDialog = owner ? Boss::Of(owner.get())->GetName() : "none";
    // Called without an argument it has to find the panel itself; below it is given that panel and
    // should hand back the same one. Both results are held in an InterfacePtr, which releases its
    // reference at the end.
    InterfacePtr<IPanelControlData> own(QueryIfNilElseAddRef());
    Seen().fOwnPanel = Boss::Of(own.get()) == Boss::Of(this);
    InterfacePtr<IPanelControlData> again(QueryIfNilElseAddRef(own.get()));
    Seen().fSamePanel = again.get() == own.get();
  }
  WidgetID ValidateDialogFields(IActiveContext*) override {
    // The hook runs before an answer is taken, so a gesture made by a reaction comes while this
    // validation is still under way.
    Hook("validate");
    if (ValidateAnswers().empty()) return 0;
    WidgetID answer = ValidateAnswers().front();
    ValidateAnswers().pop_front();
    return answer;
  }
  void CancelDialog() override { Hook("cancel"); }
  void CloseDialogFields(IActiveContext*) override { Hook("close"); }

 private:
  // Logs first and reacts afterwards, so hooks set off by the reaction stand behind this one in
  // the log. The reaction gets the bare hook name and the dialog separately.
  void Hook(const std::string& name) {
    Boss* dialog = Boss::Of(this);
    Log().push_back(name + ":" + dialog->GetName());
    if (Reaction()) Reaction()(name, dialog);
  }
};

// Logs attaching and detaching under the name of the boss it sits on. Changes are ignored, so
// pressing an observed button adds nothing to the log.
class TestObserver : public CObserver {
 public:
  explicit TestObserver(IKedUnknown* owner) : CObserver(owner, IID_IOBSERVER) {}
  void Update(ClassID, ISubject*, PMIID, void*) override {}
  void AutoAttach() override { Log().push_back("attach:" + Boss::Of(this)->GetName()); }
  void AutoDetach() override { Log().push_back("detach:" + Boss::Of(this)->GetName()); }
};

class DialogTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    Log().clear();
    ValidateAnswers().clear();
    Reaction() = nullptr;
    auto& registry = session().Registry();
    // Registers both implementations under the IDs that the two boss classes below refer to.
    registry.Install(HostFactory<TestController>(kTestControllerImpl));
    registry.Install(HostFactory<TestObserver>(kTestObserverImpl));
    // Inherits everything else from kDialogBoss and replaces the controller and the observer, so
    // any dialog built from this class writes to the log.
    session().Classes().Add(
        BossClass{kTestDialogBoss,
                  kDialogBoss,
                  "kTestDialogBoss",
                  {{IID_IDIALOGCONTROLLER, kTestControllerImpl}, {IID_IOBSERVER, kTestObserverImpl}}});
    session().Classes().Add(BossClass{
        kTestObservedButtonBoss, kButtonWidgetBoss, "kTestObservedButtonBoss", {{IID_IOBSERVER, kTestObserverImpl}}});
  }
  void TearDown() override {
    // Reactions may capture a test's locals by reference. Dropping the reaction before the base
    // teardown keeps a hook that runs there from using them.
    Reaction() = nullptr;
    UiTest::TearDown();
  }
  // name { B1, Group { B2, Edit (ID 0x22) }, B3, Hosted (ID 0x23) } with observers on the dialog and
  // the three buttons.
  Boss* MakeObserved(const std::string& name) {
    return MakeDialog(W(kTestDialogBoss, 0, name, R(0, 0, 300, 200),
                        {W(kTestObservedButtonBoss, 0, name + ".B1", R(0, 0, 20, 20)),
                         W(kGroupPanelWidgetBoss, 0, name + ".Group", R(30, 0, 200, 100),
                           {W(kTestObservedButtonBoss, 0, name + ".B2", R(0, 0, 20, 20)),
                            W(kEditBoxWidgetBoss, 0x22, name + ".Edit", R(0, 30, 80, 20))}),
                         W(kTestObservedButtonBoss, 0, name + ".B3", R(0, 120, 20, 20)),
                         W(kHostedWidgetBoss, 0x23, name + ".Hosted", R(0, 150, 20, 20))}));
  }
  using Strings = std::vector<std::string>;
  // The order is that of the layout, depth first: the dialog, B1, then B2 inside the group, then
  // B3. The group, the edit box and the hosted widget have no observer and so no entry.
  static Strings Attached(const std::string& n) {
    return {"attach:" + n, "attach:" + n + ".B1", "attach:" + n + ".B2", "attach:" + n + ".B3"};
  }
  // Detaching goes in the same order as attaching, not in reverse.
  static Strings Detached(const std::string& n) {
    return {"detach:" + n, "detach:" + n + ".B1", "detach:" + n + ".B2", "detach:" + n + ".B3"};
  }
  // Joins the parts in the order given, so an expected log can be put together from single hooks
  // and whole attach or detach runs.
  static Strings Concat(std::initializer_list<Strings> parts) {
    Strings all;
    for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
  }
};

TEST_F(DialogTest, OpeningInitializesThenAttachesEveryObserverInLayoutOrder) {
  Boss* d = MakeObserved("D");
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(DialogIn(d)->GetState(), IDialog::kBuilding);
  // Building must be silent, so everything in the log after Open comes from opening.
  EXPECT_TRUE(Log().empty()) << "building calls no hook";
  DialogIn(d)->Open();
  EXPECT_EQ(Log(), Concat({{"init:D"}, Attached("D")}));
  EXPECT_EQ(DialogIn(d)->GetState(), IDialog::kOpen);
  EXPECT_EQ(dialogs().Front(), d);
  // The edit box lies inside the group, so the search for the first one goes into enclosed panels.
  EXPECT_EQ(KeyFocus::Holder(d), Find(d, "D.Edit")) << "the first edit box has the key focus";
  EXPECT_TRUE(Seen().fOwnPanel);
  EXPECT_TRUE(Seen().fSamePanel);
  EXPECT_EQ(Seen().fOwnerDialog, "none") << "a dialog without a parent view has no owner";
}

TEST_F(DialogTest, TheOtherOpeningOrderAttachesFirst) {
  // The order is a setting of the dialog stack and is chosen before the dialog opens. The hooks
  // are the same as in the test above with the two halves exchanged.
  dialogs().SetOpenOrder(DialogStack::OpenOrder::kAttachThenInitialize);
  Boss* d = MakeObserved("D");
  ASSERT_NE(d, nullptr);
  DialogIn(d)->Open();
  EXPECT_EQ(Log(), Concat({Attached("D"), {"init:D"}}));
}

TEST_F(DialogTest, OKValidatesAndClosesWhenValidationAnswersZero) {
  Boss* d = MakeObserved("D");
  ASSERT_NE(d, nullptr);
  InterfacePtr<IDialog> held(d, IID_IDIALOG);  // to look at the state after closing
  DialogIn(d)->Open();
  Log().clear();
  // No validation answer is queued, so the controller returns 0 and closing goes ahead.
  held->PressOK();
  EXPECT_EQ(Log(), Concat({{"validate:D", "close:D"}, Detached("D")}));
  EXPECT_EQ(held->GetState(), IDialog::kClosed);
  EXPECT_FALSE(dialogs().IsOpen(d));
  // The dialog is closed, but its object can still be used because held keeps a reference. The
  // panel itself is there with no widgets left in it.
  EXPECT_EQ(d->Get<IPanelControlData>()->Length(), 0) << "the widgets are released";
}

TEST_F(DialogTest, AValidationThatNamesAWidgetKeepsTheDialogOpen) {
  Boss* d = MakeObserved("D");
  ASSERT_NE(d, nullptr);
  DialogIn(d)->Open();
  // Opening has already given the edit box the focus. It is cleared so that finding it there again
  // proves that PressOK put it there.
  KeyFocus::Clear(d);
  Log().clear();
  // One answer for one press: 0x22 is the ID of the edit box. The dialog stays open, remembers the
  // ID as its last fault and calls neither the close hook nor the observers.
  ValidateAnswers() = {0x22};
  DialogIn(d)->PressOK();
  EXPECT_EQ(Log(), (Strings{"validate:D"}));
  EXPECT_EQ(DialogIn(d)->GetState(), IDialog::kOpen);
  EXPECT_EQ(DialogOf(d)->GetLastFault(), 0x22u);
  EXPECT_EQ(KeyFocus::Holder(d), Find(d, "D.Edit")) << "the edit box at fault gets the key focus";
  int32 start = -1, end = -1;
  // Five characters, so a full selection runs from 0 to 5. Both ends start at -1, which shows
  // whether GetSelection filled them in.
  Find(d, "D.Edit")->Get<ITextControlData>()->SetString("typed", kTrue, kFalse, kFalse);
  KeyFocus::Clear(d);
  ValidateAnswers() = {0x22};
  DialogIn(d)->PressOK();
  Find(d, "D.Edit")->Get<ITextSelection>()->GetSelection(&start, &end);
  EXPECT_EQ(start, 0);
  EXPECT_EQ(end, 5) << "with its text selected";
  // 0x23 is the hosted widget. The focus is cleared first, so a nil holder afterwards means that
  // nothing was given it.
  ValidateAnswers() = {0x23};
  KeyFocus::Clear(d);
  DialogIn(d)->PressOK();
  EXPECT_EQ(KeyFocus::Holder(d), nullptr) << "a widget at fault that is no edit box does not take the focus";
  DialogIn(d)->PressOK();
  // The log was last cleared before the first press, so it holds all four validations: 0x22, 0x22,
  // 0x23 and, with the queue empty, 0, which closes the dialog.
  EXPECT_EQ(Log(), Concat({{"validate:D", "validate:D", "validate:D", "validate:D", "close:D"}, Detached("D")}));
}

TEST_F(DialogTest, CancelCallsCancelDialogThenCloses) {
  Boss* d = MakeObserved("D");
  ASSERT_NE(d, nullptr);
  DialogIn(d)->Open();
  Log().clear();
  DialogIn(d)->PressCancel();
  // Cancelling skips validation, but from the close hook onwards it takes the same way as OK.
  EXPECT_EQ(Log(), Concat({{"cancel:D", "close:D"}, Detached("D")}));
  EXPECT_EQ(dialogs().Front(), nullptr);
}

TEST_F(DialogTest, ClosingRunsOnceWhateverIsPressedOnTheWay) {
  // A case starts closing with one gesture and makes a second one inside the named hook. fExpected
  // lists the hooks up to closing; the detach entries are the same for each case and are added in
  // the loop.
  struct Case {
    const char* fWhat;
    const char* fHook;  // the hook inside which the gesture comes
    bool fOK;           // the gesture that starts closing
    bool fInsideOK;     // the gesture inside the hook
    Strings fExpected;
  };
  const Case cases[] = {
      {"OK inside CloseDialogFields", "close", true, true, {"validate:D", "close:D"}},
      {"Cancel inside CloseDialogFields", "close", true, false, {"validate:D", "close:D"}},
      {"OK inside ValidateDialogFields", "validate", true, true, {"validate:D", "close:D"}},
      {"Cancel inside ValidateDialogFields", "validate", true, false, {"validate:D", "close:D"}},
      {"OK inside CancelDialog", "cancel", false, true, {"cancel:D", "close:D"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fWhat);
    Boss* d = MakeObserved("D");
    ASSERT_NE(d, nullptr);
    // Keeps the dialog object alive past closing, because it is pressed and asked for its state
    // again at the end.
    InterfacePtr<IDialog> held(d, IID_IDIALOG);
    held->Open();
    Log().clear();
    const std::string hook = c.fHook;
    const bool insideOK = c.fInsideOK;
    // Runs for every hook and acts only in the named one. If the inner press started the same hook
    // again, this lambda would be called again as well, so the single entry in the log shows that
    // the press was ignored.
    Reaction() = [&, hook, insideOK](const std::string& name, Boss* dialog) {
      if (name != hook) return;
      if (insideOK)
        DialogIn(dialog)->PressOK();
      else
        DialogIn(dialog)->PressCancel();
    };
    if (c.fOK)
      held->PressOK();
    else
      held->PressCancel();
    // Removed before the two late presses, which must add nothing to the log of a closed dialog.
    Reaction() = nullptr;
    held->PressOK();
    held->PressCancel();
    Strings expected = Concat({c.fExpected, Detached("D")});
    EXPECT_EQ(Log(), expected);
    EXPECT_EQ(held->GetState(), IDialog::kClosed);
  }
}

TEST_F(DialogTest, ADialogIsOpenedOnlyOnce) {
  Boss* d = MakeObserved("D");
  ASSERT_NE(d, nullptr);
  DialogIn(d)->Open();
  Log().clear();
  // The second call reports one assertion and runs no hook, so fields are not initialized again
  // and observers are not attached twice.
  DialogIn(d)->Open();
  EXPECT_TRUE(Log().empty());
  ASSERT_EQ(AssertionMessages().size(), 1u);
  EXPECT_NE(AssertionMessages()[0].find("opened only once"), std::string::npos);
}

TEST_F(DialogTest, ADialogBehindTheFrontOneTakesNoOKOrCancel) {
  Boss* back = MakeObserved("Back");
  Boss* front = MakeObserved("Front");
  ASSERT_TRUE(back && front);
  DialogIn(back)->Open();
  DialogIn(front)->Open();
  // The list runs from front to back, and the dialog opened last is at the front.
  EXPECT_EQ(dialogs().OpenDialogs(), (std::vector<Boss*>{front, back}));
  Log().clear();
  DialogIn(back)->PressOK();
  DialogIn(back)->PressCancel();
  EXPECT_TRUE(Log().empty());
  // One report for each refused press, the OK and the Cancel. The dialog behind stays open and
  // none of its hooks run.
  EXPECT_EQ(AssertionMessages().size(), 2u);
  EXPECT_EQ(DialogIn(back)->GetState(), IDialog::kOpen);
}

TEST_F(DialogTest, AChildDialogFindsItsOwnerThroughItsParentView) {
  Boss* parent = MakeObserved("P");
  Boss* child = MakeObserved("C");
  ASSERT_TRUE(parent && child);
  DialogIn(parent)->Open();
  // The parent view is a button two levels down in P, so the way to the owner leads through the
  // group up to the dialog.
  DialogIn(child)->Open(View(Find(parent, "P.B2")));
  EXPECT_EQ(Seen().fOwnerDialog, "P") << "QueryOwnerFor goes from the child to its parent view and up";
  EXPECT_EQ(dialogs().Front(), child);
  EXPECT_EQ(dialogs().ChildrenOf(parent), (std::vector<Boss*>{child}));
  Log().clear();
  // The child is now the front dialog, so the parent's OK is turned away before validation. It is
  // the child's closing that makes the parent the front dialog again.
  DialogIn(parent)->PressOK();
  EXPECT_TRUE(Log().empty()) << "the parent waits while its child is open";
  DialogIn(child)->PressOK();
  EXPECT_EQ(Log(), Concat({{"validate:C", "close:C"}, Detached("C")}));
  EXPECT_EQ(dialogs().Front(), parent);
  EXPECT_EQ(DialogIn(parent)->GetState(), IDialog::kOpen);
}

TEST_F(DialogTest, ClosingAParentCancelsItsChildFirst) {
  Boss* parent = MakeObserved("P");
  Boss* child = MakeObserved("C");
  ASSERT_TRUE(parent && child);
  DialogIn(parent)->Open();
  DialogIn(child)->Open(View(parent));
  Log().clear();
  // Unlike PressOK in the test above, this call is not held back by an open child. The parent's
  // cancel hook comes first, then the child is cancelled and closed completely, and only then does
  // the parent close and detach.
  DialogOf(parent)->Cancel();
  EXPECT_EQ(Log(), Concat({{"cancel:P", "cancel:C", "close:C"}, Detached("C"), {"close:P"}, Detached("P")}));
  EXPECT_TRUE(dialogs().OpenDialogs().empty());
  EXPECT_EQ(LeftBehind(), "");
}

TEST_F(DialogTest, ClosingLeavesNoObjectAndNoReferenceBehind) {
  // The baseline is taken before anything is built, and each round must come back to exactly this
  // count.
  const int64 references = session().Account().OutstandingReferences();
  for (bool ok : {true, false}) {
    Boss* parent = MakeObserved("P");
    Boss* child = MakeObserved("C");
    ASSERT_TRUE(parent && child);
    DialogIn(parent)->Open();
    DialogIn(child)->Open(View(Find(parent, "P.B1")));
    // The dispatcher is still alive when the counts are compared below, so it must not hold on to
    // anything from the click once the dialogs are closed.
    EventDispatcher dispatcher(session());
    dispatcher.Click(nullptr, {5, 5});
    if (ok) {
      // The child goes first because the parent takes no OK while the child is open. The other
      // branch needs one call, since cancelling the parent takes the child along.
      DialogIn(child)->PressOK();
      DialogIn(parent)->PressOK();
    } else {
      DialogOf(parent)->Cancel();
    }
    EXPECT_EQ(LeftBehind(), "") << (ok ? "after OK" : "after Cancel");
    EXPECT_EQ(session().Account().OutstandingReferences(), references);
  }
}

TEST_F(DialogTest, CloseAllCancelsFrontFirstAndReleasesUnopenedDialogs) {
  Boss* a = MakeObserved("A");
  Boss* b = MakeObserved("B");
  ASSERT_NE(MakeObserved("Unopened"), nullptr);
  ASSERT_TRUE(a && b);
  DialogIn(a)->Open();
  DialogIn(b)->Open();
  // Counts dialogs that are built but not opened: of the three, only "Unopened" is left here.
  EXPECT_EQ(dialogs().BuiltCount(), 1u);
  Log().clear();
  dialogs().CloseAll();
  // B was opened last and is cancelled first. The unopened dialog leaves no entry, so it is
  // released without any hook.
  EXPECT_EQ(Log(), Concat({{"cancel:B", "close:B"}, Detached("B"), {"cancel:A", "close:A"}, Detached("A")}));
  EXPECT_EQ(dialogs().BuiltCount(), 0u);
  EXPECT_EQ(LeftBehind(), "");
}

TEST_F(DialogTest, TheDialogsOwnButtonsPressItsOKAndCancel) {
  // Either the ID or the name is enough. Each case gives just one of them, with "x" as the name or
  // 0 as the ID, so that the other cannot help.
  struct Case {
    const char* fWhat;
    WidgetID fID;
    const char* fName;
    const char* fFirstHook;
  } cases[] = {{"OK by ID", kOKButtonWidgetID, "x", "validate:D"},
               {"Cancel by ID", kCancelButtonWidgetID, "x", "cancel:D"},
               {"OK by name", 0, "OKButton", "validate:D"},
               {"Cancel by name", 0, "CancelButton", "cancel:D"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fWhat);
    Boss* d = MakeDialog(
        W(kTestDialogBoss, 0, "D", R(0, 0, 200, 100), {W(kButtonWidgetBoss, c.fID, c.fName, R(10, 10, 80, 22))}));
    ASSERT_NE(d, nullptr);
    DialogIn(d)->Open();
    Log().clear();
    EventDispatcher dispatcher(session());
    // The button covers x from 10 to 90 and y from 10 to 32, so (20, 20) hits it.
    dispatcher.Click(d, {20, 20});
    ASSERT_FALSE(Log().empty());
    EXPECT_EQ(Log()[0], c.fFirstHook);
    EXPECT_FALSE(dialogs().IsOpen(d));
  }
}

TEST_F(DialogTest, ReturnThatNoWidgetTakesPressesTheDefaultOKAndEscapeIsCancel) {
  // fMods holds Ctrl first and Shift second. An empty fHooks with fPressedB false means that the
  // key does nothing at all.
  struct Case {
    const char* fWhat;
    const char* fFocus;  // holds the key focus when the key comes
    VirtualKey fKey;
    Modifiers fMods;
    const char* fArrange;  // "" or the name of a widget to disable before the key
    Strings fHooks;
    bool fPressedB;  // the plain button B was pressed
  };
  // In this layout only the dialog has an observer, hence the single detach entry.
  const Strings ok = {"validate:D", "close:D", "detach:D"}, cancel = {"cancel:D", "close:D", "detach:D"};
  const Case cases[] = {
      {"Return in an edit box presses the default button, OK", "Edit", kVirtualReturnKey, {}, "", ok, false},
      {"Ctrl+Return presses nothing", "Edit", kVirtualReturnKey, {true, false}, "", {}, false},
      {"Shift+Return presses nothing", "Edit", kVirtualReturnKey, {false, true}, "", {}, false},
      {"nor does Return with OK disabled", "Edit", kVirtualReturnKey, {}, "OKButton", {}, false},
      {"Return on a focused button presses that button", "B", kVirtualReturnKey, {}, "", {}, true},
      {"so does Space", "B", kVirtualCharacterKey, {}, "", {}, true},
      {"Return on the focused Cancel presses Cancel", "CancelButton", kVirtualReturnKey, {}, "", cancel, false},
      {"Escape is Cancel", "Edit", kVirtualEscapeKey, {}, "", cancel, false},
      {"also with Cancel disabled", "B", kVirtualEscapeKey, {}, "CancelButton", cancel, false},
      {"Ctrl+Escape is nothing", "Edit", kVirtualEscapeKey, {true, false}, "", {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fWhat);
    Boss* d = MakeDialog(
        W(kTestDialogBoss, 0, "D", R(0, 0, 300, 100),
          {W(kEditBoxWidgetBoss, 0, "Edit", R(10, 10, 100, 22)), W(kButtonWidgetBoss, 0, "B", R(120, 10, 60, 22)),
           W(kButtonWidgetBoss, 0, "OKButton", R(200, 10, 80, 22)),
           W(kButtonWidgetBoss, 0, "CancelButton", R(200, 40, 80, 22))}));
    ASSERT_NE(d, nullptr);
    DialogIn(d)->Open();
    // An empty fArrange begins with the terminating zero and is skipped. Disabling comes before
    // the focus request, so the key meets the finished arrangement.
    if (*c.fArrange) View(Find(d, c.fArrange))->Disable();
    // Opening puts the focus in the edit box, so the cases about a button have to move it. If the
    // request is refused the case would test something else, so the test stops there.
    ASSERT_TRUE(d->Get<IKeyFocusHandler>()->RequestFocus(Find(d, c.fFocus)->Get<IEventHandler>()));
    // B is a plain button that writes nothing to the log, so its presses are noticed through its
    // button state.
    RecordingObserver pressesOfB;
    pressesOfB.Attach(Find(d, "B"), IID_IBUTTONSTATE);
    Log().clear();
    EventDispatcher dispatcher(session());
    // Space is typed as a character, while Return and Escape are sent as virtual keys.
    const Delivery delivery =
        c.fKey == kVirtualCharacterKey ? dispatcher.Type(d, U" ", c.fMods) : dispatcher.Key(d, c.fKey, c.fMods);
    EXPECT_EQ(Log(), c.fHooks);
    EXPECT_EQ(!pressesOfB.Changes().empty(), c.fPressedB);
    // A key counts as handled exactly when it had an effect, be it hooks that ran or a press of B.
    EXPECT_EQ(delivery.fHandled, !c.fHooks.empty() || c.fPressedB);
    // Detached while B still exists: the cancel below closes the dialog and releases its widgets.
    pressesOfB.Detach();
    // Cases in which the key does nothing leave the dialog open. It is closed here so that the
    // next one starts without it, and the log is cleared again before its key.
    if (dialogs().IsOpen(d)) DialogIn(d)->PressCancel();
  }
}

TEST_F(DialogTest, ListenersHearDialogsOpenAndClose) {
  Strings heard;
  int id = dialogs().AddListener([&](Boss* d, DialogStack::Change change) {
    // The state is read inside the notification, so it must already be kOpen or kClosed when
    // listeners are called, and the dialog must still be usable after closing.
    heard.push_back(std::string(change == DialogStack::Change::kOpened ? "opened:" : "closed:") + d->GetName() + ":" +
                    std::to_string(int(DialogIn(d)->GetState())));
  });
  Boss* d = MakeObserved("D");
  ASSERT_NE(d, nullptr);
  DialogIn(d)->Open();
  DialogIn(d)->PressCancel();
  // The listener refers to the local list, so it is taken out before that list goes away.
  dialogs().RemoveListener(id);
  EXPECT_EQ(heard, (Strings{"opened:D:" + std::to_string(int(IDialog::kOpen)),
                            "closed:D:" + std::to_string(int(IDialog::kClosed))}));
}

TEST_F(DialogTest, TheBuilderMakesOneBossPerWidgetWithItsResourceState) {
  // The resources are changed first and then copied into the root's list of children; later
  // changes to these variables would not reach the dialog.
  WidgetResource list = W(kDropDownListWidgetBoss, 0x31, "List", R(10, 40, 120, 22));
  list.fItems = {"kEncodingCharactersName", "kEncodingUnicodeName"};
  WidgetResource bar = W(kScrollBarWidgetBoss, 0x32, "Bar", R(200, 10, 16, 100));
  // Properties are given as text, and the scroll bar must turn them into numbers: "70" is read
  // back as the maximum 70.
  bar.fProperties = {{"min", "0"}, {"max", "70"}, {"value", "20"}, {"step", "10"}, {"orientation", "vertical"}};
  WidgetResource label = W(kStaticTextWidgetBoss, 0x33, "Label", R(10, 70, 80, 18));
  label.fLabel = "Kinsoku Set:";
  label.fVisible = false;
  WidgetResource edit = W(kEditBoxWidgetBoss, 0x34, "Edit", R(10, 90, 80, 22));
  edit.fProperties = {{"text", "abc"}};
  edit.fEnabled = false;
  WidgetResource root = W(kDialogBoss, 0, "Root", R(40, 30, 300, 200), {list, bar, label, edit});
  root.fLabel = "Title";
  Boss* d = MakeDialog(root);
  ASSERT_NE(d, nullptr);
  // The left and top of the root's frame become the window's origin on the screen.
  EXPECT_EQ(d->Get<IWindowRoot>()->GetWindowOrigin().x, 40);
  EXPECT_EQ(d->Get<IWindowRoot>()->GetWindowOrigin().y, 30);
  EXPECT_EQ(d->Get<IWidgetLabel>()->GetLabel().GetUTF8(), "Title");
  Boss* l = Find(d, "List");
  EXPECT_EQ(View(l)->GetWidgetID(), 0x31u);
  EXPECT_EQ(View(l)->GetFrame(), R(10, 40, 120, 22));
  ASSERT_EQ(l->Get<IStringListControlData>()->Length(), 2);
  EXPECT_TRUE(l->Get<IStringListControlData>()->GetString(1).IsTranslatable());
  EXPECT_EQ(l->Get<IDropDownListController>()->GetSelected(), 0) << "a list given items shows its first";
  auto* data = Find(d, "Bar")->Get<IScrollBarData>();
  EXPECT_EQ(data->GetMaximum(), 70);
  EXPECT_EQ(data->GetValue(), 20);
  EXPECT_EQ(data->GetStep(), 10);
  Boss* t = Find(d, "Label");
  EXPECT_FALSE(View(t)->IsVisible());
  EXPECT_EQ(t->Get<IWidgetLabel>()->GetLabel().GetUTF8(), "Kinsoku Set:");
  EXPECT_TRUE(t->Get<IWidgetLabel>()->GetLabel().IsTranslatable());
  Boss* e = Find(d, "Edit");
  EXPECT_FALSE(View(e)->IsEnabled());
  EXPECT_EQ(e->Get<ITextControlData>()->GetString().GetUTF8(), "abc");
  // Both the window's log and the one for views without a window are checked, because a widget may
  // be set up before it is put into the dialog.
  EXPECT_TRUE(invalidations().Pending(d).empty() && invalidations().Pending(nullptr).empty())
      << "building asks for no redraw; opening does";
  DialogIn(d)->Open();
  EXPECT_FALSE(invalidations().Pending(d).empty());
  EXPECT_TRUE(AssertionMessages().empty());
}

TEST_F(DialogTest, AResourceThatCannotBeBuiltGivesNilNamingIt) {
  // The class itself is known, but its observer implementation 0x0D61 is not registered. This sets
  // it apart from 0x0DEE, which is no class at all.
  session().Classes().Add(BossClass{0x0D60, kButtonWidgetBoss, "kTestUnmadeBoss", {{IID_IOBSERVER, 0x0D61}}});
  // fNamed is the part of the report that must point to the culprit: a widget's name, with its ID
  // or class in some cases, or the class of a wrong root.
  struct Case {
    const char* fWhat;
    WidgetResource fRoot;
    const char* fNamed;
  };
  const Case cases[] = {
      {"an unknown class", W(kDialogBoss, 0, "D", R(0, 0, 10, 10), {W(0x0DEE, 0xC20E, "Mystery", R(0, 0, 1, 1))}),
       "'Mystery' 0xC20E"},
      {"an implementation no module registered",
       W(kDialogBoss, 0, "D", R(0, 0, 10, 10),
         {W(kButtonWidgetBoss, 0, "Fine", R(0, 0, 1, 1)), W(0x0D60, 0, "Unmade", R(0, 0, 1, 1))}),
       "'Unmade' of class kTestUnmadeBoss"},
      {"enclosed widgets without a panel",
       W(kDialogBoss, 0, "D", R(0, 0, 10, 10),
         {W(kButtonWidgetBoss, 0, "Parent", R(0, 0, 1, 1), {W(kButtonWidgetBoss, 0, "Kid", R(0, 0, 1, 1))})}),
       "'Parent'"},
      {"a root that is no dialog", W(kGroupPanelWidgetBoss, 0, "NotADialog", R(0, 0, 10, 10)), "kGroupPanelWidgetBoss"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fWhat);
    // Reports from the case before would otherwise be searched as well.
    session().Assertions().Clear();
    ViewResource view;
    view.fType = kViewRsrcType;
    view.fRoot = c.fRoot;
    EXPECT_EQ(dialogs().Create(view, 1, "view resource 77 of the test"), nullptr);
    // One single report must contain both the description passed to Create and the culprit.
    // Further reports beside it do no harm.
    bool named = false;
    for (const auto& r : session().Assertions().Records())
      named = named || (r.fMessage.find("view resource 77 of the test") != std::string::npos &&
                        r.fMessage.find(c.fNamed) != std::string::npos);
    EXPECT_TRUE(named) << "no report names the resource and " << c.fNamed;
    // Widgets made before the failure have to be released too, such as "Fine", which stands before
    // "Unmade" in its dialog.
    EXPECT_EQ(LeftBehind(), "");
  }
  session().Assertions().Clear();
}

TEST_F(DialogTest, TheDialogManagerReportsWhatItCannotFind) {
  InterfacePtr<IApplication> application(GetExecutionContextSession()->QueryApplication());
  ASSERT_TRUE(application);
  InterfacePtr<IDialogMgr> manager(application->QueryDialogMgr());
  ASSERT_TRUE(manager);
  // The two ways to fail: a plug-in ID that is not loaded, with a valid resource ID, and a known
  // plug-in without the resource. The report gives the resource ID in decimal and the plug-in ID
  // in hexadecimal.
  struct Case {
    const char* fWhat;
    PluginID fPlugin;
    RsrcID fID;
    const char* fReport;
  } cases[] = {{"no such plug-in", 0x0D99, kKinsokuDlgRsrcID,
                "view resource 1020 of type VIEW of plug-in 0xD99: no such plug-in is loaded"},
               {"no such resource", kKinsokuDlgPluginID, 4321,
                "view resource 4321 of type VIEW of plug-in 0xC201: the plug-in has no such resource"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fWhat);
    RsrcSpec spec;
    spec.fPluginID = c.fPlugin;
    spec.fType = kViewRsrcType;
    spec.fRsrcID = c.fID;
    EXPECT_EQ(manager->CreateNewDialog(spec, 1, 1, kTrue, kFalse), nullptr);
    ASSERT_FALSE(AssertionMessages().empty());
    // Looks for the expected text inside the last report, so the message may have more around it.
    EXPECT_NE(AssertionMessages().back().find(c.fReport), std::string::npos) << AssertionMessages().back();
  }
  EXPECT_EQ(dialogs().BuiltCount(), 0u);
  session().Assertions().Clear();
}

}  // namespace

namespace {

TEST_F(DialogTest, ThePlainImplementationsDoNothing) {
  // Adds the plain observer to an ordinary button, so that opening, pressing and closing all pass
  // through it.
  session().Classes().Add(
      BossClass{0x0D62, kButtonWidgetBoss, "kTestPlainObservedBoss", {{IID_IOBSERVER, kPlainObserverImpl}}});
  Boss* d = MakeDialog(W(kDialogBoss, 0, "Plain", R(0, 0, 100, 100), {W(0x0D62, 0, "Watched", R(0, 0, 20, 20))}));
  ASSERT_NE(d, nullptr);
  // The resource put the window at (0, 0). The origin can be changed before the dialog is opened
  // and is read back at once.
  d->Get<IWindowRoot>()->SetWindowOrigin({12, 34});
  EXPECT_EQ(d->Get<IWindowRoot>()->GetWindowOrigin().x, 12);
  EXPECT_EQ(d->Get<IWindowRoot>()->GetWindowOrigin().y, 34);
  DialogIn(d)->Open();
  Find(d, "Watched")->Get<IButtonState>()->Press();
  DialogIn(d)->PressOK();
  EXPECT_FALSE(dialogs().IsOpen(d)) << "the plain controller's validation lets the dialog close";

  Boss* component = Boss::Create(session(), kActionComponentBoss);
  ASSERT_NE(component, nullptr);
  ActionStateList list;
  list.Add(kKinsokuDlgActionID, IActionStateList::kEnabled);
  // Added without a state. After the refresh it reads as disabled while the first entry is still
  // enabled, so the plain component leaves the list as it found it.
  list.Add(0x0D70);
  component->Get<IActionComponent>()->RefreshActionStates(nullptr, &list);
  EXPECT_EQ(list.GetNthActionState(0), IActionStateList::kEnabled);
  EXPECT_EQ(list.GetNthActionState(1), IActionStateList::kDisabled);
  // This action ID is a real one, yet the plain component opens no dialog for it.
  component->Get<IActionComponent>()->PerformAction(nullptr, kKinsokuDlgActionID);
  EXPECT_TRUE(dialogs().OpenDialogs().empty());
  component->Release();
  // Covers the whole test: neither the dialog part nor the component part may report anything.
  EXPECT_TRUE(AssertionMessages().empty());
}

}  // namespace
