// The Help menu and the program's look, on Qt's offscreen platform: the guide for typesetters (the
// four classes, sets, editing and applying, the picture of the editor the build rendered, its texts
// from the session's string tables), About (version, plug-ins, libraries), and the icon that the
// application and each of its windows show.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextBrowser>

#include "KinsokuDlgID.h"
#include "ShellWindowFixture.h"
#include "qt/DialogRenderer.h"
#include "qt/QtAboutWindow.h"
#include "qt/QtApplicationIcon.h"
#include "qt/QtDialogWindow.h"
#include "qt/QtGuideWindow.h"
#include "qt/QtShellApplication.h"
#include "runtime/LibraryVersions.h"
#include "runtime/Translations.h"
#include "text/SelectionManager.h"

namespace {

class ShellHelpTest : public ShellWindowFixture {
 protected:
  QtGuideWindow* OpenGuide() {
    fWindow->CommandAction(QtDocumentWidget::Command::kGuide)->trigger();
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* guide = qobject_cast<QtGuideWindow*>(w); guide && guide->isVisible()) return guide;
    return nullptr;
  }
  QtAboutWindow* OpenAbout() {
    fWindow->CommandAction(QtDocumentWidget::Command::kAbout)->trigger();
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* about = qobject_cast<QtAboutWindow*>(w); about && about->isVisible()) return about;
    return nullptr;
  }
  std::string Shown(const std::string& key) { return session().Service<Translations>().Translate(key); }
  // The editor on the sample's first characters, as the menu opens it.
  Boss* OpenEditor() {
    fDocument->Selection().Select(fDocument->StoryUID(0), 0, 10);
    fWindow->RefreshFromModel();
    if (!fWindow->PerformEntry(kKinsokuDlgActionID)) return nullptr;
    return session().Service<DialogStack>().Front();
  }
};

TEST_F(ShellHelpTest, HelpIsTheLastMenuWithTheGuideOnF1AndAbout) {
  const QList<QAction*> menus = fWindow->menuBar()->actions();
  ASSERT_FALSE(menus.isEmpty());
  EXPECT_EQ(menus.back()->text().toStdString(), "&Help");
  const QList<QAction*> entries = menus.back()->menu()->actions();
  ASSERT_EQ(entries.size(), 3);
  EXPECT_EQ(entries[0], fWindow->CommandAction(QtDocumentWidget::Command::kGuide));
  EXPECT_EQ(entries[0]->text().toStdString(), "Kinsoku Set Editor &Guide");
  EXPECT_EQ(entries[0]->shortcut(), QKeySequence(QKeySequence::HelpContents));
  EXPECT_TRUE(entries[1]->isSeparator());
  EXPECT_EQ(entries[2]->text().toStdString(), "&About Kinsoku Set Editor");
}

TEST_F(ShellHelpTest, TheGuideSaysWhatTheFourClassesDoAndShowsTheEditor) {
  QtGuideWindow* guide = OpenGuide();
  ASSERT_NE(guide, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(guide));
  EXPECT_EQ(guide->windowTitle().toStdString(), "Kinsoku Set Editor Guide");
  const std::string text = guide->Browser()->toPlainText().toStdString();
  // Each class under the editor's own name for it, with what it does.
  const char* const classes[][2] = {{"Cannot begin a line", "guide.class.0"},
                                    {"Cannot end a line", "guide.class.1"},
                                    {"Hanging punctuation", "guide.class.2"},
                                    {"Cannot be broken apart", "guide.class.3"}};
  size_t last = 0;
  for (const auto& [name, what] : classes) {
    SCOPED_TRACE(name);
    const size_t at = text.find(name);
    ASSERT_NE(at, std::string::npos);
    EXPECT_GT(at, last) << "in the order of the editor's tables";
    EXPECT_NE(text.find(Shown(what), at), std::string::npos);
    last = at;
  }
  for (const char* key : {"guide.sets.text", "guide.editing.1", "guide.editing.6", "guide.applying.text"})
    EXPECT_NE(text.find(Shown(key)), std::string::npos) << key;
  EXPECT_EQ(text.find("guide."), std::string::npos) << "a key shown untranslated";

  // The picture is the editor as the build rendered it, at the dialog's size.
  ASSERT_FALSE(guide->Picture().isNull()) << guide->PicturePath().toStdString();
  EXPECT_TRUE(guide->PicturePath().endsWith("/guide/editor-en_US.png"));
  Boss* editor = OpenEditor();
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(guide->Picture().deviceIndependentSize(), DialogRenderer::SizeOf(editor));
  session().Service<DialogStack>().CloseAll();
  const QVariant shown = guide->Browser()->document()->resource(QTextDocument::ImageResource, QUrl("guide:editor.png"));
  EXPECT_EQ(shown.value<QImage>(), guide->Picture());
  EXPECT_TRUE(guide->Browser()->toHtml().contains("guide:editor.png"));

  // Asked for again, the same window comes to the front.
  EXPECT_EQ(OpenGuide(), guide);
  // It does not keep the program running once the document windows are closed.
  EXPECT_FALSE(guide->testAttribute(Qt::WA_QuitOnClose));
}

