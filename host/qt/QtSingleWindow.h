// A window of which the application has one (the guide, About): shown in front when asked for
// again, rather than a second one. It goes when it is closed, and does not keep the program
// running once the last document window is closed.
#pragma once

#include <QApplication>
#include <QVariant>
#include <QWidget>

// Whether w is such a window (the program deletes those left before the application goes).
inline bool IsSingleWindow(const QWidget* w) {
  return w->property("kedSingleWindow").toBool();
}

// Shows the application's window of type W, made by make() when there is none; answers it.
template <class W, class Make>
W* ShowSingleWindow(Make make) {
  W* window = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* found = qobject_cast<W*>(w)) window = found;
  if (!window) {
    window = make();
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setAttribute(Qt::WA_QuitOnClose, false);
    window->setProperty("kedSingleWindow", true);
  }
  window->show();
  window->raise();
  window->activateWindow();
  return window;
}
