// The document window's import and export of kinsoku sets, driven as a user drives them on Qt's
// offscreen platform: the File entries, the chooser of the sets of another document, the set file
// entries, and the Export Set... button of the editor's window. The file dialogs and the two small
// choosers are answered by the test; alerts by the scripted presenter.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <ostream>

#include "FileBytes.h"
#include "HostFixture.h"
#include "IKinsokuDlgSetManager.h"
#include "KinsokuDlgID.h"
#include "UserSets.h"
#include "doc/Document.h"
#include "doc/DocumentStore.h"
#include "doc/Documents.h"
#include "doc/KinsokuSetFile.h"
#include "qt/QtDialogManager.h"
#include "qt/QtDialogWindow.h"
#include "qt/QtDocumentWidget.h"
#include "qt/QtImportSetsDialog.h"
#include "qt/QtKinsokuSetCommands.h"
#include "text/KinsokuTableList.h"
#include "ui/DialogStack.h"
#include "ui/Presenter.h"

// Test messages show a set as its name and classes.
static void PrintTo(const KinsokuSetValues& set, std::ostream* out) {
  *out << '"' << EncodeUTF8(set.fName) << "\" {";
  // An empty class still prints as a pair of quotes, so the position of a string in the output
  // tells which class it belongs to.
  for (const std::u32string& chars : set.fClasses) *out << " \"" << EncodeUTF8(chars) << '"';
  *out << " }";
}

namespace {

using FileKind = QtKinsokuSetCommands::FileKind;

// Shows one sample document in a real window and replaces its file dialog with a function that
// logs each request in fAsked and returns fNextFile. A test sets fNextFile before it triggers an
// entry, then reads fAsked to learn what was asked for, or that nothing was. The scripted alert
// answers must likewise be queued beforehand, because an alert comes up while the triggering call
// is still running.
class KinsokuSetCommandsTest : public HostFixture {
 protected:
  void SetUp() override {
    HostFixture::SetUp();
    ASSERT_TRUE(fFolder.isValid());
    fDocument = &session().Service<Documents>().OpenSample();
    fDialogs = std::make_unique<QtDialogManager>(session());
    // The window is given the document and the dialog manager by reference, so both have to exist
    // before it and stay until it is gone.
    fWindow = new QtDocumentWidget(session(), *fDocument, *fDialogs, 20);
    fWindow->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fWindow));
    // The function captures the fixture itself, so one installation serves the whole test: a later
    // change of fNextFile is seen by the next request.
    Commands()->SetFileChooser([this](QWidget*, FileKind kind, bool forSaving, const QString& suggested) {
      fAsked.push_back({kind, forSaving, suggested});
      return fNextFile;
    });
  }
  // Takes things down in the reverse order of their dependence: open dialogs, then the window,
  // then the dialog manager it refers to, and the documents after everything that shows them.
  void TearDown() override {
    session().Service<DialogStack>().CloseAll();
    // The pointer is null if SetUp stopped before making the window or if the window is already
    // destroyed; deleting null does nothing.
    delete fWindow.data();
    fDialogs.reset();
    // Objects handed to deleteLater are destroyed only when their deferred event is delivered. No
    // event loop runs here to do that, so the events are sent now, while the documents and the
    // session still exist.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    session().Service<Documents>().CloseAll();
    session().Service<Documents>().CloseDefaults();
    HostFixture::TearDown();
  }

  QtKinsokuSetCommands* Commands() { return fWindow->SetCommands(); }
  ScriptedPresenter& Answers() { return *session().Service<Alerts>().GetScripted(); }
  const std::vector<AlertRecord>& AlertHistory() { return session().Service<Alerts>().History(); }
  QString Path(const char* name) { return fFolder.filePath(QString::fromUtf8(name)); }
  // Reads the names from the document's database on each call, so the result follows imports and
  // undo.
  std::vector<std::string> UserSets() {
    std::vector<std::string> names;
    for (UID uid : fDocument->GetTableList()->UserTables())
      names.push_back(EncodeUTF8(KinsokuSetValuesOf(fDocument->GetDatabase(), uid).fName));
    return names;
  }
  // Looks a set up by its stored name, which for a built-in set is a key such as
  // "kSoftKinsokuName" and not the name shown to the user.
  KinsokuSetValues SetNamed(const char* name) {
    return KinsokuSetValuesOf(fDocument->GetDatabase(), fDocument->GetTableList()->GetTableUIDByName(KedString(name)));
  }
  // Uses EXPECT because a gtest ASSERT cannot be used in a function that returns a value. The
  // window may therefore be null, and a caller that uses it has to check first.
  QtDialogWindow* OpenEditor() {
    fWindow->PerformEntry(kKinsokuDlgActionID);
    QtDialogWindow* window = fDialogs->FrontWindow();
    EXPECT_NE(window, nullptr);
    if (window) EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
    return window;
  }
  QMenu* FileMenu() { return fWindow->menuBar()->actions().front()->menu(); }

  struct Asked {
    FileKind fKind;
    bool fForSaving;
    QString fSuggested;
  };
  QTemporaryDir fFolder;
  Document* fDocument = nullptr;
  std::unique_ptr<QtDialogManager> fDialogs;
  // A guarded pointer: Qt sets it to null when the widget is destroyed, which keeps the delete in
  // TearDown from running twice on one window.
  QPointer<QtDocumentWidget> fWindow;
  QString fNextFile;
  std::vector<Asked> fAsked;
};