TEST_F(ShellHelpTest, TheGuideIsInTheSessionsLocaleWithThePictureOfThatLocale) {
  Translations& translations = session().Service<Translations>();
  translations.SetLocale(kJapaneseLocale);
  translations.AddTable("ja_JP", {{"guide.intro", "禁則処理の手引き。"}});
  QtGuideWindow* guide = OpenGuide();
  ASSERT_NE(guide, nullptr);
  const QString text = guide->Browser()->toPlainText();
  EXPECT_TRUE(text.contains(QString::fromUtf8("禁則処理の手引き。")));
  // The class names are the plug-in's Japanese ones; a paragraph without Japanese shows in English.
  EXPECT_TRUE(text.contains(QString::fromStdString(translations.Translate("Cannot begin a line"))));
  EXPECT_NE(translations.Translate("Cannot begin a line"), "Cannot begin a line");
  EXPECT_TRUE(text.contains(QString::fromStdString(Shown("guide.class.0"))));
  EXPECT_TRUE(guide->PicturePath().endsWith("/guide/editor-ja_JP.png"));
}

TEST_F(ShellHelpTest, AboutNamesTheVersionThePlugInAndTheLibrariesItRunsWith) {
  QtAboutWindow* about = OpenAbout();
  ASSERT_NE(about, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(about));
  EXPECT_EQ(about->windowTitle().toStdString(), "About Kinsoku Set Editor");
  EXPECT_FALSE(about->isModal());
  const QString text = about->Text();
  EXPECT_TRUE(text.contains("Kinsoku Set Editor"));
  EXPECT_TRUE(text.contains(QRegularExpression("Version \\d+\\.\\d+\\.\\d+"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QString::fromStdString(ModulePath())));
  EXPECT_TRUE(text.contains(QStringLiteral("Qt ") + qVersion()));
  for (const auto& [name, version] : LibraryVersions()) {
    EXPECT_FALSE(version.empty()) << name;
    EXPECT_TRUE(text.contains(QString::fromStdString(name + " " + version))) << name;
  }
  EXPECT_EQ(OpenAbout(), about);

  // Close closes it.
  QPointer<QtAboutWindow> closing = about;
  QPushButton* close = about->findChild<QPushButton*>();
  ASSERT_NE(close, nullptr);
  EXPECT_EQ(close->text().toStdString(), "Close");
  QTest::mouseClick(close, Qt::LeftButton);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(closing.isNull());
}

TEST_F(ShellHelpTest, TheApplicationAndEveryWindowShowTheProgramsIcon) {
  // The icon is drawn, not blank, at every size it offers.
  const QImage drawn = ApplicationIconImage(48);
  ASSERT_FALSE(drawn.isNull());
  EXPECT_EQ(drawn.pixelColor(0, 0).alpha(), 0) << "a rounded corner";
  EXPECT_EQ(drawn.pixelColor(24, 24).alpha(), 255);
  const QList<QSize> sizes = ApplicationIcon().availableSizes();
  EXPECT_TRUE(sizes.contains(QSize(16, 16)));
  EXPECT_TRUE(sizes.contains(QSize(256, 256)));

  SetUpShellApplication(*qApp, session());
  EXPECT_EQ(QApplication::applicationDisplayName().toStdString(), "Kinsoku Set Editor");
  EXPECT_EQ(QGuiApplication::desktopFileName().toStdString(), "kinsoku-editor");
  const QImage expected = ApplicationIcon().pixmap(32, 32).toImage();
  auto iconOf = [](QWidget* w) { return w->windowIcon().pixmap(32, 32).toImage(); };
  EXPECT_EQ(iconOf(fWindow), expected);
  EXPECT_EQ(iconOf(OpenGuide()), expected);
  EXPECT_EQ(iconOf(OpenAbout()), expected);
  ASSERT_NE(OpenEditor(), nullptr);
  ASSERT_NE(fDialogs->FrontWindow(), nullptr);
  EXPECT_EQ(iconOf(fDialogs->FrontWindow()), expected);
}

}  // namespace
