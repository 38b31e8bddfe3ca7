// The set manager on a minimal dialog object of the real host, over the test document's kinsoku
// tables: helpers shared by the set manager's tests.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CellRange.h"
#include "DialogFixture.h"
#include "IKinsokuDlgSetManager.h"
#include "IWidgetData.h"
#include "KinsokuDlgID.h"
#include "runtime/Boss.h"

class SetManagerTest : public DialogFixture {
 protected:
  using Range = CellRange;

  void SetUp() override {
    DialogFixture::SetUp();
    fDialog = MakeSetManagerDialog();
    ASSERT_NE(fDialog, nullptr);
    fManager = SetManager();
    ASSERT_NE(fManager, nullptr);
  }

  IKinsokuDlgSetManager* M() { return fManager; }

  // The grid selection range of the table of class cls; not counted.
  IGridSelectionRange* GridRange(int32 cls) {
    IControlView* table = Widget(kKinsokuDlgGraphWindow0WidgetID + WidgetID(cls));
    Boss* boss = table ? Boss::Of(table) : nullptr;
    return boss ? boss->Get<IGridSelectionRange>() : nullptr;
  }
  Range RangeOf(int32 cls) {
    Range r{-99, -99, -99};
    if (IGridSelectionRange* g = GridRange(cls)) g->GetRange(&r.fStart, &r.fEnd, &r.fFlag);
    return r;
  }
  void SetRange(int32 cls, int32 start, int32 end, int32 flag = 0) {
    IGridSelectionRange* g = GridRange(cls);
    ASSERT_NE(g, nullptr);
    g->SetRange(start, end, flag);
  }

  // The working copy of class cls, read through the set manager.
  std::u32string ClassChars(int32 cls) {
    std::u32string out;
    for (int32 i = 0; i < M()->GetCharCount(cls); ++i) out.push_back(M()->GetCharAt(cls, i));
    return out;
  }
  std::u32string Pending() { return M()->GetPendingChars().Chars(); }

  // Loads a set without notification and forgets the messages that the load sent.
  void Load(const std::string& name) {
    ASSERT_TRUE(M()->LoadSet(KedString(name.c_str()), kFalse)) << name;
    Recorder().Clear();
  }

  // The name of the first (or index-th) set that the host keeps as built-in, read from the host list.
  std::string BuiltInName(int index = 0) {
    IKinsokuTableList* list = List();
    for (int32 i = 0; list && i < list->GetTableCount(); ++i) {
      IDataBase* db = list->GetDataBase();
      auto* table = static_cast<IKinsokuTable*>(db->Instantiate(list->GetNthTableUID(i), IID_IKINSOKUTABLE));
      auto* name = static_cast<ISetNameData*>(db->Instantiate(list->GetNthTableUID(i), IID_ISETNAMEDATA));
      bool builtIn = table && !table->IsEditable();
      std::string text = name ? name->GetName().GetUTF8() : "";
      if (table) table->Release();
      if (name) name->Release();
      if (builtIn && index-- == 0) return text;
    }
    return "";
  }

  // What the user sees for a translation key.
  static std::string Translated(const char* key) {
    KedString s(key);
    s.Translate();
    return s.GetUTF8();
  }
  std::vector<std::string> AlertMessages() {
    std::vector<std::string> out;
    for (const AlertRecord& a : AlertHistory()) out.push_back(a.fRequest.fMessage);
    return out;
  }

  IKedUnknown* fDialog = nullptr;
  IKinsokuDlgSetManager* fManager = nullptr;
};

// A host string of code points.
inline WideString W(std::u32string chars) {
  return WideString(std::move(chars));
}

// Change IDs, for readable expectations.
using Changes = std::vector<ClassID>;