TEST_F(KinsokuSetCommandsTest, TheFileMenuOffersTheEntriesWhileNoDialogIsOpen) {
  QStringList texts;
  // A separator has an empty text, so it shows up in the joined string as two bars in a row, as
  // between "Open &Recent" and "&Save".
  for (QAction* action : FileMenu()->actions()) texts << action->text();
  EXPECT_EQ(texts.join(QStringLiteral("|")).toStdString(),
            "&New|&Open...|Open &Recent||&Save|Save &As...||Import Kinsoku Sets...|Import Kinsoku Set File...|"
            "Export Kinsoku Set...||&Import Text...|Export Page as P&DF...|Export Page as P&NG...||&Quit");
  // The menu is never popped up here, so the signal that precedes its showing is sent by hand,
  // once without the editor and again with it open.
  emit FileMenu()->aboutToShow();
  EXPECT_TRUE(Commands()->ImportSetsAction()->isEnabled());
  OpenEditor();
  emit FileMenu()->aboutToShow();
  for (QAction* action :
       {Commands()->ImportSetsAction(), Commands()->ImportSetFileAction(), Commands()->ExportSetAction()}) {
    EXPECT_FALSE(action->isEnabled()) << action->text().toStdString();
    // Triggered from code as well: a greyed entry alone would not show that no file is asked for.
    action->trigger();
  }
  EXPECT_TRUE(fAsked.empty()) << "nothing is asked while the editor is open";
}

