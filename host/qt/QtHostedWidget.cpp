/*
 * Turns Qt's paint, mouse, key and focus events into calls on the hosted view and on its dialog
 * window. The mouse handlers keep the left button for the widget, leave other buttons to QWidget
 * and meet in Mouse, which converts the position. They share fWidget: once Detach has nulled it,
 * nothing is drawn or delivered.
 */
#include "qt/QtHostedWidget.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "IControlView.h"
#include "qt/QtDialogWindow.h"
#include "qt/QtGraphicsPort.h"
#include "runtime/Boss.h"

QtHostedWidget::QtHostedWidget(QtDialogWindow& window, Boss* widget, QWidget* parent)
    : QWidget(parent), fWindow(window), fWidget(widget) {
  // With this off, Qt fills the background before paintEvent, so pixels that the view leaves alone
  // show no stale content.
  setAttribute(Qt::WA_OpaquePaintEvent, false);
  setMouseTracking(false);  // only drags (moves with the button down) reach the host
}

void QtHostedWidget::paintEvent(QPaintEvent*) {
  auto* view = fWidget ? fWidget->Get<IControlView>() : nullptr;
  if (!view) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setRenderHint(QPainter::TextAntialiasing, true);
  painter.setClipRect(rect());  // a view may draw past its frame; the host clips
  QtGraphicsPort port(&painter);
  view->Draw(&port, nullptr);
}

void QtHostedWidget::Mouse(int type, QMouseEvent* event) {
  if (!fWidget) return;
  event->accept();
  // Window coordinates with the fraction kept: for a widget at (20, 30), a press at (4.5, 6) gives
  // (24.5, 36). mapTo needs fWindow to be an ancestor of this widget.
  const QPointF inWindow = QPointF(mapTo(&fWindow, QPoint(0, 0))) + event->position();
  fWindow.DeliverMouse(IEvent::EventType(type), inWindow, event->modifiers());
}

void QtHostedWidget::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
  Mouse(IEvent::kLButtonDn, event);
}

void QtHostedWidget::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QWidget::mouseDoubleClickEvent(event);
  Mouse(IEvent::kDoubleClick, event);
}

void QtHostedWidget::mouseMoveEvent(QMouseEvent* event) {
  // For a move, button() is Qt::NoButton; the held buttons are in buttons().
  if (!event->buttons().testFlag(Qt::LeftButton)) return QWidget::mouseMoveEvent(event);
  Mouse(IEvent::kMouseDrag, event);
}

void QtHostedWidget::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QWidget::mouseReleaseEvent(event);
  Mouse(IEvent::kLButtonUp, event);
}

void QtHostedWidget::keyPressEvent(QKeyEvent* event) {
  if (fWidget && fWindow.DeliverKey(fWidget, *event)) {
    event->accept();
    return;
  }
  QWidget::keyPressEvent(event);  // not taken: the window may act on it (Escape)
}

void QtHostedWidget::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  if (fWidget) fWindow.WidgetFocused(fWidget);
}
