// Help → Kinsoku Set Editor Guide: a short guide for typesetters in a window of its own (what the
// four classes do, the built-in sets and one's own, how a set is made, edited and applied), with a
// picture of the editor that the program rendered when it was built.
//
// Choices of this face: one guide window for the application (QtSingleWindow). Its texts
// are the help area's (HelpStrings.cpp) in the session's locale; the picture is the one of that
// locale in the data folder's guide/ (English when there is none), left out when there is none.
// Both follow the locale when it changes while the window is open.
#pragma once

#include <QImage>
#include <QWidget>

class QTextBrowser;
class Session;

class QtGuideWindow : public QWidget {
  Q_OBJECT
 public:
  // Shows the guide window, made first when there is none; answers it.
  static QtGuideWindow* Show(Session& session);

  QTextBrowser* Browser() const { return fBrowser; }
  // The picture shown, and its file; null and empty when there is none.
  const QImage& Picture() const { return fPicture; }
  const QString& PicturePath() const { return fPicturePath; }

 protected:
  void changeEvent(QEvent* event) override;

 private:
  explicit QtGuideWindow(Session& session);
  // The title, the text and the picture of the session's locale.
  void ShowLocale();
  QString Html(Session& session) const;

  Session& fSession;

  QTextBrowser* fBrowser = nullptr;
  QImage fPicture;
  QString fPicturePath;
};
