// Alerts of the desktop shell: each one a native message box over the active window, its buttons
// labelled with the alert's translated texts and placed by their roles in the platform's order;
// the answer is the 1-based index of the button pressed. Escape and the window's close button
// answer the alert's Escape answer and do nothing on an alert that has none (Presenter.h).
#pragma once

#include "ui/Presenter.h"

class QMessageBox;

class QtPresenter : public Presenter {
 public:
  int16 ShowAlert(const AlertRequest& request) override;

  // The box that ShowAlert runs, made without running it (for tests of its look and wiring).
  // request has its roles (AssignAlertRoles).
  static QMessageBox* MakeBox(const AlertRequest& request);
};
