// The Qt face of a hosted widget (a view drawn by its own implementation, such as a character
// table): paints by calling the view's IControlView::Draw on a QtGraphicsPort, and hands mouse
// presses, double clicks, drags, releases and keys to the widget's event handler through the
// host's event dispatcher.
#pragma once

#include <QWidget>

class Boss;
class QtDialogWindow;

class QtHostedWidget : public QWidget {
  Q_OBJECT
 public:
  // widget is not counted here: the window holds it while it mirrors it.
  QtHostedWidget(QtDialogWindow& window, Boss* widget, QWidget* parent);
  Boss* HostWidget() const { return fWidget; }
  // The window no longer mirrors the widget (its dialog closed): paints and delivers nothing.
  void Detach() { fWidget = nullptr; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;

 private:
  void Mouse(int type, QMouseEvent* event);

  QtDialogWindow& fWindow;
  Boss* fWidget;
};
