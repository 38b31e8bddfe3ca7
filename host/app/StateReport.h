// The state of a host session as one JSON value: what the script driver prints with `state` and
// what `expect` looks into. Reading the state changes nothing the user could see: it reads widgets,
// the set manager, the documents, the alerts and the assertion channel as they are, never scans the
// selection, and refreshes the menu states only while no dialog is open (as opening the menu bar
// would).
//
// Members, in this order:
//   dialogs        the open dialogs, front first: name, class, parent (the name of the dialog it
//                  was opened over, or null), title, state, focus, lastFault, status (the text of
//                  the window's status line, DialogStatus; null without one) and widgets, an object
//                  from widget key to the widget's data (see WidgetKeys)
//   setManager     the current set of the front-most open dialog that has a set manager (null when
//                  none): name, uid, editable, modified, empty, currentClass, encoding,
//                  encodingName, classes (four texts), pending {chars, removal}, sets
//   tables         that dialog's four character tables, by class: widget, range {start, end,
//                  flag}, cellCount, classLength, scroll
//   alerts         every alert shown so far: kind, key, text, buttons, answer, answerText
//   pendingAnswers scripted alert answers not used yet
//   assertions     every assertion reported: message, file, line
//   menus          the menu entries: path, label, text, enabled (as of the last refresh while a
//                  dialog is open)
//   document       the front document (null when none): title, path, modified, undoDepth,
//                  redoDepth, undoName, redoName (the steps' names as the Edit menu shows them,
//                  null when there is none), measure (the document's), sets, stories (text, runs,
//                  lines at the measure), selection
//   defaults       the defaults' workspace when it is loaded (null otherwise): modified, sets
//   objects        live (bosses alive), references, leftByDialogs (see ReportOptions)
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Json.h"
#include "runtime/ObjectAccount.h"

class Boss;
class Session;

struct ReportOptions {
  // The account's mark when the first dialog of the latest run of dialogs opened; with no dialog
  // open, the bosses made since then that are no records and still alive are "leftByDialogs".
  std::optional<ObjectAccount::Mark> fDialogMark;
};

namespace StateReport {

Json Build(Session& session, const ReportOptions& options);

// The keys of the widgets of a dialog (the dialog itself excluded), in layout order: the name of
// the widget's ID in the identifier headers, else its name in the resource data, else its class
// name; a key taken already gets "#2", "#3", … appended.
std::vector<std::pair<std::string, Boss*>> WidgetKeys(Boss* dialog);

// A host text that may be a key of the string tables (a class name), as the user sees it:
// translated when it is one. Texts of the model (names, list entries, labels) are translated only
// when they are marked translatable.
std::string Shown(Session& session, const std::string& text);

}  // namespace StateReport
