// The main dialog and the New Set dialog by the keyboard alone: Tab and Shift+Tab through every
// control in reading order, Return and Escape where no widget takes them, the buttons pressed from
// the keyboard, all through the host's event dispatcher as the desktop and the script driver go.
#include "CharacterInputTest.h"
#include "ui/RecordingPort.h"

namespace {

using namespace charinput;

using Names = std::vector<std::string>;

// Every control of the main dialog, in reading order: the list with OK beside it, Cancel, table 0
// with the set buttons beside it, the other tables, the entry line, Remove.
const Names kMainOrder = {"SetNameList",  "OKButton",         "CancelButton", "Table0",      "NewButton",
                          "SaveButton",   "DeleteButton",     "Table1",       "Table2",      "Table3",
                          "CharTextEdit", "EncodingSelector", "AddButton",    "RemoveButton"};
// The New Set dialog: the base list and OK, then the name field and Cancel beside it.
const Names kNewSetOrder = {"BaseList", "OKButton", "SetName", "CancelButton"};

class KeyboardTest : public CharacterInputTest {
 protected:
  Boss* Front() { return OpenDialogs().Front(); }
  static Names NamesOf(const std::vector<Boss*>& widgets) {
    Names names;
    for (Boss* w : widgets) names.push_back(w->GetName());
    return names;
  }
  std::string Holder() {
    Boss* h = KeyFocus::Holder(Front());
    return h ? h->GetName() : "nobody";
  }
  // The holders after each of count Tabs (Shift+Tabs when back).
  Names Walk(size_t count, bool back = false) {
    Names seen;
    for (size_t i = 0; i < count; ++i) {
      Key(kVirtualTabKey, {false, back});
      seen.push_back(Holder());
    }
    return seen;
  }
  // Tabs until name holds the focus (at most one round).
  void TabTo(const std::string& name) {
    for (size_t i = 0; i < kMainOrder.size() && Holder() != name; ++i) Key(kVirtualTabKey);
    ASSERT_EQ(Holder(), name);
  }
  // Adds a character to class 0 from the entry field: the set has unsaved changes then.
  void Modify() {
    FocusField();
    SetFieldText(U"\u4E00");
    Key(kVirtualReturnKey);
    ASSERT_TRUE(SetManager()->IsModified());
  }
};

TEST_F(KeyboardTest, TabAndShiftTabWalkTheMainDialogInReadingOrder) {
  EXPECT_EQ(NamesOf(KeyFocus::TabOrder(Front())), kMainOrder);
  ASSERT_EQ(Holder(), "CharTextEdit") << "the dialog opens in its entry field";
  // Save is disabled until the set changes: Tab passes over it. Round and round.
  const Names forward = {"EncodingSelector", "AddButton", "RemoveButton", "SetNameList",     "OKButton",
                         "CancelButton",     "Table0",    "NewButton",    "DeleteButton",    "Table1",
                         "Table2",           "Table3",    "CharTextEdit", "EncodingSelector"};
  EXPECT_EQ(Walk(forward.size()), forward);
  const Names backward = {"CharTextEdit", "Table3",    "Table2",           "Table1",      "DeleteButton",
                          "NewButton",    "Table0",    "CancelButton",     "OKButton",    "SetNameList",
                          "RemoveButton", "AddButton", "EncodingSelector", "CharTextEdit"};
  EXPECT_EQ(Walk(backward.size(), true), backward);
  // Once the set changed, Save is on the way.
  Modify();
  TabTo("NewButton");
  EXPECT_EQ(Walk(2), (Names{"SaveButton", "DeleteButton"}));
}

TEST_F(KeyboardTest, TabIntoATableMakesItsClassCurrentWhenItIsDrawn) {
  TabTo("Table2");
  EXPECT_EQ(SetManager()->GetCurrentClass(), 0) << "not before it is drawn";
  ASSERT_TRUE(Redrawn(2)) << "the focus asks for the redraw";
  RecordingPort port;
  Widget(TableID(2))->Draw(&port, nullptr);
  EXPECT_EQ(SetManager()->GetCurrentClass(), 2);
  EXPECT_TRUE(Key(kVirtualLeftArrowKey).fHandled) << "the table keeps its arrows";
  EXPECT_EQ(Walk(1), Names{"Table3"}) << "and gives Tab back";
}

TEST_F(KeyboardTest, AFocusedButtonIsPressedByReturnOrSpace) {
  TabTo("NewButton");
  Key(kVirtualReturnKey);
  ASSERT_NE(NewSetDialog(), nullptr) << "Return on New opens the New Set dialog";
  EXPECT_EQ(Holder(), "SetName") << "in its name field";
  EXPECT_EQ(NamesOf(KeyFocus::TabOrder(Front())), kNewSetOrder);
  EXPECT_EQ(Walk(4), (Names{"CancelButton", "BaseList", "OKButton", "SetName"}));
  EXPECT_EQ(Walk(1, true), Names{"OKButton"});
  Key(kVirtualEscapeKey);
  EXPECT_EQ(NewSetDialog(), nullptr) << "Escape is its Cancel";
  EXPECT_EQ(Holder(), "NewButton") << "the main dialog keeps its focus";
  Type(U" ");
  ASSERT_NE(NewSetDialog(), nullptr) << "Space on New opens it too";
  Key(kVirtualTabKey);
  ASSERT_EQ(Holder(), "CancelButton");
  Type(U" ");
  EXPECT_EQ(NewSetDialog(), nullptr) << "Space on Cancel cancels";
  EXPECT_EQ(OpenDialogs().OpenDialogs().size(), 1u);
}

TEST_F(KeyboardTest, ReturnInTheNewSetDialogPressesOKWhereverTheFocusIs) {
  for (const char* focus : {"SetName", "BaseList"}) {
    SCOPED_TRACE(focus);
    TabTo("NewButton");
    Key(kVirtualReturnKey);
    ASSERT_NE(NewSetDialog(), nullptr);
    Boss* name = WidgetTree::FindNamed(Front(), "SetName");
    const std::string wanted = std::string("By keyboard from ") + focus;
    name->Get<ITextControlData>()->SetString(KedString(std::string_view(wanted)), kTrue, kFalse, kFalse);
    while (Holder() != focus) Key(kVirtualTabKey);
    Key(kVirtualReturnKey);
    EXPECT_EQ(NewSetDialog(), nullptr);
    EXPECT_EQ(SetManager()->GetCurrentSetName().GetUTF8(), wanted) << "created and loaded";
  }
  // A name that is taken: Return presses OK, which refuses it; the dialog stays with the field.
  TabTo("NewButton");
  Key(kVirtualReturnKey);
  ASSERT_NE(NewSetDialog(), nullptr);
  WidgetTree::FindNamed(Front(), "SetName")->Get<ITextControlData>()->SetString("Mine", kTrue, kFalse, kFalse);
  Answers().QueueAnswer(1);
  Key(kVirtualReturnKey);
  ASSERT_NE(NewSetDialog(), nullptr);
  EXPECT_EQ(AlertHistory().back().fRequest.fMessage, Translated("Kinsoku set name already exists."));
  EXPECT_EQ(Holder(), "SetName");
  Key(kVirtualReturnKey, {true, false});
  EXPECT_NE(NewSetDialog(), nullptr) << "Ctrl+Return presses nothing";
  Key(kVirtualEscapeKey);
  EXPECT_EQ(NewSetDialog(), nullptr);
}

// Return that no widget of the main dialog takes presses its OK, which asks about the unsaved
// change; Escape cancels, asking nothing. The entry field keeps its Return (it adds).
TEST_F(KeyboardTest, ReturnAndEscapeInTheMainDialog) {
  struct Case {
    const char* fFocus;
    VirtualKey fKey;
    bool fOK;  // else Cancel
  } cases[] = {
      {"Table0", kVirtualReturnKey, true},           {"SetNameList", kVirtualReturnKey, true},
      {"EncodingSelector", kVirtualReturnKey, true}, {"OKButton", kVirtualReturnKey, true},
      {"CancelButton", kVirtualReturnKey, false},    {"Table3", kVirtualEscapeKey, false},
      {"CharTextEdit", kVirtualEscapeKey, false},    {"SaveButton", kVirtualEscapeKey, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.fFocus) + (c.fKey == kVirtualReturnKey ? " Return" : " Escape"));
    if (OpenDialogs().OpenDialogs().empty()) ASSERT_NE(OpenMainDialog(), nullptr);
    Modify();
    TabTo(c.fFocus);
    const size_t alerts = AlertHistory().size();
    if (c.fOK) Answers().QueueAnswerLabel("No");
    Key(c.fKey);
    EXPECT_TRUE(OpenDialogs().OpenDialogs().empty()) << "closed";
    ASSERT_EQ(AlertHistory().size(), alerts + (c.fOK ? 1 : 0));
    if (c.fOK) EXPECT_EQ(AlertHistory().back().fRequest.fKey, "Settings not saved do you want to save them?");
  }
}

TEST_F(KeyboardTest, AButtonThatDisablesItselfWhenPressedPassesTheFocusOn) {
  Modify();
  TabTo("SaveButton");
  Type(U" ");
  EXPECT_FALSE(SetManager()->IsModified()) << "saved";
  EXPECT_EQ(Holder(), "DeleteButton") << "Save is disabled now; the focus went on, as Tab would";
}

}  // namespace
