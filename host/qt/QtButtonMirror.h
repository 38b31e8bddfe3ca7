// The Qt face of a button: a QPushButton showing the button's label, whose click presses the
// host's button (IButtonState); the dialog's own OK and Cancel, which have no button state, press
// the dialog's OK or Cancel. The host has no default button, and its buttons take no key focus.
#pragma once

#include <QPushButton>

#include "qt/QtWidgetMirror.h"

class QtButtonMirror : public QPushButton, public QtWidgetMirror {
  Q_OBJECT
 public:
  QtButtonMirror(QtDialogWindow& window, Boss* widget);
  // A rounded box with the label centred; a field's colour when enabled.
  static void Paint(QtWidgetPainter& painter, Boss* widget, const QRectF& r, bool enabled);

 protected:
  void ShowHostState() override;

 private:
  void Clicked();
};
