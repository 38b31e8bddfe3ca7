// Every locale: the desktop shell's windows and principal alerts, walked text by text on Qt's
// offscreen platform, in en_US and then in each other locale the host offers, the locale changed
// while the windows are open. In ja_JP, ko_KR, zh_CN and zh_TW no text may read as in en_US, and
// no English word of it may be left, but for what is the same in every language (below).
//
// The walk: the document window (title, menus and every entry, the tool bar and its measure, the
// status line, the captions and legends drawn above the stories), the editor's window over it and
// the New Set dialog over that, the guide, About, the chooser of the sets to import, a file
// dialog of the shell (Qt's own, in Qt's translations), and the alerts the shell shows: the close
// prompt (also as the message box that shows it), a recent document gone, files dropped that are
// no documents, the import's report, a document without sets to import, an export refused.
//
// The plug-in's own widgets are in the walk too. Their texts are the plug-in's string tables; for
// a locale the module brings no table for yet (ko_KR, zh_CN and zh_TW: those tables are another
// change, under way), what they leave in English is noted and not counted, and counts as soon as
// the module has that locale's table.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolBar>
#include <QTreeWidget>
#include <map>
#include <set>

#include "KinsokuDlgID.h"
#include "ShellWindowFixture.h"
#include "TextRecorder.h"
#include "UserSets.h"
#include "doc/StoredDefaults.h"
#include "qt/QtAboutWindow.h"
#include "qt/QtDialogWindow.h"
#include "qt/QtDocumentTextWidget.h"
#include "qt/QtGuideWindow.h"
#include "qt/QtImportSetsDialog.h"
#include "qt/QtKinsokuSetCommands.h"
#include "qt/QtPresenter.h"
#include "qt/QtShellApplication.h"
#include "qt/QtWidgetMirror.h"
#include "qt/ShellStrings.h"
#include "runtime/LibraryVersions.h"
#include "runtime/PluginLoader.h"
#include "runtime/ProgramFolders.h"
#include "runtime/Translations.h"
#include "text/KinsokuTableList.h"

namespace {

// What a text is shown as, and whether it is the plug-in's.
struct Shown {
  QString fText;
  bool fPlugin = false;
};
// Every text of the walk, by where it is ("editor/SetNameList/item 2").
using Texts = std::map<std::string, Shown>;

class ShellLocaleTest : public ShellWindowFixture {
 protected:
  void SetUp() override {
    ShellWindowFixture::SetUp();
    ASSERT_TRUE(fFolder.isValid());
    SetShellLocale(session(), kEnglishLocale);
    // A file of the test's own for each file the shell asks for.
    fWindow->SetTransferChooser([this](QWidget*, bool, const QString&, const QString&) { return In("proof.jpg"); });
    Commands()->SetFileChooser(
        [this](QWidget*, QtKinsokuSetCommands::FileKind, bool, const QString&) { return fNextFile; });
    Commands()->SetSetsChooser([](QWidget*, const std::vector<KinsokuSetValues>& sets, const QString&) {
      std::vector<size_t> all(sets.size());
      for (size_t i = 0; i < all.size(); ++i) all[i] = i;
      return std::optional<std::vector<size_t>>(all);
    });
    // Another document with sets to import (one of them named as the sample's own) and one
    // without any of its own.
    Documents& documents = session().Service<Documents>();
    Document& source = documents.NewDocument();
    AddUserSetTo(source.GetTableList(), "Newspaper", {U"x", U"", U"", U""});
    AddUserSetTo(source.GetTableList(), "Magazine", {U"」", U"「", U"", U""});
    ASSERT_TRUE(DocumentStore::Save(source, In("source.kdoc").toStdString()));
    documents.Close(source);
    WriteDocument(In("plain.kdoc"));
    QFile note(In("notes.txt"));
    ASSERT_TRUE(note.open(QIODevice::WriteOnly));
  }

  void TearDown() override {
    SetShellLocale(session(), kEnglishLocale);
    ShellWindowFixture::TearDown();
  }

  QString In(const char* name) const { return fFolder.filePath(QString::fromUtf8(name)); }
  QtKinsokuSetCommands* Commands() const { return fWindow->SetCommands(); }

