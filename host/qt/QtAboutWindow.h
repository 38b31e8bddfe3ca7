// Help → About Kinsoku Set Editor: the program's name, icon and version, the plug-in modules
// loaded, the libraries it runs with and their versions (as loaded), and where its defaults file
// is; what a report of a problem needs.
//
// Choices of this face: one About window for the application (QtSingleWindow), not modal; its text
// can be selected and copied, and follows the locale when it changes while the window is open.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class Session;

class QtAboutWindow : public QDialog {
  Q_OBJECT
 public:
  // Shows the About window, made first when there is none; answers it.
  static QtAboutWindow* Show(Session& session);

  // The window's text as it is shown, without its markup.
  QString Text() const;

 protected:
  void changeEvent(QEvent* event) override;

 private:
  explicit QtAboutWindow(Session& session);
  void ShowLocale();

  Session& fSession;
  QLabel* fText = nullptr;
  QPushButton* fClose = nullptr;
};
