/*
 * Turns gestures into single events, chooses a widget for each and calls the matching handler
 * method. Mouse is the one path for pointer events and DeliverKey the one for keys; the other
 * public gestures are sequences of calls to them. Both paths start with Resolve, which settles the
 * window or refuses it. fCapture ties separate Mouse calls together: a press sets it, drags and
 * the release read it, and the release clears it.
 */
#include "EventDispatcher.h"

#include <vector>

#include "DialogButtons.h"
#include "IControlView.h"
#include "IDialog.h"
#include "IPanelControlData.h"
#include "KeyFocus.h"
#include "WidgetTree.h"
#include "runtime/Boss.h"
#include "runtime/Session.h"
#include "ui/DialogStack.h"

namespace {

// Holds a counted reference for a scope, because a handler may close the window or remove the
// widget it runs in. Null is accepted; copying is barred, as each copy would release the same
// reference.
class KeepAlive {
 public:
  explicit KeepAlive(Boss* b) : fBoss(b) {
    if (fBoss) fBoss->AddRef();
  }
  ~KeepAlive() {
    if (fBoss) fBoss->Release();
  }
  KeepAlive(const KeepAlive&) = delete;
  KeepAlive& operator=(const KeepAlive&) = delete;

 private:
  Boss* fBoss;
};

// A widget without a control view counts as disabled.
bool IsEnabled(Boss* w) {
  auto* view = w->Get<IControlView>();
  return view && view->IsEnabled();
}

// The visible widgets under the point, from the window down to the deepest.
std::vector<Boss*> HitPath(Boss* window, PMPoint p) {
  std::vector<Boss*> path;
  auto* rootView = window ? window->Get<IControlView>() : nullptr;
  if (!rootView || !rootView->IsVisible()) return path;
  PMRect bounds = rootView->GetFrame();
  // Points are relative to the window's corner, so its position on the screen must not enter the
  // test.
  bounds.MoveTo(0, 0);
  if (!bounds.Contains(p)) return path;
  path.push_back(window);
  for (Boss* container = window; container;) {
    auto* panel = container->Get<IPanelControlData>();
    Boss* hit = nullptr;
    // Runs backward so that the first hit is the topmost child. Without panel data i starts at -1
    // and the descent ends.
    for (int32 i = panel ? panel->Length() - 1 : -1; i >= 0 && !hit; --i) {
      IControlView* view = panel->GetWidget(i);
      if (view && view->IsVisible() && view->GetFrame().Contains(p)) hit = Boss::Of(view);
    }
    if (!hit) break;
    const PMRect frame = hit->Get<IControlView>()->GetFrame();
    // Child frames are relative to their parent: 50,40 in a child whose frame starts at 30,10
    // becomes 20,30 for its own children.
    p = {p.x - frame.left, p.y - frame.top};
    path.push_back(hit);
    container = hit;
  }
  return path;
}

bool16 Deliver(Boss* target, IEvent& e) {
  auto* handler = target ? target->Get<IEventHandler>() : nullptr;
  if (!handler) return kFalse;
  switch (e.GetType()) {
    case IEvent::kLButtonDn:
      return handler->LButtonDn(&e);
    case IEvent::kLButtonUp:
      return handler->LButtonUp(&e);
    case IEvent::kDoubleClick:
      return handler->ButtonDblClk(&e);
    case IEvent::kMouseDrag:
      return handler->MouseDrag(&e);
    case IEvent::kKeyDown:
      return handler->KeyDown(&e);
  }
  return kFalse;
}

}  // namespace

EventDispatcher::~EventDispatcher() {
  ReleaseCapture();
}

void EventDispatcher::ReleaseCapture() {
  // fCapture is emptied before Release, so a nested call cannot release the widget twice. Calling
  // this without a capture does nothing.
  if (Boss* b = std::exchange(fCapture, nullptr)) b->Release();
}

Boss* EventDispatcher::HitTest(Boss* window, PMPoint windowPoint) {
  auto path = HitPath(window, windowPoint);
  return path.empty() ? nullptr : path.back();
}

// Null has two meanings: refused, with fRefused set, or no window given and no dialog open, with
// fRefused left false. Callers test the pointer for both.
Boss* EventDispatcher::Resolve(Boss* window, Delivery* d) const {
  auto* dialogs = fSession.FindService<DialogStack>();
  Boss* front = dialogs ? dialogs->Front() : nullptr;
  if (!window) window = front;
  if (front && window != front) {
    d->fRefused = true;
    return nullptr;
  }
  return window;
}

