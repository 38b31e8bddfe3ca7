// The typesetter's own text in the desktop shell, driven with QTest on Qt's offscreen platform:
// File → Import Text, Edit → Paste from the clipboard, the measure control, File → Export Page
// as PDF and as PNG, and the Edit menu's Undo and Redo saying what they take back, in the
// user-interface locale. The outside world is faked only where it is the outside world: the file
// chooser's answer and the clipboard's content.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include "FileBytes.h"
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
#include "qt/QtPageExport.h"
#include "runtime/Translations.h"
#include "text/KinsokuTableList.h"
#include "text/SelectionManager.h"
#include "text/StoryText.h"
#include "ui/DialogStack.h"
#include "ui/Presenter.h"

namespace {

using Command = QtDocumentWidget::Command;

// The pages a PDF file says it has; 0 when it says none.
int PageCount(const QByteArray& pdf) {
  const QRegularExpressionMatch count = QRegularExpression("/Count (\\d+)").match(QString::fromLatin1(pdf));
  return count.hasMatch() ? count.captured(1).toInt() : 0;
}

class ShellTextTest : public ShellWindowFixture {
 protected:
  void SetUp() override {
    ShellWindowFixture::SetUp();
    session().Service<Translations>().SetLocale(kEnglishLocale);
    fWindow->SetTransferChooser([this](QWidget*, bool forSaving, const QString&, const QString& filter) {
      fFilters << filter;
      return forSaving ? fSaveTo : fOpen;
    });
  }

  void TearDown() override {
    QGuiApplication::clipboard()->clear();
    ShellWindowFixture::TearDown();
  }

  QAction* Action(Command command) { return fWindow->CommandAction(command); }
  QString File(const QString& name, const std::string& bytes) {
    const QString path = fFolder.filePath(name);
    WriteBytes(path.toStdString(), bytes);
    return path;
  }
  std::u32string Text(int32 story) { return fDocument->Story(story)->GetText().Chars(); }
  UID SetNamed(const char* name) { return fDocument->GetTableList()->GetTableUIDByName(KedString(name)); }
  // Selects characters from..to of a story in the text view: a click, then a Shift+click.
  void SelectText(int32 story, int32 from, int32 to) {
    QtDocumentTextWidget* text = fWindow->TextView();
    QTest::mouseClick(text, Qt::LeftButton, Qt::NoModifier, text->CellRect(story, from).topLeft() + QPoint(2, 8));
    QTest::mouseClick(text, Qt::LeftButton, Qt::ShiftModifier, text->CellRect(story, to).topLeft() + QPoint(2, 8));
  }
  // The last alert's text; empty when none came since the mark.
  std::string AlertSince(size_t mark) {
    const auto& history = session().Service<Alerts>().History();
    return history.size() > mark ? history.back().fRequest.fMessage : std::string();
  }

