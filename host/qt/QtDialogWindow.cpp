/*
 * Puts a host dialog on screen as a fixed-size Qt dialog and carries input and state between the
 * two. Gestures and keys go to the host through the manager's dispatcher and end in the manager's
 * AfterGesture, while Sync copies the host's state back into the Qt widgets. fSyncing marks that
 * copy, so that focus changes it causes are not taken for the user's. HostClosed sets fDialog to
 * nil, which the input paths test first. The status observer and the mirrors have to let go before
 * the reference to the dialog is released.
 */
#include "qt/QtDialogWindow.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <cmath>

#include "CEventHandler.h"
#include "IControlView.h"
#include "IDialog.h"
#include "ISubject.h"
#include "KinsokuDlgID.h"
#include "qt/DialogRenderer.h"
#include "qt/QtDialogManager.h"
#include "qt/QtMirrorKinds.h"
#include "qt/QtWidgetMirror.h"
#include "qt/QtWidgetSupport.h"
#include "runtime/Boss.h"
#include "runtime/Session.h"
#include "ui/Dialog.h"
#include "ui/DialogStatus.h"
#include "ui/Invalidations.h"
#include "ui/KeyFocus.h"
#include "ui/WidgetTree.h"

using namespace QtWidgetSupport;

// The set manager's broadcasts on the dialog, for the status line. Not a boss: identity and
// counting are the window's.
class QtDialogWindow::StatusObserver : public IObserver {
 public:
  StatusObserver(QtDialogWindow& window, ISubject* subject) : fWindow(window), fSubject(subject) {
    fSubject->AttachObserver(this, IID_IKINSOKUDLGSETMANAGER);
  }
  ~StatusObserver() override { fSubject->DetachObserver(this, IID_IKINSOKUDLGSETMANAGER); }
  IKedUnknown* QueryInterface(PMIID) const override { return nullptr; }
  // Counting does nothing: the window's unique_ptr alone decides how long the observer lives, and
  // resetting it is what detaches it.
  void AddRef() const override {}
  void Release() const override {}
  // The arguments do not matter: whatever changed, the line is read afresh from the dialog.
  void Update(ClassID, ISubject*, PMIID, void*) override { fWindow.SyncStatus(); }
  void AutoAttach() override {}
  void AutoDetach() override {}

 private:
  QtDialogWindow& fWindow;
  ISubject* fSubject;  // the dialog's, which the window holds
};

// Takes its reference first, then fixes the size, makes the mirrors and fills them. Sync comes
// last because it walks the mirrors and the status line.
QtDialogWindow::QtDialogWindow(QtDialogManager& manager, Boss* dialog, QWidget* parent)
    : QDialog(parent), fManager(manager), fDialog(dialog) {
  fDialog->AddRef();
  // A close must not delete the window: HostClosed does that through deleteLater, once the host
  // has let the dialog go.
  setAttribute(Qt::WA_DeleteOnClose, false);
  // Window modality blocks only the parent's windows, so a dialog without a parent has to block
  // the whole application.
  setWindowModality(parent ? Qt::WindowModal : Qt::ApplicationModal);
  setSizeGripEnabled(false);
  setFont(WidgetFont());
  setObjectName(QString::fromStdString(dialog->GetName()));
  setWindowTitle(LabelOf(dialog));
  const QSizeF size = DialogRenderer::SizeOf(dialog);
  // Fractions round up so that no widget at the edge is cut: 200.4 by 99 gives 201 by 99, and an
  // empty size still gives 1 by 1. A status line then makes the height 99 + 22 = 121.
  const int width = std::max(1, int(std::ceil(size.width()))), height = std::max(1, int(std::ceil(size.height())));
  setFixedSize(width, height + BuildStatusLine(height, width));
  Build();
  Sync();
}

// Needs both a status and a subject to observe; without either it makes nothing, and the 0 leaves
// the window at the dialog's own height.
int QtDialogWindow::BuildStatusLine(int top, int width) {
  auto* subject = fDialog->Get<ISubject>();
  if (!DialogStatus::Of(fDialog) || !subject) return 0;
  constexpr int kHeight = 22;
  fStatus = new QLabel(this);
  fStatus->setObjectName(QStringLiteral("StatusLine"));
  fStatus->setGeometry(0, top, width, kHeight);
  fStatus->setFrameShape(QFrame::StyledPanel);
  fStatus->setIndent(8);
  fStatus->setTextInteractionFlags(Qt::TextSelectableByMouse);  // a name to copy and look up
  // Has to follow the interaction flags, because making a label selectable by mouse also gives it
  // click focus, which would draw the keys away from the host's widgets.
  fStatus->setFocusPolicy(Qt::NoFocus);
  fStatusObserver = std::make_unique<StatusObserver>(*this, subject);
  return kHeight;
}

