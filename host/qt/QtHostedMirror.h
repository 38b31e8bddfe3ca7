// The Qt face of a hosted widget (a view drawn by its own implementation, such as a character
// table): paints by calling the view's IControlView::Draw on a QtGraphicsPort, repaints what the
// host asked to redraw, and hands mouse presses, double clicks, drags, releases and keys to the
// widget's event handler through the host's event dispatcher.
#pragma once

#include <QWidget>

#include "qt/QtWidgetMirror.h"

class IControlView;
class QPainter;

class QtHostedMirror : public QWidget, public QtWidgetMirror {
  Q_OBJECT
 public:
  QtHostedMirror(QtDialogWindow& window, Boss* widget);
  void Redraw(const PMRect* area) override;
  // The view drawn by itself, clipped to r: a view may draw past its frame, and the host clips.
  static void Paint(QtWidgetPainter& painter, Boss* widget, const QRectF& r, bool enabled);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;

 private:
  static void Draw(QPainter& painter, IControlView* view, const QRectF& clip);
  void Mouse(int type, QMouseEvent* event);
};
