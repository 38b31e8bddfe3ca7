// The desktop shell's windows driven as a user drives them, with QTest on Qt's offscreen platform:
// the document window on the sample document, the Kinsoku Set editor opened from its menu entry as
// a native dialog, clicks and keys in its character tables, typing and input-method commits in its
// entry field, its list, scroll bars and buttons; after each gesture the host's state is read
// through the public interfaces. Alerts are answered by the scripted presenter.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <map>
#include <memory>

#include "IKinsokuDlgSetManager.h"
#include "IKinsokuTable.h"
#include "IWidgetData.h"
#include "InterfacePtr.h"
#include "KinsokuDlgID.h"
#include "ShellWindowFixture.h"
#include "UserSets.h"
#include "doc/Document.h"
#include "doc/DocumentStore.h"
#include "doc/Documents.h"
#include "qt/QtDialogManager.h"
#include "qt/QtDialogWindow.h"
#include "qt/QtDocumentTextWidget.h"
#include "qt/QtDocumentWidget.h"
#include "qt/QtHostedMirror.h"
#include "qt/QtPresenter.h"
#include "runtime/Translations.h"
#include "text/KinsokuTableList.h"
#include "text/KinsokuTableRecords.h"
#include "text/SelectionManager.h"
#include "text/StoryText.h"
#include "ui/DialogStack.h"
#include "ui/Invalidations.h"
#include "ui/KeyFocus.h"
#include "ui/Mnemonic.h"
#include "ui/Presenter.h"
#include "ui/WidgetTree.h"

// Test messages show Qt's strings as text.
static void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}

namespace {

struct Range {
  int32 fStart, fEnd, fFlag;
  friend bool operator==(const Range&, const Range&) = default;
};
std::ostream& operator<<(std::ostream& out, const Range& r) {
  return out << "[" << r.fStart << ", " << r.fEnd << ") flag " << r.fFlag;
}

// The centre of a table's cell in the table's own coordinates (cells of 20 units, 15 to a row, the
// first one a unit inside the frame).
QPoint CellCenter(int32 cell) {
  return QPoint(1 + (cell % 15) * 20 + 10, 1 + (cell / 15) * 20 + 10);
}

class ShellTest : public ShellWindowFixture {
 protected:
  Boss* Dialog() { return session().Service<DialogStack>().Front(); }
  QtDialogWindow* DialogWindow() { return fDialogs->FrontWindow(); }
  IKinsokuDlgSetManager* SetManager() { return Dialog() ? Dialog()->Get<IKinsokuDlgSetManager>() : nullptr; }
  Boss* HostWidget(WidgetID id) { return WidgetTree::FindByID(Dialog(), id); }
  template <class T>
  T* Mirror(const std::string& name) {
    return DialogWindow() ? qobject_cast<T*>(DialogWindow()->WidgetNamed(name)) : nullptr;
  }
  QWidget* Table(int32 index) {
    return DialogWindow()->WidgetWithID(kKinsokuDlgGraphWindow0WidgetID + WidgetID(index));
  }
  Range TableRange(int32 index) {
    auto* range = HostWidget(kKinsokuDlgGraphWindow0WidgetID + WidgetID(index))->Get<IGridSelectionRange>();
    return {range->GetStart(), range->GetEnd(), range->GetFlag()};
  }
  std::string CurrentSetName() {
    KedString name = SetManager()->GetCurrentSetName();
    if (name.IsTranslatable()) name.Translate();
    return name.GetUTF8();
  }
  std::vector<StoryRun> Runs(int32 story) { return fDocument->Story(story)->Runs(); }
  UID SetNamed(const char* name) { return fDocument->GetTableList()->GetTableUIDByName(KedString(name)); }

  // Selects characters from..to of a story in the text view: a click, then a Shift+click.
  void SelectText(int32 story, int32 from, int32 to) {
    QtDocumentTextWidget* text = fWindow->TextView();
    QTest::mouseClick(text, Qt::LeftButton, Qt::NoModifier, text->CellRect(story, from).topLeft() + QPoint(2, 8));
    QTest::mouseClick(text, Qt::LeftButton, Qt::ShiftModifier, text->CellRect(story, to).topLeft() + QPoint(2, 8));
  }
  void OpenEditor() {
    QAction* entry = fWindow->EntryAction(kKinsokuDlgActionID);
    ASSERT_NE(entry, nullptr);
    fWindow->PerformEntry(kKinsokuDlgActionID);
    ASSERT_NE(DialogWindow(), nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(DialogWindow()));
  }
  void PressButton(const std::string& name) {
    auto* button = Mirror<QPushButton>(name);
    ASSERT_NE(button, nullptr) << name;
    ASSERT_TRUE(button->isEnabled()) << name;
    QTest::mouseClick(button, Qt::LeftButton);
  }
  // Selects the first characters of story 0, chooses the set in the editor's list by keys and
  // presses OK, so that the set is applied to them.
  void ApplySetThroughEditor(const QString& set) {
    SelectText(0, 0, 3);
    OpenEditor();
    auto* list = Mirror<QComboBox>("SetNameList");
    list->setFocus();
    while (list->currentText() != set && list->currentIndex() + 1 < list->count()) QTest::keyClick(list, Qt::Key_Down);
    PressButton("OKButton");
  }
};

TEST_F(ShellTest, TheEditorFromTheMenuThroughOKAppliesItsSetToTheSelectedText) {
  // Select across the boundary of the first story's two runs (Japanese Hard, then Newspaper).
  const int32 boundary = Runs(0).front().fEnd;
  SelectText(0, boundary - 4, boundary + 6);
  int32 start = 0, end = 0;
  fDocument->Selection().GetRange(&start, &end);
  EXPECT_EQ(start, boundary - 4);
  EXPECT_EQ(end, boundary + 6);

  // The Type menu's entry is enabled for a selection that takes text attributes.
  QAction* entry = fWindow->EntryAction(kKinsokuDlgActionID);
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->text().toStdString(), "&Kinsoku Set...") << "Alt+K in the Type menu";
  EXPECT_TRUE(entry->isEnabled());
  entry->trigger();
  QtDialogWindow* window = DialogWindow();
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  EXPECT_EQ(window->windowTitle().toStdString(), "Kinsoku Set");
  EXPECT_EQ(window->windowModality(), Qt::WindowModal);
  EXPECT_EQ(window->parentWidget(), fWindow.data());
  EXPECT_FALSE(entry->isEnabled()) << "a second editor while one is open";
  // Mixed sets in the selection: the editor starts on the default set, class 0.
  EXPECT_EQ(CurrentSetName(), "Japanese Hard");
  EXPECT_EQ(SetManager()->GetCurrentClass(), 0);
  EXPECT_EQ(Mirror<QComboBox>("SetNameList")->currentText().toStdString(), "Japanese Hard");
  EXPECT_FALSE(Mirror<QPushButton>("SaveButton")->isEnabled());
  EXPECT_TRUE(Mirror<QLabel>("AtEndText")->isVisibleTo(window));
  EXPECT_FALSE(Mirror<QLabel>("InClassText")->isVisibleTo(window));

