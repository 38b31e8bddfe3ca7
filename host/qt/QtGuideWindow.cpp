/*
 * Builds the guide as one HTML page from translated texts and shows it in a text browser that
 * fills the window. ShowLocale does the whole refresh, both in the constructor and on a language
 * change: title, fonts, picture, then page. The picture must come before the page, because Html
 * reads fPicture to decide whether to show it and at what size.
 */
#include "qt/QtGuideWindow.h"

#include <QApplication>
#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "qt/QtSingleWindow.h"
#include "qt/ShellStrings.h"
#include "runtime/ProgramFolders.h"
#include "runtime/Settings.h"
#include "runtime/Translations.h"

namespace {

// No file lies behind this URL; it only links the image tag written by Html to the resource that
// ShowLocale adds.
const QUrl kPictureUrl(QStringLiteral("guide:editor.png"));
constexpr qreal kPictureScale = 2.0;  // the renderer's device pixels per view unit

// The family of the texts' CJK examples: the one the settings name for the locale's script, so that
// no fallback picks the shapes of another script.
QString CjkFamily(Session& session) {
  // Stays in force for the locales without a case below.
  const char* key = Settings::kDefaultFontKey;
  switch (session.Service<Translations>().GetLocale()) {
    case kKoreanLocale:
      key = Settings::kKoreanDisplayFontKey;
      break;
    case kSimplifiedChineseLocale:
      key = Settings::kSimplifiedChineseDisplayFontKey;
      break;
    case kTraditionalChineseLocale:
      key = Settings::kTraditionalChineseDisplayFontKey;
      break;
    default:
      break;
  }
  return QString::fromStdString(session.Service<Settings>().GetString(key));
}

// The picture of the locale, else the English one; empty when there is none.
QString PictureFile(Session& session) {
  const QString folder = QString::fromStdString(ProgramFolders::DataFolder()) + QStringLiteral("/guide/");
  const std::string locale = Translations::LocaleName(session.Service<Translations>().GetLocale());
  for (const std::string& name : {locale, std::string("en_US")}) {
    const QString file = folder + QStringLiteral("editor-") + QString::fromStdString(name) + QStringLiteral(".png");
    if (QFileInfo(file).isFile()) return file;
  }
  return QString();
}

}  // namespace

QtGuideWindow* QtGuideWindow::Show(Session& session) {
  return ShowSingleWindow<QtGuideWindow>([&] { return new QtGuideWindow(session); });
}

QtGuideWindow::QtGuideWindow(Session& session) : QWidget(nullptr, Qt::Window), fSession(session) {
  fBrowser = new QTextBrowser(this);
  // A click on a link must not replace the guide's page in the browser.
  fBrowser->setOpenLinks(false);
  ShowLocale();
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(fBrowser);
  resize(720, 760);
}

void QtGuideWindow::ShowLocale() {
  setWindowTitle(ShellText(fSession, "Kinsoku Set Editor Guide"));
  QFont font = fBrowser->font();
  // The browser's own family comes first and the CJK family supplies the characters it lacks. The
  // list is set afresh each time, so a new locale replaces the earlier CJK family instead of
  // adding to it.
  font.setFamilies({font.family(), CjkFamily(fSession)});
  fBrowser->document()->setDefaultFont(font);
  fPicturePath = PictureFile(fSession);
  if (!fPicturePath.isEmpty() && fPicture.load(fPicturePath)) {
    fPicture.setDevicePixelRatio(kPictureScale);
    // The URL is the same for every locale, so a new picture takes the place of the earlier one.
    fBrowser->document()->addResource(QTextDocument::ImageResource, kPictureUrl, fPicture);
  } else {
    // A null image makes Html leave out the picture and its caption, also when the file exists but
    // cannot be loaded.
    fPicture = QImage();
  }
  fBrowser->setHtml(Html(fSession));
}

void QtGuideWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // The page holds finished translations, so a change of language means building it again.
  if (event->type() == QEvent::LanguageChange) ShowLocale();
}

QString QtGuideWindow::Html(Session& session) const {
  // Escaped, so that a "<" or "&" in a translation is shown and not read as markup.
  auto text = [&](const char* key) { return ShellText(session, key).toHtmlEscaped(); };
  auto paragraph = [&](const char* key) { return QStringLiteral("<p>") + text(key) + QStringLiteral("</p>"); };
  auto heading = [&](const char* key) { return QStringLiteral("<h2>") + text(key) + QStringLiteral("</h2>"); };
  // The class names are the editor's own labels, so that the guide names what the editor shows.
  static const char* const kClassNames[] = {"Cannot begin a line", "Cannot end a line", "Hanging punctuation",
                                            "Cannot be broken apart"};
  static const char* const kClassTexts[] = {"guide.class.0", "guide.class.1", "guide.class.2", "guide.class.3"};
  static const char* const kSteps[] = {"guide.editing.1", "guide.editing.2", "guide.editing.3", "guide.editing.4",
                                       "guide.editing.5", "guide.editing.6", "guide.editing.7"};

  QString html = QStringLiteral("<h1>") + text("Kinsoku Set Editor Guide") + QStringLiteral("</h1>");
  html += paragraph("guide.intro");
  html += heading("guide.classes") + paragraph("guide.classes.lead") + QStringLiteral("<dl>");
  // Both arrays must keep four entries in the same order: i = 0 gives "1." with the first label
  // and guide.class.0. Label and text go in through a single arg call, so a "%3" inside a
  // translated label is not taken for a place to fill.
  for (int i = 0; i < 4; ++i)
    html +=
        QStringLiteral("<dt><b>%1. %2</b></dt><dd>%3</dd>").arg(i + 1).arg(text(kClassNames[i]), text(kClassTexts[i]));
  html += QStringLiteral("</dl>") + paragraph("guide.classes.rest");
  html += heading("guide.sets") + paragraph("guide.sets.text");
  html += heading("guide.editing") + QStringLiteral("<ol>");
  for (const char* step : kSteps) html += QStringLiteral("<li>") + text(step) + QStringLiteral("</li>");
  html += QStringLiteral("</ol>");
  if (!fPicture.isNull()) {
    // The size in view units, pixels divided by the device pixel ratio: 1200 by 800 pixels at 2.0
    // are shown as 600 by 400.
    const QSizeF shown = fPicture.deviceIndependentSize();
    html += QStringLiteral("<p align=\"center\"><img src=\"%1\" width=\"%2\" height=\"%3\"></p>")
                .arg(kPictureUrl.toString())
                .arg(qRound(shown.width()))
                .arg(qRound(shown.height()));
    html += QStringLiteral("<p align=\"center\"><i>") + text("guide.picture") + QStringLiteral("</i></p>");
  }
  html += heading("guide.applying") + paragraph("guide.applying.text");
  return html;
}
