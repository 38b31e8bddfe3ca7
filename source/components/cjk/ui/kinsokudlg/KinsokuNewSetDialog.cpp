#include "KinsokuNewSetDialog.h"

#include "IDialog.h"
#include "IKinsokuDlgSetManager.h"
#include "IPanelControlData.h"
#include "ISession.h"
#include "InterfacePtr.h"
#include "KinsokuDialogResource.h"
#include "KinsokuDlgID.h"
#include "KinsokuSetManagerLookup.h"

void OpenNewSetDialog(IKedUnknown* caller) {
  ISession* session = GetExecutionContextSession();
  InterfacePtr<IApplication> application(session ? session->QueryApplication() : nullptr);
  InterfacePtr<IDialogMgr> dialogMgr(application ? application->QueryDialogMgr() : nullptr);
  if (!dialogMgr) return;

  IDialog* dialog = CreateKinsokuDialog(dialogMgr.get(), kKinsokuNewSetDlgRsrcID);

  // The main dialog is the parent: the new dialog's controller finds the set manager through it.
  InterfacePtr<IKinsokuDlgSetManager> setManager(QuerySetManagerOf(caller));
  InterfacePtr<IControlView> parentView(setManager.get(), IID_ICONTROLVIEW);

  // The dialog belongs to the dialog manager; it returns at once and does its work as it closes.
  if (dialog) dialog->Open(parentView.get(), kTrue);
}
