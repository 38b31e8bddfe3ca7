// The document window's files, driven as a user drives them on Qt's offscreen platform: File →
// Open Recent (documents opened and saved go first, ten at most, a file that has gone shown
// disabled or dropped with a message, Clear Menu) and documents dropped on the window (each
// Kinsoku document opens in a window of its own, anything else is refused in one message).
#include <QAction>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>

#include "KinsokuDlgID.h"
#include "ShellWindowFixture.h"
#include "doc/RecentDocuments.h"
#include "qt/QtDocumentTextWidget.h"
#include "qt/QtRecentMenu.h"
#include "runtime/Settings.h"
#include "text/SelectionManager.h"

// Test messages show Qt's strings as text.
static void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}

namespace {

class ShellFilesTest : public ShellWindowFixture {
 protected:
  std::vector<std::string> Recent() { return RecentDocuments::List(session().Service<Settings>()); }
  QString In(const QString& name) const { return QFileInfo(fFolder.filePath(name)).absoluteFilePath(); }
  QtRecentMenu* RecentMenu() {
    QtRecentMenu* menu = fWindow->RecentMenu();
    menu->Refresh();
    return menu;
  }
  // The entries of Open Recent as shown, Clear Menu aside.
  QStringList RecentEntries() {
    QStringList texts;
    QtRecentMenu* menu = RecentMenu();
    for (QAction* action : menu->actions())
      if (!action->isSeparator() && action != menu->ClearAction()) texts << action->text();
    return texts;
  }

  // Drags urls over the document's text and drops them there, as the window system delivers them
  // (Qt takes them up to the window); answers whether the window took the drag.
  bool Drop(const QList<QUrl>& urls) {
    QMimeData mime;
    mime.setUrls(urls);
    QWidget* target = fWindow->TextView();
    const QPoint at(40, 40);
    QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    if (!enter.isAccepted()) return false;
    QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    return drop.isAccepted();
  }

