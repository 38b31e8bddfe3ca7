#include "qt/QtButtonMirror.h"

#include <QPainter>

#include "IControlView.h"
#include "IDialog.h"
#include "IWidgetData.h"
#include "qt/QtDialogWindow.h"
#include "qt/QtWidgetPainter.h"
#include "qt/QtWidgetSupport.h"
#include "runtime/Boss.h"

using namespace QtWidgetSupport;

namespace {

bool IsDialogButton(const Boss* button, WidgetID id, const char* name) {
  auto* view = button->Get<IControlView>();
  const WidgetID own = view ? view->GetWidgetID() : 0;
  return own == id || (own == 0 && button->GetName() == name);
}

}  // namespace

QtButtonMirror::QtButtonMirror(QtDialogWindow& window, Boss* widget)
    : QPushButton(&window), QtWidgetMirror(window, widget, this) {
  setAutoDefault(false);
  setDefault(false);
  setFocusPolicy(Qt::NoFocus);
  connect(this, &QPushButton::clicked, this, &QtButtonMirror::Clicked);
}

void QtButtonMirror::Clicked() {
  Boss* widget = HostWidget();
  Boss* dialog = Window().HostDialog();
  if (!widget || !dialog) return;
  if (auto* state = widget->Get<IButtonState>()) {
    state->Press();  // the dialog's own OK and Cancel press the dialog's OK or Cancel after it
  } else if (auto* d = dialog->Get<IDialog>()) {
    if (IsDialogButton(widget, kOKButtonWidgetID, "OKButton")) d->PressOK();
    if (IsDialogButton(widget, kCancelButtonWidgetID, "CancelButton")) d->PressCancel();
  }
  Window().AfterGesture();
}

void QtButtonMirror::ShowHostState() {
  const QString label = LabelOf(HostWidget());
  if (text() != label) {
    setText(label);
    setFont(FittingFont(Window().font(), label, geometry().width() - 10));
  }
}

void QtButtonMirror::Paint(QtWidgetPainter& painter, Boss* widget, const QRectF& r, bool enabled) {
  painter.Painter().setRenderHint(QPainter::Antialiasing, true);
  painter.Box(r, enabled ? painter.Colors().fField : painter.Colors().fFace, painter.BorderColor(enabled), 4);
  painter.Text(r.adjusted(4, 0, -4, 0), LabelOf(widget), Qt::AlignCenter, enabled, painter.Font());
}
