// The Qt face of a button: a QPushButton showing the button's label (its mnemonic underlined, and
// Alt with it clicks the button), whose click presses the host's button (DialogButtons::Press).
// It takes the focus by Tab, not by a click, as the host's button does, and hands its keys to the
// host (Return and Space press it there). The dialog's OK shows as the default button.
#pragma once

#include <QPushButton>

#include "qt/QtWidgetMirror.h"

class QtButtonMirror : public QPushButton, public QtWidgetMirror {
  Q_OBJECT
 public:
  QtButtonMirror(QtDialogWindow& window, Boss* widget);
  // A rounded box with the label centred, its mnemonic underlined; a field's colour when enabled,
  // the default button's frame in the highlight.
  static void Paint(QtWidgetPainter& painter, Boss* widget, const QRectF& r, bool enabled);

 protected:
  void ShowHostState() override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;

 private:
  void Clicked();
};
