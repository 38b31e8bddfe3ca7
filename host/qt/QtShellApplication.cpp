/*
 * Gives the application its names, style, icon and Qt translator, and changes the locale while it
 * runs. SetUpShellApplication does this for the session's present locale; SetShellLocale updates
 * the session, the menus, the shown name and the translator before it tells the windows, so they
 * find everything in place. Both go through InstallQtTranslations, which keeps at most one
 * translator of its own installed.
 */
#include "qt/QtShellApplication.h"

#include <QApplication>
#include <QEvent>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QPointer>
#include <QStyleFactory>
#include <QTranslator>
#include <QWidget>
#include <utility>

#include "qt/QtApplicationIcon.h"
#include "qt/ShellStrings.h"
#include "runtime/ProgramFolders.h"
#include "runtime/Translations.h"
#include "ui/Menus.h"

namespace {

// Qt's names of the translations of the host's locales (English needs none).
const std::pair<LocaleID, const char*> kQtLanguages[] = {
    {kJapaneseLocale, "ja"},
    {kKoreanLocale, "ko"},
    {kSimplifiedChineseLocale, "zh_CN"},
    {kTraditionalChineseLocale, "zh_TW"},
};

// The translator of Qt's own texts now installed; one for the application.
QPointer<QTranslator>& InstalledTranslator() {
  // The application owns the translator as its parent; the QPointer turns null if it is deleted
  // there, so no stale pointer is left.
  static QPointer<QTranslator> translator;
  return translator;
}

void InstallQtTranslations(LocaleID locale) {
  // The old translator goes before the new file is sought, so a locale without a file falls back
  // to Qt's built-in texts rather than keeping the last language.
  if (QTranslator* old = InstalledTranslator()) {
    QCoreApplication::removeTranslator(old);
    delete old;
  }
  const QString file = QtTranslationsFile(locale, QString::fromStdString(ProgramFolders::DataFolder()));
  if (file.isEmpty()) return;
  auto* translator = new QTranslator(QCoreApplication::instance());
  if (!translator->load(file)) {
    delete translator;
    return;
  }
  QCoreApplication::installTranslator(translator);
  InstalledTranslator() = translator;
}

void ShowProgramName(Session& session) {
  QApplication::setApplicationDisplayName(ShellText(session, "Kinsoku Set Editor"));
}

}  // namespace

QString QtTranslationsFile(LocaleID locale, const QString& dataFolder) {
  for (const auto& [id, language] : kQtLanguages) {
    // For Korean this looks for qtbase_ko.qm, first in the data folder's translations, then in
    // Qt's folder; a locale that is not in the table ends with an empty name.
    if (id != locale) continue;
    const QString name = QStringLiteral("qtbase_%1.qm").arg(QLatin1String(language));
    for (const QString& folder :
         {dataFolder + QStringLiteral("/translations"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)}) {
      const QString file = folder + QLatin1Char('/') + name;
      if (QFileInfo(file).isFile()) return file;
    }
  }
  return QString();
}

void SetUpShellApplication(QApplication&, Session& session) {
  QApplication::setApplicationName("kedhost");
  QApplication::setDesktopFileName("kinsoku-editor");
  // create answers null for a style Qt does not have; the current style then stays.
  if (QStyle* style = QStyleFactory::create("Fusion")) QApplication::setStyle(style);
  QApplication::setWindowIcon(ApplicationIcon());
  ShowProgramName(session);
  InstallQtTranslations(session.Service<Translations>().GetLocale());
}

void SetShellLocale(Session& session, LocaleID locale) {
  session.Service<Translations>().SetLocale(locale);
  session.Service<Menus>().Rebuild();
  ShowProgramName(session);
  InstallQtTranslations(locale);
  // Qt posts its own LanguageChange for a translator; the windows are told now, so that what
  // follows the change sees them in the new locale.
  QEvent change(QEvent::LanguageChange);
  // sendEvent returns only once the window has handled the event, which is why the event can live
  // on the stack.
  for (QWidget* window : QApplication::topLevelWidgets()) QCoreApplication::sendEvent(window, &change);
}
