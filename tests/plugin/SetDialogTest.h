// The main Kinsoku Set dialog from the plug-in's resource data, driven as a user drives it: choices
// in the set-name list, button presses, the New Set dialog. Helpers shared by the tests of the
// set-name list, the New Set dialog and the set buttons.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DialogFixture.h"
#include "IKinsokuDlgSetManager.h"
#include "IWidgetData.h"
#include "InterfacePtr.h"
#include "KinsokuDlgID.h"
#include "runtime/Boss.h"
#include "runtime/Translations.h"
#include "ui/Dialog.h"
#include "ui/DialogStack.h"

class SetDialogTest : public DialogFixture {
 protected:
  void SetUp() override {
    DialogFixture::SetUp();
    fMain = OpenMainDialog();
    ASSERT_NE(fMain, nullptr);
    fMainBoss = Boss::Of(DialogBoss());
    ASSERT_EQ(Current(), "Mine");
  }
  void TearDown() override {
    if (fSession) {
      EXPECT_EQ(Answers().Pending(), 0u) << "every queued answer was used";
      EXPECT_EQ(AssertionMessages(), std::vector<std::string>());
    }
    DialogFixture::TearDown();
  }

  // ---- the set manager ----
  IKinsokuDlgSetManager* M() { return SetManager(); }
  std::string Current() { return M()->GetCurrentSetName().GetUTF8(); }
  // Adds a character to class 0 of the current (editable) set: the working copy is modified.
  void ModifyCurrentSet(char32_t c = U'\u3063') {
    ASSERT_EQ(M()->InsertChars(WideString(std::u32string(1, c)), kTrue), 1);
    ASSERT_TRUE(M()->IsModified());
  }
  std::u32string WorkingClass(int32 cls) {
    std::u32string out;
    for (int32 i = 0; i < M()->GetCharCount(cls); ++i) out.push_back(M()->GetCharAt(cls, i));
    return out;
  }
  void SetRange(int32 cls, int32 start, int32 end) {
    Boss* table = Boss::Of(Widget(kKinsokuDlgGraphWindow0WidgetID + WidgetID(cls)));
    ASSERT_NE(table, nullptr);
    table->Get<IGridSelectionRange>()->SetRange(start, end, 0);
  }
  int32 CountOf(ClassID change) {
    int32 n = 0;
    for (ClassID c : Recorder().Changes()) n += c == change ? 1 : 0;
    return n;
  }

  // ---- widgets of the main dialog ----
  Boss* MainWidget(const char* name) {
    IControlView* view = WidgetNamed(name);
    return view ? Boss::Of(view) : nullptr;
  }
  void Press(const char* button) {
    Boss* b = MainWidget(button);
    ASSERT_NE(b, nullptr) << button;
    b->Get<IButtonState>()->Press();
  }
  bool Enabled(const char* button) { return MainWidget(button)->Get<IControlView>()->IsEnabled(); }
  IStringListControlData* SetNames() { return MainWidget("SetNameList")->Get<IStringListControlData>(); }
  IDropDownListController* SetNameChoice() { return MainWidget("SetNameList")->Get<IDropDownListController>(); }
  // The user chooses entry index of the set-name list.
  void Choose(int32 index) { SetNameChoice()->Select(index, kTrue, kTrue); }
  int32 IndexOf(const std::string& text) { return SetNames()->GetIndex(KedString(text), kFalse); }
  static std::vector<std::string> Texts(IStringListControlData* list) {
    std::vector<std::string> out;
    for (int32 i = 0; i < list->Length(); ++i) out.push_back(list->GetString(i).GetUTF8());
    return out;
  }

  // ---- the New Set dialog ----
  // The dialog in front when it is the New Set dialog; nil otherwise.
  Boss* NewSetDialog() {
    Boss* front = session().Service<DialogStack>().Front();
    return front && front->GetClass() == kKinsokuNewSetDlgBoss ? front : nullptr;
  }
  Boss* NewSetWidget(WidgetID id) {
    Boss* dialog = NewSetDialog();
    IControlView* view = dialog ? dialog->Get<IPanelControlData>()->FindWidget(id, kAllWidgetLevels) : nullptr;
    return view ? Boss::Of(view) : nullptr;
  }
  IStringListControlData* BaseList() {
    return NewSetWidget(kKinsokuNewSetBaseListWidgetID)->Get<IStringListControlData>();
  }
  IDropDownListController* BaseChoice() {
    return NewSetWidget(kKinsokuNewSetBaseListWidgetID)->Get<IDropDownListController>();
  }
  ITextControlData* NameField() { return NewSetWidget(kKinsokuNewSetNameWidgetID)->Get<ITextControlData>(); }
  std::string ProposedName() { return NameField()->GetString().GetUTF8(); }
  void TypeName(const std::u32string& name) {
    NameField()->SetString(KedString(WideString(name)), kTrue, kTrue, kFalse);
  }
  IDialog* NewSet() { return NewSetDialog()->Get<IDialog>(); }

  // ---- alerts ----
  static std::string Translated(const char* key, const std::string& param = {}) {
    KedString text(key);
    text.Translate();
    if (!param.empty()) ReplaceStringParameters(&text, KedString(param));
    return text.GetUTF8();
  }
  size_t AlertCount() { return AlertHistory().size(); }
  const AlertRequest& LastAlert() { return AlertHistory().back().fRequest; }
  static std::vector<std::string> Labels(std::initializer_list<const char*> labels) {
    std::vector<std::string> out;
    for (const char* l : labels) out.push_back(Translated(l));
    return out;
  }

  IDialog* fMain = nullptr;
  Boss* fMainBoss = nullptr;
};
