// The Qt face of an edit box: a QLineEdit whose key presses go to the host's event handler of the
// box first (the owner of the box may handle Return there), and whose input-method commits are
// typed into the box through the same handler. What the handler leaves alone (Home, End, copy and
// paste, mouse selection) Qt does natively, and the result is written back into the box's text
// data and text selection.
#pragma once

#include <QLineEdit>

class Boss;
class QtDialogWindow;

class QtEditBoxWidget : public QLineEdit {
  Q_OBJECT
 public:
  QtEditBoxWidget(QtDialogWindow& window, Boss* widget, QWidget* parent);
  Boss* HostWidget() const { return fWidget; }
  void Detach() { fWidget = nullptr; }

  // The box's text and selection as the host holds them; nothing is written back meanwhile.
  void ShowHostState();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;

 private:
  void WriteBack();

  QtDialogWindow& fWindow;
  Boss* fWidget;
  bool fShowing = false;
};
