// The plug-in's own dialogs in the host: built from its resource data by the dialog manager, with
// every widget its code looks up, opened from the menu where a set can be applied, in either
// opening order to the same state, with the New Set dialog as a child, and gone after closing.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "DialogFixture.h"
#include "IKinsokuDlgSelectData.h"
#include "ISession.h"
#include "IWidgetData.h"
#include "InterfacePtr.h"
#include "KinsokuDlgID.h"
#include "ui/DialogStack.h"
#include "ui/EventDispatcher.h"
#include "ui/KeyFocus.h"
#include "ui/Menus.h"
#include "ui/WidgetTree.h"

namespace {

class MainDialogTest : public DialogFixture {
 protected:
  DialogStack& dialogs() { return session().Service<DialogStack>(); }
  // Builds a dialog from the plug-in's view resource without opening it. It goes from the session
  // to the application to the dialog manager and returns null when either of the last two is
  // missing. The caller has to open the dialog or have the stack close it.
  IDialog* CreateFromPlugIn(RsrcID id) {
    InterfacePtr<IApplication> application(GetExecutionContextSession()->QueryApplication());
    InterfacePtr<IDialogMgr> manager(application ? application->QueryDialogMgr() : nullptr);
    RsrcSpec spec;
    // Plug-in, resource type and resource ID together select the view; only the ID differs between
    // the main dialog and the New Set dialog.
    spec.fPluginID = kKinsokuDlgPluginID;
    spec.fType = kViewRsrcType;
    spec.fRsrcID = id;
    return manager ? manager->CreateNewDialog(spec, 1, 1, kTrue, kFalse) : nullptr;
  }
  // Everything the host keeps for the dialog's widgets and its set manager, as text.
  std::string Snapshot(Boss* dialog) {
    // Two snapshots are compared as whole strings, so the order in which the tree is walked counts
    // as much as the values. An optional interface is written only where a widget has it, so
    // losing one changes the text too.
    std::ostringstream out;
    WidgetTree::ForEach(dialog, [&](Boss* w) {
      // The view is used without a null check: every object the walk visits must carry
      // IControlView.
      auto* view = w->Get<IControlView>();
      out << w->GetName() << " v" << view->IsVisible() << " e" << view->IsEnabled();
      if (auto* text = w->Get<ITextControlData>()) out << " text=" << text->GetString().GetUTF8();
      if (auto* sel = w->Get<ITextSelection>()) {
        int32 s = 0, e = 0;
        sel->GetSelection(&s, &e);
        out << " sel=" << s << ".." << e;
      }
      if (auto* list = w->Get<IStringListControlData>()) {
        out << " list=";
        // The bar after every entry keeps the boundaries visible: the entries "a" and "b" give
        // "a|b|", while a single "ab" gives "ab|".
        for (int32 i = 0; i < list->Length(); ++i) out << list->GetString(i).GetUTF8() << "|";
      }
      if (auto* dd = w->Get<IDropDownListController>()) out << " selected=" << dd->GetSelected();
      // Written as value/minimum..maximum+step, so a bar at 0 with range 0 to 5 and step 1 reads
      // "bar=0/0..5+1".
      if (auto* bar = w->Get<IScrollBarData>())
        out << " bar=" << bar->GetValue() << "/" << bar->GetMinimum() << ".." << bar->GetMaximum() << "+"
            << bar->GetStep();
      if (auto* range = w->Get<IGridSelectionRange>())
        out << " range=" << range->GetStart() << ".." << range->GetEnd() << "/" << range->GetFlag();
      if (auto* data = w->Get<IKinsokuDlgSelectData>())
        out << " cells=" << data->GetCellCount() << " class=" << data->GetClassIndex()
            << " bar=" << data->GetScrollBarWidgetID();
      out << "\n";
    });
    Boss* focus = KeyFocus::Holder(dialog);
    out << "focus=" << (focus ? focus->GetName() : "none") << "\n";
    // Only a dialog that carries the set manager gets this last line; for any other the snapshot
    // ends with the focus.
    if (auto* m = dialog->Get<IKinsokuDlgSetManager>())
      out << "set=" << m->GetCurrentSetName().GetUTF8() << " class=" << m->GetCurrentClass()
          << " encoding=" << m->GetEncoding() << " modified=" << m->IsModified()
          << " editable=" << m->IsCurrentSetEditable() << "\n";
    return out.str();
  }
};

TEST_F(MainDialogTest, EachDialogHasEveryWidgetItsCodeLooksUp) {
  struct Dialog {
    RsrcID fID;
    std::vector<WidgetID> fWidgets;
  } resources[] = {
      {kKinsokuDlgRsrcID,
       {kKinsokuDlgGraphWindow0WidgetID, kKinsokuDlgGraphWindow1WidgetID, kKinsokuDlgGraphWindow2WidgetID,
        kKinsokuDlgGraphWindow3WidgetID, kKinsokuDlgScrollBar0WidgetID, kKinsokuDlgScrollBar1WidgetID,
        kKinsokuDlgScrollBar2WidgetID, kKinsokuDlgScrollBar3WidgetID, kKinsokuDlgCharTextEditWidgetID,
        kKinsokuDlgInClassWidgetID, kKinsokuDlgAtEndWidgetID}},
      {kKinsokuNewSetDlgRsrcID, {kKinsokuNewSetNameWidgetID, kKinsokuNewSetBaseListWidgetID}},
  };
  // Each resource is built but not opened, so a missing widget is reported before any opening code
  // could trip over it. The messages recorded so far are printed if the build itself fails.
  for (const Dialog& r : resources) {
    SCOPED_TRACE(r.fID);
    IDialog* dialog = CreateFromPlugIn(r.fID);
    ASSERT_NE(dialog, nullptr) << ::testing::PrintToString(AssertionMessages());
    EXPECT_EQ(dialog->GetState(), IDialog::kBuilding);
    auto* panel = Boss::Of(dialog)->Get<IPanelControlData>();
    for (WidgetID id : r.fWidgets) EXPECT_NE(panel->FindWidget(id), nullptr) << "widget " << std::hex << id;
  }
  // Closing comes before the messages are read, so a complaint raised while the dialogs are torn
  // down counts as well.
  dialogs().CloseAll();
  EXPECT_TRUE(AssertionMessages().empty()) << ::testing::PrintToString(AssertionMessages());
}

TEST_F(MainDialogTest, EitherOpeningOrderEndsInTheSameState) {
  std::string states[2];
  int k = 0;
  for (auto order : {DialogStack::OpenOrder::kAttachThenInitialize, DialogStack::OpenOrder::kInitializeThenAttach}) {
    // The order is a setting of the dialog stack, so it has to be set before the dialog is opened.
    dialogs().SetOpenOrder(order);
    IDialog* dialog = OpenMainDialog();
    ASSERT_NE(dialog, nullptr);
    // The state is taken while the dialog is open; after PressCancel its widgets may no longer be
    // touched.
    states[k++] = Snapshot(Boss::Of(dialog));
    // The recorder is detached while the dialog still exists, before Cancel takes it away.
    fRecorder.Detach();
    dialog->PressCancel();
  }
  EXPECT_EQ(states[0], states[1]);
  // Equality alone would also hold for two dialogs that were both left uninitialised, so one known
  // state is looked for as well: set "Mine" with class 0 current.
  EXPECT_NE(states[0].find("set=Mine class=0"), std::string::npos) << states[0];
}

TEST_F(MainDialogTest, TheMenuEntryOpensTheMainDialogWhereASetCanBeApplied) {
  auto& menus = session().Service<Menus>();
  // The menu is refreshed after each change of selection and before its state is read, here and
  // again after SelectNothing.
  menus.Refresh();
  EXPECT_TRUE(menus.IsEnabled(kKinsokuDlgActionID)) << "text is selected";
  ASSERT_TRUE(menus.Perform(kKinsokuDlgActionID));
  Boss* front = dialogs().Front();
  ASSERT_NE(front, nullptr);
  EXPECT_NE(front->Get<IKinsokuDlgSetManager>(), nullptr) << "the main dialog carries the set manager";
  EXPECT_EQ(front->Get<IDialog>()->GetState(), IDialog::kOpen);
  // The first dialog has to be gone before the disabled case, or the final check for an empty
  // stack could not tell whether Perform opened one.
  front->Get<IDialog>()->PressCancel();
  SelectNothing();
  menus.Refresh();
  EXPECT_FALSE(menus.IsEnabled(kKinsokuDlgActionID)) << "nothing can take text attributes";
  EXPECT_FALSE(menus.Perform(kKinsokuDlgActionID));
  EXPECT_EQ(dialogs().Front(), nullptr);
}

TEST_F(MainDialogTest, TheNewSetDialogOverTheMainDialogReachesItsSetManager) {
  IDialog* main = OpenMainDialog();
  ASSERT_NE(main, nullptr);
  IDialog* newSet = CreateFromPlugIn(kKinsokuNewSetDlgRsrcID);
  ASSERT_NE(newSet, nullptr);
  // The main dialog's view is passed as the parent. That link is what lets the lookup below climb
  // from a field of the New Set dialog to the manager on the main dialog.
  newSet->Open(Boss::Of(main)->Get<IControlView>(), kTrue);
  EXPECT_EQ(dialogs().Front(), Boss::Of(newSet));
  Boss* name = Boss::Of(Boss::Of(newSet)->Get<IPanelControlData>()->FindWidget(kKinsokuNewSetNameWidgetID));
  ASSERT_NE(name, nullptr);
  InterfacePtr<IWidgetParent> chain(name, IID_IWIDGETPARENT);
  // QueryParentFor returns an untyped result, hence the cast; the InterfacePtr then holds the
  // manager until the reset below.
  InterfacePtr<IKinsokuDlgSetManager> manager(
      static_cast<IKinsokuDlgSetManager*>(chain->QueryParentFor(IID_IKINSOKUDLGSETMANAGER)));
  EXPECT_EQ(manager.get(), SetManager());
  // The pointer is let go before any dialog closes, so the test does not hold on to the manager
  // during teardown.
  manager.reset();
  EventDispatcher dispatcher(session());
  // A click sent straight to the main dialog is refused as long as the New Set dialog is open over
  // it.
  EXPECT_TRUE(dispatcher.Click(Boss::Of(main), {5, 5}).fRefused) << "the main dialog waits";
  newSet->PressCancel();
  EXPECT_EQ(dialogs().Front(), Boss::Of(main));
}

TEST_F(MainDialogTest, ClosingTheMainDialogLeavesNothingBehind) {
  // Both baselines are taken before the first dialog opens: the count covers references, the mark
  // separates older objects, such as the document, from new ones.
  const int64 references = session().Account().OutstandingReferences();
  const ObjectAccount::Mark mark = session().Account().Current();  // the document is older
  // Both rounds are measured against the same baseline. Nothing is modified in between, so OK has
  // no unsaved change to ask about and closes at once, like Cancel.
  for (const char* button : {"CancelButton", "OKButton"}) {
    SCOPED_TRACE(button);
    IDialog* dialog = OpenMainDialog();
    ASSERT_NE(dialog, nullptr);
    fRecorder.Detach();
    Boss* boss = Boss::Of(dialog);
    Boss* b = WidgetTree::FindNamed(boss, button);
    ASSERT_NE(b, nullptr);
    // The frame is in window coordinates, as the click is. A button at left 100, top 20 is clicked
    // at 102, 22, just inside its corner.
    PMRect frame = WidgetTree::FrameInWindow(b);
    EventDispatcher dispatcher(session());
    dispatcher.Click(boss, {frame.left + 2, frame.top + 2});
    // The click has closed the dialog, so boss and b must not be used from here on.
    EXPECT_TRUE(dialogs().OpenDialogs().empty());
    // An empty description means that no object created since the mark is left; otherwise the
    // failure lists the leftovers.
    EXPECT_EQ(session().Account().Describe(session().Account().LeftSince(mark)), "");
    EXPECT_EQ(session().Account().OutstandingReferences(), references);
  }
}

}  // namespace