  QTemporaryDir fFolder;
  QString fOpen, fSaveTo;
  QStringList fFilters;
};

TEST_F(ShellTextTest, ImportTextIsANewStoryThatUndoNamesAndTakesBack) {
  ASSERT_EQ(Action(Command::kUndo)->text(), "&Undo");
  const int32 stories = fDocument->StoryCount();
  fOpen = File("chapter.txt", "第一章\r\n吾輩は猫である。名前はまだ無い。\r\n");
  Action(Command::kImportText)->trigger();
  EXPECT_TRUE(fFilters.last().contains("*.txt")) << fFilters.last().toStdString();
  ASSERT_EQ(fDocument->StoryCount(), stories + 1);
  EXPECT_EQ(Text(stories), U"第一章\r吾輩は猫である。名前はまだ無い。");
  EXPECT_EQ(fDocument->Story(stories)->Runs().front().fSet, SetNamed("kHardKinsokuName"));
  // The window shows it, composed at the measure, and says what undo takes back.
  EXPECT_EQ(fWindow->TextView()->LineCount(stories), 2);
  EXPECT_TRUE(fWindow->isWindowModified());
  EXPECT_EQ(Action(Command::kUndo)->text(), "&Undo Import Text \"chapter.txt\"");
  EXPECT_TRUE(fWindow->StatusLabel()->text().contains(QString("Story %1").arg(stories + 1)));
  Action(Command::kUndo)->trigger();
  EXPECT_EQ(fDocument->StoryCount(), stories);
  EXPECT_EQ(Action(Command::kRedo)->text(), "&Redo Import Text \"chapter.txt\"");
  EXPECT_EQ(Action(Command::kUndo)->text(), "&Undo");
  Action(Command::kRedo)->trigger();
  EXPECT_EQ(fDocument->StoryCount(), stories + 1);

  // A file that is no UTF-8 text: an alert that says why, and nothing changes.
  const size_t alerts = session().Service<Alerts>().History().size();
  fOpen = File("latin1.txt", "caf\xe9");
  Answers().QueueAnswerLabel("OK");
  Action(Command::kImportText)->trigger();
  EXPECT_EQ(AlertSince(alerts), "Cannot import \"" + fOpen.toStdString() +
                                    "\": it is not UTF-8 text: byte 0xE9 on line 1 is no part of a UTF-8 character.");
  EXPECT_EQ(fDocument->StoryCount(), stories + 1);
  // The chooser cancelled: nothing happens.
  fOpen.clear();
  EXPECT_FALSE(fWindow->ImportText());
  EXPECT_EQ(session().Service<Alerts>().History().size(), alerts + 1);
  EXPECT_TRUE(Answers().Unanswered().empty());
}

TEST_F(ShellTextTest, PasteReplacesTheSelectionWithTheClipboardsText) {
  QGuiApplication::clipboard()->clear();
  fWindow->RefreshFromModel();
  EXPECT_FALSE(Action(Command::kPaste)->isEnabled()) << "nothing to paste";
  QGuiApplication::clipboard()->setText(QString::fromUtf8("《貼付》\n"));
  EXPECT_TRUE(Action(Command::kPaste)->isEnabled());

  const std::u32string before = Text(1);
  SelectText(1, 2, 5);
  Action(Command::kPaste)->trigger();
  EXPECT_EQ(Text(1), before.substr(0, 2) + U"《貼付》\r" + before.substr(5));
  int32 start = 0, end = 0;
  fDocument->Selection().GetRange(&start, &end);
  EXPECT_EQ(start, 7) << "the caret after the pasted text";
  EXPECT_EQ(end, 7);
  const std::vector<StoryRun> runs = fDocument->Story(1)->Runs();
  ASSERT_EQ(runs.size(), 3u);
  EXPECT_EQ(runs[1], (StoryRun{2, 7, SetNamed("kHardKinsokuName")}));
  EXPECT_EQ(runs[0].fSet, runs[2].fSet) << "the text around keeps its set";
  EXPECT_EQ(Action(Command::kUndo)->text(), "&Undo Paste");
  Action(Command::kUndo)->trigger();
  EXPECT_EQ(Text(1), before);
  EXPECT_TRUE(Answers().Unanswered().empty());
}

TEST_F(ShellTextTest, TheMeasureControlIsTheDocumentsMeasure) {
  QSpinBox* box = fWindow->MeasureBox();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->minimum(), 1);
  EXPECT_EQ(box->maximum(), 200);
  EXPECT_EQ(box->value(), 20);
  QtDocumentTextWidget* text = fWindow->TextView();
  const int32 linesAt20 = text->TotalLineCount();