TEST_F(KinsokuSetCommandsTest, ImportKinsokuSetsImportsTheChosenSetsOfAnotherDocumentInOneUndoStep) {
  // The source: the sample with two sets of its own besides Newspaper.
  Document& source = session().Service<Documents>().OpenSample();
  // With the sample's own set first, the source offers Newspaper at 0, Magazine at 1 and Latin at
  // 2. The choice of 0 and 2 below thus covers a duplicate, a set left out and a set really
  // imported.
  AddUserSetTo(source.GetTableList(), "Magazine", {U"」", U"「", U"", U""});
  AddUserSetTo(source.GetTableList(), "Latin", {U".,", U"(", U"", U""});
  ASSERT_TRUE(DocumentStore::Save(source, Path("source.kdoc").toStdString()));
  session().Service<Documents>().Close(source);

  std::vector<KinsokuSetValues> offered;
  Commands()->SetSetsChooser([&](QWidget*, const std::vector<KinsokuSetValues>& sets, const QString& from) {
    offered = sets;
    EXPECT_EQ(from, Path("source.kdoc"));
    // The chooser answers with indexes into the offered sets, not with names.
    return std::optional<std::vector<size_t>>(std::vector<size_t>{0, 2});
  });
  fNextFile = Path("source.kdoc");
  Answers().QueueAnswer(1);
  Commands()->ImportSetsAction()->trigger();
  ASSERT_EQ(fAsked.size(), size_t(1));
  EXPECT_EQ(fAsked[0].fKind, FileKind::kDocument);
  EXPECT_FALSE(fAsked[0].fForSaving);
  ASSERT_EQ(offered.size(), size_t(3));
  EXPECT_EQ(offered[1], (KinsokuSetValues{U"Magazine", {U"」", U"「", U"", U""}}));
  EXPECT_EQ(AlertHistory().back().fRequest.fMessage,
            "Kinsoku sets from \"source.kdoc\":\n"
            "Not imported: \"Newspaper\", which is there already.\n"
            "Imported: \"Latin\".");
  EXPECT_EQ(UserSets(), (std::vector<std::string>{"Newspaper", "Latin"}));
  EXPECT_TRUE(fWindow->isWindowModified());
  // A single undo has to remove the imported set and also bring the window back to unmodified.
  fWindow->CommandAction(QtDocumentWidget::Command::kUndo)->trigger();
  EXPECT_EQ(UserSets(), std::vector<std::string>{"Newspaper"});
  EXPECT_FALSE(fWindow->isWindowModified());

  // A file the store refuses is named in a warning, and nothing is offered.
  offered.clear();
  fNextFile = Path("missing.kdoc");
  Answers().QueueAnswer(1);
  Commands()->ImportSets();
  EXPECT_EQ(AlertHistory().back().fRequest.fKind, AlertRequest::kWarning);
  EXPECT_NE(AlertHistory().back().fRequest.fMessage.find("missing.kdoc"), std::string::npos);
  EXPECT_TRUE(offered.empty());
  EXPECT_TRUE(Answers().Unanswered().empty());
}

