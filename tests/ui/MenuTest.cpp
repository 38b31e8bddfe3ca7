// Menus: entries from the loaded plug-ins' menu resources and the host's own, refreshed through
// their components with the actions each serves and the front document's selection, performed
// only when enabled, with a component made for each call.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "IActionComponent.h"
#include "KinsokuDlgID.h"
#include "UiTest.h"
#include "runtime/ImplementationRegistry.h"
#include "runtime/Translations.h"
#include "ui/Menus.h"

namespace {

using namespace uitest;

constexpr ActionID kFirstAction = 0x0D71;
constexpr ActionID kSecondAction = 0x0D72;
constexpr ActionID kBrokenAction = 0x0D73;

// What the components saw and did, kept outside them because a component is made for a call and
// released after it, so a member would be gone before the test could look. fEnable runs the other
// way: a test fills it to choose which actions the next refresh enables.
struct ComponentRecord {
  std::vector<std::vector<ActionID>> fRefreshLists;
  std::vector<bool> fSelectionWasNil;
  std::vector<ActionID> fPerformed;
  std::set<ActionID> fEnable;
};
// One static for the whole test program. It outlives each test, so SetUp has to reset it, or one
// test's refresh lists would be counted in the next.
ComponentRecord& Record() {
  static ComponentRecord r;
  return r;
}

class TestComponent : public CActionComponent {
 public:
  using CActionComponent::CActionComponent;
  // Only actions in fEnable are set to kEnabled; the rest keep the state the caller put in the
  // list. A test that expects a disabled entry therefore relies on the list starting out disabled.
  void RefreshActionStates(IActiveContext* context, IActionStateList* list, const PMPoint*, IKedUnknown*) override {
    std::vector<ActionID> actions;
    for (int32 i = 0; i < list->Length(); ++i) {
      actions.push_back(list->GetNthAction(i));
      if (Record().fEnable.count(list->GetNthAction(i))) list->SetNthActionState(i, IActionStateList::kEnabled);
    }
    Record().fRefreshLists.push_back(actions);
    // True needs a context whose selection is null. A missing context records false, so it cannot
    // pass for "no selection".
    Record().fSelectionWasNil.push_back(context && context->GetContextSelection() == nullptr);
  }
  void PerformAction(IActiveContext*, ActionID action, const PMPoint*, IKedUnknown*) override {
    Record().fPerformed.push_back(action);
  }
};

class MenuTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    Record() = {};
    session().Registry().Install(HostFactory<TestComponent>(kTestComponentImpl));
    // Ties the class to the factory above through kTestComponentImpl: an object of this class
    // answers IID_IACTIONCOMPONENT with a TestComponent.
    session().Classes().Add(BossClass{
        kTestComponentBoss, kActionComponentBoss, "kTestComponentBoss", {{IID_IACTIONCOMPONENT, kTestComponentImpl}}});
    // Only the first entry's label is a key in this table. The second label has no translation and
    // is expected to come through unchanged as the entry's text.
    session().Service<Translations>().AddTable("en_US", {{"Menu_Test_Label", "First entry"}});
    // Both entries name the same component class, which lets a test tell one call for each
    // component from one call for each entry.
    menus().AddEntry(MenuResource{kFirstAction, kTestComponentBoss, "Test", "Menu_Test_Label"});
    menus().AddEntry(MenuResource{kSecondAction, kTestComponentBoss, "Test", "Second entry"});
  }
  Menus& menus() { return session().Service<Menus>(); }
};

TEST_F(MenuTest, EntriesComeFromThePlugInsAndTheHost) {
  const MenuEntry* plugin = menus().Find(kKinsokuDlgActionID);
  ASSERT_NE(plugin, nullptr) << "the loaded plug-in's menu resource gives an entry";
  EXPECT_EQ(plugin->fPlugin, kKinsokuDlgPluginID);
  EXPECT_EQ(plugin->fMenuPath, "Type");
  EXPECT_FALSE(plugin->fEnabled) << "disabled until a refresh";
  const MenuEntry* first = menus().Find(kFirstAction);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->fLabel, "Menu_Test_Label");
  EXPECT_EQ(first->fText, "First entry");
  EXPECT_EQ(menus().Find(kSecondAction)->fText, "Second entry");
  EXPECT_EQ(menus().Find(0x0DFF), nullptr);
  // Subtracting data() gives indexes only because Find returns pointers into the storage behind
  // Entries(). Add no entry between the Find calls and this line.
  EXPECT_LT(plugin - menus().Entries().data(), first - menus().Entries().data()) << "the plug-ins' entries come first";
}

// The second refresh swaps fEnable, so kSecondAction has to go from enabled back to disabled. A
// refresh that only ever switched entries on would fail here.
TEST_F(MenuTest, ARefreshAsksEachComponentOnceWithItsActions) {
  Record().fEnable = {kSecondAction};
  menus().Refresh();
  ASSERT_EQ(Record().fRefreshLists.size(), 1u);
  EXPECT_EQ(Record().fRefreshLists[0], (std::vector<ActionID>{kFirstAction, kSecondAction}));
  EXPECT_EQ(Record().fSelectionWasNil, (std::vector<bool>{true})) << "no document: no selection";
  EXPECT_FALSE(menus().IsEnabled(kFirstAction));
  EXPECT_TRUE(menus().IsEnabled(kSecondAction));
  Record().fEnable = {kFirstAction};
  menus().Refresh();
  EXPECT_TRUE(menus().IsEnabled(kFirstAction));
  EXPECT_FALSE(menus().IsEnabled(kSecondAction));
  EXPECT_FALSE(menus().IsEnabled(kKinsokuDlgActionID)) << "without a document nothing can take a kinsoku set";
  EXPECT_EQ(LeftBehind(), "") << "components are made for a call and released after it";
}

// There is no Refresh before the first Perform, and entries start out disabled, so the call
// succeeds only if Perform brings the states up to date itself. fPerformed ends with one action,
// which shows that the refused calls never reached the component.
TEST_F(MenuTest, OnlyAnEnabledEntryIsPerformed) {
  Record().fEnable = {kFirstAction};
  EXPECT_TRUE(menus().Perform(kFirstAction));
  EXPECT_FALSE(menus().Perform(kSecondAction));
  EXPECT_FALSE(menus().Perform(0x0DFF));
  EXPECT_EQ(Record().fPerformed, (std::vector<ActionID>{kFirstAction}));
  EXPECT_FALSE(menus().Perform(kKinsokuDlgActionID));
  EXPECT_TRUE(dialogs().OpenDialogs().empty()) << "the disabled editor opened nothing";
  EXPECT_EQ(LeftBehind(), "");
}

// A button's class takes the place of a component class. The refresh has to survive it and report
// the entry by ID and label, with the ID in hex without padding: 0x0D73 reads 0xD73.
TEST_F(MenuTest, AnEntryWhoseClassServesNoActionsIsReportedAndStaysDisabled) {
  menus().AddEntry(MenuResource{kBrokenAction, kButtonWidgetBoss, "Test", "Broken"});
  menus().Refresh();
  EXPECT_FALSE(menus().IsEnabled(kBrokenAction));
  ASSERT_FALSE(AssertionMessages().empty());
  EXPECT_NE(AssertionMessages().back().find("menu entry 0xD73 (Broken)"), std::string::npos)
      << AssertionMessages().back();
  EXPECT_FALSE(menus().Perform(kBrokenAction));
  // The report was provoked here, so it is cleared before the test ends.
  session().Assertions().Clear();
}

}  // namespace