// May run while the host's dialog is still open, so it lets go in the same order as HostClosed:
// observer, mirrors, reference. After HostClosed there is nothing left to drop.
QtDialogWindow::~QtDialogWindow() {
  fStatusObserver.reset();
  DetachMirrors();
  if (fDialog) fDialog->Release();
}

void QtDialogWindow::SyncStatus() {
  if (!fStatus || !fDialog) return;
  // A dialog that has no status at the moment clears the line instead of keeping the old text.
  const QString text = QString::fromStdString(DialogStatus::Of(fDialog).value_or(std::string()));
  if (fStatus->text() != text) fStatus->setText(text);
}

// Makes the mirrors in the order of the tree walk. The dialog is skipped because the window itself
// stands for it, and a widget without a mirror kind is left out, so the lookups below answer nil
// for it.
void QtDialogWindow::Build() {
  WidgetTree::ForEach(fDialog, [&](Boss* widget) {
    if (widget == fDialog) return;
    if (const QtMirrorKind* kind = QtMirrorKindOf(widget)) fMirrors.push_back(kind->fMake(*this, widget));
  });
}

// Cuts the mirrors from the host but leaves the Qt widgets to their parent window. With the list
// cleared, a second call does nothing and later lookups find nothing.
void QtDialogWindow::DetachMirrors() {
  for (QtWidgetMirror* m : fMirrors) m->Detach();
  fMirrors.clear();
}

QtWidgetMirror* QtDialogWindow::MirrorOf(const Boss* widget) const {
  for (QtWidgetMirror* m : fMirrors)
    if (m->HostWidget() == widget) return m;
  return nullptr;
}

QWidget* QtDialogWindow::WidgetFor(const Boss* widget) const {
  const QtWidgetMirror* m = MirrorOf(widget);
  return m ? m->Native() : nullptr;
}

// When several mirrored widgets share a name, the first in the tree walk wins.
QWidget* QtDialogWindow::WidgetNamed(const std::string& name) const {
  for (const QtWidgetMirror* m : fMirrors)
    if (m->HostWidget()->GetName() == name) return m->Native();
  return nullptr;
}

QWidget* QtDialogWindow::WidgetWithID(WidgetID id) const {
  for (const QtWidgetMirror* m : fMirrors) {
    auto* view = m->HostWidget()->Get<IControlView>();
    if (view && view->GetWidgetID() == id) return m->Native();
  }
  return nullptr;
}

// The mirrors come before the focus, since SyncFocus looks at the visible and enabled states they
// have just set. A call made while one is running returns at once.
void QtDialogWindow::Sync() {
  if (!fDialog || fSyncing) return;
  fSyncing = true;
  setWindowTitle(LabelOf(fDialog));
  for (QtWidgetMirror* m : fMirrors) m->Sync();
  SyncFocus();
  RepaintInvalidated();
  SyncStatus();
  fSyncing = false;
}

void QtDialogWindow::SyncFocus() {
  Boss* holder = KeyFocus::Holder(fDialog);
  const QtWidgetMirror* m = holder ? MirrorOf(holder) : nullptr;
  QWidget* native = m ? m->Native() : nullptr;
  // Before the window is shown nothing is visible, so the constructor's Sync moves no focus and
  // the one in showEvent does. When nobody holds the host's focus, Qt's stays where it is, which
  // lets a window button keep it.
  if (!native || native->hasFocus() || !native->isVisible() || !native->isEnabled()) return;
  native->setFocus(Qt::OtherFocusReason);
}

// An entry for the dialog itself redraws every mirror whole (nil area); one for a widget redraws
// just its area in that widget's mirror.
void QtDialogWindow::RepaintInvalidated() {
  auto* invalidations = fManager.GetSession().FindService<Invalidations>();
  if (!invalidations) return;
  for (const Invalidation& entry : invalidations->Take(fDialog)) {
    for (QtWidgetMirror* m : fMirrors) {
      if (entry.fView == fDialog)
        m->Redraw(nullptr);
      else if (entry.fView == m->HostWidget())
        m->Redraw(&entry.fArea);
    }
  }
}

