// The main dialog's controller on the real dialog built from the plug-in's resource data: the first
// set shown, the tables' setup, and what OK and Cancel do with emptied sets and unsaved changes.
#include <gtest/gtest.h>

#include "DialogFixture.h"
#include "IKinsokuDlgSelectData.h"
#include "IWidgetData.h"
#include "InterfacePtr.h"
#include "KinsokuDlgID.h"
#include "runtime/PluginLoader.h"
#include "ui/Dialog.h"
#include "ui/DialogStack.h"

namespace {

// Opens the main dialog over the test document, changes the current set through the set manager,
// closes with OK or Cancel and checks the alerts, the stored tables, the set applied to the text
// and the undo depth. Two copies of a set matter: ModifyCurrentSet edits the set manager's working
// copy, while TableChars reads the stored table, which changes only when the set is saved. The
// text must be selected before the dialog opens, since the selection decides the first set shown.
// Answers must be queued before the OK that raises the alert.
class ControllerTest : public DialogFixture {
 protected:
  IDialogController* Controller() { return Boss::Of(DialogBoss())->Get<IDialogController>(); }
  IGridSelectionRange* Range(WidgetID table) { return Boss::Of(Widget(table))->Get<IGridSelectionRange>(); }
  IKinsokuDlgSelectData* Data(WidgetID table) { return Boss::Of(Widget(table))->Get<IKinsokuDlgSelectData>(); }
  // Adds a character to class 0 of the current (editable) set: the working copy is modified.
  void ModifyCurrentSet() {
    // The current set must not hold U+3063 yet, since a character already in the class is refused.
    ASSERT_EQ(SetManager()->InsertChars(WideString(std::u32string(U"\u3063")), kTrue), 1);
    ASSERT_TRUE(SetManager()->IsModified());
  }
  std::vector<AlertRequest::Kind> AlertKinds() {
    std::vector<AlertRequest::Kind> kinds;
    for (const auto& a : AlertHistory()) kinds.push_back(a.fRequest.fKind);
    return kinds;
  }
  // Whether the main dialog's set-name list carries the plug-in's observer.
  bool SetNameListFollowsTheSetManager() {
    const LoadedPlugin* plugin = session().Plugins().Find(kKinsokuDlgPluginID);
    const ViewResource* view = plugin ? plugin->fResources.FindView(kKinsokuDlgRsrcID, kViewRsrcType) : nullptr;
    if (!view) return false;
    // Looks only at the direct children of the view's root; a list nested deeper would count as
    // not found.
    for (const WidgetResource& w : view->fRoot.fChildren) {
      if (w.fName != "SetNameList") continue;
      // The widget's class resolves to pairs of interface and implementation, and the first
      // observer entry decides: another implementation there gives false.
      for (const auto& [iid, impl] : session().Classes().Resolve(w.fClass))
        if (iid == IID_IOBSERVER) return impl == kKinsokuSetNameObserverImpl;
    }
    return false;
  }
  std::string ShownName() { return SetManager()->GetCurrentSetName().GetUTF8(); }
  // Asked of the set manager and not written out, so the tests do not depend on which set is the
  // host's default.
  std::string DefaultName() { return SetManager()->GetSetNameByUID(SetManager()->GetDefaultSetUID()).GetUTF8(); }
};

TEST_F(ControllerTest, ShowsTheSetOfTheSelectedTextOrElseTheDefault) {
  struct Case {
    const char* what;
    int32 story, start, end;  // end < 0: nothing selected
    const char* expected;     // nullptr: the host's default set
  };
  // A set is shown only when the selected text agrees on one. The selection from 2 to 6 starts in
  // the run naming "Mine" and ends in the one naming no set, so the default shows.
  const Case cases[] = {
      {"inside the run naming Mine", 0, 0, 3, "Mine"},
      {"a caret in the run naming Mine: no text selected", 0, 2, 2, nullptr},
      {"a run naming no set", 0, 5, 8, nullptr},
      {"two runs, two values", 0, 2, 6, nullptr},
      {"a built-in set's run", 1, 0, 5, "kSimpChineseKinsokuName"},
      {"nothing selected", 0, 0, -1, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.end < 0)
      SelectNothing();
    else
      SelectText(c.story, c.start, c.end);
    IDialog* dialog = OpenMainDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(ShownName(), c.expected ? std::string(c.expected) : DefaultName());
    // Loading the first set does not count as a change by the user.
    EXPECT_FALSE(SetManager()->IsModified());
    dialog->PressCancel();
  }
}

TEST_F(ControllerTest, SetsUpTheFourTablesAndSelectsTheEndCellOfClassZero) {
  IDialog* dialog = OpenMainDialog();
  ASSERT_NE(dialog, nullptr);
  ASSERT_EQ(ShownName(), "Mine");
  EXPECT_EQ(SetManager()->GetCurrentClass(), 0);
  for (int32 i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    // The tables' widget IDs are consecutive, and so are the scroll bars', so table i belongs to
    // class i and to scroll bar i.
    IKinsokuDlgSelectData* data = Data(kKinsokuDlgGraphWindow0WidgetID + i);
    ASSERT_NE(data, nullptr);
    // With 15 cells in a row, 105 cells make seven rows for class 0, and 45 make three for each of
    // the others.
    EXPECT_EQ(data->GetCellCount(), i == 0 ? 105 : 45);
    EXPECT_EQ(data->GetClassIndex(), i);
    EXPECT_EQ(data->GetScrollBarWidgetID(), kKinsokuDlgScrollBar0WidgetID + WidgetID(i));
  }
  // "、。": two characters, so the end cell is cell 2.
  int32 start = -1, end = -1, flag = -1;
  // The variables start at -1, so a range that was never filled in cannot pass for the expected
  // one.
  Range(kKinsokuDlgGraphWindow0WidgetID)->GetRange(&start, &end, &flag);
  EXPECT_EQ(start, 2);
  EXPECT_EQ(end, 3);
  EXPECT_EQ(flag, 0);
  EXPECT_TRUE(Widget(kKinsokuDlgAtEndWidgetID)->IsVisible());
  EXPECT_FALSE(Widget(kKinsokuDlgInClassWidgetID)->IsVisible());
  dialog->PressCancel();
}

TEST_F(ControllerTest, EitherOpeningOrderEndsInTheSameState) {
  // When initialization comes first, the widgets attach after the first set is loaded, so the end
  // state must not depend on their hearing that broadcast.
  for (auto order : {DialogStack::OpenOrder::kAttachThenInitialize, DialogStack::OpenOrder::kInitializeThenAttach}) {
    SCOPED_TRACE(order == DialogStack::OpenOrder::kAttachThenInitialize ? "attach first" : "initialize first");
    // Must be set before the opening, which is when the order is used.
    session().Service<DialogStack>().SetOpenOrder(order);
    IDialog* dialog = OpenMainDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(ShownName(), "Mine");
    EXPECT_EQ(SetManager()->GetCurrentClass(), 0);
    EXPECT_EQ(Range(kKinsokuDlgGraphWindow0WidgetID)->GetStart(), 2);
    EXPECT_EQ(Range(kKinsokuDlgGraphWindow0WidgetID)->GetEnd(), 3);
    EXPECT_EQ(Data(kKinsokuDlgGraphWindow0WidgetID)->GetCellCount(), 105);
    EXPECT_EQ(Data(kKinsokuDlgGraphWindow3WidgetID)->GetCellCount(), 45);
    EXPECT_TRUE(Widget(kKinsokuDlgAtEndWidgetID)->IsVisible());
    EXPECT_FALSE(Widget(kKinsokuDlgInClassWidgetID)->IsVisible());
    dialog->PressCancel();
  }
}

TEST_F(ControllerTest, AnEmptyClassZeroSelectsCellZero) {
  // Class 1 holds a character, so the set as a whole is not empty; only class 0 is. With no
  // characters its end cell is cell 0, and the range runs from 0 to 1.
  UID sparse = AddUserSet("Sparse", {U"", U"\u3001", U"", U""});
  // Puts the new set on the run that the selection lies in, so that the dialog opens with it.
  SetRunSet(0, 0, 4, sparse);
  SelectText(0, 0, 3);
  IDialog* dialog = OpenMainDialog();
  ASSERT_NE(dialog, nullptr);
  ASSERT_EQ(ShownName(), "Sparse");
  EXPECT_EQ(Range(kKinsokuDlgGraphWindow0WidgetID)->GetStart(), 0);
  EXPECT_EQ(Range(kKinsokuDlgGraphWindow0WidgetID)->GetEnd(), 1);
  dialog->PressCancel();
}

TEST_F(ControllerTest, OkOnAnEmptiedSetDeletesItWithoutAskingAboutChanges) {
  IDialog* dialog = OpenMainDialog();
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(SetManager()->LoadSet("Second", kTrue));
  // Remove "abc", the only characters of the set: it is empty and modified.
  Range(kKinsokuDlgGraphWindow0WidgetID)->SetRange(0, 3, 0);
  // The 1 reports success and is no count: three characters go in this one call.
  ASSERT_EQ(SetManager()->RemoveChars(kFalse, kTrue), 1);
  ASSERT_TRUE(SetManager()->IsEmpty());
  ASSERT_TRUE(SetManager()->IsModified());
  const size_t alertsBefore = AlertHistory().size();

  Answers().QueueAnswer(1);  // the information alert's OK
  dialog->PressOK();

  // The set is modified too, so a save prompt would show up here as a second alert. The emptiness
  // must therefore be dealt with before the unsaved changes.
  ASSERT_EQ(AlertHistory().size(), alertsBefore + 1) << "one alert, no save prompt";
  const AlertRecord& alert = AlertHistory().back();
  EXPECT_EQ(alert.fRequest.fKind, AlertRequest::kInformation);
  KedString expected("Kinsoku set \"^1\" is deleted so that the content is empty.");
  // The text is translated before the name is put in, because the translation is looked up by the
  // key that still holds "^1".
  expected.Translate();
  ReplaceStringParameters(&expected, "Second");
  EXPECT_EQ(alert.fRequest.fMessage, expected.GetUTF8());
  EXPECT_NE(alert.fRequest.fMessage.find("\"Second\""), std::string::npos);
  // TableUID gives 0 for a name that no table has.
  EXPECT_EQ(TableUID("Second"), UID(0)) << "the emptied set is gone";
  // The one queued answer was used, so the alert really asked for it.
  EXPECT_EQ(Answers().Pending(), 0u);
}

TEST_F(ControllerTest, AfterDeletingAnEmptiedSetTheListsFirstSetIsApplied) {
  // The set-name list is what loads its first entry when the current set goes.
  if (!SetNameListFollowsTheSetManager())
    GTEST_SKIP() << "the set-name list's observer is not bound in the resource data yet";

  // The selected text starts with a built-in set, so that what the closing applies shows.
  const UID hard = TableUID("kHardKinsokuName");
  ASSERT_NE(hard, UID(0));
  SetRunSet(0, 0, 4, hard);
  SelectText(0, 0, 3);
  IDialog* dialog = OpenMainDialog();
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(SetManager()->LoadSet("Second", kTrue));
  Range(kKinsokuDlgGraphWindow0WidgetID)->SetRange(0, 3, 0);
  ASSERT_EQ(SetManager()->RemoveChars(kFalse, kTrue), 1);
  Answers().QueueAnswer(1);
  // One press sets off a chain: the emptied set is deleted, the list's observer loads its first
  // entry, and the closing applies that entry to the selected text.
  dialog->PressOK();
  EXPECT_EQ(TableUID("Second"), UID(0));
  EXPECT_EQ(SetAt(0, 0), TableUID("Mine")) << "the first entry of the list, user sets first";
}

TEST_F(ControllerTest, OkWithUnsavedChangesAsksAndFollowsTheAnswer) {
  struct Case {
    const char* answer;
    // Answers count from 1 in the order of the buttons: 1 is Yes, 2 is No, 3 is Cancel. The labels
    // checked below are indexed from 0.
    int16 button;
    bool saved;
  };
  // "No" first: after "Yes" the stored set holds the added character.
  for (Case c : {Case{"No", 2, false}, Case{"Yes", 1, true}}) {
    SCOPED_TRACE(c.answer);
    UID second = TableUID("Second");
    ASSERT_NE(second, UID(0));
    // The round before left "Second" on this run. Without the reset, the last check would pass
    // even if OK applied nothing.
    SetRunSet(0, 0, 4, TableUID("Mine"));
    SelectText(0, 0, 3);
    IDialog* dialog = OpenMainDialog();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(SetManager()->LoadSet("Second", kTrue));
    ModifyCurrentSet();
    // Counted only now, so that alerts of the earlier round stay out of the comparison.
    const size_t alertsBefore = AlertHistory().size();

    Answers().QueueAnswer(c.button);
    dialog->PressOK();

    ASSERT_EQ(AlertHistory().size(), alertsBefore + 1);
    const AlertRequest& prompt = AlertHistory().back().fRequest;
    EXPECT_EQ(prompt.fKind, AlertRequest::kModal);
    KedString message("Settings not saved do you want to save them?");
    message.Translate();
    EXPECT_EQ(prompt.fMessage, message.GetUTF8());
    ASSERT_EQ(prompt.fButtons.size(), 3u);
    const char* const labels[] = {"Yes", "No", "Cancel"};
    for (size_t i = 0; i < 3; ++i) {
      KedString label(labels[i]);
      label.Translate();
      EXPECT_EQ(prompt.fButtons[i], label.GetUTF8()) << i;
    }
    EXPECT_EQ(prompt.fDefaultButton, 1);
    EXPECT_EQ(prompt.fCancelButton, 2);

    // "Yes" writes the working copy, so the stored class 0 becomes "abc" and U+3063; "No" leaves
    // "abc" in the table.
    EXPECT_EQ(TableChars(second, 0), c.saved ? U"abc\u3063" : U"abc");
    EXPECT_EQ(SetAt(0, 0), second) << "the set is applied to the selected text either way";
  }
}

TEST_F(ControllerTest, CancelAtTheSavePromptKeepsTheDialogOpenAndAsksAgain) {
  UID second = TableUID("Second");
  IDialog* dialog = OpenMainDialog();
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(SetManager()->LoadSet("Second", kTrue));
  ModifyCurrentSet();

  const size_t alertsBefore = AlertHistory().size();
  // The third button, Cancel: it stops the OK itself, so nothing is saved and the working copy
  // keeps its change.
  Answers().QueueAnswer(3);
  dialog->PressOK();
  EXPECT_EQ(AlertHistory().size(), alertsBefore + 1);
  EXPECT_EQ(dialog->GetState(), IDialog::kOpen);
  // The refused OK is reported to the dialog as a fault of one widget, which is how the dialog
  // comes to stay open.
  EXPECT_EQ(DialogOf(Boss::Of(DialogBoss()))->GetLastFault(), kKinsokuDlgGraphWindow0WidgetID)
      << "table 0 is named as the widget at fault";
  EXPECT_EQ(TableChars(second, 0), U"abc");
  EXPECT_TRUE(SetManager()->IsModified());

  // The "Cancel" left the save flag as it was: a second OK asks again, and "No" saves nothing.
  Answers().QueueAnswer(2);
  dialog->PressOK();
  EXPECT_EQ(AlertHistory().size(), alertsBefore + 2);
  EXPECT_EQ(TableChars(second, 0), U"abc");
  // "No" declines only the saving; the set is still applied to the text, with its stored content.
  EXPECT_EQ(SetAt(0, 0), second);
}

TEST_F(ControllerTest, OkWithoutChangesAppliesWithoutAnyPrompt) {
  UID second = TableUID("Second");
  IDialog* dialog = OpenMainDialog();
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(SetManager()->LoadSet("Second", kTrue));
  const size_t alertsBefore = AlertHistory().size();
  // Taken after the load, so that the difference measured below comes from OK alone.
  const int32 undoBefore = UndoDepth();
  dialog->PressOK();
  EXPECT_EQ(AlertHistory().size(), alertsBefore);
  EXPECT_EQ(SetAt(0, 0), second);
  // Looks at a second position inside the selection, to show that the set is applied beyond its
  // first character.
  EXPECT_EQ(SetAt(0, 2), second);
  EXPECT_EQ(TableChars(second, 0), U"abc");
  EXPECT_GT(UndoDepth(), undoBefore) << "applying is an undoable change of the text";
}

TEST_F(ControllerTest, CancelNeverSavesAppliesOrAsks) {
  UID mine = TableUID("Mine"), second = TableUID("Second");
  IDialog* dialog = OpenMainDialog();
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(SetManager()->LoadSet("Second", kTrue));
  // Gives Cancel something to lose: with an unsaved change, OK would ask here.
  ModifyCurrentSet();
  const size_t alertsBefore = AlertHistory().size();
  const int32 undoBefore = UndoDepth();
  dialog->PressCancel();
  EXPECT_EQ(AlertHistory().size(), alertsBefore);
  EXPECT_EQ(TableChars(second, 0), U"abc");
  // The text keeps the set it had before the dialog opened, although another one was current when
  // it closed.
  EXPECT_EQ(SetAt(0, 0), mine);
  // An unchanged depth means that neither a save nor an apply left a step to undo.
  EXPECT_EQ(UndoDepth(), undoBefore);
}

TEST_F(ControllerTest, OpeningAgainStartsWithCleanFlags) {
  IDialog* dialog = OpenMainDialog();
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(SetManager()->LoadSet("Second", kTrue));
  // A cancel that the framework never finished, then the dialog initialised anew.
  Controller()->CancelDialog();
  Controller()->InitializeDialogFields(nullptr);
  // The second initialisation reads the selected text again, so "Second", loaded before the
  // cancel, is no longer current.
  ASSERT_EQ(ShownName(), "Mine");
  ASSERT_TRUE(SetManager()->LoadSet("Second", kTrue));
  // If the cancel were still remembered, this OK would apply nothing and the text would keep
  // "Mine".
  dialog->PressOK();
  EXPECT_EQ(SetAt(0, 0), TableUID("Second")) << "the earlier cancel no longer counts";
}

}  // namespace
