// Host alerts. Each text that is a key of the string tables is shown translated; any other text as
// it stands. Alerts are modal: they return when the user has answered.
#pragma once

#include "KedString.h"

class KED_EXPORT CAlert {
 public:
  // Up to three buttons (an empty label leaves the button out). Answers the 1-based index of the
  // button pressed; 0 when none was. defaultButton is the one Return presses. Escape and the
  // window's close button press the button labelled "Cancel", or the only button; an alert with
  // neither waits for a button, whatever cancelButton says.
  static int16 ModalAlert(const KedString& message, const KedString& button1, const KedString& button2,
                          const KedString& button3, int16 defaultButton, int16 cancelButton);
  // One "OK" button.
  static void InformationAlert(const KedString& message);
  static void WarningAlert(const KedString& message);
};
