// A window's root: its position on the screen (kWindowRootImpl) and its key focus
// (kKeyFocusHandlerImpl), both on the dialog's own boss.
#include <algorithm>
#include <vector>

#include "IControlView.h"
#include "IPanelControlData.h"
#include "KeyFocus.h"
#include "WidgetTree.h"
#include "runtime/Boss.h"
#include "runtime/ImplementationRegistry.h"
#include "runtime/Session.h"

namespace {

// Setting the origin only stores the point; nothing is moved or redrawn here. The interface also
// marks its boss as the place where the walks in WidgetTree stop.
class WindowRootImpl : public CKedPart<IWindowRoot> {
 public:
  using CKedPart::CKedPart;
  PMPoint GetWindowOrigin() const override { return fOrigin; }
  void SetWindowOrigin(const PMPoint& origin) override { fOrigin = origin; }

 private:
  PMPoint fOrigin;
};

void Redraw(Boss* widget) {
  if (auto* view = widget ? widget->Get<IControlView>() : nullptr) view->Invalidate();
}

// One holder at most per window. The pointer keeps nothing alive, so the focus has to be moved or
// cleared before the holder is destroyed.
class KeyFocusHandlerImpl : public CKedPart<IKeyFocusHandler> {
 public:
  using CKedPart::CKedPart;
  IEventHandler* QueryKeyFocus() const override {
    return fHolder ? static_cast<IEventHandler*>(fHolder->QueryInterface(IID_IEVENTHANDLER)) : nullptr;
  }
  // A nil handler is accepted and leaves the window without a focus. A refused request leaves the
  // present holder in place. Asking again for the same widget succeeds without a redraw.
  bool16 RequestFocus(IEventHandler* handler, bool16 notify) override {
    Boss* widget = handler ? Boss::Of(handler) : nullptr;
    if (handler && !CanTake(widget, handler)) return kFalse;
    Boss* previous = fHolder;
    fHolder = widget;
    if (notify && previous != widget) {
      Redraw(previous);
      Redraw(widget);
    }
    return kTrue;
  }
  bool CanTake(Boss* widget, const IEventHandler* handler) const {
    if (!widget || !handler || !handler->CanHaveKeyFocus()) return false;
    // The nearest root must be this very boss: a field in a dialog opened over this one finds its
    // own dialog first and is refused here.
    if (WidgetTree::WindowRootOf(widget) != Boss::Of(this)) return false;
    auto* view = widget->Get<IControlView>();
    return view && view->IsEnabled() && WidgetTree::IsShown(widget);
  }
  Boss* Holder() const { return fHolder; }
  // Unlike a request with nil, this never touches the former holder, not even to redraw it.
  void Clear() { fHolder = nullptr; }

 private:
  Boss* fHolder = nullptr;  // not counted
};

KeyFocusHandlerImpl* FocusImpl(const Boss* window) {
  return window ? dynamic_cast<KeyFocusHandlerImpl*>(window->Peek(IID_IKEYFOCUSHANDLER)) : nullptr;
}

HostRegistration gRegistration([](ClassTable&, ImplementationRegistry& registry) {
  registry.Install(HostFactory<WindowRootImpl>(kWindowRootImpl));
  registry.Install(HostFactory<KeyFocusHandlerImpl>(kKeyFocusHandlerImpl));
});

}  // namespace

namespace KeyFocus {

IKeyFocusHandler* HandlerOf(const Boss* widget) {
  Boss* root = WidgetTree::WindowRootOf(widget);
  return root ? root->Get<IKeyFocusHandler>() : nullptr;
}

bool16 Request(IEventHandler* handler) {
  IKeyFocusHandler* focus = handler ? HandlerOf(Boss::Of(handler)) : nullptr;
  return focus ? focus->RequestFocus(handler, kTrue) : kFalse;
}

Boss* Holder(const Boss* window) {
  auto* impl = FocusImpl(window);
  return impl ? impl->Holder() : nullptr;
}

void Clear(const Boss* window) {
  if (auto* impl = FocusImpl(window)) impl->Clear();
}

// Tries the widgets after the holder, wrapping round. With order A, B, C and C holding, start is 3
// and 3 % 3 leads to A; backward from B the reversed order C, B, A gives start 2, again A. Without
// a holder in the order the search begins at its first entry. The holder itself is skipped, so
// false means the focus stayed where it was.
bool MoveNext(Boss* window, bool forward) {
  auto* impl = FocusImpl(window);
  if (!impl) return false;
  std::vector<Boss*> order = TabOrder(window);
  if (!forward) std::reverse(order.begin(), order.end());
  size_t start = 0;
  for (size_t i = 0; i < order.size(); ++i)
    if (order[i] == impl->Holder()) start = i + 1;
  for (size_t k = 0; k < order.size(); ++k) {
    Boss* w = order[(start + k) % order.size()];
    if (w == impl->Holder()) continue;
    auto* handler = w->Get<IEventHandler>();
    if (handler && impl->CanTake(w, handler)) return impl->RequestFocus(handler, kTrue) != kFalse;
  }
  return false;
}

// Call it after the widget has been hidden or disabled: a holder that can still take the focus
// keeps it. Nothing happens either when the holder lies outside the widget. If no other widget
// accepts, the window is left without a focus.
void PassOnFrom(const Boss* widget) {
  Boss* window = WidgetTree::WindowRootOf(widget);
  auto* impl = FocusImpl(window);
  Boss* holder = impl ? impl->Holder() : nullptr;
  if (!holder) return;
  const Boss* w = holder;
  while (w && w != widget && w != window) w = WidgetTree::ParentOf(w);
  if (w != widget) return;
  auto* handler = holder->Get<IEventHandler>();
  if (handler && impl->CanTake(holder, handler)) return;
  if (!MoveNext(window)) impl->RequestFocus(nullptr, kTrue);
}

bool FocusFirstEditBox(Boss* window) {
  auto* impl = FocusImpl(window);
  if (!impl) return false;
  Boss* found = nullptr;
  WidgetTree::ForEach(window, [&](Boss* w) {
    // IsA also accepts classes derived from the edit box. The walk cannot be stopped early, so the
    // test of found keeps the first match.
    if (found || !w->GetSession().Classes().IsA(w->GetClass(), kEditBoxWidgetBoss)) return;
    if (auto* handler = w->Get<IEventHandler>(); handler && impl->CanTake(w, handler)) found = w;
  });
  return found && impl->RequestFocus(found->Get<IEventHandler>(), kTrue) != kFalse;
}

}  // namespace KeyFocus