TEST_F(KinsokuSetCommandsTest, TheChooserListsEachSetWithItsClassLengthsAllChecked) {
  // The class lengths are 2, 1, 0 and 3 characters, which is what the row must show after the
  // name; an empty class counts as 0.
  const std::vector<KinsokuSetValues> sets = {{U"Newspaper", {U"、。", U"「", U"", U"—…‥"}},
                                              {U"Latin", {U".,;", U"", U"", U""}}};
  QtImportSetsDialog dialog(session(), sets, Path("source.kdoc"), fWindow);
  QTreeWidget* list = dialog.SetList();
  ASSERT_EQ(list->topLevelItemCount(), 2);
  QStringList first;
  for (int column = 0; column < 5; ++column) first << list->topLevelItem(0)->text(column);
  EXPECT_EQ(first.join(QStringLiteral(" ")).toStdString(), "Newspaper 2 1 0 3");
  EXPECT_EQ(dialog.Chosen(), (std::vector<size_t>{0, 1}));
  list->topLevelItem(0)->setCheckState(0, Qt::Unchecked);
  // The remaining index is 1, the set's place in the list passed in, not its place among the
  // checked rows.
  EXPECT_EQ(dialog.Chosen(), std::vector<size_t>{1});
  EXPECT_TRUE(dialog.ImportButton()->isEnabled());
  list->topLevelItem(1)->setCheckState(0, Qt::Unchecked);
  EXPECT_FALSE(dialog.ImportButton()->isEnabled()) << "nothing to import";
  list->topLevelItem(1)->setCheckState(0, Qt::Checked);
  dialog.show();
  QTest::mouseClick(dialog.ImportButton(), Qt::LeftButton);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(KinsokuSetCommandsTest, ExportKinsokuSetWritesTheChosenSetAndImportReadsItBack) {
  QStringList names;
  int preselected = -1;
  Commands()->SetSetChooser([&](QWidget*, const QStringList& offered, int current) {
    names = offered;
    preselected = current;
    return std::optional<int>(int(offered.indexOf(QStringLiteral("Newspaper"))));
  });
  // Given without an extension on purpose; the bytes are then looked for in "news.kset".
  fNextFile = Path("news");
  Commands()->ExportSetAction()->trigger();
  EXPECT_EQ(names.join(QStringLiteral("|")).toStdString(),
            "Newspaper|Japanese Hard|Japanese Soft|Korean|Simplified Chinese|Traditional Chinese");
  EXPECT_EQ(preselected, 0) << "the document's own set";
  ASSERT_EQ(fAsked.size(), size_t(1));
  EXPECT_EQ(fAsked[0].fKind, FileKind::kSetFile);
  EXPECT_TRUE(fAsked[0].fForSaving);
  EXPECT_TRUE(fAsked[0].fSuggested.endsWith(QStringLiteral("/Newspaper.kset")));
  EXPECT_EQ(ReadBytes(Path("news.kset").toStdString()), KinsokuSetFile::Format(SetNamed("Newspaper")))
      << "the extension is added";

  // Read back into the document whose Newspaper it is: there already.
  fNextFile = Path("news.kset");
  Answers().QueueAnswer(1);
  Commands()->ImportSetFileAction()->trigger();
  EXPECT_EQ(fAsked.back().fKind, FileKind::kSetFile);
  EXPECT_FALSE(fAsked.back().fForSaving);
  EXPECT_EQ(AlertHistory().back().fRequest.fMessage,
            "Kinsoku sets from \"news.kset\":\nNot imported: \"Newspaper\", which is there already.");
  EXPECT_FALSE(fWindow->isWindowModified());

  // A bad file: a warning names its line and fault; nothing changes.
  WriteBytes(Path("bad.kset").toStdString(), "kinsoku-set 1\nname: Bad\ncannot-begin: 、 。\n");
  fNextFile = Path("bad.kset");
  Answers().QueueAnswer(1);
  Commands()->ImportSetFile();
  EXPECT_EQ(AlertHistory().back().fRequest.fKind, AlertRequest::kWarning);
  EXPECT_NE(AlertHistory().back().fRequest.fMessage.find(
                "line 3: the class \"cannot-begin\": U+0020 SPACE (character 2) may not enter a class"),
            std::string::npos)
      << AlertHistory().back().fRequest.fMessage;
  EXPECT_EQ(UserSets(), std::vector<std::string>{"Newspaper"});
  EXPECT_TRUE(Answers().Unanswered().empty());
}

TEST_F(KinsokuSetCommandsTest, ASetNoFileMayHoldIsRefusedBeforeAFileIsAsked) {
  // The name has 30 characters against a limit of 25. It is added straight to the document's table
  // list, so the export has a set to refuse.
  AddUserSetTo(fDocument->GetTableList(), "A name longer than twenty-five", {U"x", U"", U"", U""});
  Commands()->SetSetChooser([](QWidget*, const QStringList& names, int) {
    return std::optional<int>(int(names.indexOf(QStringLiteral("A name longer than twenty-five"))));
  });
  Answers().QueueAnswer(1);
  Commands()->ExportSet();
  EXPECT_TRUE(fAsked.empty());
  EXPECT_EQ(AlertHistory().back().fRequest.fMessage,
            "The kinsoku set \"A name longer than twenty-five\" cannot be exported: a set file holds only sets "
            "that the editor could make.\n  the name has 30 characters; a set's name has at most 25");
}

TEST_F(KinsokuSetCommandsTest, TheEditorsWindowExportsItsCurrentSetAsShown) {
  const QtDocumentWidget::Command undo = QtDocumentWidget::Command::kUndo;
  QtDialogWindow* editor = OpenEditor();
  ASSERT_NE(editor, nullptr);
  auto* button = editor->findChild<QPushButton*>(QStringLiteral("ExportSetButton"));
  ASSERT_NE(button, nullptr);
  EXPECT_TRUE(button->isVisible());
  EXPECT_GE(editor->height(), button->geometry().bottom()) << "the window holds its button";
  // In a Qt dialog an auto-default button can be pressed by Return, the key that the entry field
  // needs to take a typed character.
  EXPECT_FALSE(button->autoDefault());
  IKinsokuDlgSetManager* manager = fDialogs->FrontWindow()->HostDialog()->Get<IKinsokuDlgSetManager>();

  // An unsaved edit of Newspaper, chosen in the list and typed into the entry field.
  auto* list = qobject_cast<QComboBox*>(editor->WidgetNamed("SetNameList"));
  ASSERT_NE(list, nullptr);
  // Moves through the list with arrow keys, as a user would, because setting the index from code
  // does not send QComboBox's activated signal. The rows in between are selected on the way. A
  // failed ASSERT leaves only this lambda, not the test.
  auto choose = [&](const char* name) {
    const int index = list->findText(QString::fromUtf8(name));
    ASSERT_GE(index, 0) << name;
    list->setFocus();
    while (list->currentIndex() != index)
      QTest::keyClick(list, list->currentIndex() < index ? Qt::Key_Down : Qt::Key_Up);
  };
  choose("Newspaper");
  auto* field = qobject_cast<QLineEdit*>(editor->WidgetNamed("CharTextEdit"));
  ASSERT_NE(field, nullptr);
  QTest::keyClicks(field, "A");
  QTest::keyClick(field, Qt::Key_Return);
  ASSERT_TRUE(manager->IsModified());

  fNextFile = Path("shown.kset");
  QTest::mouseClick(button, Qt::LeftButton);
  KinsokuSetValues written;
  // Parse returns the list of faults, so an empty list means the file was read.
  ASSERT_EQ(KinsokuSetFile::Parse(ReadBytes(Path("shown.kset").toStdString()), &written), std::vector<std::string>());
  KinsokuSetValues stored = SetNamed("Newspaper");
  EXPECT_EQ(written.fName, U"Newspaper");
  EXPECT_EQ(written.fClasses[0], stored.fClasses[0] + U"A") << "the working copy, unsaved edit and all";
  EXPECT_EQ(written.fClasses[1], stored.fClasses[1]);
  EXPECT_TRUE(manager->IsModified()) << "exporting changes nothing";
  // The edit lives only in the editor's working copy, so neither it nor the export has given the
  // document anything to undo.
  EXPECT_FALSE(fWindow->CommandAction(undo)->isEnabled());

  // A built-in set is written under its shown name; the New Set dialog's window has no button.
  Answers().QueueAnswer(2);  // No: the edit is not saved
  // One queued answer is enough even if several rows are crossed: the question comes on leaving
  // the modified set, and the checks at the end find no alert unanswered and no answer left over.
  choose("Japanese Soft");
  fNextFile = Path("soft.kset");
  QTest::mouseClick(button, Qt::LeftButton);
  ASSERT_EQ(KinsokuSetFile::Parse(ReadBytes(Path("soft.kset").toStdString()), &written), std::vector<std::string>());
  // The set is looked up by its stored key but must be written under the name the list shows; the
  // classes are the same in both.
  EXPECT_EQ(written, (KinsokuSetValues{U"Japanese Soft", SetNamed("kSoftKinsokuName").fClasses}));
  QTest::mouseClick(qobject_cast<QPushButton*>(editor->WidgetNamed("NewButton")), Qt::LeftButton);
  QtDialogWindow* newSet = fDialogs->FrontWindow();
  // Pressing New must have brought a second window to the front; otherwise the search for the
  // button below would look in the editor again.
  ASSERT_NE(newSet, editor);
  EXPECT_EQ(newSet->findChild<QPushButton*>(QStringLiteral("ExportSetButton")), nullptr);
  EXPECT_TRUE(Answers().Unanswered().empty());
  EXPECT_EQ(Answers().Pending(), size_t(0));
}

}  // namespace