  // Typed and confirmed with Return, as a user does.
  box->setFocus();
  box->selectAll();
  QTest::keyClicks(box, "12");
  QTest::keyClick(box, Qt::Key_Return);
  EXPECT_EQ(fDocument->GetMeasure(), 12);
  EXPECT_EQ(text->Measure(), 12);
  EXPECT_GT(text->TotalLineCount(), linesAt20);
  for (const auto& story : text->Stories())
    for (size_t k = 1; k < story.fLineStarts.size(); ++k)
      EXPECT_LE(story.fLineStarts[k] - story.fLineStarts[k - 1], 13u) << "12 cells and one that hangs";
  EXPECT_TRUE(fWindow->StatusLabel()->text().contains("at 12 characters"));
  EXPECT_TRUE(fWindow->isWindowModified());
  EXPECT_EQ(fDocument->UndoDepth(), 0) << "the measure is no undo step";
  QTest::keyClick(box, Qt::Key_Up);
  EXPECT_EQ(fDocument->GetMeasure(), 13);

  // It is saved with the document: the file opens at it, in a window of its own.
  const QString path = fFolder.filePath("measured.kdoc");
  fWindow->SetFileChooser([&](QWidget*, bool, const QString&) { return path; });
  ASSERT_TRUE(fWindow->SaveAs());
  EXPECT_FALSE(fWindow->isWindowModified());
  QtDocumentWidget* opened = fWindow->OpenPath(path);
  ASSERT_NE(opened, nullptr);
  EXPECT_EQ(opened->GetDocument()->GetMeasure(), 13);
  EXPECT_EQ(opened->MeasureBox()->value(), 13);
  EXPECT_FALSE(opened->isWindowModified());
  EXPECT_TRUE(opened->close());
}

