// The menu action of the Kinsoku Set editor, served by the plug-in's component through the host's
// menu service: when the entry is enabled, and that choosing it opens a fresh main dialog.
#include <gtest/gtest.h>

#include <algorithm>

#include "DialogFixture.h"
#include "IActionComponent.h"
#include "KinsokuDlgID.h"
#include "runtime/PluginLoader.h"
#include "runtime/SessionBusy.h"
#include "ui/ActiveContext.h"
#include "ui/DialogStack.h"
#include "ui/Menus.h"

namespace {

// The host's context, counting how often its selection is asked for.
class CountingContext : public IActiveContext {
 public:
  // Counts the call and passes it on to a real context, so the component sees the true selection
  // while the test sees how often it asked.
  IKedUnknown* GetContextSelection() const override {
    ++fAsked;
    return fContext.GetContextSelection();
  }
  // Mutable because the counted method is const in the interface.
  mutable int fAsked = 0;

 private:
  ActiveContext fContext;
};

class MenuComponentTest : public DialogFixture {
 protected:
  // The base fixture goes first, since the session and its menus are needed here. The component's
  // class is read from the menu entry instead of being named, so the binding in the resource data
  // is tested along with it.
  void SetUp() override {
    DialogFixture::SetUp();
    const MenuEntry* entry = Menus().Find(kKinsokuDlgActionID);
    ASSERT_NE(entry, nullptr) << "the resource data binds the action to a menu entry";
    // This instance belongs to the test and is released in TearDown. fComponent is an interface on
    // the same object and is not released separately.
    fComponentBoss = Boss::Create(session(), entry->fComponentClass);
    ASSERT_NE(fComponentBoss, nullptr);
    fComponent = fComponentBoss->Get<IActionComponent>();
    ASSERT_NE(fComponent, nullptr);
  }
  void TearDown() override {
    // gtest runs TearDown even after a fatal failure in SetUp, so the object may still be null. It
    // is released before the base fixture takes down what it was created in.
    if (fComponentBoss) fComponentBoss->Release();
    DialogFixture::TearDown();
  }
  ::Menus& Menus() { return session().Service<::Menus>(); }
  DialogStack& OpenDialogs() { return session().Service<DialogStack>(); }

  // The state the component gives the action, asked with one entry for it.
  int16 Refreshed() {
    ActionStateList list;
    // The entry starts at -1, so a component that left it alone would be noticed by the callers'
    // comparisons.
    list.Add(kKinsokuDlgActionID, -1);
    ActiveContext context;
    fComponent->RefreshActionStates(&context, &list);
    return list.GetNthActionState(0);
  }
  // Chooses the entry through the component with actionID; answers the dialog that opened.
  Boss* Choose(ActionID actionID) {
    // Success is judged by the number of open dialogs, because PerformAction is not asked for a
    // result. Going from 0 to 1 returns the front dialog; no change, or more than one new dialog,
    // returns null.
    const size_t before = OpenDialogs().OpenDialogs().size();
    ActiveContext context;
    fComponent->PerformAction(&context, actionID);
    if (OpenDialogs().OpenDialogs().size() != before + 1) return nullptr;
    return OpenDialogs().Front();
  }

