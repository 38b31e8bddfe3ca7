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

QString Escaped(const std::string& text) {
  return QString::fromStdString(text).toHtmlEscaped();
}

QString Html(Session& session) {
  auto text = [&](const char* key) { return ShellText(session, key).toHtmlEscaped(); };
  QString html = QStringLiteral("<h2>") + text("Kinsoku Set Editor") + QStringLiteral("</h2>");
  html += QStringLiteral("<p>") + text("Version %1").arg(QStringLiteral(KED_VERSION)) + QStringLiteral("</p>");
  html += QStringLiteral("<p>") + text("about.summary") + QStringLiteral("</p>");

  html += QStringLiteral("<p><b>") + text("Plug-ins") + QStringLiteral("</b><br>");
  const auto& loaded = session.Plugins().Loaded();
  if (loaded.empty()) html += text("No plug-in module is loaded.");
  for (const auto& plugin : loaded) html += Escaped(plugin->fPath) + QStringLiteral("<br>");
  html += QStringLiteral("</p>");

  html += QStringLiteral("<p><b>") + text("Libraries") + QStringLiteral("</b><br>");
  html += QStringLiteral("Qt %1").arg(QString::fromLatin1(qVersion()));
  for (const auto& [name, version] : LibraryVersions())
    html += QStringLiteral("<br>") + Escaped(name) + QStringLiteral(" ") + Escaped(version);
  html += QStringLiteral("</p>");

  const std::string defaults = session.Service<StoredDefaults>().Path();
  if (!defaults.empty())
    html += QStringLiteral("<p><b>") + text("Defaults file") + QStringLiteral("</b><br>") + Escaped(defaults) +
            QStringLiteral("</p>");
  return html;
}

}  // namespace

QtAboutWindow* QtAboutWindow::Show(Session& session) {
  return ShowSingleWindow<QtAboutWindow>([&] { return new QtAboutWindow(session); });
}

QtAboutWindow::QtAboutWindow(Session& session) : QDialog(nullptr) {
  setWindowTitle(ShellText(session, "About Kinsoku Set Editor"));
  auto* icon = new QLabel(this);
  icon->setPixmap(ApplicationIcon().pixmap(64, 64));
  icon->setAlignment(Qt::AlignTop);
  fText = new QLabel(this);
  fText->setTextFormat(Qt::RichText);
  fText->setText(Html(session));
  fText->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  fText->setWordWrap(true);
  fText->setMinimumWidth(420);
  auto* row = new QHBoxLayout;
  row->setSpacing(16);
  row->addWidget(icon);
  row->addWidget(fText, 1);
  auto* buttons = new QDialogButtonBox(this);
  buttons->addButton(ShellText(session, "Close"), QDialogButtonBox::RejectRole);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(row);
  layout->addWidget(buttons);
}

QString QtAboutWindow::Text() const {
  QTextDocument document;
  document.setHtml(fText->text());
  return document.toPlainText();
}
