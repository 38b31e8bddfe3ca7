/*
 * Keeps a Qt window for each dialog open in the host by listening to the session's DialogStack.
 * OnDialog makes and shows a window when a dialog opens, and detaches and drops it when the dialog
 * closes; AfterGesture brings all windows up to date after user input. The list fWindows runs from
 * newest to oldest and holds QPointers, so a window that Qt deletes, for instance along with its
 * parent, turns null instead of dangling. The lookups pass over such entries.
 */
#include "qt/QtDialogManager.h"

#include <QApplication>
#include <algorithm>

#include "IDialog.h"
#include "qt/QtDialogWindow.h"
#include "runtime/Boss.h"
#include "ui/WidgetTree.h"

QtDialogManager::QtDialogManager(Session& session) : fSession(session), fDispatcher(session) {
  // The answered token is kept because the destructor needs it to remove the listener, whose
  // lambda captures this.
  fListener = session.Service<DialogStack>().AddListener(
      [this](Boss* dialog, DialogStack::Change change) { OnDialog(dialog, change); });
  // Dialogs opened before the face was there get their windows too, back to front.
  std::vector<Boss*> open = session.Service<DialogStack>().OpenDialogs();
  // The stack lists the front dialog first, so the loop runs backwards: for C, B, A it opens A,
  // then B, then C. C is raised last and ends in front, and A's window already exists when B looks
  // for a parent.
  for (auto it = open.rbegin(); it != open.rend(); ++it) OnDialog(*it, DialogStack::Change::kOpened);
}

QtDialogManager::~QtDialogManager() {
  // FindService can answer null where Service is expected to deliver, so a session that no longer
  // has its dialog stack is tolerated here.
  if (auto* dialogs = fSession.FindService<DialogStack>()) dialogs->RemoveListener(fListener);
  // Deleting a window also deletes the windows parented to it. Their QPointers become null, and
  // deleting null does nothing, so no window is deleted twice.
  for (auto& window : fWindows) delete window.data();
  fWindows.clear();
}

// Builds a fresh list, so a caller can loop over it while fWindows itself gains or loses entries.
// Windows already detached from their dialog are left out.
std::vector<QtDialogWindow*> QtDialogManager::Windows() const {
  std::vector<QtDialogWindow*> out;
  for (const auto& window : fWindows)
    if (window && window->HostDialog()) out.push_back(window.data());
  return out;
}

QtDialogWindow* QtDialogManager::WindowOf(const Boss* dialog) const {
  for (const auto& window : fWindows)
    if (window && window->HostDialog() == dialog) return window.data();
  return nullptr;
}

QtDialogWindow* QtDialogManager::FrontWindow() const {
  auto* dialogs = fSession.FindService<DialogStack>();
  return dialogs ? WindowOf(dialogs->Front()) : nullptr;
}

// Tries three sources in turn: the dialog that holds the view this one was opened over, the
// frontmost other dialog that has a window, and last the shell's window or the active one. The
// result may be null, which gives a window without a parent.
QWidget* QtDialogManager::ParentFor(Boss* dialog) const {
  // A dialog opened over a view of another dialog, or over another open dialog, belongs to that
  // dialog's window; the first one to the shell's window.
  if (auto* d = dialog->Get<IDialog>()) {
    // Climbs from the parent view to the root of its widget tree; only a root that is itself a
    // dialog with a window counts, otherwise the search goes on below.
    if (Boss* parentRoot = WidgetTree::WindowRootOf(Boss::Of(d->GetParentView())))
      if (QtDialogWindow* w = WindowOf(parentRoot)) return w;
  }
  // The new dialog can already be on the stack, so it is skipped, or it might be considered as its
  // own parent. With C just opened over B and A, B's window is the first candidate.
  for (Boss* other : fSession.Service<DialogStack>().OpenDialogs())
    if (other != dialog)
      if (QtDialogWindow* w = WindowOf(other)) return w;
  return fDefaultParent ? fDefaultParent.data() : QApplication::activeWindow();
}

void QtDialogManager::OnDialog(Boss* dialog, DialogStack::Change change) {
  if (change == DialogStack::Change::kOpened) {
    // A second report of the same dialog makes no second window.
    if (WindowOf(dialog)) return;
    auto* window = new QtDialogWindow(*this, dialog, ParentFor(dialog));
    // Listed before the signal, so that a slot asking WindowOf for this dialog finds it, and at
    // the front to keep the newest first. The signal in turn comes before show(), so slots can
    // prepare the window before it appears.
    fWindows.insert(fWindows.begin(), window);
    emit DialogOpened(window);
    window->show();
    window->raise();
    window->activateWindow();
    return;
  }
  // The window is told before the list is swept, because the sweep goes by HostDialog() and drops
  // each entry that has none. It also clears out entries whose window Qt has deleted.
  if (QtDialogWindow* window = WindowOf(dialog)) window->HostClosed();
  fWindows.erase(std::remove_if(fWindows.begin(), fWindows.end(),
                                [](const QPointer<QtDialogWindow>& w) { return !w || !w->HostDialog(); }),
                 fWindows.end());
  // Sent after the sweep, so slots see the list without the closed dialog, and sent even when the
  // dialog had no window.
  emit DialogClosed(dialog);
}

void QtDialogManager::AfterGesture() {
  // Syncing a window can set off Qt signals that lead back here. The flag turns such a nested call
  // into a no-op, which prevents endless recursion and leaves the outer call to send a single
  // HostChanged.
  if (fSyncing) return;
  fSyncing = true;
  for (QtDialogWindow* window : Windows()) window->Sync();
  fSyncing = false;
  // The flag is already cleared, so a slot that changes the host and calls AfterGesture again gets
  // a full pass.
  emit HostChanged();
}
