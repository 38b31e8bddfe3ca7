/*
 * Passes a Qt button's clicks, keys and focus on to the host's button and takes its label from
 * there. A click goes through Clicked to DialogButtons::Press and then to the window's
 * AfterGesture, so that the faces can catch up with what the press changed; ShowHostState works
 * the other way and copies the host's label into Qt. Each handler first checks that the host's
 * widget still exists, since the Qt button can outlive it. Paint draws the same button without a
 * QPushButton and uses the same label and font fitting, so a rendered image matches the window.
 */
#include "qt/QtButtonMirror.h"

#include <QKeyEvent>
#include <QPainter>

#include "qt/QtDialogWindow.h"
#include "qt/QtWidgetPainter.h"
#include "qt/QtWidgetSupport.h"
#include "runtime/Boss.h"
#include "ui/DialogButtons.h"

using namespace QtWidgetSupport;

QtButtonMirror::QtButtonMirror(QtDialogWindow& window, Boss* widget)
    : QPushButton(&window), QtWidgetMirror(window, widget, this) {
  // Qt makes push buttons inside a QDialog auto-default unless told otherwise, and whichever had
  // the focus would then take over the default frame and Return.
  setAutoDefault(false);  // Return is the host's: the default button is the dialog's OK
  setDefault(DialogButtons::IsOK(widget));
  setFocusPolicy(Qt::TabFocus);
  connect(this, &QPushButton::clicked, this, &QtButtonMirror::Clicked);
}

void QtButtonMirror::Clicked() {
  Boss* widget = HostWidget();
  // A click that arrives after the host's widget or dialog has gone is dropped.
  if (!widget || !Window().HostDialog()) return;
  // The press runs the host's action, which may close the dialog, so the widget pointer is not
  // used after this line.
  DialogButtons::Press(widget);
  Window().AfterGesture();
}

void QtButtonMirror::ShowHostState() {
  const QString label = LabelOf(HostWidget());
  // Setting text and font makes Qt lay out and repaint, so an unchanged label is left alone.
  if (text() != label) {
    setText(label);
    // The font is fitted to the width at this moment less 10 units, so a button 80 wide gives its
    // label 70. The geometry therefore has to be set before the label is first shown. The flag
    // keeps the & of a mnemonic from being measured as a character.
    setFont(FittingFont(Window().font(), label, geometry().width() - 10, Qt::TextShowMnemonic));
  }
}

void QtButtonMirror::keyPressEvent(QKeyEvent* event) {
  // Keys the host does not handle, and all keys once the host's widget is gone, get QPushButton's
  // usual treatment.
  if (!HostWidget() || !IsHostKey(*event)) return QPushButton::keyPressEvent(event);
  Window().DeliverKey(HostWidget(), *event);
  // Marks the key as used, so it does not travel on to the parent dialog and act there a second
  // time.
  event->accept();
}

// Qt's own focus handling comes first, for the focus frame; then the host is told, so that both
// sides agree on which widget has the focus.
void QtButtonMirror::focusInEvent(QFocusEvent* event) {
  QPushButton::focusInEvent(event);
  if (HostWidget()) Window().WidgetFocused(HostWidget());
}

void QtButtonMirror::Paint(QtWidgetPainter& painter, Boss* widget, const QRectF& r, bool enabled) {
  painter.Painter().setRenderHint(QPainter::Antialiasing, true);
  // The default button is framed in the highlight, as the window shows it.
  const QColor border =
      enabled && DialogButtons::IsOK(widget) ? painter.Colors().fHighlight.darker(160) : painter.BorderColor(enabled);
  // A disabled button takes the face colour and the ordinary border, even when it is the dialog's
  // OK.
  painter.Box(r, enabled ? painter.Colors().fField : painter.Colors().fFace, border, 4);
  // in the smaller font the window's button takes when a translation would not fit
  const QString label = LabelOf(widget);
  // The same 10-unit allowance as in ShowHostState gives the same font. For a width of 80 the
  // label is fitted to 70, while the text rectangle below, inset by 4 on each side, is 72 wide.
  const QFont font = FittingFont(painter.Font(), label, int(r.width()) - 10, Qt::TextShowMnemonic);
  painter.Text(r.adjusted(4, 0, -4, 0), label, Qt::AlignCenter | Qt::TextShowMnemonic, enabled, font);
}
