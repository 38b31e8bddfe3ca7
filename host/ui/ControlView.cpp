// The host's control view (CControlView) and the plain hosted view, kControlViewImpl and
// kHostedWidgetViewImpl.
//
// Host choices: an invalidated area is given in the coordinates of the enclosing view, like the
// frame (so Invalidate(&GetFrame()) and Invalidate() both ask for the whole view), and is logged
// in window coordinates (Invalidations). Disable always reaches the enclosed widgets; Enable does
// when recurse is set. Hiding or showing a widget invalidates it. Hiding or disabling the holder of
// the key focus (or a widget around it) passes the focus on (KeyFocus::PassOnFrom).
#include "CControlView.h"
#include "IPanelControlData.h"
#include "Invalidations.h"
#include "KeyFocus.h"
#include "WidgetTree.h"
#include "runtime/Boss.h"
#include "runtime/ImplementationRegistry.h"
#include "runtime/Session.h"

namespace {

Boss* OwnerBoss(const IKedUnknown* owner) {
  return dynamic_cast<Boss*>(const_cast<IKedUnknown*>(owner));
}

template <class F>
void ForEachChildView(const Boss* boss, F f) {
  auto* panel = boss ? boss->Get<IPanelControlData>() : nullptr;
  for (int32 i = 0; panel && i < panel->Length(); ++i)
    if (IControlView* child = panel->GetWidget(i)) f(child);
}

}  // namespace

CControlView::CControlView(IKedUnknown* owner) : CKedPart<IControlView>(owner) {}
CControlView::~CControlView() = default;

WidgetID CControlView::GetWidgetID() const {
  return fWidgetID;
}
void CControlView::SetWidgetID(WidgetID id) {
  fWidgetID = id;
}
PMRect CControlView::GetFrame() const {
  return fFrame;
}

void CControlView::SetFrame(const PMRect& frame) {
  if (frame == fFrame) return;
  Invalidate();  // where it was
  fFrame = frame;
  Invalidate();
}

PMPoint CControlView::GlobalToWindow(const PMPoint& global) const {
  PMPoint origin = WidgetTree::WindowOriginOf(OwnerBoss(Owner()));
  return {global.x - origin.x, global.y - origin.y};
}

PMPoint CControlView::WindowToGlobal(const PMPoint& window) const {
  PMPoint origin = WidgetTree::WindowOriginOf(OwnerBoss(Owner()));
  return {window.x + origin.x, window.y + origin.y};
}

void CControlView::Invalidate(const PMRect* area) {
  Boss* boss = OwnerBoss(Owner());
  if (!boss) return;
  Invalidation entry;
  entry.fWindow = WidgetTree::WindowRootOf(boss);
  entry.fView = boss;
  entry.fWidgetID = fWidgetID;
  entry.fName = boss->GetName();
  PMRect inWindow = WidgetTree::FrameInWindow(boss);
  if (area) {
    entry.fArea = *area;
    entry.fArea.MoveBy(inWindow.left - fFrame.left, inWindow.top - fFrame.top);
  } else {
    entry.fArea = inWindow;
  }
  boss->GetSession().Service<Invalidations>().Record(std::move(entry));
}

void CControlView::Show(bool16 doShow) {
  if (!doShow) {
    Hide();
    return;
  }
  if (fVisible) return;
  fVisible = kTrue;
  Invalidate();
}

void CControlView::Hide() {
  if (!fVisible) return;
  fVisible = kFalse;
  Invalidate();
  KeyFocus::PassOnFrom(OwnerBoss(Owner()));
}

bool16 CControlView::IsVisible() const {
  return fVisible;
}

void CControlView::Enable(bool16 invalidate, bool16 recurse) {
  bool changed = !fEnabled;
  fEnabled = kTrue;
  if (invalidate && changed) Invalidate();
  if (recurse) ForEachChildView(OwnerBoss(Owner()), [&](IControlView* v) { v->Enable(invalidate, recurse); });
}

void CControlView::Disable(bool16 invalidate) {
  bool changed = fEnabled;
  fEnabled = kFalse;
  if (invalidate && changed) Invalidate();
  ForEachChildView(OwnerBoss(Owner()), [&](IControlView* v) { v->Disable(invalidate); });
  if (changed) KeyFocus::PassOnFrom(OwnerBoss(Owner()));
}

bool16 CControlView::IsEnabled() const {
  return fEnabled;
}

void CControlView::Draw(IViewPort*, SysRgn*) {}

void CControlView::ReadWrite(IKedStream* stream, ImplementationID) {
  if (!stream) return;
  stream->XferReal(&fFrame.left);
  stream->XferReal(&fFrame.top);
  stream->XferReal(&fFrame.right);
  stream->XferReal(&fFrame.bottom);
  auto id = int32(fWidgetID);
  stream->XferInt32(&id);
  fWidgetID = WidgetID(id);
  stream->XferBool(&fVisible);
  stream->XferBool(&fEnabled);
}

CHostedWidgetView::~CHostedWidgetView() = default;

namespace {

template <class T>
ImplementationFactory ViewFactory(ImplementationID id) {
  ImplementationFactory f = HostFactory<T>(id);
  f.fReadWrite = [](IKedUnknown* impl, IKedStream* stream, ImplementationID implID) {
    if (impl) static_cast<IControlView*>(impl)->ReadWrite(stream, implID);
  };
  return f;
}

HostRegistration gRegistration([](ClassTable&, ImplementationRegistry& registry) {
  registry.Install(ViewFactory<CControlView>(kControlViewImpl));
  registry.Install(ViewFactory<CHostedWidgetView>(kHostedWidgetViewImpl));
});

}  // namespace