  // A click on cell 2 of the second table: its class becomes current, the cell is selected, the
  // table holds the key focus.
  QWidget* table1 = Table(1);
  ASSERT_NE(qobject_cast<QtHostedMirror*>(table1), nullptr);
  QTest::mouseClick(table1, Qt::LeftButton, Qt::NoModifier, CellCenter(2));
  EXPECT_EQ(SetManager()->GetCurrentClass(), 1);
  EXPECT_EQ(TableRange(1), (Range{2, 3, 0}));
  Boss* table1Boss = HostWidget(kKinsokuDlgGraphWindow1WidgetID);
  EXPECT_EQ(KeyFocus::Holder(Dialog()), table1Boss);
  EXPECT_EQ(QApplication::focusWidget(), table1);
  // The entry field follows: the character's code, all of it selected; "Character in class" shows.
  auto* field = Mirror<QLineEdit>("CharTextEdit");
  const std::u32string class1 = KinsokuTableLists(fDocument->GetDatabase(), SetNamed("kHardKinsokuName"))[1];
  EXPECT_EQ(field->text().toStdU32String(), class1.substr(2, 1));
  EXPECT_EQ(field->selectedText(), field->text());
  EXPECT_TRUE(Mirror<QLabel>("InClassText")->isVisibleTo(window));
  EXPECT_FALSE(Mirror<QLabel>("AtEndText")->isVisibleTo(window));

  // Arrow keys move the selection; Shift+Left grows it at its start.
  QTest::keyClick(table1, Qt::Key_Right);
  EXPECT_EQ(TableRange(1), (Range{3, 4, 0}));
  QTest::keyClick(table1, Qt::Key_Left, Qt::ShiftModifier);
  EXPECT_EQ(TableRange(1), (Range{2, 4, 1}));
  EXPECT_EQ(SetManager()->GetCurrentClass(), 1);
  EXPECT_EQ(field->text().toStdU32String(), class1.substr(2, 1));

  // A double click is one click; a drag selects nothing more than its press.
  QTest::mouseDClick(table1, Qt::LeftButton, Qt::NoModifier, CellCenter(5));
  EXPECT_EQ(TableRange(1), (Range{5, 6, 0}));
  QTest::mousePress(table1, Qt::LeftButton, Qt::NoModifier, CellCenter(7));
  QMouseEvent drag(QEvent::MouseMove, QPointF(CellCenter(9)), table1->mapToGlobal(QPointF(CellCenter(9))), Qt::NoButton,
                   Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(table1, &drag);
  QTest::mouseRelease(table1, Qt::LeftButton, Qt::NoModifier, CellCenter(9));
  EXPECT_EQ(TableRange(1), (Range{7, 8, 0}));

  // OK closes the editor and applies Japanese Hard to the whole selection.
  QPointer<QtDialogWindow> closing = window;
  PressButton("OKButton");
  EXPECT_TRUE(session().Service<DialogStack>().OpenDialogs().empty());
  EXPECT_EQ(fDialogs->FrontWindow(), nullptr);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(closing.isNull()) << "the Qt dialog outlives the host's";
  const UID hard = SetNamed("kHardKinsokuName");
  const UID newspaper = SetNamed("Newspaper");
  const std::vector<StoryRun> runs = Runs(0);
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[0], (StoryRun{0, boundary + 6, hard}));
  EXPECT_EQ(runs[1].fStart, boundary + 6);
  EXPECT_EQ(runs[1].fSet, newspaper);
  // The window shows the change: modified, the undo step offered, the editor's entry back.
  EXPECT_TRUE(fWindow->isWindowModified());
  EXPECT_TRUE(fWindow->CommandAction(QtDocumentWidget::Command::kUndo)->isEnabled());
  EXPECT_TRUE(entry->isEnabled());
  EXPECT_TRUE(Answers().Unanswered().empty());
}

TEST_F(ShellTest, TypingAndInputMethodCommitsReachTheEntryFieldAndReturnAddsThem) {
  // The Newspaper run: the editor opens on that user set, which may be edited.
  const StoryRun newspaperRun = Runs(0)[1];
  SelectText(0, newspaperRun.fStart + 1, newspaperRun.fStart + 3);
  OpenEditor();
  EXPECT_EQ(CurrentSetName(), "Newspaper");
  EXPECT_TRUE(SetManager()->IsCurrentSetEditable());
  const int32 before = SetManager()->GetCharCount(0);

  // The dialog opens with the key focus in the entry field, the first edit box.
  auto* field = Mirror<QLineEdit>("CharTextEdit");
  ASSERT_NE(field, nullptr);
  Boss* fieldBoss = HostWidget(kKinsokuDlgCharTextEditWidgetID);
  EXPECT_EQ(KeyFocus::Holder(Dialog()), fieldBoss);
  EXPECT_EQ(QApplication::focusWidget(), field);
  auto* text = fieldBoss->Get<ITextControlData>();

  // Keys typed reach the host's field through its handler; a composition stays Qt's until it is
  // committed, and the commit is typed into the field.
  QTest::keyClicks(field, "ab");
  EXPECT_EQ(text->GetString().GetUTF8(), "ab");
  QTest::keyClick(field, Qt::Key_Backspace);
  QTest::keyClick(field, Qt::Key_Backspace);
  EXPECT_EQ(text->GetString().GetUTF8(), "");
  QInputMethodEvent composing(QString::fromUtf8("かんじ"), {});
  QApplication::sendEvent(field, &composing);
  EXPECT_EQ(text->GetString().GetUTF8(), "");
  QInputMethodEvent commit;
  commit.setCommitString(QString::fromUtf8("漢字"));
  QApplication::sendEvent(field, &commit);
  EXPECT_EQ(text->GetString().GetUTF8(), "漢字");
  EXPECT_EQ(field->text().toStdString(), "漢字");
  int32 start = 0, end = 0;
  fieldBoss->Get<ITextSelection>()->GetSelection(&start, &end);
  EXPECT_EQ(start, 2);
  EXPECT_EQ(end, 2);

  // Return belongs to the field's own handler: both characters join the current class, whose
  // end cell is then selected, and the set can be saved.
  QTest::keyClick(field, Qt::Key_Return);
  EXPECT_EQ(SetManager()->GetCharCount(0), before + 2);
  EXPECT_EQ(SetManager()->GetCharAt(0, before), U'漢');
  EXPECT_EQ(SetManager()->GetCharAt(0, before + 1), U'字');
  EXPECT_EQ(TableRange(0).fStart, before + 2);
  EXPECT_TRUE(SetManager()->IsModified());
  EXPECT_TRUE(Mirror<QPushButton>("SaveButton")->isEnabled());
  EXPECT_TRUE(Mirror<QLabel>("AtEndText")->isVisibleTo(DialogWindow()));

  // Save writes the set into the document (an undoable step); Cancel then leaves the text alone.
  PressButton("SaveButton");
  EXPECT_FALSE(SetManager()->IsModified());
  EXPECT_FALSE(Mirror<QPushButton>("SaveButton")->isEnabled());
  const std::u32string saved = KinsokuTableLists(fDocument->GetDatabase(), SetNamed("Newspaper"))[0];
  EXPECT_EQ(saved.substr(saved.size() - 2), U"漢字");
  PressButton("CancelButton");
  EXPECT_TRUE(session().Service<DialogStack>().OpenDialogs().empty());
  EXPECT_EQ(Runs(0)[1], newspaperRun);
  EXPECT_TRUE(fDocument->IsModified());
  EXPECT_TRUE(Answers().Unanswered().empty());
}

