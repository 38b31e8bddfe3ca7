// A dialog's own OK and Cancel buttons: the button with the ID kOKButtonWidgetID
// (kCancelButtonWidgetID), or a button without an ID named "OKButton" ("CancelButton") in the
// resource. OK is the dialog's default button: Return that no widget takes presses it.
#pragma once

class Boss;

namespace DialogButtons {

bool IsOK(const Boss* button);
bool IsCancel(const Boss* button);
// The OK button of window when it can be pressed now (shown and enabled); nil otherwise.
Boss* PressableDefault(Boss* window);
// Presses button as a click does: its IButtonState, or, for an OK or Cancel without one, the
// enclosing dialog's OK or Cancel (PressDialogFor). The press may close the dialog.
void Press(Boss* button);
// For the dialog's own OK or Cancel, presses the enclosing dialog's OK or Cancel; nothing for any
// other button. The press may close the dialog.
void PressDialogFor(Boss* button);

}  // namespace DialogButtons