void QtDialogWindow::HostClosed() {
  if (!fDialog) return;
  fStatusObserver.reset();
  DetachMirrors();
  // fDialog is nil before the release, so anything the release calls back into finds the window
  // already closed.
  std::exchange(fDialog, nullptr)->Release();
  // The keys go back to the window it was opened over; without a window manager nobody else
  // would give them.
  const bool wasActive = isActiveWindow();
  hide();
  if (wasActive && parentWidget()) parentWidget()->activateWindow();
  // The host may close the dialog in the middle of a gesture this window is delivering; its
  // methods are then still on the stack and go on to use fManager, so the deletion waits for the
  // event loop.
  deleteLater();
}

void QtDialogWindow::DeliverMouse(IEvent::EventType type, QPointF windowPoint, Qt::KeyboardModifiers modifiers) {
  if (!fDialog) return;
  fManager.Dispatcher().Mouse(fDialog, type, PMPoint{windowPoint.x(), windowPoint.y()}, ModifiersOf(modifiers));
  // The dialog may be gone by now; only the manager is used after a delivery.
  fManager.AfterGesture();
}

// Text goes before key codes: an event with both is delivered as typed text, and the code is used
// only when there is no text. The first test guarantees that one of them exists, so reading *key
// below is valid.
bool QtDialogWindow::DeliverKey(Boss* widget, const QKeyEvent& event) {
  if (!fDialog || !widget) return false;
  const std::u32string typed = TypedText(event);
  const std::optional<VirtualKey> key = VirtualKeyOf(event);
  if (typed.empty() && !key) return false;
  // The dispatcher is given the dialog, not the widget, so the focus has to be moved before the
  // delivery for the key to reach this widget.
  if (KeyFocus::Holder(fDialog) != widget) {
    if (auto* handler = widget->Get<IEventHandler>()) KeyFocus::Request(handler);
  }
  const Modifiers mods = ModifiersOf(event.modifiers());
  const Delivery d =
      typed.empty() ? fManager.Dispatcher().Key(fDialog, *key, mods) : fManager.Dispatcher().Type(fDialog, typed, mods);
  fManager.AfterGesture();
  return d.fHandled;
}

bool QtDialogWindow::DeliverText(Boss* widget, const std::u32string& text) {
  if (!fDialog || !widget || text.empty()) return false;
  if (KeyFocus::Holder(fDialog) != widget) {
    if (auto* handler = widget->Get<IEventHandler>()) KeyFocus::Request(handler);
  }
  const Delivery d = fManager.Dispatcher().Type(fDialog, text);
  fManager.AfterGesture();
  return d.fHandled;
}

void QtDialogWindow::WidgetFocused(Boss* widget) {
  // Without the fSyncing test, the focus that SyncFocus sets would come back here as a request to
  // the host. The holder test ends the exchange once both sides agree.
  if (!fDialog || fSyncing || !widget || KeyFocus::Holder(fDialog) == widget) return;
  auto* handler = widget->Get<IEventHandler>();
  if (!handler || !handler->CanHaveKeyFocus()) return;
  KeyFocus::Request(handler);
  fManager.AfterGesture();
}

void QtDialogWindow::AfterGesture() {
  fManager.AfterGesture();
}

// With a button 24 high, the strip is 24 + 2 * 8 = 40: a status line at 200 moves to 240 and the
// button sits at 240 - 8 - 24 = 208. Later buttons go to the right in the same strip.
QPushButton* QtDialogWindow::AddWindowButton(const QString& text) {
  constexpr int kMargin = 8;
  auto* button = new QPushButton(text, this);
  // A push button in a QDialog is auto-default unless told otherwise and would press itself on
  // Return; this way Return passes on to the window and the host.
  button->setAutoDefault(false);
  button->setFocusPolicy(Qt::TabFocus);  // reached by Tab, after the dialog's widgets; Space presses it
  const QSize size = button->sizeHint();
  // The strip goes under the dialog's own widgets, above the status line, which stays the last row.
  if (fWindowButtons.empty()) {
    const int strip = size.height() + 2 * kMargin;
    setFixedSize(width(), height() + strip);
    if (fStatus) fStatus->move(fStatus->x(), fStatus->y() + strip);
  }
  const int bottom = fStatus ? fStatus->y() : height();
  // QRect's right() is the last pixel inside, hence the + 1: a button at 8, 80 wide, ends at 87,
  // and the next starts at 96.
  const int left = fWindowButtons.empty() ? kMargin : fWindowButtons.back()->geometry().right() + 1 + kMargin;
  button->setGeometry(left, bottom - kMargin - size.height(), size.width(), size.height());
  // A child added to a window already on screen stays hidden until it is shown.
  button->show();
  fWindowButtons.push_back(button);
  return button;
}

