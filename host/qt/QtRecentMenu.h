// File → Open Recent of a document window: the documents opened or saved last (RecentDocuments),
// newest first, each shown by its file name and folder (the whole path as its tip), then Clear
// Menu. It is filled anew each time it or the menu holding it is about to show, and when the locale
// changes; an entry whose file cannot be found is shown disabled, and the menu is disabled while it
// holds nothing.
#pragma once

#include <QMenu>

class Session;

class QtRecentMenu : public QMenu {
  Q_OBJECT
 public:
  QtRecentMenu(Session& session, const QString& title, QWidget* parent);

  // Fills the menu from the settings.
  void Refresh();
  // The entry of the document at path; nil when the menu holds none.
  QAction* EntryFor(const QString& path) const;
  QAction* ClearAction() const { return fClear; }

 signals:
  // An entry was chosen (its file may have gone since the menu was filled).
  void Chosen(const QString& path);

 protected:
  void changeEvent(QEvent* event) override;  // filled anew in a new locale

 private:
  Session& fSession;
  QAction* fClear = nullptr;
};
