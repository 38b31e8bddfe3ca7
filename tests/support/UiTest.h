// Shared base of the widget-model tests: a real session, widget trees written as resources in code
// and built by the host's dialog builder, and the session's dialogs closed after every test.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

#include "HostFixture.h"
#include "IControlView.h"
#include "IPanelControlData.h"
#include "ui/Dialog.h"
#include "ui/DialogBuilder.h"
#include "ui/DialogStack.h"
#include "ui/Invalidations.h"
#include "ui/WidgetTree.h"

// Identifiers of the tests' own classes and implementations (apart from the host's and the
// plug-in's).
namespace uitest {
constexpr ClassID kTestDialogBoss = 0x0D01;
constexpr ClassID kTestGroupBoss = 0x0D02;
constexpr ClassID kTestObservedButtonBoss = 0x0D03;
constexpr ClassID kTestComponentBoss = 0x0D04;
constexpr ClassID kTestMarkedDialogBoss = 0x0D05;
constexpr PMIID IID_ITESTMARKER = 0x0D10;
constexpr ImplementationID kTestMarkerImpl = 0x0D20;
constexpr ImplementationID kTestControllerImpl = 0x0D21;
constexpr ImplementationID kTestObserverImpl = 0x0D22;
constexpr ImplementationID kTestComponentImpl = 0x0D23;
}  // namespace uitest

inline WidgetResource W(ClassID cls, WidgetID id, std::string name, PMRect frame,
                        std::vector<WidgetResource> children = {}) {
  WidgetResource w;
  w.fClass = cls;
  w.fWidgetID = id;
  w.fName = std::move(name);
  w.fFrame = frame;
  w.fChildren = std::move(children);
  return w;
}

inline void PrintTo(const PMRect& r, std::ostream* os) {
  *os << "(" << r.left << ", " << r.top << ")-(" << r.right << ", " << r.bottom << ")";
}

// left, top, width, height
inline PMRect R(PMReal left, PMReal top, PMReal width, PMReal height) {
  return {left, top, left + width, top + height};
}

class UiTest : public HostFixture {
 protected:
  void TearDown() override {
    if (fSession) dialogs().CloseAll();
    HostFixture::TearDown();
  }
  DialogStack& dialogs() { return session().Service<DialogStack>(); }
  Invalidations& invalidations() { return session().Service<Invalidations>(); }

  // A dialog built from root (owned by the session's dialogs); fails the test when it cannot be.
  Boss* MakeDialog(const WidgetResource& root) {
    ViewResource view;
    view.fType = kViewRsrcType;
    view.fRoot = root;
    IDialog* dialog = dialogs().Create(view, 1, "a test view");
    EXPECT_NE(dialog, nullptr) << "the test's view cannot be built";
    return Boss::Of(dialog);
  }
  // One widget tree outside any dialog, with one reference for the caller.
  Boss* Build(const WidgetResource& root) { return DialogBuilder::BuildWidget(session(), root, "a test widget"); }

  static IControlView* View(Boss* b) { return b ? b->Get<IControlView>() : nullptr; }
  static Boss* Find(Boss* root, const std::string& name) { return WidgetTree::FindNamed(root, name); }
  static IDialog* DialogIn(Boss* b) { return b ? b->Get<IDialog>() : nullptr; }
};
