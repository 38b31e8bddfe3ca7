/*
 * Runs one dialog through its life as a state machine: fState goes from building to open, to
 * validating and back while a field is at fault, then to closing and closed. Controller hooks and
 * observers can call back into the same dialog, so fState is set before they run and read again
 * after them, and an extra reference is held meanwhile. OK, Cancel and a closing parent all end in
 * FinishClosing, which undoes what Open set up: observers, key focus, parent link and the place in
 * DialogStack. Discard is the shorter way out when the session ends.
 */
#include "Dialog.h"

#include <utility>
#include <vector>

#include "ActiveContext.h"
#include "IEvent.h"
#include "IPanelControlData.h"
#include "ISubject.h"
#include "IWidgetData.h"
#include "InterfacePtr.h"
#include "Invalidations.h"
#include "KedAssert.h"
#include "KeyFocus.h"
#include "WidgetTree.h"
#include "runtime/Boss.h"
#include "runtime/ImplementationRegistry.h"
#include "runtime/Session.h"
#include "ui/DialogStack.h"

namespace {

constexpr const char* kSourceFile = "host/ui/Dialog";

// Keeps a boss alive for the span of a call that may release the last other reference.
class KeepAlive {
 public:
  explicit KeepAlive(Boss* b) : fBoss(b) { fBoss->AddRef(); }
  ~KeepAlive() { fBoss->Release(); }
  KeepAlive(const KeepAlive&) = delete;
  KeepAlive& operator=(const KeepAlive&) = delete;

 private:
  Boss* fBoss;
};

// The walk is finished before the caller runs a hook on the first widget, so AutoAttach and
// AutoDetach do not run inside WidgetTree::ForEach. The pointers are not counted: the tree has to
// keep the widgets alive while the list is in use.
std::vector<Boss*> LayoutOrder(Boss* root) {
  std::vector<Boss*> all;
  WidgetTree::ForEach(root, [&](Boss* w) { all.push_back(w); });
  return all;
}

}  // namespace

DialogImpl::DialogImpl(IKedUnknown* owner) : CKedPart<IDialog>(owner) {}

DialogImpl::~DialogImpl() {
  if (fParent) fParent->Release();
}

Boss* DialogImpl::Self() const {
  return dynamic_cast<Boss*>(Owner());
}

// The cast also gives null for a boss whose IDialog is some other implementation.
DialogImpl* DialogOf(const Boss* dialog) {
  return dialog ? dynamic_cast<DialogImpl*>(dialog->Peek(IID_IDIALOG)) : nullptr;
}

void DialogImpl::Open(IControlView* parent, bool16) {
  Boss* self = Self();
  if (fState != kBuilding) {
    KedReportAssertion(("a dialog is opened only once: " + WidgetTree::Describe(self)).c_str(), kSourceFile, __LINE__);
    return;
  }
  KeepAlive alive(self);
  Session& session = self->GetSession();
  if (Boss* parentBoss = Boss::Of(parent)) {
    parentBoss->AddRef();
    fParent = parentBoss;
    WidgetTree::SetParent(self, parentBoss);  // the child's parent chain continues at that view
  }
  // Set before any hook runs, because Cancel ignores a dialog that is not kOpen and a hook may
  // want to close this one.
  fState = kOpen;
  auto& dialogs = session.Service<DialogStack>();
  dialogs.WillOpen(self);
  auto* controller = self->Get<IDialogController>();
  auto initialize = [&] {
    // In the attach-first order an observer may already have closed the dialog; its fields are
    // then left alone.
    if (!controller || fState != kOpen) return;
    ActiveContext context;
    controller->InitializeDialogFields(&context);
  };
  if (dialogs.GetOpenOrder() == DialogStack::OpenOrder::kAttachThenInitialize) {
    AttachObservers();
    initialize();
  } else {
    initialize();
    AttachObservers();
  }
  if (fState != kOpen) return;  // closed from inside its own opening
  KeyFocus::FocusFirstEditBox(self);
  if (auto* view = self->Get<IControlView>()) view->Invalidate();
  dialogs.DidOpen(self);
}

void DialogImpl::AttachObservers() {
  for (Boss* w : LayoutOrder(Self()))
    if (auto* observer = w->Get<IObserver>()) observer->AutoAttach();
}

void DialogImpl::DetachObservers() {
  for (Boss* w : LayoutOrder(Self()))
    if (auto* observer = w->Get<IObserver>()) observer->AutoDetach();
}