  Boss* fComponentBoss = nullptr;
  IActionComponent* fComponent = nullptr;
};

TEST_F(MenuComponentTest, EveryEntryOfTheActionGetsTheSameStateAndNoOtherIsTouched) {
  struct Case {
    const char* what;
    bool canApply;
    int16 expected;
  };
  // The list mixes three entries for the action, at positions 0, 2 and 4, with two for other
  // actions. With text selected it must end as enabled, 7, enabled, 5, enabled: the others keep
  // their starting values.
  for (Case c : {Case{"text selected", true, IActionStateList::kEnabled},
                 Case{"nothing selected", false, IActionStateList::kDisabled}}) {
    SCOPED_TRACE(c.what);
    if (c.canApply)
      SelectText(0, 0, 3);
    else
      SelectNothing();
    ActionStateList list;
    // The ID right after the action's own would expose a component that matches a range instead of
    // the exact value.
    const ActionID other = kKinsokuDlgActionID + 1;
    list.Add(kKinsokuDlgActionID, 7);
    list.Add(other, 7);
    list.Add(kKinsokuDlgActionID, 7);
    list.Add(0x0042, 5);
    list.Add(kKinsokuDlgActionID, 7);
    ActiveContext context;
    fComponent->RefreshActionStates(&context, &list);
    const int16 expected[] = {c.expected, 7, c.expected, 5, c.expected};
    for (int32 i = 0; i < list.Length(); ++i) EXPECT_EQ(list.GetNthActionState(i), expected[i]) << "entry " << i;
  }

  // With no entry for the action in the list, the refresh must change nothing at all, whatever the
  // selection is.
  ActionStateList without;
  without.Add(0x0042, 5);
  without.Add(kKinsokuDlgActionID + 2, 3);
  ActiveContext context;
  fComponent->RefreshActionStates(&context, &without);
  EXPECT_EQ(without.GetNthActionState(0), 5);
  EXPECT_EQ(without.GetNthActionState(1), 3);
}

TEST_F(MenuComponentTest, EnabledOnlyWhereTheSelectionCanTakeTextAttributes) {
  SelectText(0, 0, 3);
  EXPECT_EQ(Refreshed(), IActionStateList::kEnabled);
  SelectText(0, 2, 2);  // a caret in a story
  EXPECT_EQ(Refreshed(), IActionStateList::kEnabled);
  SelectNothing();
  EXPECT_EQ(Refreshed(), IActionStateList::kDisabled);
  // Closing the document comes last because the earlier cases need its story to select in.
  CloseDocument();  // no selection object at all
  EXPECT_EQ(Refreshed(), IActionStateList::kDisabled);
  // The host's menu sees the same.
  Menus().Refresh();
  EXPECT_FALSE(Menus().IsEnabled(kKinsokuDlgActionID));
}

TEST_F(MenuComponentTest, ABusySessionDisablesWithoutAskingForTheSelection) {
  SelectText(0, 0, 3);
  ActionStateList list;
  list.Add(kKinsokuDlgActionID, -1);
  CountingContext context;
  {
    // The hold lasts until the end of this block, so the session is free again for the second
    // refresh.
    SessionBusy::Hold busy(session());
    fComponent->RefreshActionStates(&context, &list);
  }
  EXPECT_EQ(list.GetNthActionState(0), IActionStateList::kDisabled);
  // A count of zero shows that the busy check comes before the selection is fetched, not merely
  // that the result is disabled.
  EXPECT_EQ(context.fAsked, 0);

  // The same list and context are used again: the state has to recover once the session is free,
  // and the count of 1 belongs to this call alone.
  fComponent->RefreshActionStates(&context, &list);
  EXPECT_EQ(list.GetNthActionState(0), IActionStateList::kEnabled);
  EXPECT_EQ(context.fAsked, 1);
}

// The component does not look at the ID it is given; even 0 opens the dialog. Telling actions
// apart is left to its caller.
TEST_F(MenuComponentTest, AnyActionIdOpensTheMainDialog) {
  for (ActionID action : {kKinsokuDlgActionID, ActionID(0x0042), ActionID(0)}) {
    SCOPED_TRACE(action);
    Boss* dialog = Choose(action);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->Has(IID_IKINSOKUDLGSETMANAGER)) << "the main dialog carries the set manager";
    EXPECT_EQ(dialog->Get<IDialog>()->GetState(), IDialog::kOpen);
    // Closing the dialog in each round brings the stack back to empty, so the next choice is again
    // counted from 0 to 1.
    dialog->Get<IDialog>()->PressCancel();
    EXPECT_TRUE(OpenDialogs().OpenDialogs().empty());
  }
  EXPECT_TRUE(AssertionMessages().empty());
}

