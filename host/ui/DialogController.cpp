// The base of dialog controllers (CDialogController) and the plain controller
// kDefaultDialogControllerImpl, whose hooks do nothing.
#include "IDialog.h"
#include "IPanelControlData.h"
#include "runtime/ImplementationRegistry.h"
#include "runtime/Session.h"

CDialogController::~CDialogController() = default;
void CDialogController::ResetDialog() {}
void CDialogController::CancelDialog() {}
void CDialogController::DialogClosing() {}
void CDialogController::InitializeDialogFields(IActiveContext*) {}
// 0 means no field is at fault, so with a controller that does not override this, OK closes the
// dialog.
WidgetID CDialogController::ValidateDialogFields(IActiveContext*) {
  return 0;
}
void CDialogController::ApplyDialogFields(IActiveContext*, const WidgetID&) {}
void CDialogController::ResetDialogFields(IActiveContext*) {}
void CDialogController::CloseDialogFields(IActiveContext*) {}

// Both branches answer with a reference the caller must release, whether or not a panel was passed
// in. The result is null when the owner has no panel.
IPanelControlData* CDialogController::QueryIfNilElseAddRef(IPanelControlData* panel) const {
  if (panel) {
    panel->AddRef();
    return panel;
  }
  return static_cast<IPanelControlData*>(Owner()->QueryInterface(IID_IPANELCONTROLDATA));
}

// The search starts at the owner's IWidgetParent. That helper reference is released here, while
// the one on the found interface passes to the caller.
IKedUnknown* CDialogController::QueryOwnerFor(PMIID iid) const {
  auto* parent = static_cast<IWidgetParent*>(Owner()->QueryInterface(IID_IWIDGETPARENT));
  if (!parent) return nullptr;
  IKedUnknown* found = parent->QueryParentFor(iid);
  parent->Release();
  return found;
}

namespace {

HostRegistration gRegistration([](ClassTable&, ImplementationRegistry& registry) {
  registry.Install(HostFactory<CDialogController>(kDefaultDialogControllerImpl));
});

}  // namespace
