/*
 * Lets a host view draw itself and take input inside a plain Qt widget. Both paintEvent and the
 * static Paint go through Draw, which hands the view a graphics port on the painter. Input goes
 * the other way: left-button events and host keys are passed to the window, which delivers them to
 * the host, and other buttons and keys take Qt's default path.
 */
#include "qt/QtHostedMirror.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "CEventHandler.h"
#include "IControlView.h"
#include "qt/QtDialogWindow.h"
#include "qt/QtGraphicsPort.h"
#include "qt/QtWidgetPainter.h"
#include "qt/QtWidgetSupport.h"
#include "runtime/Boss.h"

QtHostedMirror::QtHostedMirror(QtDialogWindow& window, Boss* widget)
    : QWidget(&window), QtWidgetMirror(window, widget, this) {
  auto* handler = widget->Get<IEventHandler>();
  // Asked once, when the mirror is made; a view that takes no keys gets focus neither by Tab nor
  // by a click.
  setFocusPolicy(handler && handler->CanHaveKeyFocus() ? Qt::StrongFocus : Qt::NoFocus);
  setAttribute(Qt::WA_OpaquePaintEvent, false);
  setMouseTracking(false);  // only drags (moves with the button down) reach the host
}

void QtHostedMirror::Redraw(const PMRect* area) {
  if (!area) return update();
  // The area is in the window's coordinates: x = 120 in a mirror placed at 100 becomes 20.
  const QRect inWidget = QtWidgetSupport::ToQRect(*area).translated(-pos());
  // An area that misses the widget causes a full repaint, not none.
  update(inWidget.intersected(rect()).isEmpty() ? rect() : inWidget);
}

void QtHostedMirror::Draw(QPainter& painter, IControlView* view, const QRectF& clip) {
  painter.save();
  painter.setClipRect(clip, Qt::IntersectClip);
  {
    // The inner block makes the port's destructor undo its own saves before the painter's outer
    // restore; the other way round the saves would be undone out of order.
    QtGraphicsPort port(&painter);
    view->Draw(&port, nullptr);
  }
  painter.restore();
}

void QtHostedMirror::Paint(QtWidgetPainter& painter, Boss* widget, const QRectF& r, bool) {
  if (auto* view = widget->Get<IControlView>()) Draw(painter.Painter(), view, r);
}

void QtHostedMirror::paintEvent(QPaintEvent*) {
  auto* view = HostWidget() ? HostWidget()->Get<IControlView>() : nullptr;
  if (!view) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setRenderHint(QPainter::TextAntialiasing, true);
  Draw(painter, view, rect());
}

void QtHostedMirror::Mouse(int type, QMouseEvent* event) {
  if (!HostWidget()) return;
  event->accept();
  // The host is given window coordinates: a press at 5 in a mirror placed at 100 is delivered as
  // 105.
  const QPointF inWindow = QPointF(mapTo(&Window(), QPoint(0, 0))) + event->position();
  Window().DeliverMouse(IEvent::EventType(type), inWindow, event->modifiers());
}

void QtHostedMirror::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
  Mouse(IEvent::kLButtonDn, event);
}

// Qt sends this in place of the second press, so the host sees down, up, double click, up.
void QtHostedMirror::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QWidget::mouseDoubleClickEvent(event);
  Mouse(IEvent::kDoubleClick, event);
}

void QtHostedMirror::mouseMoveEvent(QMouseEvent* event) {
  // A move event names no button of its own, so the buttons held down are tested.
  if (!event->buttons().testFlag(Qt::LeftButton)) return QWidget::mouseMoveEvent(event);
  Mouse(IEvent::kMouseDrag, event);
}

void QtHostedMirror::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QWidget::mouseReleaseEvent(event);
  Mouse(IEvent::kLButtonUp, event);
}

void QtHostedMirror::keyPressEvent(QKeyEvent* event) {
  if (!HostWidget() || !QtWidgetSupport::IsHostKey(*event)) return QWidget::keyPressEvent(event);
  // The answer is not used: the key is accepted either way, or the window would receive it a
  // second time.
  Window().DeliverKey(HostWidget(), *event);  // the window's keys (Return, Escape) included
  event->accept();
}

void QtHostedMirror::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  if (HostWidget()) Window().WidgetFocused(HostWidget());
}