Delivery EventDispatcher::Mouse(Boss* window, IEvent::EventType type, PMPoint windowPoint, Modifiers mods) {
  Delivery d;
  window = Resolve(window, &d);
  if (!window) {
    // Even an undeliverable release ends the capture, or the widget would stay counted and receive
    // later drags.
    if (type == IEvent::kLButtonUp) ReleaseCapture();
    return d;
  }
  KeepAlive keepWindow(window);
  Boss* target = nullptr;
  if ((type == IEvent::kLButtonUp || type == IEvent::kMouseDrag) && fCapture) {
    target = fCapture;
  } else {
    auto path = HitPath(window, windowPoint);
    // From the deepest widget outward: a click on a disabled button goes to the nearest enabled
    // container around it.
    for (auto it = path.rbegin(); it != path.rend() && !target; ++it)
      if (IsEnabled(*it)) target = *it;
  }
  if (type == IEvent::kLButtonDn || type == IEvent::kDoubleClick) {
    // A press that finds no target still drops the old capture, so later drags do not reach the
    // earlier widget.
    ReleaseCapture();
    if (target) {
      target->AddRef();
      fCapture = target;
    }
  }
  d.fTarget = target;
  if (target) {
    // The capture's reference is not enough: a handler that sends events through this dispatcher
    // can end it, and a drag without a capture has none.
    KeepAlive keepTarget(target);
    const PMPoint origin = WidgetTree::WindowOriginOf(window);
    // Handlers get global points: 10,5 in a window at 100,200 is sent as 110,205.
    Event e = Event::Mouse(type, {windowPoint.x + origin.x, windowPoint.y + origin.y}, mods);
    d.fHandled = Deliver(target, e) != kFalse;
  }
  if (type == IEvent::kLButtonUp) ReleaseCapture();
  return d;
}

Delivery EventDispatcher::Click(Boss* window, PMPoint p, Modifiers mods) {
  Delivery down = Mouse(window, IEvent::kLButtonDn, p, mods);
  if (down.fRefused) return down;
  Mouse(window, IEvent::kLButtonUp, p, mods);
  // The caller learns how the press went; the release's result is dropped.
  return down;
}

Delivery EventDispatcher::DoubleClick(Boss* window, PMPoint p, Modifiers mods) {
  Delivery down = Mouse(window, IEvent::kLButtonDn, p, mods);
  if (down.fRefused) return down;
  Mouse(window, IEvent::kLButtonUp, p, mods);
  Delivery twice = Mouse(window, IEvent::kDoubleClick, p, mods);
  Mouse(window, IEvent::kLButtonUp, p, mods);
  // If the first click closed the window, the double click may have no target, and the press is
  // reported instead.
  return twice.fTarget ? twice : down;
}

Delivery EventDispatcher::Drag(Boss* window, PMPoint from, PMPoint to, int steps, Modifiers mods) {
  Delivery down = Mouse(window, IEvent::kLButtonDn, from, mods);
  if (down.fRefused) return down;
  if (steps < 1) steps = 1;
  for (int i = 1; i <= steps; ++i) {
    // Divided as PMReal, since 1 / 4 in int would be 0. Four steps from 0 to 100 drag at 25, 50,
    // 75 and 100.
    const PMReal t = PMReal(i) / steps;
    Mouse(window, IEvent::kMouseDrag, {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t}, mods);
  }
  Mouse(window, IEvent::kLButtonUp, to, mods);
  return down;
}

Delivery EventDispatcher::DeliverKey(Boss* window, Event& e) {
  Delivery d;
  window = Resolve(window, &d);
  if (!window) return d;
  // WindowKey uses the window after the handler has run.
  KeepAlive keepWindow(window);
  Boss* target = KeyFocus::Holder(window);
  if (!target || !IsEnabled(target) || !WidgetTree::IsShown(target)) target = window;
  // Tested again because the target may now be the window; the result then has no target but is
  // not a refusal.
  if (!IsEnabled(target) || !WidgetTree::IsShown(target)) return d;
  KeepAlive keepTarget(target);
  d.fTarget = target;
  d.fHandled = Deliver(target, e) != kFalse;
  if (!d.fHandled && e.GetSystemHandledState() != 1) d.fHandled = WindowKey(window, e);
  return d;
}

bool EventDispatcher::WindowKey(Boss* window, const Event& e) {
  // Guards Return and Escape only: Tab reads Shift as its direction and ignores Ctrl.
  const bool plain = !e.CmdKeyDown() && !e.ShiftKeyDown();
  switch (e.GetVirtualKey()) {
    case kVirtualTabKey:
      return KeyFocus::MoveNext(window, e.ShiftKeyDown() == kFalse);
    case kVirtualReturnKey:
      if (Boss* ok = plain ? DialogButtons::PressableDefault(window) : nullptr) {
        DialogButtons::Press(ok);
        return true;
      }
      return false;
    case kVirtualEscapeKey:
      if (auto* dialog = plain ? window->Get<IDialog>() : nullptr) {
        dialog->PressCancel();
        return true;
      }
      return false;
    default:
      return false;
  }
}

Delivery EventDispatcher::Key(Boss* window, VirtualKey key, Modifiers mods) {
  Event e = Event::Key(key, mods);
  return DeliverKey(window, e);
}

Delivery EventDispatcher::Type(Boss* window, const std::u32string& text, Modifiers mods) {
  Delivery d;
  // With a null window the front dialog is looked up for each character, so typing follows a
  // dialog that opens midway. The result is the last character's; empty text gives an empty
  // Delivery.
  for (char32_t c : text) {
    Event e = Event::Char(c, mods);
    d = DeliverKey(window, e);
    if (d.fRefused || !d.fTarget) break;
  }
  return d;
}