TEST_F(ShellTest, AnEditOfABuiltInSetOpensTheNewSetDialogOverTheEditor) {
  SelectText(0, 0, 3);
  OpenEditor();
  EXPECT_EQ(CurrentSetName(), "Japanese Hard");
  QtDialogWindow* editor = DialogWindow();
  auto* field = Mirror<QLineEdit>("CharTextEdit");
  QInputMethodEvent commit;
  commit.setCommitString(QString::fromUtf8("漢"));
  QApplication::sendEvent(field, &commit);

  // Return in a built-in set asks first; OK opens the New Set dialog over the editor's window.
  Answers().QueueAnswerLabel("OK");
  QTest::keyClick(field, Qt::Key_Return);
  ASSERT_EQ(session().Service<DialogStack>().OpenDialogs().size(), 2u);
  QtDialogWindow* newSet = DialogWindow();
  ASSERT_NE(newSet, nullptr);
  ASSERT_NE(newSet, editor);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(newSet));
  EXPECT_EQ(newSet->parentWidget(), editor);
  EXPECT_EQ(newSet->windowModality(), Qt::WindowModal);
  EXPECT_EQ(newSet->windowTitle().toStdString(), "New Kinsoku Set");

  // Its name field holds the proposed name, selected, with the key focus: typing replaces it.
  auto* name = Mirror<QLineEdit>("SetName");
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(name->text().toStdString(), "Japanese Hard copy");
  EXPECT_EQ(QApplication::focusWidget(), name);
  name->selectAll();
  QTest::keyClicks(name, "Mine");
  EXPECT_EQ(HostWidget(kKinsokuNewSetNameWidgetID)->Get<ITextControlData>()->GetString().GetUTF8(), "Mine");

  // Its OK creates the set from the base, loads it into the editor and adds the waiting character.
  PressButton("OKButton");
  ASSERT_EQ(session().Service<DialogStack>().OpenDialogs().size(), 1u);
  EXPECT_EQ(DialogWindow(), editor);
  EXPECT_EQ(CurrentSetName(), "Mine");
  EXPECT_TRUE(SetManager()->IsCurrentSetEditable());
  const int32 count = SetManager()->GetCharCount(0);
  ASSERT_GT(count, 0);
  EXPECT_EQ(SetManager()->GetCharAt(0, count - 1), U'漢');
  EXPECT_EQ(Mirror<QComboBox>("SetNameList")->currentText().toStdString(), "Mine");

  // The editor's OK saves on request and applies the new set to the selected text.
  Answers().QueueAnswerLabel("Yes");
  PressButton("OKButton");
  EXPECT_TRUE(session().Service<DialogStack>().OpenDialogs().empty());
  const UID mine = SetNamed("Mine");
  ASSERT_NE(mine, kInvalidUID);
  EXPECT_EQ(Runs(0).front(), (StoryRun{0, 3, mine}));
  const std::u32string saved = KinsokuTableLists(fDocument->GetDatabase(), mine)[0];
  EXPECT_EQ(saved.back(), U'漢');
  EXPECT_TRUE(Answers().Unanswered().empty()) << Answers().Unanswered().front().fReason;
}

TEST_F(ShellTest, ListChoicesScrollBarsAndAlertsGoThroughTheHost) {
  SelectText(0, 0, 3);
  OpenEditor();
  auto* list = Mirror<QComboBox>("SetNameList");
  ASSERT_NE(list, nullptr);
  // The list holds the document's sets, the user's first, a separator line before the built-in
  // ones; choosing one loads it.
  EXPECT_EQ(list->count(), fDocument->GetTableList()->GetTableCount() + 1);
  EXPECT_EQ(list->itemText(0).toStdString(), "Newspaper");
  EXPECT_EQ(list->itemData(1, Qt::AccessibleDescriptionRole).toString().toStdString(), "separator");
  EXPECT_EQ(list->itemText(2).toStdString(), "Japanese Hard");
  const int soft = list->findText("Japanese Soft");
  ASSERT_GE(soft, 0);
  list->setFocus();
  while (list->currentIndex() < soft) QTest::keyClick(list, Qt::Key_Down);
  EXPECT_EQ(CurrentSetName(), "Japanese Soft");
  EXPECT_EQ(session().Service<DialogStack>().Front(), Dialog());

  // A scroll bar's step scrolls its table by a row through the host's scroll data.
  auto* bar = Mirror<QScrollBar>("ScrollBar0");
  ASSERT_NE(bar, nullptr);
  auto* data = HostWidget(kKinsokuDlgScrollBar0WidgetID)->Get<IScrollBarData>();
  EXPECT_EQ(bar->maximum(), data->GetMaximum());
  EXPECT_EQ(bar->singleStep(), data->GetStep());
  bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  EXPECT_EQ(data->GetValue(), data->GetStep());
  EXPECT_EQ(bar->value(), data->GetValue());
  // Dragging the thumb tracks the value; the table is redrawn as it goes.
  const uint64 redraws = session().Service<Invalidations>().Total();
  bar->setSliderDown(true);
  bar->setValue(3 * data->GetStep());
  EXPECT_EQ(data->GetValue(), 3 * data->GetStep());
  EXPECT_GT(session().Service<Invalidations>().Total(), redraws);
  bar->setSliderDown(false);
  bar->triggerAction(QAbstractSlider::SliderToMinimum);
  bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  EXPECT_EQ(data->GetValue(), data->GetStep());

  // Delete in a built-in set asks through the presenter whether to make a set; No leaves it.
  // The table is scrolled by a row: a click on the second visible row hits the third.
  QWidget* table0 = Table(0);
  QTest::mouseClick(table0, Qt::LeftButton, Qt::NoModifier, CellCenter(16));
  EXPECT_EQ(TableRange(0), (Range{31, 32, 0}));
  const int32 count = SetManager()->GetCharCount(0);
  Answers().QueueAnswerLabel("Cancel");
  QTest::keyClick(table0, Qt::Key_Delete);
  ASSERT_FALSE(session().Service<Alerts>().History().empty());
  EXPECT_EQ(session().Service<Alerts>().History().back().fRequest.fMessage,
            session().Service<Translations>().Translate("Kinsoku_Create_Set"));
  EXPECT_EQ(SetManager()->GetCharCount(0), count);
  EXPECT_EQ(session().Service<DialogStack>().OpenDialogs().size(), 1u);

  // The dialog's close button is Cancel: the text keeps its set.
  const std::vector<StoryRun> runs = Runs(0);
  DialogWindow()->close();
  EXPECT_TRUE(session().Service<DialogStack>().OpenDialogs().empty());
  EXPECT_EQ(Runs(0), runs);
  EXPECT_TRUE(Answers().Unanswered().empty());
}

