// A host dialog as a native Qt dialog: one mirror (a native Qt widget, QtWidgetMirror) per host
// widget that a kind of QtMirrorKinds shows, placed at the widget's frame (one view unit per pixel)
// and kept in step with the host's widget model.
//
// Every gesture goes to the host (a choice selects the drop-down's entry, a click presses the
// button, the scroll bar tracks or sets its value, keys and mouse events go through the event
// dispatcher); then the dialog manager brings every window in step with the model: texts,
// selections, items, scroll values and bounds, enabled and visible states, the key focus, and the
// hosted widgets that the host asked to redraw. The key focus is the host's: Tab and Shift+Tab go
// to the host's dispatcher, which moves it in its Tab order, and the Qt focus follows; so do the
// keys no mirror took (Return presses the default button there, Escape is Cancel). Closing the
// window (its close button) is Cancel. The window is window-modal over its parent and does not
// block: it opens and returns, as IDialog::Open does. When the host closes the dialog the window
// lets go of every host widget, hides and is deleted.
//
// Under the dialog's widgets, a dialog with a set manager has a status line (DialogStatus): the
// character at the current table's selection start, brought in step with every sync and with the
// set manager's broadcasts (a class made current by a table's drawing).
#pragma once

#include <QDialog>
#include <memory>
#include <vector>

#include "ui/EventDispatcher.h"

class Boss;
class QKeyEvent;
class QPushButton;
class QLabel;
class QtDialogManager;
class QtWidgetMirror;

class QtDialogWindow : public QDialog {
  Q_OBJECT
 public:
  // dialog: an open host dialog; the window holds a reference to it, and each mirror to its widget,
  // until the host closes it.
  QtDialogWindow(QtDialogManager& manager, Boss* dialog, QWidget* parent);
  ~QtDialogWindow() override;

  // The host dialog; nil once the host closed it.
  Boss* HostDialog() const { return fDialog; }
  QtDialogManager& Manager() const { return fManager; }
  // The Qt widget that mirrors a host widget (by boss, by name from the resource, by widget ID);
  // nil when none.
  QWidget* WidgetFor(const Boss* widget) const;
  QWidget* WidgetNamed(const std::string& name) const;
  QWidget* WidgetWithID(WidgetID id) const;
  // The status line; nil for a dialog without one.
  QLabel* StatusLine() const { return fStatus; }

  // Brings the Qt widgets in step with the host's model and repaints the hosted widgets that
  // asked for a redraw. Nothing happens once the host closed the dialog.
  void Sync();
  // The host closed the dialog: drops every host reference, hides, deletes itself later.
  void HostClosed();

  // ---- Gestures of the mirrors (each followed by the manager's sync) ----
  // A mouse event at a point of the window (in view units).
  void DeliverMouse(IEvent::EventType type, QPointF windowPoint, Qt::KeyboardModifiers modifiers);
  // A key for widget: widget first gets the host's key focus; answers whether a handler took it.
  // Keys the host has no code for are not delivered (false).
  bool DeliverKey(Boss* widget, const QKeyEvent& event);
  // Characters typed into widget (an input method's commit); answers whether they were handled.
  bool DeliverText(Boss* widget, const std::u32string& text);
  // The Qt focus moved to widget's mirror: the host's key focus follows when it can.
  void WidgetFocused(Boss* widget);
  // After a change Qt made itself (edit box text or selection, combo choice, scroll value).
  void AfterGesture();
  bool IsSyncing() const { return fSyncing; }

  // A button of the window itself, no widget of the host's dialog, in a strip below the dialog
  // (made the first time); the caller connects it. Tab reaches it after the dialog's widgets, and
  // Space presses it then; Return and Escape never press it.
  QPushButton* AddWindowButton(const QString& text);

 public slots:
  void reject() override;  // Cancel

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool focusNextPrevChild(bool next) override;
  void moveEvent(QMoveEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void Build();
  void SyncFocus();
  void RepaintInvalidated();
  void UpdateWindowOrigin();
  void Cancel();
  void DetachMirrors();
  QtWidgetMirror* MirrorOf(const Boss* widget) const;
  class StatusObserver;
  // Makes the status line at top when the dialog has one; answers its height (0 without).
  int BuildStatusLine(int top, int width);
  void SyncStatus();

  QtDialogManager& fManager;
  Boss* fDialog = nullptr;                // counted until the host closes it
  std::vector<QtWidgetMirror*> fMirrors;  // children of the window, which Qt deletes
  // Children of the window.
  std::vector<QPushButton*> fWindowButtons;
  bool fSyncing = false;
  QLabel* fStatus = nullptr;                        // a child of the window
  std::unique_ptr<StatusObserver> fStatusObserver;  // attached to the dialog while it is the host's
};
