// A push button: its press (kButtonStateImpl) and its event handler (kButtonEventHandlerImpl).
//
// Host choices: a click presses the button when the button is released inside it. A button takes
// the key focus by Tab, not by a click (typing in a field, then clicking Add, leaves the focus in
// the field); while it holds the focus, Return or Space presses it. A press first broadcasts
// kTrueStateMessage (IID_IBUTTONSTATE) and then, for the dialog's own buttons (DialogButtons),
// presses the enclosing dialog's OK or Cancel.
#include "CEventHandler.h"
#include "DialogButtons.h"
#include "IControlView.h"
#include "IPanelControlData.h"
#include "ISubject.h"
#include "IWidgetData.h"
#include "WidgetTree.h"
#include "runtime/Boss.h"
#include "runtime/ImplementationRegistry.h"
#include "runtime/Session.h"

namespace {

class ButtonStateImpl : public CKedPart<IButtonState> {
 public:
  using CKedPart::CKedPart;
  void Press() override {
    Boss* boss = Boss::Of(this);
    boss->AddRef();  // the press may close the dialog that holds this button
    if (auto* subject = boss->Get<ISubject>()) subject->Change(kTrueStateMessage, IID_IBUTTONSTATE, this);
    DialogButtons::PressDialogFor(boss);
    boss->Release();
  }
};

class ButtonEventHandler : public CEventHandler {
 public:
  using CEventHandler::CEventHandler;
  bool16 LButtonDn(IEvent*) override {
    fArmed = true;
    return kTrue;
  }
  bool16 LButtonUp(IEvent* e) override {
    if (!fArmed) return kFalse;
    fArmed = false;
    Boss* boss = Boss::Of(this);
    auto* view = boss->Get<IControlView>();
    auto* button = boss->Get<IButtonState>();
    if (!view || !button || !e) return kTrue;
    PMPoint p = view->GlobalToWindow(e->GlobalWhere());
    if (WidgetTree::FrameInWindow(boss).Contains(p)) button->Press();
    return kTrue;
  }
  bool16 KeyDown(IEvent* e) override {
    const bool press = e && !e->CmdKeyDown() &&
                       (e->GetVirtualKey() == kVirtualReturnKey ||
                        (e->GetVirtualKey() == kVirtualCharacterKey && e->GetChar() == U' '));
    if (!press) return CEventHandler::KeyDown(e);
    if (auto* button = Boss::Of(this)->Get<IButtonState>()) button->Press();
    return kTrue;
  }
  bool16 CanHaveKeyFocus() const override { return kTrue; }

 private:
  bool fArmed = false;
};

HostRegistration gRegistration([](ClassTable&, ImplementationRegistry& registry) {
  registry.Install(HostFactory<ButtonStateImpl>(kButtonStateImpl));
  registry.Install(HostFactory<ButtonEventHandler>(kButtonEventHandlerImpl));
});

}  // namespace
