// Alerts of the desktop shell: each one a native message box over the active window, its buttons
// labelled with the alert's translated texts; the answer is the 1-based index of the button pressed.
// Closing the box without a button (Escape, the window's close button) answers the cancel button.
#pragma once

#include "ui/Presenter.h"

class QMessageBox;

class QtPresenter : public Presenter {
 public:
  int16 ShowAlert(const AlertRequest& request) override;

  // The box that ShowAlert runs, made without running it (for tests of its look and wiring).
  static QMessageBox* MakeBox(const AlertRequest& request);
};