TEST_F(ShellTest, TheStatusLineNamesTheCharacterAtTheCurrentTablesSelectionStart) {
  SelectText(0, 0, 3);
  OpenEditor();
  ASSERT_EQ(CurrentSetName(), "Japanese Hard");
  QtDialogWindow* window = DialogWindow();
  QLabel* status = window->StatusLine();
  ASSERT_NE(status, nullptr);
  auto shown = [&] { return status->text().toStdString(); };
  // Under the dialog's widgets, as wide as the window.
  EXPECT_TRUE(status->isVisibleTo(window));
  EXPECT_EQ(status->geometry().bottom(), window->height() - 1);
  EXPECT_EQ(status->width(), window->width());
  for (QWidget* child : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (child != status) {
      EXPECT_LT(child->geometry().bottom(), status->geometry().top()) << child->objectName().toStdString();
    }
  }
  // The dialog opens on class 0 with its end cell selected.
  EXPECT_EQ(shown(), "End of class");

  struct Step {
    const char* fWhat;
    std::function<void()> fGesture;
    const char* fShown;
  };
  const Step steps[] = {
      {"a click on cell 11 of class 0",
       [&] { QTest::mouseClick(Table(0), Qt::LeftButton, Qt::NoModifier, CellCenter(11)); },
       "U+2986 RIGHT WHITE PARENTHESIS"},
      {"Right: cell 12", [&] { QTest::keyClick(Table(0), Qt::Key_Right); },
       "U+3019 RIGHT WHITE TORTOISE SHELL BRACKET"},
      {"Shift+Left grows the selection at its start: cell 11",
       [&] { QTest::keyClick(Table(0), Qt::Key_Left, Qt::ShiftModifier); }, "U+2986 RIGHT WHITE PARENTHESIS"},
      {"a click in class 2, cell 1",
       [&] { QTest::mouseClick(Table(2), Qt::LeftButton, Qt::NoModifier, CellCenter(1)); },
       "U+3002 IDEOGRAPHIC FULL STOP"},
      {"a click in class 1, cell 11",
       [&] { QTest::mouseClick(Table(1), Qt::LeftButton, Qt::NoModifier, CellCenter(11)); },
       "U+2985 LEFT WHITE PARENTHESIS"},
      {"the key focus to class 2 without a click: current at its next drawing",
       [&] {
         Table(2)->setFocus(Qt::TabFocusReason);
         Table(2)->repaint();
       },
       "U+3002 IDEOGRAPHIC FULL STOP"},
      {"a click on class 3's end cell",
       [&] { QTest::mouseClick(Table(3), Qt::LeftButton, Qt::NoModifier, CellCenter(SetManager()->GetCharCount(3))); },
       "End of class"},
      {"Left from the end cell: the last character", [&] { QTest::keyClick(Table(3), Qt::Key_Left); },
       "U+2015 HORIZONTAL BAR"},
      {"another set",
       [&] {
         auto* list = Mirror<QComboBox>("SetNameList");
         list->setFocus();
         while (list->currentIndex() > 0) QTest::keyClick(list, Qt::Key_Up);
       },
       "End of class"},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.fWhat);
    step.fGesture();
    EXPECT_EQ(shown(), step.fShown);
  }
  EXPECT_EQ(CurrentSetName(), "Newspaper");

  // The texts are translated; the New Set dialog has no status line.
  session().Service<Translations>().SetLocale(kJapaneseLocale);
  QTest::keyClick(Table(SetManager()->GetCurrentClass()), Qt::Key_Right);
  EXPECT_EQ(shown(), "クラスの末尾");
  session().Service<Translations>().SetLocale(kEnglishLocale);
  PressButton("NewButton");
  ASSERT_EQ(session().Service<DialogStack>().OpenDialogs().size(), 2u);
  EXPECT_EQ(DialogWindow()->StatusLine(), nullptr);
  PressButton("CancelButton");
  PressButton("CancelButton");
  EXPECT_TRUE(session().Service<DialogStack>().OpenDialogs().empty());
  EXPECT_TRUE(Answers().Unanswered().empty());
}

TEST_F(ShellTest, UndoRedoSaveOpenAndClosingWithUnsavedChanges) {
  // A change: Japanese Soft on the first characters, through the editor.
  ApplySetThroughEditor("Japanese Soft");
  const UID soft = SetNamed("kSoftKinsokuName");
  EXPECT_EQ(Runs(0).front(), (StoryRun{0, 3, soft}));
  EXPECT_TRUE(fWindow->windowTitle().contains("[*]"));
  EXPECT_TRUE(fWindow->isWindowModified());

  QAction* undo = fWindow->CommandAction(QtDocumentWidget::Command::kUndo);
  QAction* redo = fWindow->CommandAction(QtDocumentWidget::Command::kRedo);
  ASSERT_TRUE(undo->isEnabled());
  undo->trigger();
  EXPECT_NE(Runs(0).front().fSet, soft);
  EXPECT_TRUE(redo->isEnabled());
  redo->trigger();
  EXPECT_EQ(Runs(0).front(), (StoryRun{0, 3, soft}));

  // Save As names the file through the chooser; the title follows the file.
  QTemporaryDir folder;
  const QString path = folder.filePath("sample");
  const QString file = path + ".kdoc";
  fWindow->SetFileChooser([&](QWidget*, bool forSaving, const QString&) { return forSaving ? path : file; });
  fWindow->CommandAction(QtDocumentWidget::Command::kSaveAs)->trigger();
  ASSERT_TRUE(QFileInfo::exists(file));
  EXPECT_EQ(fWindow->windowTitle().toStdString(), "sample.kdoc[*]");
  EXPECT_FALSE(fWindow->isWindowModified());

  // Opening the file this window shows brings the window forward and opens nothing twice; a copy
  // of the file opens in a window of its own, the set on its first characters.
  const int32 documents = session().Service<Documents>().Count();
  fWindow->CommandAction(QtDocumentWidget::Command::kOpen)->trigger();
  ASSERT_EQ(session().Service<Documents>().Count(), documents);
  const QString copy = folder.filePath("copy.kdoc");
  ASSERT_TRUE(QFile::copy(file, copy));
  fWindow->SetFileChooser([&](QWidget*, bool forSaving, const QString&) { return forSaving ? path : copy; });
  fWindow->CommandAction(QtDocumentWidget::Command::kOpen)->trigger();
  ASSERT_EQ(session().Service<Documents>().Count(), documents + 1);
  QPointer<QtDocumentWidget> opened;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* window = qobject_cast<QtDocumentWidget*>(w); window && window != fWindow) opened = window;
  ASSERT_FALSE(opened.isNull());
  Document* reread = opened->GetDocument();
  const UID rereadSoft = reread->GetTableList()->GetTableUIDByName(KedString("kSoftKinsokuName"));
  EXPECT_EQ(reread->Story(0)->Runs().front(), (StoryRun{0, 3, rereadSoft}));
  EXPECT_TRUE(opened->close()) << "an unchanged document closes without a question";
  EXPECT_EQ(session().Service<Documents>().Count(), documents);

  // With unsaved changes closing asks: Cancel keeps the window, Don't Save lets the changes go.
  undo->trigger();
  EXPECT_TRUE(fWindow->isWindowModified());
  const size_t asked = session().Service<Alerts>().History().size();
  Answers().QueueAnswerLabel("Cancel");
  EXPECT_FALSE(fWindow->close());
  EXPECT_TRUE(fWindow->isVisible());
  ASSERT_EQ(session().Service<Alerts>().History().size(), asked + 1);
  EXPECT_EQ(session().Service<Alerts>().History().back().fRequest.fButtons,
            (std::vector<std::string>{"&Save", "Don't Save", "Cancel"}))
      << "\"Save\" as the plug-in's table gives it, with its mnemonic";
  Answers().QueueAnswerLabel("Don't Save");
  EXPECT_TRUE(fWindow->close());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(fWindow.isNull());
  EXPECT_EQ(session().Service<Documents>().Count(), documents - 1);
  StoreResult result;
  std::unique_ptr<Document> stored = DocumentStore::Open(session(), file.toStdString(), &result);
  ASSERT_TRUE(stored) << result.Describe();
  EXPECT_EQ(stored->Story(0)->Runs().front().fSet,
            stored->GetTableList()->GetTableUIDByName(KedString("kSoftKinsokuName")));
  stored.reset();
  EXPECT_TRUE(Answers().Unanswered().empty());
}

