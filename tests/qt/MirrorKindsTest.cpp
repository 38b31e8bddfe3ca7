// The table of mirror kinds: a widget is mirrored by the kind of the host class its class descends
// from, and a class of no host lineage by the data it carries; the dialog window builds that kind's
// native widget and the renderer paints that kind's picture.
#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>

#include "HostFixture.h"
#include "IWidgetData.h"
#include "KedHostIDs.h"
#include "qt/DialogRenderer.h"
#include "qt/QtDialogManager.h"
#include "qt/QtDialogWindow.h"
#include "qt/QtMirrorKinds.h"
#include "runtime/ClassTable.h"
#include "runtime/ResourceData.h"
#include "ui/DialogBuilder.h"
#include "ui/WidgetTree.h"

namespace {

// The test's own widget classes, outside the host's and the plug-in's ranges.
constexpr ClassID kForeignScrollBarBoss = 0x0E01;
constexpr ClassID kForeignListBoss = 0x0E02;
constexpr ClassID kForeignButtonBoss = 0x0E03;
constexpr ClassID kForeignEditBoxBoss = 0x0E04;
constexpr ClassID kForeignPlainBoss = 0x0E05;
constexpr ClassID kForeignScrollingButtonBoss = 0x0E06;
constexpr ClassID kHostedWithButtonStateBoss = 0x0E07;

using Entries = std::vector<std::pair<PMIID, ImplementationID>>;

// Each test gets the extra classes from SetUp and puts its widgets into one dialog through Build.
// The fixture owns that dialog and gives it up in TearDown, so a test must not release it itself.
class MirrorKindsTest : public HostFixture {
 protected:
  void SetUp() override {
    // The host's fixture is set up first because the classes below are added to its session's
    // table.
    HostFixture::SetUp();
    ClassTable& classes = session().Classes();
    // Gives a class the same three basic interfaces plus its own entries, so two foreign classes
    // differ only in the data they carry. ForeignPlain, with no entries of its own, has just the
    // three.
    auto foreign = [&](ClassID id, const char* name, Entries own) {
      Entries all = {
          {IID_ICONTROLVIEW, kControlViewImpl}, {IID_ISUBJECT, kSubjectImpl}, {IID_IWIDGETPARENT, kWidgetParentImpl}};
      all.insert(all.end(), own.begin(), own.end());
      classes.Define(id, name, all);
    };
    foreign(kForeignScrollBarBoss, "ForeignScrollBar", {{IID_ISCROLLBARDATA, kScrollBarDataImpl}});
    foreign(kForeignListBoss, "ForeignList",
            {{IID_ISTRINGLISTCONTROLDATA, kStringListControlDataImpl},
             {IID_IDROPDOWNLISTCONTROLLER, kDropDownListControllerImpl}});
    // The label is there for the renderer test, which sets a text on this class through
    // IWidgetLabel.
    foreign(kForeignButtonBoss, "ForeignButton",
            {{IID_IBUTTONSTATE, kButtonStateImpl}, {IID_IWIDGETLABEL, kWidgetLabelImpl}});
    foreign(kForeignEditBoxBoss, "ForeignEditBox",
            {{IID_ITEXTCONTROLDATA, kTextControlDataImpl}, {IID_ITEXTSELECTION, kTextSelectionImpl}});
    foreign(kForeignPlainBoss, "ForeignPlain", {});
    // Button state is listed before scroll bar data on purpose of the case below: a scroll bar as
    // the answer cannot come from the order of the entries.
    foreign(kForeignScrollingButtonBoss, "ForeignScrollingButton",
            {{IID_IBUTTONSTATE, kButtonStateImpl}, {IID_ISCROLLBARDATA, kScrollBarDataImpl}});
    // Unlike the classes above, this one descends from kHostedWidgetBoss. Its button state would
    // make it a button if data were asked before lineage.
    classes.Add(BossClass{kHostedWithButtonStateBoss,
                          kHostedWidgetBoss,
                          "HostedWithButtonState",
                          {{IID_IBUTTONSTATE, kButtonStateImpl}}});
  }

  void TearDown() override {
    // The pointer is null when a test ended before Build or the builder returned nothing. The
    // release comes before the host's TearDown because the dialog was built in that session.
    if (fDialog) fDialog->Release();
    fDialog = nullptr;
    HostFixture::TearDown();
  }

  static WidgetResource Widget(ClassID cls, std::string name, PMRect frame) {
    WidgetResource w;
    w.fClass = cls;
    w.fName = std::move(name);
    w.fFrame = frame;
    return w;
  }

  // Puts the widgets under a 300 x 200 dialog root and keeps the result in fDialog for TearDown.
  // Call it once per test, as a second call would overwrite the only pointer to the first dialog.
  Boss* Build(std::vector<WidgetResource> widgets) {
    ViewResource view;
    view.fID = 1;
    view.fType = kViewRsrcType;
    view.fRoot = Widget(kDialogBoss, "MirrorKinds", PMRect{0, 0, 300, 200});
    view.fRoot.fChildren = std::move(widgets);
    fDialog = DialogBuilder::Build(session(), view, "mirror kinds test");
    return fDialog;
  }

