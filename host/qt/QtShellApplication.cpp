#include "qt/QtShellApplication.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QStyleFactory>
#include <QTranslator>

#include "qt/QtApplicationIcon.h"
#include "runtime/ProgramFolders.h"
#include "runtime/Translations.h"

namespace {

// Qt's name of the translation of a locale of the host; empty for English, which needs none.
QString QtLanguage(LocaleID locale) {
  switch (locale) {
    case kJapaneseLocale:
      return QStringLiteral("ja");
    case kKoreanLocale:
      return QStringLiteral("ko");
    case kSimplifiedChineseLocale:
      return QStringLiteral("zh_CN");
    case kTraditionalChineseLocale:
      return QStringLiteral("zh_TW");
    default:
      return QString();
  }
}

}  // namespace

void SetUpShellApplication(QApplication& app, Session& session) {
  QApplication::setApplicationName("kedhost");
  QApplication::setApplicationDisplayName("Kinsoku Set Editor");
  QApplication::setDesktopFileName("kinsoku-editor");
  if (QStyle* style = QStyleFactory::create("Fusion")) QApplication::setStyle(style);
  QApplication::setWindowIcon(ApplicationIcon());

  const QString language = QtLanguage(session.Service<Translations>().GetLocale());
  if (language.isEmpty()) return;
  auto* translator = new QTranslator(&app);
  const QString file = QStringLiteral("qtbase_") + language;
  const QString installed = QString::fromStdString(ProgramFolders::DataFolder()) + QStringLiteral("/translations");
  if (translator->load(file, installed) || translator->load(file, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QApplication::installTranslator(translator);
  else
    delete translator;
}