TEST_F(ShellTextTest, ExportPageWritesAProofAsPDFAndAsPNG) {
  fSaveTo = fFolder.filePath("proof");  // no suffix: the kind asked for gives it
  Action(Command::kExportPDF)->trigger();
  EXPECT_TRUE(fFilters.last().contains("*.pdf"));
  QFile pdf(fSaveTo + ".pdf");
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  const QByteArray bytes = pdf.readAll();
  EXPECT_TRUE(bytes.startsWith("%PDF-"));
  EXPECT_GE(PageCount(bytes), 1);
  EXPECT_LE(PageCount(bytes), 3) << "the sample's six stories";

  fSaveTo = fFolder.filePath("proof.png");
  Action(Command::kExportPNG)->trigger();
  QImage png(fSaveTo);
  ASSERT_FALSE(png.isNull());
  EXPECT_GE(png.width(), fWindow->TextView()->TextRight());
  EXPECT_GT(png.height(), fWindow->TextView()->sizeHint().height()) << "the stories under the heading";
  // Ink on the paper: the heading's title, the stories' characters.
  int inked = 0;
  for (int y = 0; y < png.height(); y += 3)
    for (int x = 0; x < png.width(); x += 3) inked += qGray(png.pixel(x, y)) < 128;
  EXPECT_GT(inked, 500);

  // A page too tall for one image says so and points to PDF; the PDF takes it page by page.
  std::string novel;
  while (novel.size() < 200'000) novel += "吾輩は猫である。名前はまだ無い。\n";
  fOpen = File("novel.txt", novel);
  ASSERT_TRUE(fWindow->ImportText());
  const size_t alerts = session().Service<Alerts>().History().size();
  Answers().QueueAnswerLabel("OK");
  fSaveTo = fFolder.filePath("long.png");
  EXPECT_FALSE(fWindow->ExportPage("png"));
  EXPECT_NE(AlertSince(alerts).find("export it as PDF"), std::string::npos) << AlertSince(alerts);
  EXPECT_FALSE(QFile::exists(fSaveTo));
  fSaveTo = fFolder.filePath("long.pdf");
  ASSERT_TRUE(fWindow->ExportPage("pdf"));
  QFile longPDF(fSaveTo);
  ASSERT_TRUE(longPDF.open(QIODevice::ReadOnly));
  EXPECT_GT(PageCount(longPDF.readAll()), 50);
  EXPECT_TRUE(Answers().Unanswered().empty());
}

TEST_F(ShellTextTest, AnExportThatIsStoppedLeavesNoFile) {
  const QString path = fFolder.filePath("stopped.pdf");
  std::string novel;
  while (novel.size() < 50'000) novel += "吾輩は猫である。\n";
  fOpen = File("novel.txt", novel);
  ASSERT_TRUE(fWindow->ImportText());
  QString error = "unchanged";
  int told = 0;
  EXPECT_FALSE(QtPageExport::Write(*fDocument, path, &error, [&told](int done, int pages) {
    EXPECT_LT(done, pages);
    return ++told < 3;
  }));
  EXPECT_EQ(told, 3);
  EXPECT_TRUE(error.isEmpty());
  EXPECT_FALSE(QFile::exists(path));
  EXPECT_FALSE(QtPageExport::Write(*fDocument, fFolder.filePath("proof.jpg"), &error));
  EXPECT_EQ(error.toStdString(),
            "Cannot export \"" + fFolder.filePath("proof.jpg").toStdString() + "\": name a .pdf or a .png file.");
}

TEST_F(ShellTextTest, TheEditMenuSaysWhatTheEditorsStepsWereInTheLocale) {
  // Through the editor: a character added to "Newspaper" and saved, then Japanese Soft applied.
  const StoryRun newspaperRun = fDocument->Story(0)->Runs()[1];
  SelectText(0, newspaperRun.fStart + 1, newspaperRun.fStart + 3);
  fWindow->PerformEntry(kKinsokuDlgActionID);
  QtDialogWindow* dialog = fDialogs->FrontWindow();
  ASSERT_NE(dialog, nullptr);
  auto* field = qobject_cast<QLineEdit*>(dialog->WidgetNamed("CharTextEdit"));
  ASSERT_NE(field, nullptr);
  QTest::keyClicks(field, "Q");
  QTest::keyClick(field, Qt::Key_Return);
  QTest::mouseClick(qobject_cast<QPushButton*>(dialog->WidgetNamed("SaveButton")), Qt::LeftButton);
  auto* list = qobject_cast<QComboBox*>(dialog->WidgetNamed("SetNameList"));
  list->setFocus();
  while (list->currentText() != "Japanese Soft" && list->currentIndex() + 1 < list->count())
    QTest::keyClick(list, Qt::Key_Down);
  QTest::mouseClick(qobject_cast<QPushButton*>(dialog->WidgetNamed("OKButton")), Qt::LeftButton);
  ASSERT_TRUE(session().Service<DialogStack>().OpenDialogs().empty());
  EXPECT_EQ(Action(Command::kUndo)->text(), "&Undo Apply Kinsoku Set \"Japanese Soft\"");
  Action(Command::kUndo)->trigger();
  EXPECT_EQ(Action(Command::kUndo)->text(), "&Undo Save Kinsoku Set \"Newspaper\"");
  EXPECT_EQ(Action(Command::kRedo)->text(), "&Redo Apply Kinsoku Set \"Japanese Soft\"");

  // In Japanese: the built-in set's name translated, the user's as typed; the mnemonic where
  // Japanese menus put it.
  session().Service<Translations>().SetLocale(kJapaneseLocale);
  fWindow->RefreshFromModel();
  EXPECT_EQ(Action(Command::kUndo)->text().toStdString(), "禁則処理セット「Newspaper」の保存を取り消し(&U)");
  EXPECT_EQ(Action(Command::kRedo)->text().toStdString(), "禁則処理セット「弱い禁則」の適用をやり直し(&R)");

  // An "&" in a set's name is shown, not taken for a mnemonic.
  session().Service<Translations>().SetLocale(kEnglishLocale);
  ASSERT_NE(AddUserSetTo(fDocument->GetTableList(), "R&D", {U"", U"", U"", U""}), kInvalidUID);
  fWindow->RefreshFromModel();
  EXPECT_EQ(Action(Command::kUndo)->text(), "&Undo Create Kinsoku Set \"R&&D\"");
  EXPECT_TRUE(Answers().Unanswered().empty());
}

}  // namespace
