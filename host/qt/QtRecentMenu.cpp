/*
 * Rebuilds a menu from the recent paths in the settings. Refresh does the whole job: it runs in
 * the constructor, before the menu shows and on a language change. Each entry carries its full
 * path as data, by which EntryFor finds it, and emits Chosen with that path when triggered. Clear
 * Menu changes only the settings; the entries stay until the next Refresh.
 */
#include "qt/QtRecentMenu.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>

#include "doc/RecentDocuments.h"
#include "qt/ShellStrings.h"
#include "runtime/Session.h"
#include "runtime/Settings.h"

namespace {

// "&3 sample.kdoc — ~/jobs": a mnemonic for the first nine, the folder with the home folder short.
QString EntryText(int index, const QFileInfo& file) {
  QString folder = QDir::toNativeSeparators(file.absolutePath());
  const QString home = QDir::toNativeSeparators(QDir::homePath());
  // The separator stops a home of /u/a from shortening /u/ab/x, while /u/a/jobs becomes ~/jobs.
  // The size test leaves a home that is just the root alone.
  if (home.size() > 1 && (folder == home || folder.startsWith(home + QDir::separator())))
    folder = QStringLiteral("~") + folder.mid(home.size());
  QString name = file.fileName();
  // A doubled ampersand shows as one and makes no mnemonic.
  name.replace(QStringLiteral("&"), QStringLiteral("&&"));
  folder.replace(QStringLiteral("&"), QStringLiteral("&&"));
  // Index 0 gives "&1" and index 8 "&9"; index 9 gives a plain "10", since a mnemonic is a single
  // key.
  const QString number = index < 9 ? QStringLiteral("&%1").arg(index + 1) : QString::number(index + 1);
  return number + QStringLiteral(" ") + name + QStringLiteral(" — ") + folder;
}

}  // namespace

QtRecentMenu::QtRecentMenu(Session& session, const QString& title, QWidget* parent)
    : QMenu(title, parent), fSession(session) {
  connect(this, &QMenu::aboutToShow, this, &QtRecentMenu::Refresh);
  Refresh();
}

void QtRecentMenu::Refresh() {
  // This deletes the actions the menu owns, so pointers from EntryFor or ClearAction must not be
  // kept across a refresh.
  clear();
  const std::vector<std::string> paths = RecentDocuments::List(fSession.Service<Settings>());
  for (size_t i = 0; i < paths.size(); ++i) {
    const QString path = QString::fromStdString(paths[i]);
    const QFileInfo file(path);
    QAction* entry = addAction(EntryText(int(i), file));
    entry->setData(path);
    entry->setToolTip(path);
    if (!file.isFile()) {
      entry->setEnabled(false);
      entry->setToolTip(path + QStringLiteral("\n") + ShellText(fSession, "This document can no longer be found."));
    }
    connect(entry, &QAction::triggered, this, [this, path] { emit Chosen(path); });
  }
  addSeparator();
  fClear = addAction(ShellText(fSession, "&Clear Menu"));
  // The menu is filled anew when it next shows: an action is not deleted while it is triggered.
  connect(fClear, &QAction::triggered, this, [this] { RecentDocuments::Clear(fSession.Service<Settings>()); });
  setToolTipsVisible(true);
  setEnabled(!paths.empty());
}

void QtRecentMenu::changeEvent(QEvent* event) {
  QMenu::changeEvent(event);
  if (event->type() == QEvent::LanguageChange) Refresh();
}

QAction* QtRecentMenu::EntryFor(const QString& path) const {
  for (QAction* action : actions())
    if (action != fClear && action->data().toString() == path) return action;
  return nullptr;
}