TEST_F(MenuComponentTest, EachChoiceOpensAFreshDialogInitialisedAnew) {
  SelectText(0, 0, 3);
  Boss* first = Choose(kKinsokuDlgActionID);
  ASSERT_NE(first, nullptr);
  auto* setManager = first->Get<IKinsokuDlgSetManager>();
  EXPECT_EQ(setManager->GetCurrentSetName(), KedString("Mine"));
  // The first dialog is moved to another set and another class, so anything carried over to the
  // next one would show. Neither step edits a set.
  ASSERT_TRUE(setManager->LoadSet("Second", kTrue));
  setManager->SetCurrentClass(2, kTrue);
  first->Get<IDialog>()->PressCancel();

  Boss* second = Choose(kKinsokuDlgActionID);
  ASSERT_NE(second, nullptr);
  // The old pointer went with the first dialog, so the manager is fetched anew from the second.
  setManager = second->Get<IKinsokuDlgSetManager>();
  EXPECT_EQ(setManager->GetCurrentSetName(), KedString("Mine")) << "the earlier dialog's choice is gone";
  EXPECT_EQ(setManager->GetCurrentClass(), 0);
  EXPECT_EQ(OpenDialogs().OpenDialogs().size(), 1u);
  second->Get<IDialog>()->PressCancel();
}

// Unlike the tests that call the component directly, this one takes the whole path from the host's
// menu through the binding to the open dialog.
TEST_F(MenuComponentTest, ChoosingThroughTheHostMenuOpensTheDialog) {
  SelectText(0, 0, 3);
  ASSERT_TRUE(Menus().Perform(kKinsokuDlgActionID));
  ASSERT_EQ(OpenDialogs().OpenDialogs().size(), 1u);
  Boss* dialog = OpenDialogs().Front();
  EXPECT_TRUE(dialog->Has(IID_IKINSOKUDLGSETMANAGER));
  dialog->Get<IDialog>()->PressCancel();
}

TEST_F(MenuComponentTest, ADialogThatCannotBeBuiltIsReportedAndNothingOpens) {
  // Break the main dialog's class: an interface whose implementation no module registers.
  const LoadedPlugin* plugin = session().Plugins().Find(kKinsokuDlgPluginID);
  ASSERT_NE(plugin, nullptr);
  const ViewResource* view = plugin->fResources.FindView(kKinsokuDlgRsrcID, kViewRsrcType);
  ASSERT_NE(view, nullptr);
  // The class is altered after SetUp has already created the component, so only building the
  // dialog fails and the component itself still works.
  session().Classes().Extend(view->fRoot.fClass, 0x0F7E, 0x0F7F);

  EXPECT_EQ(Choose(kKinsokuDlgActionID), nullptr);
  EXPECT_TRUE(OpenDialogs().OpenDialogs().empty());
  const auto& records = session().Assertions().Records();
  // The failed build may leave records of its own, so the component's report is searched for by
  // its text instead of being expected at a fixed position.
  auto it = std::find_if(records.begin(), records.end(), [](const AssertionRecord& r) {
    return r.fMessage == "Create Kinsoku dialog - can't create Dialog";
  });
  ASSERT_NE(it, records.end());
  // File and line are compared with fixed values, so the report has to keep both even when the
  // component's source is edited.
  EXPECT_EQ(it->fFile, "source/components/cjk/ui/kinsokudlg/KinsokuDlgMenuComponent");
  EXPECT_EQ(it->fLine, 121);
  // The report must appear exactly once, so that one failed choice does not complain twice.
  EXPECT_EQ(std::count_if(
                records.begin(), records.end(),
                [](const AssertionRecord& r) { return r.fMessage == "Create Kinsoku dialog - can't create Dialog"; }),
            1);
}

}  // namespace
