// The host's widget classes, which a plug-in's resource data extends (a class that inherits one of
// these may replace any entry, such as the view, the event handler or the controller, and add
// its own). Every widget has a control view, a subject and a parent chain; containers and the
// dialog have a panel; the dialog is also its window's root with the key focus.
#include <string>
#include <utility>
#include <vector>

#include "KedHostIDs.h"
#include "runtime/Session.h"

namespace {

using Entries = std::vector<std::pair<PMIID, ImplementationID>>;

// Every widget class: the view, subject and parent chain, then its own entries.
void Define(ClassTable& classes, ClassID id, const char* name, const Entries& own) {
  Entries all = {
      {IID_ICONTROLVIEW, kControlViewImpl}, {IID_ISUBJECT, kSubjectImpl}, {IID_IWIDGETPARENT, kWidgetParentImpl}};
  all.insert(all.end(), own.begin(), own.end());
  classes.Define(id, name, all);
}

HostRegistration gRegistration([](ClassTable& classes, ImplementationRegistry&) {
  Define(classes, kDialogBoss, "kDialogBoss",
         {{IID_IPANELCONTROLDATA, kPanelControlDataImpl},
          {IID_IWIDGETLABEL, kWidgetLabelImpl},
          {IID_IWINDOWROOT, kWindowRootImpl},
          {IID_IKEYFOCUSHANDLER, kKeyFocusHandlerImpl},
          {IID_IEVENTHANDLER, kDefaultEventHandlerImpl},
          {IID_IDIALOGCONTROLLER, kDefaultDialogControllerImpl},
          {IID_IDIALOG, kDialogImpl}});
  Define(classes, kGroupPanelWidgetBoss, "kGroupPanelWidgetBoss",
         {{IID_IPANELCONTROLDATA, kPanelControlDataImpl},
          {IID_IWIDGETLABEL, kWidgetLabelImpl},
          {IID_IEVENTHANDLER, kDefaultEventHandlerImpl}});
  Define(classes, kStaticTextWidgetBoss, "kStaticTextWidgetBoss",
         {{IID_IWIDGETLABEL, kWidgetLabelImpl}, {IID_IEVENTHANDLER, kDefaultEventHandlerImpl}});
  Define(classes, kButtonWidgetBoss, "kButtonWidgetBoss",
         {{IID_IBUTTONSTATE, kButtonStateImpl},
          {IID_IWIDGETLABEL, kWidgetLabelImpl},
          {IID_IEVENTHANDLER, kButtonEventHandlerImpl}});
  Define(classes, kEditBoxWidgetBoss, "kEditBoxWidgetBoss",
         {{IID_ITEXTCONTROLDATA, kTextControlDataImpl},
          {IID_ITEXTSELECTION, kTextSelectionImpl},
          {IID_IEVENTHANDLER, kEditBoxEventHandlerImpl}});
  Define(classes, kDropDownListWidgetBoss, "kDropDownListWidgetBoss",
         {{IID_ISTRINGLISTCONTROLDATA, kStringListControlDataImpl},
          {IID_IDROPDOWNLISTCONTROLLER, kDropDownListControllerImpl},
          {IID_IEVENTHANDLER, kDropDownEventHandlerImpl}});
  Define(classes, kScrollBarWidgetBoss, "kScrollBarWidgetBoss",
         {{IID_ISCROLLBARDATA, kScrollBarDataImpl}, {IID_IEVENTHANDLER, kScrollBarEventHandlerImpl}});
  Define(classes, kHostedWidgetBoss, "kHostedWidgetBoss",
         {{IID_ICONTROLVIEW, kHostedWidgetViewImpl}, {IID_IEVENTHANDLER, kHostedWidgetEHImpl}});
});

}  // namespace