  Boss* fDialog = nullptr;
};

TEST_F(MirrorKindsTest, EachWidgetGetsTheMirrorOfItsKind) {
  struct Case {
    // The name also serves as the key by which the boss and its native widget are found, so it
    // must be unique among the rows.
    ClassID fClass;
    const char* fName;
    ClassID fKind;        // the lineage of the kind expected; 0: no mirror
    const char* fNative;  // the Qt class the native widget is or inherits
  };
  const Case cases[] = {
      {kScrollBarWidgetBoss, "HostScrollBar", kScrollBarWidgetBoss, "QScrollBar"},
      {kDropDownListWidgetBoss, "HostList", kDropDownListWidgetBoss, "QComboBox"},
      {kButtonWidgetBoss, "HostButton", kButtonWidgetBoss, "QPushButton"},
      {kEditBoxWidgetBoss, "HostEditBox", kEditBoxWidgetBoss, "QLineEdit"},
      {kStaticTextWidgetBoss, "HostText", kStaticTextWidgetBoss, "QLabel"},
      {kGroupPanelWidgetBoss, "HostGroup", kGroupPanelWidgetBoss, "QGroupBox"},
      {kHostedWidgetBoss, "Hosted", kHostedWidgetBoss, "QtHostedMirror"},
      // A class of no host lineage is known by its data.
      {kForeignScrollBarBoss, "ForeignScrollBar", kScrollBarWidgetBoss, "QScrollBar"},
      {kForeignListBoss, "ForeignList", kDropDownListWidgetBoss, "QComboBox"},
      {kForeignButtonBoss, "ForeignButton", kButtonWidgetBoss, "QPushButton"},
      {kForeignEditBoxBoss, "ForeignEditBox", kEditBoxWidgetBoss, "QLineEdit"},
      {kForeignPlainBoss, "ForeignPlain", 0, nullptr},
      // Data is asked in a fixed order (a scroll bar before a button), and only without a lineage.
      {kForeignScrollingButtonBoss, "ForeignScrollingButton", kScrollBarWidgetBoss, "QScrollBar"},
      {kHostedWithButtonStateBoss, "HostedWithButtonState", kHostedWidgetBoss, "QtHostedMirror"},
  };
  std::vector<WidgetResource> widgets;
  PMReal top = 4;
  for (const Case& c : cases) {
    // Rows are 12 high and 13 apart, so none overlap. The fourteenth starts at 4 + 13 * 13 = 173
    // and ends at 185, inside the dialog's height of 200; more rows may need a taller dialog.
    widgets.push_back(Widget(c.fClass, c.fName, PMRect{4, top, 120, top + 12}));
    top += 13;
  }
  ASSERT_NE(Build(widgets), nullptr) << (AssertionMessages().empty() ? "" : AssertionMessages().front());
  QtDialogManager manager(session());
  {
    // The window lives only in this block, so it is gone before the manager and before TearDown
    // releases the dialog.
    QtDialogWindow window(manager, fDialog, nullptr);
    for (const Case& c : cases) {
      SCOPED_TRACE(c.fName);
      Boss* widget = WidgetTree::FindNamed(fDialog, c.fName);
      ASSERT_NE(widget, nullptr);
      const QtMirrorKind* kind = QtMirrorKindOf(widget);
      QWidget* native = window.WidgetNamed(c.fName);
      // A class of no kind must have neither a table entry nor a native widget. The loop moves on
      // here because the checks below dereference both.
      if (!c.fKind) {
        EXPECT_EQ(kind, nullptr);
        EXPECT_EQ(native, nullptr);
        continue;
      }
      ASSERT_NE(kind, nullptr);
      EXPECT_EQ(kind->fLineage, c.fKind);
      ASSERT_NE(native, nullptr);
      // A subclass of the named Qt class passes too; on failure the actual class is printed.
      EXPECT_TRUE(native->inherits(c.fNative)) << native->metaObject()->className();
      EXPECT_EQ(window.WidgetFor(widget), native);
    }
  }
}

TEST_F(MirrorKindsTest, TheRendererPaintsAForeignClassAsItsKind) {
  // Both frames are 100 x 22, since images of different sizes never compare equal.
  const PMRect host{10, 10, 110, 32}, foreign{10, 50, 110, 72};
  ASSERT_NE(Build({Widget(kButtonWidgetBoss, "HostButton", host), Widget(kForeignButtonBoss, "ForeignButton", foreign),
                   Widget(kForeignPlainBoss, "ForeignPlain", PMRect{10, 90, 110, 112})}),
            nullptr);
  // Both buttons get the same text, so the label cannot make their pictures differ.
  for (const char* name : {"HostButton", "ForeignButton"})
    WidgetTree::FindNamed(fDialog, name)->Get<IWidgetLabel>()->SetLabel(KedString("Press"));
  constexpr qreal kScale = 2;
  const QImage image = DialogRenderer(kScale).Render(fDialog);
  // Turns a frame in view units into image pixels: the foreign button's {10, 50, 110, 72} becomes
  // 200 x 44 pixels at (20, 100).
  auto crop = [&](const PMRect& r) {
    return image.copy(
        QRect(int(r.left * kScale), int(r.top * kScale), int(r.Width() * kScale), int(r.Height() * kScale)));
  };
  EXPECT_EQ(crop(host), crop(foreign)) << "drawn as the host's button";
  // Two buttons left unpainted would also match each other. This area has the same size, so a
  // difference here shows that the button really left pixels.
  EXPECT_NE(crop(host), crop(PMRect{10, 90, 110, 112})) << "a widget of no kind is not drawn";
}

}  // namespace
