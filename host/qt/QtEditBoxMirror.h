// The Qt face of an edit box: a QLineEdit whose key presses go to the host's event handler of the
// box first (the owner of the box may handle Return there), and whose input-method commits are
// typed into the box through the same handler. What the handler leaves alone (Home, End, copy and
// paste, mouse selection) Qt does natively, and the result is written back into the box's text
// data and text selection.
#pragma once

#include <QLineEdit>

#include "qt/QtWidgetMirror.h"

class QtEditBoxMirror : public QLineEdit, public QtWidgetMirror {
  Q_OBJECT
 public:
  QtEditBoxMirror(QtDialogWindow& window, Boss* widget);
  // A square field with the box's text.
  static void Paint(QtWidgetPainter& painter, Boss* widget, const QRectF& r, bool enabled);

 protected:
  // The box's text and selection as the host holds them; nothing is written back meanwhile.
  void ShowHostState() override;
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;

 private:
  void WriteBack();

  bool fShowing = false;
};