TEST_F(ShellTest, AUserSetNamedLikeAKeyIsShownAsTyped) {
  // "Kinsoku_Existed" is a key of the plug-in's string tables.
  ASSERT_NE(AddUserSetTo(fDocument->GetTableList(), "Kinsoku_Existed", {U"ア", U"", U"", U""}), kInvalidUID);
  SelectText(0, 0, 3);
  OpenEditor();
  auto* list = Mirror<QComboBox>("SetNameList");
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->itemText(1).toStdString(), "Kinsoku_Existed");
  EXPECT_EQ(list->itemText(3).toStdString(), "Japanese Hard") << "the built-in sets translated";
  ASSERT_EQ(list->currentIndex(), 3);
  list->setFocus();
  QTest::keyClick(list, Qt::Key_Up);  // over the separator
  EXPECT_EQ(CurrentSetName(), "Kinsoku_Existed");
  EXPECT_EQ(list->currentText().toStdString(), "Kinsoku_Existed");

  // The New Set dialog offers it and proposes a copy under its own name.
  PressButton("NewButton");
  ASSERT_EQ(session().Service<DialogStack>().OpenDialogs().size(), 2u);
  EXPECT_EQ(Mirror<QComboBox>("BaseList")->currentText().toStdString(), "Kinsoku_Existed");
  EXPECT_EQ(Mirror<QLineEdit>("SetName")->text().toStdString(), "Kinsoku_Existed copy");
  PressButton("CancelButton");
  PressButton("CancelButton");
  EXPECT_TRUE(session().Service<DialogStack>().OpenDialogs().empty());
}

TEST_F(ShellTest, UndoBackToTheSavedStateClearsTheTitlesMark) {
  QTemporaryDir folder;
  const QString path = folder.filePath("marked.kdoc");
  fWindow->SetFileChooser([&](QWidget*, bool, const QString&) { return path; });
  fWindow->CommandAction(QtDocumentWidget::Command::kSaveAs)->trigger();
  ASSERT_FALSE(fWindow->isWindowModified());

  // Japanese Soft on the first characters, through the editor.
  ApplySetThroughEditor("Japanese Soft");
  ASSERT_EQ(fDocument->UndoDepth(), 1);
  EXPECT_TRUE(fWindow->isWindowModified());

  QAction* undo = fWindow->CommandAction(QtDocumentWidget::Command::kUndo);
  QAction* redo = fWindow->CommandAction(QtDocumentWidget::Command::kRedo);
  undo->trigger();
  EXPECT_FALSE(fWindow->isWindowModified()) << "the document is as saved";
  redo->trigger();
  EXPECT_TRUE(fWindow->isWindowModified());
  undo->trigger();
  EXPECT_FALSE(fWindow->isWindowModified());

  // Closing asks nothing then: there is nothing to save.
  const size_t alerts = session().Service<Alerts>().History().size();
  EXPECT_TRUE(fWindow->close());
  EXPECT_EQ(session().Service<Alerts>().History().size(), alerts);
}

TEST_F(ShellTest, TheTextViewSelectsWithMouseAndKeysAndShowsTheComposition) {
  QtDocumentTextWidget* text = fWindow->TextView();
  // Every story is broken at the measure: no line holds more than 20 cells, save a hanging one and
  // the spaces after it.
  for (int32 s = 0; s < fDocument->StoryCount(); ++s) {
    const auto& layout = text->Stories()[size_t(s)];
    EXPECT_EQ(layout.fLineStarts.front(), 0u);
    for (size_t k = 1; k < layout.fLineStarts.size(); ++k) {
      size_t end = layout.fLineStarts[k];
      while (end > layout.fLineStarts[k - 1] && layout.fText[end - 1] == U' ') --end;
      EXPECT_LE(end - layout.fLineStarts[k - 1], 21u) << "story " << s << " line " << k;
    }
  }
  EXPECT_GT(text->TotalLineCount(), fDocument->StoryCount());
  EXPECT_TRUE(fWindow->StatusLabel()->text().contains(QString::number(text->TotalLineCount()) + " lines"));

  // A drag selects; Shift+Right grows the selection; Down moves the caret a line.
  const QPoint from = text->CellRect(1, 2).topLeft() + QPoint(2, 8);
  const QPoint to = text->CellRect(1, 7).topLeft() + QPoint(2, 8);
  QTest::mousePress(text, Qt::LeftButton, Qt::NoModifier, from);
  QMouseEvent drag(QEvent::MouseMove, QPointF(to), text->mapToGlobal(QPointF(to)), Qt::NoButton, Qt::LeftButton,
                   Qt::NoModifier);
  QApplication::sendEvent(text, &drag);
  QTest::mouseRelease(text, Qt::LeftButton, Qt::NoModifier, to);
  int32 start = 0, end = 0;
  fDocument->Selection().GetRange(&start, &end);
  EXPECT_EQ(fDocument->Selection().GetStoryUID(), fDocument->StoryUID(1));
  EXPECT_EQ(start, 2);
  EXPECT_EQ(end, 7);
  QTest::keyClick(text, Qt::Key_Right, Qt::ShiftModifier);
  fDocument->Selection().GetRange(&start, &end);
  EXPECT_EQ(end, 8);
  InterfacePtr<ISetNameData> setName(static_cast<ISetNameData*>(
      fDocument->GetDatabase().Instantiate(fDocument->Story(1)->GetSetAt(2), IID_ISETNAMEDATA)));
  ASSERT_TRUE(setName);
  KedString shownName = setName->GetName();
  if (shownName.IsTranslatable()) shownName.Translate();
  const QString setOfStory = QString::fromStdString(shownName.GetUTF8());
  EXPECT_TRUE(fWindow->StatusLabel()->text().contains(setOfStory));
  QTest::keyClick(text, Qt::Key_Right);
  fDocument->Selection().GetRange(&start, &end);
  EXPECT_EQ(start, 8);
  EXPECT_EQ(end, 8);
  // A caret holds no text: the status line names no set for it.
  EXPECT_TRUE(fWindow->StatusLabel()->text().contains("caret at 8"));
  EXPECT_FALSE(fWindow->StatusLabel()->text().contains(setOfStory));
  QTest::keyClick(text, Qt::Key_Down);
  fDocument->Selection().GetRange(&start, &end);
  const int32 secondLine = int32(text->Stories()[1].fLineStarts[1]);
  EXPECT_EQ(start, secondLine + 8);
  EXPECT_EQ(end, start);
}

