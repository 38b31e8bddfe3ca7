// What the character-input tests share: the main dialog from the resource data, gestures through the
// host's event dispatcher at real window points, and readers of the tables, the entry field and the
// New Set dialog.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CellRange.h"
#include "DialogFixture.h"
#include "IEvent.h"
#include "IKinsokuDlgSelectData.h"
#include "ISubject.h"
#include "IWidgetData.h"
#include "InterfacePtr.h"
#include "KinsokuDlgID.h"
#include "ui/DialogStack.h"
#include "ui/EventDispatcher.h"
#include "ui/Invalidations.h"
#include "ui/KeyFocus.h"
#include "ui/WidgetTree.h"

// Apart from the other suites of the test binary, which have helpers of the same names.
namespace charinput {

// An observer that runs a callback on each broadcast; not a boss.
class CallbackObserver : public IObserver {
 public:
  using Callback = std::function<void(ClassID)>;
  explicit CallbackObserver(Callback callback) : fCallback(std::move(callback)) {}
  IKedUnknown* QueryInterface(PMIID) const override { return nullptr; }
  void AddRef() const override {}
  void Release() const override {}
  void Update(ClassID theChange, ISubject*, PMIID, void*) override { fCallback(theChange); }
  void AutoAttach() override {}
  void AutoDetach() override {}

 private:
  Callback fCallback;
};

// n distinct ideographs from first on: characters that every class accepts.
inline std::u32string Ideographs(int32 n, char32_t first = 0x4E00) {
  std::u32string s;
  for (int32 i = 0; i < n; ++i) s.push_back(first + char32_t(i));
  return s;
}

// How an edit of a built-in set that offers a new set ends: the answer to the question, then the
// New Set dialog's button when it opens.
struct NewSetEnding {
  const char* what;
  int16 createAnswer;  // 1 OK, 2 Cancel
  bool newSetOK;       // the New Set dialog's ending, when it opens
};
inline const NewSetEnding kNewSetEndings[] = {
    {"Cancel at the question", 2, false},
    {"OK, then Cancel in the New Set dialog", 1, false},
    {"OK, then OK in the New Set dialog", 1, true},
};

class CharacterInputTest : public DialogFixture {
 protected:
  void SetUp() override {
    DialogFixture::SetUp();
    fEvents = std::make_unique<EventDispatcher>(session());
    fDialog = OpenMainDialog();
    ASSERT_NE(fDialog, nullptr);
    // The test document's selection names "Mine": {"、。", "「（", "、。", "—…"}.
    ASSERT_EQ(SetManager()->GetCurrentSetName().GetUTF8(), "Mine");
  }
  void TearDown() override {
    fEvents.reset();
    DialogFixture::TearDown();
  }

  static WidgetID TableID(int32 i) { return kKinsokuDlgGraphWindow0WidgetID + WidgetID(i); }
  static WidgetID ScrollBarID(int32 i) { return kKinsokuDlgScrollBar0WidgetID + WidgetID(i); }
  Boss* Table(int32 i) { return Boss::Of(Widget(TableID(i))); }
  IEventHandler* TableHandler(int32 i) { return Table(i)->Get<IEventHandler>(); }
  IScrollBarData* Bar(int32 i) { return Boss::Of(Widget(ScrollBarID(i)))->Get<IScrollBarData>(); }
  CellRange RangeOf(int32 i) {
    CellRange r;
    Table(i)->Get<IGridSelectionRange>()->GetRange(&r.fStart, &r.fEnd, &r.fFlag);
    return r;
  }
  void SetRangeOf(int32 i, CellRange r) { Table(i)->Get<IGridSelectionRange>()->SetRange(r.fStart, r.fEnd, r.fFlag); }

  // The centre of the cell in visible row and column of table i, in window coordinates.
  PMPoint CellPoint(int32 i, int32 row, int32 column) {
    const PMRect frame = WidgetTree::FrameInWindow(Table(i));
    return {frame.left + 1 + column * 20 + 10, frame.top + 1 + row * 20 + 10};
  }
  PMPoint CellPoint(int32 i, int32 visibleCell) { return CellPoint(i, visibleCell / 15, visibleCell % 15); }
  Delivery ClickCell(int32 i, int32 visibleCell) { return fEvents->Click(nullptr, CellPoint(i, visibleCell)); }
  Delivery Key(VirtualKey key, Modifiers mods = {}) { return fEvents->Key(nullptr, key, mods); }
  Delivery Type(const std::u32string& text) { return fEvents->Type(nullptr, text); }
  // Clicks the widget with the name in the resource at its centre.
  Delivery ClickNamed(const std::string& name) {
    const PMRect frame = WidgetTree::FrameInWindow(Boss::Of(WidgetNamed(name)));
    return fEvents->Click(nullptr, {(frame.left + frame.right) / 2, (frame.top + frame.bottom) / 2});
  }
  Boss* FocusHolder() { return KeyFocus::Holder(Boss::Of(DialogBoss())); }

