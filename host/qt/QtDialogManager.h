// The Qt face of the host's dialogs: a QtDialogWindow for every dialog the host opens (learnt from
// the DialogStack service), over the window of its parent dialog or the shell's current window, gone
// when the host closes the dialog. It owns the event dispatcher through which the mirrors deliver
// the user's gestures, and after each gesture brings every window in step with the host's model and
// tells the rest of the shell (HostChanged).
#pragma once

#include <QObject>
#include <QPointer>
#include <memory>
#include <vector>

#include "ui/DialogStack.h"
#include "ui/EventDispatcher.h"

class Boss;
class QWidget;
class QtDialogWindow;
class Session;

class QtDialogManager : public QObject {
  Q_OBJECT
 public:
  explicit QtDialogManager(Session& session);
  // Stops listening and deletes the windows; the host's dialogs stay as they are.
  ~QtDialogManager() override;

  Session& GetSession() const { return fSession; }
  EventDispatcher& Dispatcher() { return fDispatcher; }
  // The window over which dialogs without a parent dialog open (the document window that chose
  // the menu entry); nil: the active window.
  void SetDefaultParent(QWidget* parent) { fDefaultParent = parent; }

  // The windows of the open dialogs, front first.
  std::vector<QtDialogWindow*> Windows() const;
  QtDialogWindow* WindowOf(const Boss* dialog) const;
  QtDialogWindow* FrontWindow() const;

  // Every window in step with the model; then HostChanged.
  void AfterGesture();

 signals:
  // The host's model may have changed (a gesture was delivered, a dialog opened or closed).
  void HostChanged();
  // A dialog's window, made and about to show: a listener may choose its place.
  void DialogOpened(QWidget* window);
  void DialogClosed(Boss* dialog);

 private:
  void OnDialog(Boss* dialog, DialogStack::Change change);
  QWidget* ParentFor(Boss* dialog) const;

  Session& fSession;
  EventDispatcher fDispatcher;
  QPointer<QWidget> fDefaultParent;
  std::vector<QPointer<QtDialogWindow>> fWindows;  // front first
  int fListener = 0;
  bool fSyncing = false;
};