// The keyboard in the shell's dialogs: the Qt focus follows the host's, which Tab moves.
class ShellKeysTest : public ShellTest {
 protected:
  // The host's holder of the front dialog's focus, by its name in the resource.
  std::string Holder() {
    Boss* h = KeyFocus::Holder(Dialog());
    return h ? h->GetName() : "nobody";
  }
  // Presses key on the widget that has Qt's focus (Shift for Shift+Tab), as the keyboard does.
  void Press(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    // A dialog's window gets the keys a moment after it opened, or after the one over it closed.
    QTest::qWaitFor(
        [&] { return QApplication::focusWidget() && QApplication::focusWidget()->window() == DialogWindow(); }, 2000);
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    QTest::keyClick(focus, key, mods);
  }
  // The Qt focus after each of count Tabs (or Shift+Tabs); each must be the host's holder too.
  std::vector<std::string> Walk(size_t count, bool back = false) {
    std::vector<std::string> seen;
    for (size_t i = 0; i < count; ++i) {
      Press(back ? Qt::Key_Backtab : Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
      QWidget* focus = QApplication::focusWidget();
      seen.push_back(focus ? focus->objectName().toStdString() : "nobody");
      // The window's own button (Export Set...) is no host widget: the host's focus is nobody's then.
      const bool own = focus && !DialogWindow()->WidgetNamed(seen.back());
      EXPECT_EQ(own ? "nobody" : seen.back(), Holder()) << "the Qt focus is the host's";
    }
    return seen;
  }
  void TabTo(const std::string& name) {
    for (int i = 0; i < 20 && Holder() != name; ++i) Press(Qt::Key_Tab);
    ASSERT_EQ(Holder(), name);
  }
  // Makes the front dialog's window the active one, so that Alt shortcuts reach it.
  void Activate() {
    DialogWindow()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(DialogWindow()));
  }
};

TEST_F(ShellKeysTest, TabAndShiftTabWalkTheEditorInReadingOrder) {
  SelectText(0, 0, 3);
  OpenEditor();  // on a built-in set: Save and Delete are disabled, and Tab passes over them
  ASSERT_EQ(Holder(), "CharTextEdit");
  // The window's Export Set... button lies below the dialog's widgets: it comes after them.
  const std::vector<std::string> forward = {
      "EncodingSelector", "AddButton", "RemoveButton", "ExportSetButton", "SetNameList", "OKButton",    "CancelButton",
      "Table0",           "NewButton", "Table1",       "Table2",          "Table3",      "CharTextEdit"};
  EXPECT_EQ(Walk(forward.size()), forward);
  const std::vector<std::string> backward = {
      "Table3",      "Table2",          "Table1",       "NewButton", "Table0",           "CancelButton", "OKButton",
      "SetNameList", "ExportSetButton", "RemoveButton", "AddButton", "EncodingSelector", "CharTextEdit"};
  EXPECT_EQ(Walk(backward.size(), true), backward);
  // Tab goes on from it.
  TabTo("RemoveButton");
  Press(Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget()->objectName().toStdString(), "ExportSetButton");
  EXPECT_EQ(Walk(1), std::vector<std::string>{"SetNameList"});
  // A table reached by Tab becomes the current one once it is painted, and keeps its arrows.
  TabTo("Table2");
  QTRY_COMPARE(SetManager()->GetCurrentClass(), 2);
  const Range before = TableRange(2);
  Press(Qt::Key_Right);
  EXPECT_NE(TableRange(2), before);
  PressButton("CancelButton");
}

TEST_F(ShellKeysTest, ReturnPressesTheDefaultButtonAndEscapeCancels) {
  SelectText(0, 0, 3);
  OpenEditor();
  EXPECT_TRUE(Mirror<QPushButton>("OKButton")->isDefault()) << "shown as the default button";
  EXPECT_FALSE(Mirror<QPushButton>("CancelButton")->isDefault());
  QtDialogWindow* editor = DialogWindow();
  // Space on the focused New opens the New Set dialog; Escape in its name field cancels it, and so
  // does Escape in its base list, which the drop-down leaves to the window.
  for (const char* escapeIn : {"SetName", "BaseList"}) {
    SCOPED_TRACE(escapeIn);
    TabTo("NewButton");
    Press(Qt::Key_Space);
    ASSERT_NE(DialogWindow(), editor);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(DialogWindow()));
    EXPECT_EQ(QApplication::focusWidget(), Mirror<QLineEdit>("SetName"));
    EXPECT_TRUE(Mirror<QPushButton>("OKButton")->isDefault());
    TabTo(escapeIn);
    Press(Qt::Key_Escape);
    EXPECT_EQ(DialogWindow(), editor);
    EXPECT_EQ(session().Service<DialogStack>().OpenDialogs().size(), 1u);
  }
  // Return in the name field presses OK: the set is made and loaded.
  TabTo("NewButton");
  Press(Qt::Key_Return);
  ASSERT_NE(DialogWindow(), editor);
  auto* name = Mirror<QLineEdit>("SetName");
  name->selectAll();
  QTest::keyClicks(name, "Keyed");
  Press(Qt::Key_Return);
  ASSERT_EQ(DialogWindow(), editor);
  EXPECT_EQ(CurrentSetName(), "Keyed");
  // In the editor Return belongs to the entry field (it adds); in a table it presses OK, which
  // applies the set to the selected text.
  QInputMethodEvent commit;
  commit.setCommitString(QString::fromUtf8("漢"));
  QApplication::sendEvent(Mirror<QLineEdit>("CharTextEdit"), &commit);
  TabTo("CharTextEdit");
  const int32 count = SetManager()->GetCharCount(0);
  Press(Qt::Key_Return);
  EXPECT_EQ(SetManager()->GetCharCount(0), count + 1);
  ASSERT_EQ(DialogWindow(), editor) << "still open";
  TabTo("Table1");
  Answers().QueueAnswerLabel("Yes");
  Press(Qt::Key_Return);
  EXPECT_TRUE(session().Service<DialogStack>().OpenDialogs().empty());
  EXPECT_EQ(Runs(0).front().fSet, SetNamed("Keyed"));
  EXPECT_TRUE(Answers().Unanswered().empty());
}

TEST_F(ShellKeysTest, MnemonicsAreShownAndPressTheirButtons) {
  QAction* entry = fWindow->EntryAction(kKinsokuDlgActionID);
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->text().toStdString(), "&Kinsoku Set...");
  QStringList menus;
  for (QAction* a : fWindow->menuBar()->actions()) menus << a->text();
  EXPECT_TRUE(menus.contains("&Type")) << menus.join(", ").toStdString();
  SelectText(0, 0, 3);
  // The same letters in every language, in the form usual there.
  struct Case {
    LocaleID fLocale;
    std::vector<std::pair<const char*, const char*>> fLabels;
  };
  const Case cases[] = {
      {kEnglishLocale,
       {{"NewButton", "&New..."},
        {"SaveButton", "&Save"},
        {"DeleteButton", "&Delete"},
        {"AddButton", "&Add"},
        {"RemoveButton", "&Remove"},
        {"OKButton", "OK"},
        {"CancelButton", "Cancel"}}},
      {kJapaneseLocale, {{"NewButton", "新規(&N)..."}, {"RemoveButton", "取り除く(&R)"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Translations::LocaleName(c.fLocale));
    session().Service<Translations>().SetLocale(c.fLocale);
    OpenEditor();
    for (const auto& [button, label] : c.fLabels) EXPECT_EQ(Mirror<QPushButton>(button)->text().toStdString(), label);
    // Alt+N is New, from wherever the focus is; the New Set dialog's Escape returns.
    QtDialogWindow* editor = DialogWindow();
    Activate();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::AltModifier);
    QTRY_VERIFY(DialogWindow() != editor);
    Press(Qt::Key_Escape);
    EXPECT_EQ(DialogWindow(), editor);
    PressButton("CancelButton");
  }
  session().Service<Translations>().SetLocale(kEnglishLocale);
}

