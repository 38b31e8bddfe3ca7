// The dialog manager (IDialogMgr, kDialogMgrImpl) on kApplicationBoss: dialogs from the view
// resources of loaded plug-ins.
//
// Host choices: the resource specification's locale does not choose a layout (layouts are the
// same in every locale; their texts are translated when shown) and a dialog is always built at
// creation, whatever fInitialize says. kind 1 is a modal dialog with OK and Cancel; version,
// movable and resizable are kept by no one.
#include <string>

#include "ISession.h"
#include "KedAssert.h"
#include "runtime/Boss.h"
#include "runtime/HexID.h"
#include "runtime/ImplementationRegistry.h"
#include "runtime/PluginLoader.h"
#include "runtime/Session.h"
#include "ui/DialogStack.h"

namespace {

constexpr const char* kSourceFile = "host/ui/DialogMgr";

std::string TypeName(RsrcType type) {
  std::string s;
  for (int shift = 24; shift >= 0; shift -= 8) {
    char c = char((type >> shift) & 0xFF);
    s.push_back(c >= 0x20 && c < 0x7F ? c : '?');
  }
  return s;
}

class DialogMgrImpl : public CKedPart<IDialogMgr> {
 public:
  using CKedPart::CKedPart;
  IDialog* CreateNewDialog(const RsrcSpec& spec, int32 kind, int32, bool16, bool16) override {
    Session& session = Boss::Of(this)->GetSession();
    const std::string origin = "view resource " + std::to_string(spec.fRsrcID) + " of type " + TypeName(spec.fType) +
                               " of plug-in " + HexID(spec.fPluginID);
    const LoadedPlugin* plugin = session.Plugins().Find(spec.fPluginID);
    if (!plugin) {
      KedReportAssertion(("cannot create a dialog from " + origin + ": no such plug-in is loaded").c_str(), kSourceFile,
                         __LINE__);
      return nullptr;
    }
    const ViewResource* view = plugin->fResources.FindView(spec.fRsrcID, spec.fType);
    if (!view) {
      KedReportAssertion(("cannot create a dialog from " + origin + ": the plug-in has no such resource").c_str(),
                         kSourceFile, __LINE__);
      return nullptr;
    }
    return session.Service<DialogStack>().Create(*view, kind, origin);
  }
};

HostRegistration gRegistration([](ClassTable& classes, ImplementationRegistry& registry) {
  registry.Install(HostFactory<DialogMgrImpl>(kDialogMgrImpl));
  classes.Extend(kApplicationBoss, IID_IDIALOGMGR, kDialogMgrImpl);
});

}  // namespace