IControlView* DialogImpl::GetParentView() const {
  return fParent ? fParent->Get<IControlView>() : nullptr;
}

void DialogImpl::PressOK() {
  Boss* self = Self();
  if (fState != kOpen) return;
  auto& dialogs = self->GetSession().Service<DialogStack>();
  if (dialogs.Front() != self) {
    KedReportAssertion(("OK ignored: the dialog is not in front: " + WidgetTree::Describe(self)).c_str(), kSourceFile,
                       __LINE__);
    return;
  }
  KeepAlive alive(self);
  // While this state holds, PressOK, PressCancel and Cancel return at once, so a button pressed
  // from inside ValidateDialogFields does nothing.
  fState = kValidating;
  WidgetID fault = 0;
  if (auto* controller = self->Get<IDialogController>()) {
    ActiveContext context;
    fault = controller->ValidateDialogFields(&context);
  }
  if (fState != kValidating) return;  // closed while it validated
  // Stored for a 0 answer too, which clears the fault left by an earlier try.
  fLastFault = fault;
  if (fault != 0) {
    fState = kOpen;
    FocusFault(fault);
    return;
  }
  Close();
}

void DialogImpl::FocusFault(WidgetID fault) {
  Boss* widget = WidgetTree::FindByID(Self(), fault);
  if (!widget || !widget->GetSession().Classes().IsA(widget->GetClass(), kEditBoxWidgetBoss)) return;
  auto* handler = widget->Get<IEventHandler>();
  auto* focus = Self()->Get<IKeyFocusHandler>();
  if (!handler || !focus || !focus->RequestFocus(handler, kTrue)) return;
  if (auto* selection = widget->Get<ITextSelection>()) selection->Select(0, -1);
}

void DialogImpl::PressCancel() {
  Boss* self = Self();
  if (fState != kOpen) return;
  if (self->GetSession().Service<DialogStack>().Front() != self) {
    KedReportAssertion(("Cancel ignored: the dialog is not in front: " + WidgetTree::Describe(self)).c_str(),
                       kSourceFile, __LINE__);
    return;
  }
  Cancel();
}

void DialogImpl::Cancel() {
  if (fState != kOpen) return;
  Boss* self = Self();
  KeepAlive alive(self);
  fState = kClosing;  // closing has begun: nothing pressed inside CancelDialog counts
  if (auto* controller = self->Get<IDialogController>()) controller->CancelDialog();
  FinishClosing();
}

// Unlike Cancel, this accepts kValidating, the state PressOK is in when it gets here.
void DialogImpl::Close() {
  if (fState == kClosing || fState == kClosed) return;
  fState = kClosing;
  FinishClosing();
}

void DialogImpl::FinishClosing() {
  Boss* self = Self();
  KeepAlive alive(self);
  Session& session = self->GetSession();
  auto& dialogs = session.Service<DialogStack>();
  // ChildrenOf returns its own list, so children may leave the stack's open list during the loop.
  for (Boss* child : dialogs.ChildrenOf(self))
    if (DialogImpl* d = DialogOf(child)) d->Cancel();
  if (auto* controller = self->Get<IDialogController>()) {
    ActiveContext context;
    controller->CloseDialogFields(&context);
  }
  // Must come before RemoveAll: LayoutOrder finds the observers by walking the tree that RemoveAll
  // empties.
  DetachObservers();
  KeyFocus::Clear(self);
  fState = kClosed;
  WidgetTree::RemoveAll(self);
  session.Service<Invalidations>().Forget(self);
  WidgetTree::SetParent(self, nullptr);
  // fParent is emptied before the release, so neither code run by that release nor the destructor
  // can release the parent twice.
  if (Boss* parent = std::exchange(fParent, nullptr)) parent->Release();
  dialogs.DidClose(self);
}

// DialogStack's destructor calls this after emptying its open list, so there are no children to
// look up and no DidClose to send.
void DialogImpl::Discard() {
  if (fState == kClosed) return;
  Boss* self = Self();
  KeepAlive alive(self);
  fState = kClosing;
  DetachObservers();
  KeyFocus::Clear(self);
  fState = kClosed;
  WidgetTree::RemoveAll(self);
  WidgetTree::SetParent(self, nullptr);
  if (Boss* parent = std::exchange(fParent, nullptr)) parent->Release();
}

namespace {

HostRegistration gRegistration([](ClassTable&, ImplementationRegistry& registry) {
  registry.Install(HostFactory<DialogImpl>(kDialogImpl));
});

}  // namespace
