// The status line of a dialog's window: for a dialog that carries the Kinsoku Set editor's set
// manager (found by its interface ID, as the host finds any plug-in's objects), the character at
// the start of the current class's table selection, by code point and Unicode name, so that a
// typesetter knows which dash or bracket a cell shows. The desktop shell shows it under the
// dialog; the script driver reports it in its state.
#pragma once

#include <optional>
#include <string>

class Boss;

namespace DialogStatus {

// Nothing for a dialog without a set manager (its window has no status line). Otherwise, in the
// session's user-interface language:
//   "U+2985 LEFT WHITE PARENTHESIS"  a character with a name;
//   "U+E000 (private use)"           a private-use character, "U+0378 (no name)" another without;
//   "End of class"                   the end cell (or a selection starting behind the class);
//   ""                               no table, or a table without a selection.
std::optional<std::string> Of(Boss* dialog);

}  // namespace DialogStatus
