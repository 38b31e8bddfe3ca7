// The dialog helper of the tests: dialogs made by the host's dialog framework (host/ui), the
// main dialog through the dialog manager and the plug-in's resource data.
#include "DialogFixture.h"

#include "IKinsokuDlgSelectData.h"
#include "IPanelControlData.h"
#include "ISession.h"
#include "InterfacePtr.h"
#include "KinsokuDlgID.h"
#include "ui/DialogStack.h"
#include "ui/WidgetTree.h"

namespace {

// The fixture's own classes (test range, apart from the host's and the plug-in's identifiers).
constexpr ClassID kFixtureSetManagerDialogBoss = 0x0E41;
constexpr ClassID kFixtureTableBoss = 0x0E42;

// Takes a position and a size and stores the edges: left 312, top 10, width 16 and height 140
// become the frame {312, 10, 328, 150}.
WidgetResource Widget(ClassID cls, WidgetID id, const char* name, PMReal left, PMReal top, PMReal width,
                      PMReal height) {
  WidgetResource w;
  w.fClass = cls;
  w.fWidgetID = id;
  w.fName = name;
  w.fFrame = {left, top, left + width, top + height};
  return w;
}

// The set manager's dialog as code: the four tables with their scroll bars and the entry field.
ViewResource SetManagerDialogResource() {
  ViewResource view;
  view.fType = kViewRsrcType;
  view.fRoot = Widget(kFixtureSetManagerDialogBoss, 0, "SetManagerDialog", 0, 0, 360, 420);
  // The running top edge. The tables start at 10, 160, 230 and 300, and the entry field lands at
  // 370, inside the dialog's height of 420.
  PMReal top = 10;
  for (int32 i = 0; i < 4; ++i) {
    const PMReal height = i == 0 ? 140 : 60;
    const std::string n = std::to_string(i);
    // The IDs are counted up from the first one, so this relies on the four table IDs, and
    // likewise the four scroll bar IDs, being consecutive.
    WidgetResource table = Widget(kFixtureTableBoss, kKinsokuDlgGraphWindow0WidgetID + WidgetID(i),
                                  ("Table" + n).c_str(), 10, top, 300, height);
    WidgetResource bar = Widget(kScrollBarWidgetBoss, kKinsokuDlgScrollBar0WidgetID + WidgetID(i),
                                ("ScrollBar" + n).c_str(), 312, top, 16, height);
    bar.fProperties = {{"min", "0"}, {"max", i == 0 ? "70" : "30"}, {"value", "0"}};
    view.fRoot.fChildren.push_back(table);
    view.fRoot.fChildren.push_back(bar);
    top += height + 10;
  }
  view.fRoot.fChildren.push_back(
      Widget(kEditBoxWidgetBoss, kKinsokuDlgCharTextEditWidgetID, "CharTextEdit", 10, top, 120, 22));
  return view;
}

// The interfaces are added to derived classes, which leaves the host's own dialog and widget
// classes as they are. A class is declared before it is extended, and this must have run before a
// dialog is made from the resource above, which names these classes.
void DeclareFixtureClasses(ClassTable& classes) {
  classes.Declare(kFixtureSetManagerDialogBoss, kDialogBoss, "kFixtureSetManagerDialogBoss");
  classes.Extend(kFixtureSetManagerDialogBoss, IID_IKINSOKUDLGSETMANAGER, kKinsokuDlgSetManagerImpl);
  classes.Declare(kFixtureTableBoss, kHostedWidgetBoss, "kFixtureTableBoss");
  classes.Extend(kFixtureTableBoss, IID_IKINSOKUDLGSELECTDATA, kKinsokuDlgSelectDataImpl);
  classes.Extend(kFixtureTableBoss, IID_IGRIDSELECTIONRANGE, kGridSelectionRangeImpl);
}

}  // namespace

void DialogFixture::SetUp() {
  DocumentFixture::SetUp();
  fDialogBoss = nullptr;
  // Alerts are answered from a script, so a test does not wait for a user.
  session().Service<Alerts>().SetPresenter(std::make_unique<ScriptedPresenter>());
  DeclareFixtureClasses(session().Classes());
}

void DialogFixture::TearDown() {
  // The recorder lets go before the dialogs close, because a subject destroyed with an observer
  // still attached reports it as an assertion.
  fRecorder.Detach();
  // The session may be missing if the setup failed early.
  if (fSession) session().Service<DialogStack>().CloseAll();
  fDialogBoss = nullptr;
  DocumentFixture::TearDown();
}

IKedUnknown* DialogFixture::MakeSetManagerDialog() {
  IDialog* dialog =
      session().Service<DialogStack>().Create(SetManagerDialogResource(), 1, "the fixture's set-manager dialog");
  if (!dialog) return nullptr;
  // From here on the lookup helpers work on this dialog. When creation fails, the function has
  // returned before this, and they keep to the dialog made earlier.
  fDialogBoss = Boss::Of(dialog);
  fRecorder.Attach(fDialogBoss, IID_IKINSOKUDLGSETMANAGER);
  return fDialogBoss;
}

IDialog* DialogFixture::OpenMainDialog() {
  ISession* s = GetExecutionContextSession();
  // Each step passes a null on to the next, so the one check of the manager covers a missing
  // session and a missing application too. The InterfacePtrs give back the references that the
  // Query calls hand out.
  InterfacePtr<IApplication> application(s ? s->QueryApplication() : nullptr);
  InterfacePtr<IDialogMgr> manager(application ? application->QueryDialogMgr() : nullptr);
  if (!manager) return nullptr;
  RsrcSpec spec;
  spec.fLocale = WLocaleSetting::GetLocale();
  spec.fPluginID = kKinsokuDlgPluginID;
  spec.fType = kViewRsrcType;
  spec.fRsrcID = kKinsokuDlgRsrcID;
  spec.fInitialize = kTrue;
  IDialog* dialog = manager->CreateNewDialog(spec, 1, 1, kTrue, kFalse);
  if (!dialog) return nullptr;
  fDialogBoss = Boss::Of(dialog);
  dialog->Open(nullptr, kTrue);
  // Attached only after Open(), so broadcasts made while the dialog opens and initialises are not
  // in the recording.
  fRecorder.Attach(fDialogBoss, IID_IKINSOKUDLGSETMANAGER);
  return dialog;
}

IKedUnknown* DialogFixture::DialogBoss() {
  return fDialogBoss;
}

IKinsokuDlgSetManager* DialogFixture::SetManager() {
  return fDialogBoss ? fDialogBoss->Get<IKinsokuDlgSetManager>() : nullptr;
}

IControlView* DialogFixture::Widget(WidgetID id) {
  auto* panel = fDialogBoss ? fDialogBoss->Get<IPanelControlData>() : nullptr;
  // The search goes through all levels, so a widget nested inside another one is found as well.
  return panel ? panel->FindWidget(id, kAllWidgetLevels) : nullptr;
}

IControlView* DialogFixture::WidgetNamed(const std::string& name) {
  Boss* w = WidgetTree::FindNamed(fDialogBoss, name);
  return w ? w->Get<IControlView>() : nullptr;
}

ScriptedPresenter& DialogFixture::Answers() {
  auto& alerts = session().Service<Alerts>();
  // If a test has installed another kind of presenter, it is replaced here, so the returned
  // reference always has an object behind it.
  if (!alerts.GetScripted()) alerts.SetPresenter(std::make_unique<ScriptedPresenter>());
  return *alerts.GetScripted();
}

const std::vector<AlertRecord>& DialogFixture::AlertHistory() {
  return session().Service<Alerts>().History();
}