  // ---- The walk ----

  void Add(Texts& texts, const std::string& where, const QString& text, bool plugin = false) {
    if (!text.isEmpty()) texts[where] = {text, plugin};
  }

  void WalkMenu(Texts& texts, const std::string& where, QMenu* menu) {
    Add(texts, where + "/title", menu->title(), fPluginMenus.count(menu) > 0);
    const QList<QAction*> actions = menu->actions();
    for (qsizetype i = 0; i < actions.size(); ++i) {
      QAction* action = actions[i];
      const std::string at = where + "/" + std::to_string(i);
      const bool plugin = fPluginMenus.count(menu) > 0;
      if (action->menu()) {
        WalkMenu(texts, at, action->menu());
        continue;
      }
      Add(texts, at, action->text(), plugin);
      if (action->toolTip() != QString(action->text()).remove('&').remove(QStringLiteral("...")))
        Add(texts, at + "/tip", action->toolTip(), plugin);
    }
  }

  static QString PlainText(const QLabel* label) {
    const bool rich = label->textFormat() == Qt::RichText ||
                      (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
    if (!rich) return label->text();
    QTextDocument document;
    document.setHtml(label->text());
    return document.toPlainText();
  }

  // The texts of window and of every widget in it that is shown.
  void WalkWidgets(Texts& texts, const std::string& where, QWidget* window, bool pluginTitle = false) {
    Add(texts, where + "/title", window->windowTitle(), pluginTitle);
    std::map<std::string, int> seen;  // how many of each kind of widget came before
    const QList<QWidget*> widgets = window->findChildren<QWidget*>();
    for (QWidget* w : widgets) {
      if (!w->isVisibleTo(window) || qobject_cast<QMenu*>(w)) continue;
      const std::string kind = w->objectName().isEmpty() ? w->metaObject()->className() : w->objectName().toStdString();
      const std::string at = where + "/" + kind + "#" + std::to_string(seen[kind]++);
      const bool plugin = dynamic_cast<QtWidgetMirror*>(w) != nullptr;
      Add(texts, at + "/tip", w->toolTip(), plugin);
      Add(texts, at + "/name", w->accessibleName(), plugin);
      if (auto* label = qobject_cast<QLabel*>(w)) Add(texts, at, PlainText(label), plugin);
      if (auto* edit = qobject_cast<QLineEdit*>(w)) Add(texts, at, edit->text(), plugin);
      if (auto* button = qobject_cast<QAbstractButton*>(w)) Add(texts, at, button->text(), plugin);
      if (auto* group = qobject_cast<QGroupBox*>(w)) Add(texts, at, group->title(), plugin);
      if (auto* bar = qobject_cast<QToolBar*>(w)) Add(texts, at, bar->windowTitle(), plugin);
      if (auto* box = qobject_cast<QSpinBox*>(w)) Add(texts, at, box->prefix() + "#" + box->suffix(), plugin);
      if (auto* browser = qobject_cast<QTextBrowser*>(w)) Add(texts, at, browser->toPlainText(), plugin);
      if (auto* combo = qobject_cast<QComboBox*>(w))
        for (int i = 0; i < combo->count(); ++i)
          Add(texts, at + "/item " + std::to_string(i), combo->itemText(i), plugin);
      if (auto* view = qobject_cast<QAbstractItemView*>(w); view && view->model()) {
        const QAbstractItemModel* model = view->model();
        for (int c = 0; c < model->columnCount(view->rootIndex()); ++c)
          Add(texts, at + "/header " + std::to_string(c), model->headerData(c, Qt::Horizontal).toString(), plugin);
        for (int r = 0; r < model->rowCount(view->rootIndex()); ++r)
          for (int c = 0; c < model->columnCount(view->rootIndex()); ++c)
            Add(texts, at + "/" + std::to_string(r) + "," + std::to_string(c),
                model->index(r, c, view->rootIndex()).data().toString(), plugin);
      }
    }
  }

  void WalkAlerts(Texts& texts, size_t from, const std::string& what) {
    const auto& shown = session().Service<Alerts>().History();
    ASSERT_GT(shown.size(), from) << what << ": no alert came";
    for (size_t i = from; i < shown.size(); ++i) {
      const AlertRequest& r = shown[i].fRequest;
      const std::string at = "alert/" + what + "#" + std::to_string(i - from);
      Add(texts, at, QString::fromStdString(r.fMessage));
      for (size_t b = 0; b < r.fButtons.size(); ++b)
        Add(texts, at + "/button " + std::to_string(b), QString::fromStdString(r.fButtons[b]));
    }
  }

  // Everything the walk shows, in the session's locale now. The window, the guide and About stay
  // open from one locale to the next; the rest is opened for the walk and closed after it.
  Texts Walk() {
    Texts texts;
    fWindow->RefreshFromModel();
    Add(texts, "program", QApplication::applicationDisplayName());
    WalkWidgets(texts, "window", fWindow);
    fPluginMenus.clear();
    for (QAction* top : fWindow->menuBar()->actions())
      if (top->menu() && top->menu()->actions().contains(fWindow->EntryAction(kKinsokuDlgActionID)))
        fPluginMenus.insert(top->menu());
    const QList<QAction*> menus = fWindow->menuBar()->actions();
    for (qsizetype i = 0; i < menus.size(); ++i)
      if (menus[i]->menu()) WalkMenu(texts, "menu " + std::to_string(i), menus[i]->menu());
    // The captions and legends above the stories (a line's characters are drawn one by one).
    TextRecorder page(fWindow->TextView()->size());
    fWindow->TextView()->render(&page);
    const QStringList drawn = page.Joined();
    for (qsizetype i = 0; i < drawn.size(); ++i)
      if (drawn[i].size() > 1) Add(texts, "page/" + std::to_string(i), drawn[i]);

    // The editor on the selected text, and the New Set dialog over it.
    EXPECT_TRUE(fWindow->PerformEntry(kKinsokuDlgActionID));
    if (QtDialogWindow* editor = fDialogs->FrontWindow()) {
      WalkWidgets(texts, "editor", editor, true);
      if (auto* button = qobject_cast<QPushButton*>(editor->WidgetNamed("NewButton"))) button->click();
      QtDialogWindow* newSet = fDialogs->FrontWindow();
      EXPECT_NE(newSet, editor) << "the New Set dialog";
      if (newSet && newSet != editor) WalkWidgets(texts, "new set", newSet, true);
    }
    session().Service<DialogStack>().CloseAll();

    WalkWidgets(texts, "guide", QtGuideWindow::Show(session()));
    WalkWidgets(texts, "about", QtAboutWindow::Show(session()));
    {
      QtImportSetsDialog chooser(session(), {{U"Magazine", {U"」", U"「", U"", U""}}}, In("source.kdoc"), fWindow);
      chooser.show();
      WalkWidgets(texts, "import chooser", &chooser);
    }
    {
      QFileDialog dialog(fWindow, ShellText(session(), "Open Document"), fFolder.path(),
                         FileFilter(session(), "Kinsoku documents (*.kdoc)"));
      dialog.setOption(QFileDialog::DontUseNativeDialog);
      dialog.show();
      WalkWidgets(texts, "file dialog", &dialog);
    }

    // The alerts, each answered as a user would.
    ScriptedPresenter& answers = *session().Service<Alerts>().GetScripted();
    auto alert = [&](const std::string& what, const char* answer, const std::function<void()>& gesture) {
      const size_t from = session().Service<Alerts>().History().size();
      answers.QueueAnswerLabel(answer);
      gesture();
      WalkAlerts(texts, from, what);
    };
    const int32 measure = fDocument->GetMeasure();
    fDocument->SetMeasure(measure + 1);
    alert("close", "Cancel", [&] { EXPECT_FALSE(fWindow->close()); });
    {
      AlertRequest close = session().Service<Alerts>().History().back().fRequest;
      std::unique_ptr<QMessageBox> box(QtPresenter::MakeBox(close));
      box->show();
      WalkWidgets(texts, "close box", box.get());
    }
    fDocument->SetMeasure(measure);
    alert("recent", "OK", [&] { fWindow->OpenRecent(In("gone.kdoc")); });
    alert("drop", "OK", [&] {
      QMimeData mime;
      mime.setUrls({QUrl::fromLocalFile(In("notes.txt")), QUrl::fromLocalFile(fFolder.path()),
                    QUrl(QStringLiteral("https://example.org/a.kdoc"))});
      QWidget* target = fWindow->TextView();
      QDragEnterEvent enter(QPoint(40, 40), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(target, &enter);
      QDropEvent drop(QPointF(40, 40), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(target, &drop);
    });
    fNextFile = In("source.kdoc");
    alert("import", "OK", [&] { Commands()->ImportSets(); });
    fDocument->Undo();
    fNextFile = In("plain.kdoc");
    alert("no sets", "OK", [&] { Commands()->ImportSets(); });
    alert("export", "OK", [&] { fWindow->ExportPage("pdf"); });
    fWindow->RefreshFromModel();
    return texts;
  }

  // ---- What is the same in every language ----

  // User data and names that no language translates, taken out of a text before it is compared:
  // the names of the document's sets, the test's files and folders, the program's files and the
  // libraries About names, a character's code point and Unicode name (the editor's status line),
  // file patterns of the file dialogs.
  QString WithoutUserData(QString text) {
    std::vector<QString> data;
    for (UID uid : fDocument->GetTableList()->UserTables())
      data.push_back(QString::fromStdString(EncodeUTF8(KinsokuSetValuesOf(fDocument->GetDatabase(), uid).fName)));
    for (const char* name : {"Magazine", "source.kdoc", "plain.kdoc", "notes.txt", "proof.jpg", "gone.kdoc"})
      data.push_back(QString::fromUtf8(name));
    for (const QString& path : {fFolder.path(), QDir::homePath()}) {
      data.push_back(path);
      for (const QString& part : path.split('/', Qt::SkipEmptyParts)) data.push_back(part);
    }
    data.push_back(QStringLiteral("https://example.org/a.kdoc"));
    for (const auto& plugin : session().Plugins().Loaded()) data.push_back(QString::fromStdString(plugin->fPath));
    data.push_back(QString::fromStdString(session().Service<StoredDefaults>().Path()));
    data.push_back(QStringLiteral("Qt ") + QString::fromLatin1(qVersion()));
    for (const auto& [name, version] : LibraryVersions()) data.push_back(QString::fromStdString(name + " " + version));
    // Longest first, so that a path goes before its parts.
    std::sort(data.begin(), data.end(), [](const QString& a, const QString& b) { return a.size() > b.size(); });
    for (const QString& d : data)
      if (!d.isEmpty()) text.replace(d, QStringLiteral("·"));
    static const QRegularExpression kCodePoint(QStringLiteral("U\\+[0-9A-F]{4,6}( [A-Z0-9 -]+)?"));
    // "*", "*.kdoc", ".pdf": a file's suffix standing alone.
    static const QRegularExpression kPattern(QStringLiteral("(?<!\\w)\\*?(\\.[a-z]+\\b)?"));
    return text.replace(kCodePoint, QStringLiteral("·")).replace(kPattern, QStringLiteral("·"));
  }

  // The words that stay as they are: OK (Japanese programs say OK too), the names of formats and
  // encodings (PDF, PNG, Unicode, Shift JIS, EUC-JP, GB 18030, Big5, KS X 1001) and of keys as
  // their caps read (Shift, Return, Delete).
  static bool IsWordOfEveryLanguage(const QString& word) {
    static const std::set<QString> kWords = {"OK", "PDF", "PNG",  "Unicode", "Shift", "JIS",    "EUC",
                                             "JP", "GB",  "Big5", "KS",      "X",     "Return", "Delete"};
    return kWords.count(word) > 0;
  }

  // What of english is left in shown: the whole text, or its English words.
  std::string EnglishLeft(const QString& english, const QString& shown) {
    const QString en = WithoutUserData(english), text = WithoutUserData(shown);
    static const QRegularExpression kLetter(QStringLiteral("[A-Za-z]"));
    if (!en.contains(kLetter)) return std::string();
    QStringList words;
    static const QRegularExpression kWord(QStringLiteral("[A-Za-z][A-Za-z0-9]*"));
    for (auto m = kWord.globalMatch(en); m.hasNext();) {
      const QString word = m.next().captured();
      if (IsWordOfEveryLanguage(word) || words.contains(word)) continue;
      if (text.contains(QRegularExpression(QStringLiteral("\\b%1\\b").arg(word)))) words << word;
    }
    if (en == text) {
      if (words.isEmpty()) return std::string();  // only words of every language
      return "the same text";
    }
    return words.isEmpty() ? std::string() : "English words " + words.join(QStringLiteral(", ")).toStdString();
  }

  bool PluginHasTable(LocaleID locale) {
    const std::string name = Translations::LocaleName(locale);
    for (const auto& plugin : session().Plugins().Loaded())
      if (plugin->fResources.fStrings.count(name)) return true;
    return false;
  }

  QTemporaryDir fFolder;
  QString fNextFile;
  std::set<QMenu*> fPluginMenus;
};

TEST_F(ShellLocaleTest, NoTextOfTheShellIsLeftInEnglishInAnotherLocale) {
  const Texts english = Walk();
  ASSERT_GT(english.size(), size_t(150)) << "the walk found the windows' texts";
  for (const char* where : {"menu 0/0", "window/StatusLine#0", "page/0", "editor/title", "new set/title", "guide/title",
                            "file dialog/title", "alert/close#0", "alert/close#0/button 1", "alert/import#0"})
    EXPECT_TRUE(
        std::any_of(english.begin(), english.end(), [&](const auto& t) { return t.first.rfind(where, 0) == 0; }))
        << where << " was walked";

  for (LocaleID locale : {kJapaneseLocale, kKoreanLocale, kSimplifiedChineseLocale, kTraditionalChineseLocale}) {
    const std::string name = Translations::LocaleName(locale);
    SCOPED_TRACE(name);
    SetShellLocale(session(), locale);
    const Texts shown = Walk();
    std::vector<std::string> pending;
    for (const auto& [where, en] : english) {
      auto it = shown.find(where);
      if (it == shown.end()) {
        ADD_FAILURE() << where << " (\"" << en.fText.toStdString() << "\") was not there";
        continue;
      }
      const std::string left = EnglishLeft(en.fText, it->second.fText);
      if (left.empty()) continue;
      if (en.fPlugin && !PluginHasTable(locale)) {
        pending.push_back(where);
        continue;
      }
      ADD_FAILURE() << where << ": " << left << ": \"" << it->second.fText.toStdString() << "\" (en_US \""
                    << en.fText.toStdString() << "\")";
    }
    if (!pending.empty())
      RecordProperty(name + " pending the plug-in's table", std::to_string(pending.size()) + " texts");
  }
  EXPECT_TRUE(Answers().Unanswered().empty());
}

// Qt's own translations: the program's copy in its data folder first (an installed tree has one,
// and so has the build's), else Qt's own folder; none for English.
TEST(QtTranslationsTest, TheProgramsOwnCopyComesBeforeQtsOwn) {
  const QString qtOwn = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  ASSERT_TRUE(QFileInfo::exists(qtOwn + "/qtbase_ja.qm")) << "qt6-translations-l10n is installed";
  QTemporaryDir installed, bare;
  ASSERT_TRUE(QDir(installed.path()).mkpath("translations"));
  ASSERT_TRUE(QFile::copy(qtOwn + "/qtbase_ja.qm", installed.filePath("translations/qtbase_ja.qm")));
  EXPECT_EQ(QtTranslationsFile(kJapaneseLocale, installed.path()), installed.filePath("translations/qtbase_ja.qm"));
  EXPECT_EQ(QtTranslationsFile(kJapaneseLocale, bare.path()), qtOwn + "/qtbase_ja.qm");
  EXPECT_EQ(QtTranslationsFile(kEnglishLocale, installed.path()), QString());

  const QString data = QString::fromStdString(ProgramFolders::DataFolder());
  for (LocaleID locale : {kJapaneseLocale, kKoreanLocale, kSimplifiedChineseLocale, kTraditionalChineseLocale})
    EXPECT_TRUE(QtTranslationsFile(locale, data).startsWith(data + "/translations/"))
        << Translations::LocaleName(locale) << ": " << QtTranslationsFile(locale, data).toStdString();
}

}  // namespace