// A button's text as read, without the mnemonic marker that Qt underlines.
QString Plain(const QString& text) {
  return QString::fromStdString(Mnemonic::Strip(text.toStdString()));
}

// The buttons of a message box as the user reads them, left to right.
QStringList LeftToRight(const QMessageBox& box) {
  QList<QAbstractButton*> buttons = box.buttons();
  std::sort(buttons.begin(), buttons.end(), [&](QAbstractButton* a, QAbstractButton* b) {
    return a->mapTo(&box, QPoint(0, 0)).x() < b->mapTo(&box, QPoint(0, 0)).x();
  });
  QStringList texts;
  for (QAbstractButton* b : buttons) texts << Plain(b->text());
  return texts;
}

// The order in which the platform lays out the standard buttons of these labels ("Yes", "No",
// "Cancel", "OK", "Save", "Don't Save"), given as the labels.
QStringList PlatformOrder(const QStringList& labels) {
  const std::map<QString, QMessageBox::StandardButton> standard = {
      {"Yes", QMessageBox::Yes}, {"No", QMessageBox::No},     {"Cancel", QMessageBox::Cancel},
      {"OK", QMessageBox::Ok},   {"Save", QMessageBox::Save}, {"Don't Save", QMessageBox::Discard},
  };
  QMessageBox reference;
  std::map<QAbstractButton*, QString> labelOf;
  for (const QString& label : labels) labelOf[reference.addButton(standard.at(label))] = label;
  reference.show();
  QStringList order;
  for (const QString& text : LeftToRight(reference))
    for (const auto& [button, label] : labelOf)
      if (Plain(button->text()) == text) order << label;
  return order;
}

TEST(QtPresenterTest, AnAlertIsAMessageBoxAnsweringTheButtonsPosition) {
  AlertRequest request;
  request.fMessage = "Keep the changes?";
  request.fButtons = {"Yes", "No", "Cancel"};
  request.fDefaultButton = 1;
  request.fCancelButton = 2;
  AssignAlertRoles(request);
  std::unique_ptr<QMessageBox> box(QtPresenter::MakeBox(request));
  EXPECT_EQ(box->text().toStdString(), "Keep the changes?");
  ASSERT_EQ(box->buttons().size(), 3);
  EXPECT_EQ(box->defaultButton()->text().toStdString(), "Yes");
  ASSERT_NE(box->escapeButton(), nullptr);
  EXPECT_EQ(box->escapeButton()->text().toStdString(), "Cancel") << "not No, the caller's cancel number";
  box->show();
  EXPECT_EQ(LeftToRight(*box), PlatformOrder({"Yes", "No", "Cancel"}));

  // The real thing, answered by a click on its second button while it runs.
  QtPresenter presenter;
  QTimer::singleShot(0, [] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* shown = qobject_cast<QMessageBox*>(w); shown && shown->isVisible())
        for (QAbstractButton* b : shown->buttons())
          if (b->text() == "No") b->click();
  });
  EXPECT_EQ(presenter.ShowAlert(request), 2);
  // Escape answers Cancel.
  QTimer::singleShot(0, [] {
    if (QWidget* modal = QApplication::activeModalWidget()) QTest::keyClick(modal, Qt::Key_Escape);
  });
  EXPECT_EQ(presenter.ShowAlert(request), 3);
  // The translated labels carry their mnemonics (the roles come from the keys before): Alt+N is No.
  request.fButtons = {"&Yes", "&No", "Cancel"};
  QTimer::singleShot(0, [] {
    if (QWidget* modal = QApplication::activeModalWidget()) {
      modal->activateWindow();
      if (QTest::qWaitForWindowActive(modal)) QTest::keyClick(modal, Qt::Key_N, Qt::AltModifier);
      QPointer<QWidget> box = modal;  // the click is animated: it comes a moment later
      QTest::qWaitFor([&] { return !box || !box->isVisible(); }, 2000);
      if (box && box->isVisible()) qobject_cast<QMessageBox*>(modal)->buttons().front()->click();  // no hang
    }
  });
  EXPECT_EQ(presenter.ShowAlert(request), 2);
}

// The shell with its native alerts: each alert the editor shows comes up as a message box, on
// which Escape (or the window's close button) is pressed as a user would press it.
class ShellAlertTest : public ShellTest {
 protected:
  // What is done to the alert: Escape, its window's close button, or a click on a button.
  enum class Dismiss { kEscape, kCloseButton, kClick };
  struct Seen {
    bool fShown = false;
    QString fText;
    QStringList fOrder;       // the buttons, left to right
    bool fStillOpen = false;  // after the Escape or the close button
  };

  void SetUp() override {
    ShellTest::SetUp();
    session().Service<Alerts>().SetPresenter(std::make_unique<QtPresenter>());
  }

  // Performs gesture, during which one alert comes up: dismisses it as asked and, if it is still
  // up then, clicks its button labelled thenClick (or its first one, so that nothing waits for
  // ever). kClick only clicks.
  Seen DismissAlert(const std::function<void()>& gesture, Dismiss how = Dismiss::kEscape,
                    const QString& thenClick = QString()) {
    Seen seen;
    QTimer watch;
    watch.setInterval(5);
    QObject::connect(&watch, &QTimer::timeout, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box || !box->isVisible()) return;
      watch.stop();
      seen.fShown = true;
      seen.fText = box->text();
      seen.fOrder = LeftToRight(*box);
      if (how == Dismiss::kEscape) {
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus && box->isAncestorOf(focus) ? focus : box, Qt::Key_Escape);
      } else if (how == Dismiss::kCloseButton) {
        box->close();
      }
      seen.fStillOpen = how != Dismiss::kClick && box->isVisible();
      for (QAbstractButton* b : box->buttons())
        if (box->isVisible() && Plain(b->text()) == thenClick) b->click();
      if (box->isVisible()) box->buttons().front()->click();
    });
    watch.start();
    gesture();
    watch.stop();
    return seen;
  }

  void OpenOnNewspaper() {
    const StoryRun newspaperRun = Runs(0)[1];
    SelectText(0, newspaperRun.fStart + 1, newspaperRun.fStart + 3);
    OpenEditor();
    ASSERT_EQ(CurrentSetName(), "Newspaper");
  }
  void AddToClass(const char* text) {
    auto* field = Mirror<QLineEdit>("CharTextEdit");
    QInputMethodEvent commit;
    commit.setCommitString(QString::fromUtf8(text));
    QApplication::sendEvent(field, &commit);
    QTest::keyClick(field, Qt::Key_Return);
  }
  int32 StoredLength(const char* set, int32 list) {
    return int32(KinsokuTableLists(fDocument->GetDatabase(), SetNamed(set))[size_t(list)].size());
  }
  int16 LastAnswer() { return session().Service<Alerts>().History().back().fAnswer; }
};