void QtDialogWindow::Cancel() {
  if (!fDialog) return;
  auto* dialog = fDialog->Get<IDialog>();
  auto& dialogs = fManager.GetSession().Service<DialogStack>();
  // Only the front dialog is cancelled; one with another dialog open over it stays, and just the
  // sync follows.
  if (dialog && dialogs.Front() == fDialog) dialog->PressCancel();
  fManager.AfterGesture();
}

// QDialog's own reject would hide the window while the host still had the dialog open.
void QtDialogWindow::reject() {
  Cancel();
}

void QtDialogWindow::closeEvent(QCloseEvent* event) {
  if (!fDialog) {
    event->accept();
    return;
  }
  event->ignore();  // the window goes when the host has closed the dialog
  Cancel();
}

// QDialog's handling is left out on purpose, because it would click a Qt default button on Return
// and reject on Escape without the host.
void QtDialogWindow::keyPressEvent(QKeyEvent* event) {
  // What reaches the window is what no mirror handed to the host (a drop-down's Return or Escape,
  // any key while nothing holds the Qt focus): the host's holder, then the window, take it.
  event->accept();
  const std::optional<VirtualKey> key = VirtualKeyOf(*event);
  if (!fDialog || !key) return;
  fManager.Dispatcher().Key(fDialog, *key, ModifiersOf(event->modifiers()));
  fManager.AfterGesture();
}

bool QtDialogWindow::focusNextPrevChild(bool next) {
  // Qt moves its focus itself when the focused widget goes hidden or disabled; the host has passed
  // its own on by then, and the sync that is running puts Qt's focus there.
  if (!fDialog || fSyncing) return QDialog::focusNextPrevChild(next);
  // The window's own buttons lie below the dialog's widgets: they come after them. While one of
  // them has the focus the host's focus is nobody's, or the sync would take it back.
  std::vector<QPushButton*> own;
  for (QPushButton* b : fWindowButtons)
    if (b->isVisible() && b->isEnabled()) own.push_back(b);
  const auto reason = next ? Qt::TabFocusReason : Qt::BacktabFocusReason;
  if (auto at = std::find(own.begin(), own.end(), focusWidget()); at != own.end()) {
    // With two buttons, Tab on the second gives 2 and Shift+Tab on the first gives -1; both are
    // out of range and hand the focus back to the host's controls.
    const ptrdiff_t i = (at - own.begin()) + (next ? 1 : -1);
    if (i >= 0 && i < ptrdiff_t(own.size()))
      own[size_t(i)]->setFocus(reason);
    else
      KeyFocus::MoveNext(fDialog, next);  // from nobody: the first (or last) control
    fManager.AfterGesture();
    return true;
  }
  const std::vector<Boss*> order = KeyFocus::TabOrder(fDialog);
  // Answers the holder's position in the Tab order, or the order's size when nobody in it holds
  // the focus.
  auto place = [&] { return std::find(order.begin(), order.end(), KeyFocus::Holder(fDialog)) - order.begin(); };
  const ptrdiff_t before = place();
  Modifiers mods;
  mods.fShift = !next;
  fManager.Dispatcher().Key(fDialog, kVirtualTabKey, mods);
  const ptrdiff_t after = place();
  // The host's order is a ring, so passing its end shows as a step backwards: with three controls,
  // Tab from 2 to 0 wraps, and so does Shift+Tab from 0 to 2. A start from nobody (3) never
  // counts.
  const bool wrapped = before < ptrdiff_t(order.size()) && (next ? after < before : after > before);
  if (wrapped && !own.empty()) {
    // The host has already moved its focus round the ring; it is taken away again so that the sync
    // below finds no holder and leaves the button focused.
    if (auto* focus = fDialog->Get<IKeyFocusHandler>()) focus->RequestFocus(nullptr, kTrue);
    (next ? own.front() : own.back())->setFocus(reason);
  }
  fManager.AfterGesture();
  return true;
}

// Tells the host where the window's inner top left corner lies on the screen; it has to be
// repeated whenever the window moves.
void QtDialogWindow::UpdateWindowOrigin() {
  if (!fDialog) return;
  if (auto* root = fDialog->Get<IWindowRoot>()) {
    const QPoint origin = mapToGlobal(QPoint(0, 0));
    root->SetWindowOrigin(PMPoint{PMReal(origin.x()), PMReal(origin.y())});
  }
}

void QtDialogWindow::moveEvent(QMoveEvent* event) {
  QDialog::moveEvent(event);
  UpdateWindowOrigin();
}

void QtDialogWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  UpdateWindowOrigin();
  Sync();
}