  // The entry field.
  Boss* Field() { return Boss::Of(Widget(kKinsokuDlgCharTextEditWidgetID)); }
  std::u32string FieldText() { return Field()->Get<ITextControlData>()->GetString().Chars(); }
  void SetFieldText(const std::u32string& text) {
    Field()->Get<ITextControlData>()->SetString(KedString(WideString(text)), kTrue, kFalse, kFalse);
  }
  // The field's selected range, -1 resolved.
  std::pair<int32, int32> FieldSelection() {
    int32 start = -1, end = -1;
    Field()->Get<ITextSelection>()->GetSelection(&start, &end);
    return {start, end};
  }
  // Gives the entry field the key focus, as a click into it does.
  void FocusField() {
    const PMRect frame = WidgetTree::FrameInWindow(Field());
    fEvents->Click(nullptr, {frame.left + 5, frame.top + 5});
    ASSERT_EQ(FocusHolder(), Field());
  }
  bool AtEndShown() { return Widget(kKinsokuDlgAtEndWidgetID)->IsVisible() != kFalse; }
  bool InClassShown() { return Widget(kKinsokuDlgInClassWidgetID)->IsVisible() != kFalse; }

  // The encoding selector, chosen as the user (and the script driver) chooses a list entry.
  IDropDownListController* Selector() {
    return Boss::Of(WidgetNamed("EncodingSelector"))->Get<IDropDownListController>();
  }
  void ChooseEncoding(int32 index) { Selector()->Select(index, kTrue, kTrue); }

  std::u32string ClassChars(int32 k) {
    std::u32string out;
    for (int32 i = 0; i < SetManager()->GetCharCount(k); ++i) out.push_back(SetManager()->GetCharAt(k, i));
    return out;
  }
  // A user set "Long n" whose class 0 holds n ideographs (from U+4E00), loaded as the current set.
  void LoadLongSet(int32 n) {
    const std::string name = "Long " + std::to_string(n);
    if (TableUID(name) == 0) AddUserSet(name, {Ideographs(n), U"", U"", U""});
    ASSERT_TRUE(SetManager()->LoadSet(KedString(std::string_view(name)), kTrue));
  }
  void LoadBuiltInSet() {
    ASSERT_TRUE(SetManager()->LoadSet("kHardKinsokuName", kTrue));
    ASSERT_FALSE(SetManager()->IsCurrentSetEditable());
  }

  Invalidations& Redraws() { return session().Service<Invalidations>(); }
  void ForgetRedraws() { Redraws().Take(Boss::Of(DialogBoss())); }
  bool Redrawn(int32 i) { return Redraws().IsPending(Table(i)); }

  // How many broadcasts of change the recorder has seen.
  size_t CountOf(ClassID change) {
    size_t n = 0;
    for (ClassID c : Recorder().Changes()) n += c == change;
    return n;
  }

  DialogStack& OpenDialogs() { return session().Service<DialogStack>(); }
  // The New Set dialog when it is the front dialog over the main dialog; nil otherwise.
  IDialog* NewSetDialog() {
    Boss* front = OpenDialogs().Front();
    if (!front || front == Boss::Of(DialogBoss())) return nullptr;
    return front->Get<IDialog>();
  }
  // Ends the open New Set dialog with OK or Cancel and checks where the pending edit went: with OK
  // into a new, editable set whose class 0 is then afterOK; with Cancel nowhere, the built-in set
  // (builtIn its class 0) staying current. Nothing waits any more either way.
  void EndNewSetDialog(IDialog* newSet, bool ok, UID builtInUID, const std::u32string& builtIn,
                       const std::u32string& afterOK) {
    if (ok)
      newSet->PressOK();
    else
      newSet->PressCancel();
    EXPECT_EQ(NewSetDialog(), nullptr);
    EXPECT_TRUE(SetManager()->GetPendingChars().IsEmpty());
    if (ok) {
      EXPECT_NE(SetManager()->GetCurrentSetUID(), builtInUID);
      EXPECT_TRUE(SetManager()->IsCurrentSetEditable());
      EXPECT_EQ(ClassChars(0), afterOK);
    } else {
      EXPECT_EQ(SetManager()->GetCurrentSetUID(), builtInUID);
      EXPECT_EQ(ClassChars(0), builtIn);
    }
  }
  // What an alert shows for a translation key.
  static std::string Translated(const char* key) {
    KedString s(key);
    s.Translate();
    return s.GetUTF8();
  }

  std::unique_ptr<EventDispatcher> fEvents;
  IDialog* fDialog = nullptr;
};

}  // namespace charinput