TEST_F(ShellAlertTest, EscapeOrTheCloseButtonOnTheOKPromptIsCancel) {
  OpenOnNewspaper();
  const int32 stored = StoredLength("Newspaper", 0);
  AddToClass("漢");
  ASSERT_TRUE(SetManager()->IsModified());

  for (Dismiss how : {Dismiss::kEscape, Dismiss::kCloseButton}) {
    SCOPED_TRACE(how == Dismiss::kEscape ? "Escape" : "the close button");
    const Seen seen = DismissAlert([&] { PressButton("OKButton"); }, how);
    ASSERT_TRUE(seen.fShown);
    EXPECT_EQ(seen.fText.toStdString(), "Your changes have not been saved. Do you want to save them?");
    EXPECT_EQ(seen.fOrder, PlatformOrder({"Yes", "No", "Cancel"}));
    EXPECT_FALSE(seen.fStillOpen);
    EXPECT_EQ(LastAnswer(), 3);
    // The editor stays open with the edit in it; nothing was saved or applied.
    ASSERT_EQ(session().Service<DialogStack>().OpenDialogs().size(), 1u);
    EXPECT_TRUE(SetManager()->IsModified());
    EXPECT_EQ(SetManager()->GetCharCount(0), stored + 1);
    EXPECT_EQ(StoredLength("Newspaper", 0), stored);
    EXPECT_EQ(fDocument->UndoDepth(), 0);
  }

  // Yes still saves and applies.
  DismissAlert([&] { PressButton("OKButton"); }, Dismiss::kClick, "Yes");
  EXPECT_EQ(LastAnswer(), 1);
  EXPECT_TRUE(session().Service<DialogStack>().OpenDialogs().empty());
  EXPECT_EQ(StoredLength("Newspaper", 0), stored + 1);
}

TEST_F(ShellAlertTest, EscapeOnTheSwitchQuestionDoesNothingUntilAButtonIsPressed) {
  OpenOnNewspaper();
  const int32 stored = StoredLength("Newspaper", 0);
  AddToClass("漢");
  auto* list = Mirror<QComboBox>("SetNameList");
  list->setFocus();
  int32 saved = stored;

  for (Dismiss how : {Dismiss::kEscape, Dismiss::kCloseButton}) {
    SCOPED_TRACE(how == Dismiss::kEscape ? "Escape" : "the close button");
    // Leaving the changed set asks whether to save it; neither gesture answers.
    const Seen seen = DismissAlert([&] { QTest::keyClick(list, Qt::Key_Down); }, how, "Yes");
    ASSERT_TRUE(seen.fShown);
    EXPECT_EQ(seen.fText.toStdString(),
              "The kinsoku set \"Newspaper\" has been changed. Do you want to save the changes?");
    EXPECT_EQ(seen.fOrder, PlatformOrder({"Yes", "No"}));
    EXPECT_TRUE(seen.fStillOpen) << "No would drop the changes";
    EXPECT_EQ(LastAnswer(), 1);
    // Then Yes saved the set before the next one was loaded.
    EXPECT_EQ(StoredLength("Newspaper", 0), ++saved);
    EXPECT_EQ(CurrentSetName(), "Japanese Hard");
    // Back to the changed set for the second round.
    while (list->currentIndex() > 0) QTest::keyClick(list, Qt::Key_Up);
    ASSERT_EQ(CurrentSetName(), "Newspaper");
    AddToClass(how == Dismiss::kEscape ? "字" : "語");
  }
  EXPECT_TRUE(SetManager()->IsModified());
  PressButton("CancelButton");
}

TEST_F(ShellAlertTest, EscapeOnAConfirmationIsItsCancel) {
  // Delete in a built-in set's table: whether to make a new set. Escape: no New Set dialog.
  SelectText(0, 0, 3);
  OpenEditor();
  ASSERT_EQ(CurrentSetName(), "Japanese Hard");
  QWidget* table0 = Table(0);
  QTest::mouseClick(table0, Qt::LeftButton, Qt::NoModifier, CellCenter(2));
  const int32 count = SetManager()->GetCharCount(0);
  Seen seen = DismissAlert([&] { QTest::keyClick(table0, Qt::Key_Delete); });
  ASSERT_TRUE(seen.fShown);
  EXPECT_EQ(seen.fText.toStdString(), session().Service<Translations>().Translate("Kinsoku_Create_Set"));
  EXPECT_EQ(seen.fOrder, PlatformOrder({"OK", "Cancel"}));
  EXPECT_FALSE(seen.fStillOpen);
  EXPECT_EQ(LastAnswer(), 2);
  EXPECT_EQ(session().Service<DialogStack>().OpenDialogs().size(), 1u);
  EXPECT_EQ(SetManager()->GetCharCount(0), count);
  EXPECT_TRUE(SetManager()->GetPendingChars().IsEmpty());

  // Delete on a user set: the confirmation's Escape keeps the set.
  auto* list = Mirror<QComboBox>("SetNameList");
  list->setFocus();
  while (list->currentIndex() > 0) QTest::keyClick(list, Qt::Key_Up);
  ASSERT_EQ(CurrentSetName(), "Newspaper");
  seen = DismissAlert([&] { PressButton("DeleteButton"); });
  ASSERT_TRUE(seen.fShown);
  EXPECT_EQ(seen.fText.toStdString(), session().Service<Translations>().Translate("Kinsoku_Delete_Confirmation"));
  EXPECT_FALSE(seen.fStillOpen);
  EXPECT_NE(SetNamed("Newspaper"), kInvalidUID);
  EXPECT_EQ(CurrentSetName(), "Newspaper");
  PressButton("OKButton");

  // The window's own question on closing with unsaved changes: Escape keeps the window.
  ASSERT_TRUE(fDocument->IsModified());
  bool closed = true;
  seen = DismissAlert([&] { closed = fWindow->close(); });
  ASSERT_TRUE(seen.fShown);
  EXPECT_EQ(seen.fOrder, PlatformOrder({"Save", "Don't Save", "Cancel"}));
  EXPECT_FALSE(seen.fStillOpen);
  EXPECT_FALSE(closed);
  EXPECT_TRUE(fWindow->isVisible());
}

TEST_F(ShellAlertTest, EscapeClosesTheOneButtonAlerts) {
  OpenOnNewspaper();
  // Information: a character that the class holds already.
  const std::u32string first(1, SetManager()->GetCharAt(0, 0));
  const int32 count = SetManager()->GetCharCount(0);
  Seen seen = DismissAlert([&] { AddToClass(EncodeUTF8(first).c_str()); });
  ASSERT_TRUE(seen.fShown);
  EXPECT_EQ(seen.fText.toStdString(), session().Service<Translations>().Translate("Kinsoku_Existed"));
  EXPECT_EQ(seen.fOrder, QStringList{"OK"});
  EXPECT_FALSE(seen.fStillOpen);
  EXPECT_EQ(LastAnswer(), 1);
  EXPECT_EQ(SetManager()->GetCharCount(0), count);

  // Warning: the New Set dialog refuses an empty name and stays open.
  PressButton("NewButton");
  ASSERT_EQ(session().Service<DialogStack>().OpenDialogs().size(), 2u);
  auto* name = Mirror<QLineEdit>("SetName");
  name->selectAll();
  QTest::keyClick(name, Qt::Key_Backspace);
  seen = DismissAlert([&] { PressButton("OKButton"); });
  ASSERT_TRUE(seen.fShown);
  EXPECT_EQ(seen.fText.toStdString(), session().Service<Translations>().Translate("Please supply a Kinsoku set name."));
  EXPECT_FALSE(seen.fStillOpen);
  EXPECT_EQ(session().Service<DialogStack>().OpenDialogs().size(), 2u);
  PressButton("CancelButton");
  PressButton("CancelButton");
  EXPECT_TRUE(session().Service<DialogStack>().OpenDialogs().empty());
}

}  // namespace
