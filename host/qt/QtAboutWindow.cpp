/*
 * Gathers the program's version, loaded plug-ins, library versions and defaults path from the
 * session and shows them as one rich-text label. The constructor lays out the icon, an empty label
 * and a button without text, then calls ShowLocale, which fills in everything that depends on the
 * language. A language change runs ShowLocale again, so the report is rebuilt from the session's
 * current state and not merely translated. The session is held by reference and has to outlive the
 * window.
 */
#include "qt/QtAboutWindow.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextDocument>
#include <QVBoxLayout>

#include "doc/StoredDefaults.h"
#include "qt/QtApplicationIcon.h"
#include "qt/QtSingleWindow.h"
#include "qt/ShellStrings.h"
#include "runtime/LibraryVersions.h"
#include "runtime/PluginLoader.h"
#include "runtime/Session.h"

namespace {

// Paths and version strings go into HTML, where a character such as < or & would be read as markup
// and swallow text: "a<b" becomes "a&lt;b" here and shows as "a<b". The std::string is taken as
// UTF-8.
QString Escaped(const std::string& text) {
  return QString::fromStdString(text).toHtmlEscaped();
}

QString Html(Session& session) {
  // Translations are escaped like data, so the only markup in the result is what this function
  // adds itself.
  auto text = [&](const char* key) { return ShellText(session, key).toHtmlEscaped(); };
  QString html = QStringLiteral("<h2>") + text("Kinsoku Set Editor") + QStringLiteral("</h2>");
  // Escaping leaves %1 untouched, so the version can be filled in afterwards. KED_VERSION has to
  // be a string literal, because QStringLiteral accepts nothing else.
  html += QStringLiteral("<p>") + text("Version %1").arg(QStringLiteral(KED_VERSION)) + QStringLiteral("</p>");
  html += QStringLiteral("<p>") + text("about.summary") + QStringLiteral("</p>");

  // A heading and its lines.
  auto section = [&](const char* heading, const QStringList& lines) {
    // The heading is a key that is translated and escaped here, but the lines are joined as they
    // come, so each caller escapes its own.
    html += QStringLiteral("<p><b>") + text(heading) + QStringLiteral("</b><br>") + lines.join(QStringLiteral("<br>")) +
            QStringLiteral("</p>");
  };
  QStringList plugins;
  for (const auto& plugin : session.Plugins().Loaded()) plugins << Escaped(plugin->fPath);
  // Keeps the heading from standing over an empty section when no module is loaded.
  if (plugins.isEmpty()) plugins << text("No plug-in module is loaded.");
  section("Plug-ins", plugins);
  // qVersion() answers the version of the Qt library running now, which can differ from the one
  // the program was built against.
  QStringList libraries{QStringLiteral("Qt ") + QString::fromLatin1(qVersion())};
  for (const auto& [name, version] : LibraryVersions()) libraries << Escaped(name + " " + version);
  section("Libraries", libraries);
  const std::string defaults = session.Service<StoredDefaults>().Path();
  // Without a path the section is left out altogether, heading included.
  if (!defaults.empty()) section("Defaults file", {Escaped(defaults)});
  return html;
}

}  // namespace

QtAboutWindow* QtAboutWindow::Show(Session& session) {
  // The lambda constructs the window only when ShowSingleWindow calls for one. Being written
  // inside a member function, it may use the private constructor.
  return ShowSingleWindow<QtAboutWindow>([&] { return new QtAboutWindow(session); });
}

// The null parent makes this a top-level window of its own, not tied to the document window or to
// a dialog.
QtAboutWindow::QtAboutWindow(Session& session) : QDialog(nullptr), fSession(session) {
  auto* icon = new QLabel(this);
  icon->setPixmap(ApplicationIcon().pixmap(64, 64));
  icon->setAlignment(Qt::AlignTop);
  fText = new QLabel(this);
  // Set explicitly so that Qt does not have to guess from the content whether the text is markup.
  fText->setTextFormat(Qt::RichText);
  fText->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  fText->setWordWrap(true);
  fText->setMinimumWidth(420);
  auto* row = new QHBoxLayout;
  row->setSpacing(16);
  row->addWidget(icon);
  row->addWidget(fText, 1);
  auto* buttons = new QDialogButtonBox(this);
  // The button starts without text because ShowLocale names it. With RejectRole its click arrives
  // as the button box's rejected signal, which closes the window.
  fClose = buttons->addButton(QString(), QDialogButtonBox::RejectRole);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(row);
  layout->addWidget(buttons);
  // Has to come last, since it writes to fText and fClose, which are null until the lines above
  // have made them.
  ShowLocale();
}

// The one place that sets language-dependent text, used for the first showing and for each later
// change; a new label added to the window belongs here too.
void QtAboutWindow::ShowLocale() {
  setWindowTitle(ShellText(fSession, "About Kinsoku Set Editor"));
  fText->setText(Html(fSession));
  fClose->setText(ShellText(fSession, "Close"));
}

// The base class handles the event first, then the texts are replaced. Setting them raises no
// further LanguageChange, so this does not call itself again.
void QtAboutWindow::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  if (event->type() == QEvent::LanguageChange) ShowLocale();
}

// The label's text() gives back the HTML it was set with, so a temporary document parses it and
// returns the plain text, with the paragraphs and <br> breaks as line ends and entities such as
// &lt; turned back into characters.
QString QtAboutWindow::Text() const {
  QTextDocument document;
  document.setHtml(fText->text());
  return document.toPlainText();
}