  QTemporaryDir fFolder;
};

TEST_F(ShellFilesTest, DocumentsOpenedAndSavedComeFirstInOpenRecent) {
  EXPECT_TRUE(Recent().empty()) << "the sample document has no file";
  EXPECT_FALSE(RecentMenu()->isEnabled());
  QAction* recentEntry = fWindow->menuBar()->actions().front()->menu()->actions().at(2);
  EXPECT_EQ(recentEntry->menu(), fWindow->RecentMenu()) << "Open Recent follows Open in the File menu";

  // Save As puts the file first; opening another puts that one before it.
  fWindow->SetFileChooser([&](QWidget*, bool, const QString&) { return In("first.kdoc"); });
  fWindow->CommandAction(QtDocumentWidget::Command::kSaveAs)->trigger();
  EXPECT_EQ(Recent(), (std::vector<std::string>{In("first.kdoc").toStdString()}));
  WriteDocument(In("second & more.kdoc"));
  fWindow->SetFileChooser([&](QWidget*, bool, const QString&) { return In("second & more.kdoc"); });
  fWindow->CommandAction(QtDocumentWidget::Command::kOpen)->trigger();
  ASSERT_EQ(OtherWindows().size(), 1u);
  EXPECT_EQ(Recent(),
            (std::vector<std::string>{In("second & more.kdoc").toStdString(), In("first.kdoc").toStdString()}));

  // The menu shows each by its name and folder, newest first, the path as its tip.
  const QString folder = QDir::toNativeSeparators(QFileInfo(fFolder.path()).absoluteFilePath());
  EXPECT_EQ(RecentEntries(), (QStringList{"&1 second && more.kdoc — " + folder, "&2 first.kdoc — " + folder}));
  EXPECT_TRUE(RecentMenu()->isEnabled());
  EXPECT_EQ(RecentMenu()->EntryFor(In("first.kdoc"))->toolTip(), In("first.kdoc"));
  EXPECT_TRUE(RecentMenu()->ClearAction()->isEnabled());

  // Choosing the entry of a document that is open brings its window forward (two windows on one
  // file would save over each other), and it goes first again.
  ASSERT_NE(RecentMenu()->EntryFor(In("first.kdoc")), nullptr);
  RecentMenu()->EntryFor(In("first.kdoc"))->trigger();
  ASSERT_EQ(OtherWindows().size(), 1u);
  EXPECT_EQ(OtherPaths(), (std::vector<std::string>{In("second & more.kdoc").toStdString()}));
  EXPECT_EQ(Recent().front(), In("first.kdoc").toStdString());
  EXPECT_EQ(Recent().size(), 2u) << "a file comes once";
  // Choosing one that is not open opens it in a window of its own.
  OtherWindows().front()->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_TRUE(OtherWindows().empty());
  RecentMenu()->EntryFor(In("second & more.kdoc"))->trigger();
  ASSERT_EQ(OtherWindows().size(), 1u);
  EXPECT_EQ(Recent().front(), In("second & more.kdoc").toStdString());

  // Ten at most: the oldest go.
  for (int i = 0; i < 12; ++i) {
    const QString path = In(QStringLiteral("job %1.kdoc").arg(i));
    WriteDocument(path);
    fWindow->OpenPath(path)->close();
  }
  std::vector<std::string> expected;
  for (int i = 11; i >= 2; --i) expected.push_back(In(QStringLiteral("job %1.kdoc").arg(i)).toStdString());
  EXPECT_EQ(Recent(), expected);
  EXPECT_EQ(RecentEntries().size(), 10);
  EXPECT_TRUE(RecentEntries().back().startsWith("10 job 2.kdoc")) << "no mnemonic past nine";
  EXPECT_TRUE(AlertsShown().empty());
}

TEST_F(ShellFilesTest, AnEntryWhoseFileHasGoneIsDisabledAndDroppedWithAMessageWhenChosen) {
  for (const char* name : {"kept.kdoc", "moved.kdoc", "deleted.kdoc"}) {
    WriteDocument(In(name));
    fWindow->OpenPath(In(name))->close();
  }
  ASSERT_EQ(Recent().size(), 3u);

  // A file gone before the menu shows: its entry is disabled and says why; it stays, since a
  // removed medium may come back.
  ASSERT_TRUE(QFile::rename(In("moved.kdoc"), In("elsewhere.kdoc")));
  QAction* moved = RecentMenu()->EntryFor(In("moved.kdoc"));
  ASSERT_NE(moved, nullptr);
  EXPECT_FALSE(moved->isEnabled());
  EXPECT_TRUE(moved->toolTip().contains("This document can no longer be found."));
  EXPECT_TRUE(RecentMenu()->EntryFor(In("kept.kdoc"))->isEnabled());
  EXPECT_EQ(Recent().size(), 3u);

  // A file gone after the menu showed: choosing it says so, opens nothing and drops the entry.
  QAction* deleted = RecentMenu()->EntryFor(In("deleted.kdoc"));
  ASSERT_TRUE(deleted->isEnabled());
  ASSERT_TRUE(QFile::remove(In("deleted.kdoc")));
  Answers().QueueAnswerLabel("OK");
  deleted->trigger();
  EXPECT_TRUE(OtherWindows().empty());
  ASSERT_EQ(AlertsShown().size(), 1u);
  EXPECT_EQ(AlertsShown().back().fRequest.fMessage,
            "The document \"" + In("deleted.kdoc").toStdString() +
                "\" can no longer be found: it was moved, renamed or deleted. It has been removed from the Open "
                "Recent menu.");
  EXPECT_EQ(Recent(), (std::vector<std::string>{In("moved.kdoc").toStdString(), In("kept.kdoc").toStdString()}));
  EXPECT_EQ(RecentMenu()->EntryFor(In("deleted.kdoc")), nullptr);

  // A file that is there but cannot be read opens nothing either; the store says why.
  QFile damaged(In("kept.kdoc"));
  ASSERT_TRUE(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
  damaged.write("not a document");
  damaged.close();
  Answers().QueueAnswerLabel("OK");
  RecentMenu()->EntryFor(In("kept.kdoc"))->trigger();
  EXPECT_TRUE(OtherWindows().empty());
  ASSERT_EQ(AlertsShown().size(), 2u);
  EXPECT_NE(AlertsShown().back().fRequest.fMessage.find("kept.kdoc"), std::string::npos);
  EXPECT_TRUE(Answers().Unanswered().empty());
}

TEST_F(ShellFilesTest, ClearMenuEmptiesOpenRecentInEveryWindow) {
  WriteDocument(In("a.kdoc"));
  QPointer<QtDocumentWidget> other = fWindow->OpenPath(In("a.kdoc"));
  ASSERT_FALSE(other.isNull());
  ASSERT_TRUE(RecentMenu()->isEnabled());
  other->RecentMenu()->Refresh();
  ASSERT_TRUE(other->RecentMenu()->isEnabled());

  RecentMenu()->ClearAction()->trigger();
  EXPECT_TRUE(Recent().empty());
  // Each window's menu shows the list anew when its File menu opens.
  QMenu* file = other->menuBar()->actions().front()->menu();
  emit file->aboutToShow();
  EXPECT_FALSE(other->RecentMenu()->isEnabled());
  EXPECT_TRUE(RecentEntries().isEmpty());
  EXPECT_FALSE(RecentMenu()->isEnabled());
}

TEST_F(ShellFilesTest, KinsokuDocumentsDroppedOnTheWindowOpenEachInAWindowOfItsOwn) {
  WriteDocument(In("one.kdoc"));
  WriteDocument(In("TWO.KDOC"));
  const int32 documents = session().Service<Documents>().Count();
  EXPECT_TRUE(Drop({QUrl::fromLocalFile(In("one.kdoc")), QUrl::fromLocalFile(In("TWO.KDOC"))}));
  EXPECT_EQ(OtherPaths(), (std::vector<std::string>{In("TWO.KDOC").toStdString(), In("one.kdoc").toStdString()}));
  EXPECT_EQ(session().Service<Documents>().Count(), documents + 2);
  EXPECT_EQ(fWindow->GetDocument(), fDocument) << "the window keeps its own document";
  EXPECT_EQ(Recent().size(), 2u);
  EXPECT_TRUE(AlertsShown().empty());

  // What carries no files is not taken at all.
  QMimeData text;
  text.setText("本文");
  QDragEnterEvent enter(QPoint(40, 40), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(fWindow->TextView(), &enter);
  EXPECT_FALSE(enter.isAccepted());

  // Nor are files while the window's editor is open: its dialog is modal over the window.
  fDocument->Selection().Select(fDocument->StoryUID(0), 0, 10);
  fWindow->RefreshFromModel();
  ASSERT_TRUE(fWindow->PerformEntry(kKinsokuDlgActionID));
  EXPECT_FALSE(Drop({QUrl::fromLocalFile(In("one.kdoc"))}));
  EXPECT_EQ(session().Service<Documents>().Count(), documents + 2);
}

TEST_F(ShellFilesTest, AnythingElseDroppedIsRefusedInOneMessageThatNamesEachItem) {
  WriteDocument(In("good.kdoc"));
  QFile notes(In("notes.txt"));
  ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
  notes.write("本文");
  notes.close();
  ASSERT_TRUE(QDir(fFolder.path()).mkdir("jobs.kdoc"));
  QFile damaged(In("damaged.kdoc"));
  ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
  damaged.write("not a document");
  damaged.close();

  Answers().QueueAnswerLabel("OK");  // the damaged document
  Answers().QueueAnswerLabel("OK");  // the rest
  EXPECT_TRUE(Drop({QUrl::fromLocalFile(In("notes.txt")), QUrl::fromLocalFile(In("good.kdoc")),
                    QUrl::fromLocalFile(In("jobs.kdoc")), QUrl("https://example.com/sample.kdoc"),
                    QUrl::fromLocalFile(In("damaged.kdoc"))}));
  // The document opens; the damaged one is refused by the store, which says why.
  EXPECT_EQ(OtherPaths(), (std::vector<std::string>{In("good.kdoc").toStdString()}));
  ASSERT_EQ(AlertsShown().size(), 2u);
  EXPECT_NE(AlertsShown()[0].fRequest.fMessage.find("damaged.kdoc"), std::string::npos);
  EXPECT_EQ(AlertsShown()[1].fRequest.fKind, AlertRequest::kWarning);
  EXPECT_EQ(AlertsShown()[1].fRequest.fMessage,
            "Only Kinsoku documents (.kdoc files) can be opened by dropping them on the window.\n"
            "\"notes.txt\" is not a Kinsoku document.\n"
            "\"jobs.kdoc\" is a folder.\n"
            "\"https://example.com/sample.kdoc\" is not a file on this computer.");
  EXPECT_EQ(Recent(), (std::vector<std::string>{In("good.kdoc").toStdString()}));
  EXPECT_TRUE(Answers().Unanswered().empty());
}

}  // namespace
