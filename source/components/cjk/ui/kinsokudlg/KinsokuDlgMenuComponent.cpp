#include "KinsokuDlgMenuComponent.h"

#include "FactoryRecord.h"
#include "IDialog.h"
#include "ISession.h"
#include "ITextAttributeSuite.h"
#include "InterfacePtr.h"
#include "KedAssert.h"
#include "KinsokuDialogResource.h"
#include "KinsokuDlgID.h"

namespace {
constexpr const char* kSourceFile = "source/components/cjk/ui/kinsokudlg/KinsokuDlgMenuComponent";
}  // namespace

void KinsokuDlgMenuComponent::RefreshActionStates(IActiveContext* context, IActionStateList* list,
                                                  const PMPoint* /*mousePoint*/, IKedUnknown* /*widget*/) {
  int16 state = IActionStateList::kEnabled;

  ISession* session = GetExecutionContextSession();
  InterfacePtr<ISessionState> sessionState(session ? session->QuerySessionState() : nullptr);
  if (sessionState && sessionState->IsBusy()) {
    // A busy host refuses editing; the selection is not worth asking.
    state = IActionStateList::kDisabled;
  } else {
    // The context hands the selection out uncounted. The editor is offered only where its OK can
    // apply the chosen set, which goes through this same query.
    IKedUnknown* selection = context ? context->GetContextSelection() : nullptr;
    InterfacePtr<ITextAttributeSuite> suite(selection, IID_ITEXTATTRIBUTESUITE);
    if (!suite || !suite->CanApplyAttributes()) state = IActionStateList::kDisabled;
  }

  if (!list) return;
  for (int32 i = list->Length() - 1; i >= 0; --i) {
    if (list->GetNthAction(i) == kKinsokuDlgActionID) list->SetNthActionState(i, state);
  }
}

void KinsokuDlgMenuComponent::PerformAction(IActiveContext* /*context*/, ActionID /*actionID*/,
                                            const PMPoint* /*mousePoint*/, IKedUnknown* /*widget*/) {
  ISession* session = GetExecutionContextSession();
  InterfacePtr<IApplication> application(session ? session->QueryApplication() : nullptr);
  InterfacePtr<IDialogMgr> dialogMgr(application ? application->QueryDialogMgr() : nullptr);

  IDialog* dialog = CreateKinsokuDialog(dialogMgr.get(), kKinsokuDlgRsrcID);
  if (dialog) {
    // The dialog manager owns the dialog from here on; it is neither kept nor released.
    dialog->Open(nullptr, kTrue);
  } else {
    KedReportAssertion("Create Kinsoku dialog - can't create Dialog", kSourceFile, 121);
  }
}

namespace {
FactoryRecord gMenuComponentFactory(kKinsokuDlgMenuComponentImpl, CreateImpl<KinsokuDlgMenuComponent>,
                                    DestroyImpl<KinsokuDlgMenuComponent>, SizeImpl<KinsokuDlgMenuComponent>);
}  // namespace
