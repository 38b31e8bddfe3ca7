/*
 * Describes the view resource by locale, plug-in, type and ID, and leaves building the dialog to
 * the dialog manager.
 */
#include "KinsokuDialogResource.h"

#include "KinsokuDlgID.h"
#include "LocaleSetting.h"

IDialog* CreateKinsokuDialog(IDialogMgr* dialogMgr, RsrcID rsrcID) {
  if (!dialogMgr) return nullptr;
  RsrcSpec spec;
  spec.fLocale = WLocaleSetting::GetLocale();
  spec.fPluginID = kKinsokuDlgPluginID;
  spec.fType = kViewRsrcType;
  spec.fRsrcID = rsrcID;
  spec.fInitialize = kTrue;
  return dialogMgr->CreateNewDialog(spec, 1, 1, kTrue, kFalse);
}
