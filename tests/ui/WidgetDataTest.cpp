// Conformance of the host's widget data: text and text selection, string lists and drop-downs,
// scroll bars (bounds and both value messages), buttons, labels and the grid selection range.
#include <gtest/gtest.h>

#include "IWidgetData.h"
#include "RecordingObserver.h"
#include "UiTest.h"
#include "runtime/Translations.h"
#include "ui/ScrollBar.h"

namespace {

// Fixture shared by the tests below. A test asks Make for a widget boss, reaches its data through
// Get, and attaches the one recorder to that boss and a protocol to see which messages a call
// sends. Cleanup is left to TearDown, so a test never releases a boss itself.
class WidgetDataTest : public UiTest {
 protected:
  Boss* Make(ClassID cls) {
    Boss* b = Boss::Create(session(), cls);
    EXPECT_NE(b, nullptr);
    fMade.push_back(b);
    return b;
  }
  // The order matters: the recorder lets go of the boss it observes before that boss is released,
  // and the base teardown runs last, once the bosses created in the session have been released.
  void TearDown() override {
    fRecorder.Detach();
    for (Boss* b : fMade) b->Release();
    UiTest::TearDown();
  }
  // Holds one reference per Make call, given back exactly once in TearDown.
  std::vector<Boss*> fMade;
  RecordingObserver fRecorder;
};

// Builds a string carrying the translatable mark, which a plain literal passed to the same setters
// lacks. The text itself is left as given.
KedString Key(const char* text) {
  KedString s(text);
  s.SetTranslatable(kTrue);
  return s;
}

TEST_F(WidgetDataTest, TextDataStoresTheTextAndAnnouncesOnlyRequestedChanges) {
  Boss* box = Make(kEditBoxWidgetBoss);
  auto* text = box->Get<ITextControlData>();
  fRecorder.Attach(box, IID_ITEXTCONTROLDATA);
  // The third argument asks for the notification and the fourth for translation. With the third
  // off, the text changes but the recorder must stay empty.
  text->SetString("abc", kTrue, kFalse, kTrue);
  EXPECT_EQ(text->GetString().GetUTF8(), "abc");
  EXPECT_TRUE(fRecorder.Changes().empty()) << "no notification asked for";
  text->SetString("abcd", kTrue, kTrue, kTrue);
  // Repeats the stored text with notification on, so the count of one below comes from the step
  // from "abc" to "abcd" alone.
  text->SetString("abcd", kTrue, kTrue, kTrue);
  ASSERT_EQ(fRecorder.Messages().size(), 1u) << "an unchanged text is no change";
  EXPECT_EQ(fRecorder.Messages()[0].fChange, kTextChangeStateMessage);
  EXPECT_EQ(fRecorder.Messages()[0].fProtocol, IID_ITEXTCONTROLDATA);
}

// Translation needs both the mark on the string and the fourth argument. The three calls try both
// together, the mark without the argument, and the argument without the mark; only the first
// yields the table's text.
TEST_F(WidgetDataTest, TextDataTranslatesAKeyOnlyWhenAsked) {
  session().Service<Translations>().AddTable("en_US", {{"Widget_Test_Key", "Shown text"}});
  Boss* box = Make(kEditBoxWidgetBoss);
  auto* text = box->Get<ITextControlData>();
  text->SetString(Key("Widget_Test_Key"), kTrue, kFalse, kTrue);
  EXPECT_EQ(text->GetString().GetUTF8(), "Shown text");
  // What is stored is the looked-up text, no longer a key, so the mark must be gone.
  EXPECT_FALSE(text->GetString().IsTranslatable());
  text->SetString(Key("Widget_Test_Key"), kTrue, kFalse, kFalse);
  EXPECT_EQ(text->GetString().GetUTF8(), "Widget_Test_Key");
  text->SetString("Widget_Test_Key", kTrue, kFalse, kTrue);
  EXPECT_EQ(text->GetString().GetUTF8(), "Widget_Test_Key") << "a text not marked translatable stays as it is";
}

TEST_F(WidgetDataTest, TextSelectionCountsCharactersAndResolvesTheEnd) {
  Boss* box = Make(kEditBoxWidgetBoss);
  auto* text = box->Get<ITextControlData>();
  auto* selection = box->Get<ITextSelection>();
  // The string takes 5 UTF-16 units and 13 UTF-8 bytes, so an end of 4 can only come from counting
  // whole characters.
  text->SetString(KedString("日本\U0002000B語"), kTrue, kFalse, kFalse);  // 4 characters, one above U+FFFF
  struct Case {
    int32 fStart, fEnd, fExpectedStart, fExpectedEnd;
  } cases[] = {{0, -1, 0, 4}, {1, 3, 1, 3}, {3, 1, 1, 3}, {2, 99, 2, 4}, {-1, -1, 4, 4}, {0, 0, 0, 0}};
  for (const Case& c : cases) {
    selection->Select(c.fStart, c.fEnd);
    // No case expects -7, so an output that GetSelection failed to write would show up.
    int32 s = -7, e = -7;
    selection->GetSelection(&s, &e);
    EXPECT_EQ(s, c.fExpectedStart) << c.fStart << ".." << c.fEnd;
    EXPECT_EQ(e, c.fExpectedEnd) << c.fStart << ".." << c.fEnd;
  }
  text->SetString("xy", kTrue, kFalse, kFalse);
  int32 s = 0, e = 0;
  selection->GetSelection(&s, &e);
  EXPECT_EQ(s, 2) << "setting the text puts the caret after it";
  EXPECT_EQ(e, 2);
}

TEST_F(WidgetDataTest, StringListAppendsInsertsFindsAndClears) {
  Boss* list = Make(kDropDownListWidgetBoss);
  auto* strings = list->Get<IStringListControlData>();
  strings->AddString("b");
  strings->AddString("d", IStringListControlData::kEnd, kFalse, kFalse);
  // Positions count from 0 and an insert goes before the entry there. From b, d this gives a, b,
  // d; "c" at 2 gives a, b, c, d; and 99, past the end, appends "e".
  strings->AddString("a", 0);
  strings->AddString("c", 2);
  strings->AddString("e", 99);
  ASSERT_EQ(strings->Length(), 5);
  for (int32 i = 0; i < 5; ++i) EXPECT_EQ(strings->GetString(i).GetUTF8(), std::string(1, char('a' + i)));
  EXPECT_EQ(strings->GetString(5).GetUTF8(), "");
  EXPECT_EQ(strings->GetString(-1).GetUTF8(), "");
  EXPECT_EQ(strings->GetIndex("c"), 2);
  EXPECT_EQ(strings->GetIndex("C"), -1) << "lists never fold case";
  EXPECT_EQ(strings->GetIndex("z", kTrue), -1);
  KedString marked = Key("kJapaneseKinsokuHardName");
  strings->AddString(marked);
  EXPECT_TRUE(strings->GetString(5).IsTranslatable()) << "the mark is kept";
  EXPECT_EQ(strings->GetString(5).GetUTF8(), "kJapaneseKinsokuHardName") << "and the text is not translated";
  fRecorder.Attach(list, IID_ISTRINGLISTCONTROLDATA);
  // Drops the six entries without a message, so the single one expected below belongs to the
  // AddString that asks for it.
  strings->Clear(kFalse, kFalse);
  strings->AddString("x", IStringListControlData::kEnd, kFalse, kTrue);
  EXPECT_EQ(strings->Length(), 1);
  EXPECT_EQ(fRecorder.Changes(), (std::vector<ClassID>{kStringListChangedMessage}));
}

TEST_F(WidgetDataTest, DropDownSelectsWithinTheListAndAnnouncesChanges) {
  Boss* list = Make(kDropDownListWidgetBoss);
  auto* strings = list->Get<IStringListControlData>();
  auto* dropDown = list->Get<IDropDownListController>();
  for (const char* s : {"a", "-", "b"}) strings->AddString(s);
  EXPECT_EQ(dropDown->GetSelected(), -1) << "a fresh list selects nothing";
  fRecorder.Attach(list, IID_ISTRINGLISTCONTROLDATA);
  // fMessages is a running total, because the recorder is not cleared between steps. Valid indices
  // are 0 to 2: selecting 3 falls back to -1 and is announced as the third message, while -5 then
  // resolves to the same -1 and adds none. The quiet move to 2 leaves the total at 1.
  struct Step {
    int32 fSelect;
    bool16 fNotify;
    int32 fSelected;
    size_t fMessages;
  } steps[] = {{1, kTrue, 1, 1},  {1, kTrue, 1, 1},   {2, kFalse, 2, 1}, {0, kTrue, 0, 2},
               {3, kTrue, -1, 3}, {-5, kTrue, -1, 3}, {2, kTrue, 2, 4}};
  for (const Step& s : steps) {
    dropDown->Select(s.fSelect, kTrue, s.fNotify);
    EXPECT_EQ(dropDown->GetSelected(), s.fSelected) << "select " << s.fSelect;
    EXPECT_EQ(fRecorder.Messages().size(), s.fMessages) << "select " << s.fSelect;
  }
  for (const auto& m : fRecorder.Messages()) {
    EXPECT_EQ(m.fChange, kPopupChangeStateMessage);
    EXPECT_EQ(m.fProtocol, IID_ISTRINGLISTCONTROLDATA);
  }
  dropDown->Deselect(kTrue, kTrue);
  EXPECT_EQ(dropDown->GetSelected(), -1);
  EXPECT_EQ(fRecorder.Messages().size(), 5u);
  dropDown->Select(2, kTrue, kFalse);
  // Inserting ahead of the selected "b" moves it from index 2 to 3, and the selection must follow
  // the entry, not the number.
  strings->AddString("first", 0);
  EXPECT_EQ(dropDown->GetSelected(), 3) << "the same entry stays selected";
  EXPECT_EQ(strings->GetString(dropDown->GetSelected()).GetUTF8(), "b");
  strings->Clear();
  EXPECT_EQ(dropDown->GetSelected(), -1) << "a cleared list selects nothing";
  EXPECT_EQ(fRecorder.Messages().size(), 5u) << "quietly";
}

TEST_F(WidgetDataTest, ScrollBarKeepsItsValueWithinItsBounds) {
  Boss* bar = Make(kScrollBarWidgetBoss);
  auto* data = bar->Get<IScrollBarData>();
  EXPECT_EQ(data->GetMinimum(), 0);
  EXPECT_EQ(data->GetMaximum(), 0);
  EXPECT_EQ(data->GetStep(), 1);
  data->SetMaximum(100);
  data->SetStep(10);
  EXPECT_EQ(data->GetStep(), 10);
  fRecorder.Attach(bar, IID_ISCROLLBARDATA);
  // Steps build on each other's bounds and value, so their order counts, whereas fMessages covers
  // just its own step. Lowering the maximum to 30 pulls the value from 50 to 30; a minimum of 35
  // then lifts both value and maximum to 35. Tracking to 20 is held at 35, which is no change and
  // sends nothing.
  struct Step {
    const char* fWhat;
    std::function<void()> fDo;
    int32 fValue;
    std::vector<ClassID> fMessages;
  } steps[] = {
      {"set 40", [&] { data->SetValue(40); }, 40, {kScrollValueChangedMessage}},
      {"set 40 again", [&] { data->SetValue(40); }, 40, {}},
      {"set beyond the maximum", [&] { data->SetValue(2147483632); }, 100, {kScrollValueChangedMessage}},
      {"set below the minimum", [&] { data->SetValue(-3); }, 0, {kScrollValueChangedMessage}},
      {"set quietly", [&] { data->SetValue(50, kTrue, kFalse); }, 50, {}},
      {"narrow the maximum", [&] { data->SetMaximum(30); }, 30, {kScrollValueChangedMessage}},
      {"raise the minimum", [&] { data->SetMinimum(35); }, 35, {kScrollValueChangedMessage}},
      {"track", [&] { ScrollBar::Track(bar, 20); }, 35, {}},
  };
  for (const Step& s : steps) {
    fRecorder.Clear();
    s.fDo();
    EXPECT_EQ(data->GetValue(), s.fValue) << s.fWhat;
    EXPECT_EQ(fRecorder.Changes(), s.fMessages) << s.fWhat;
  }
  EXPECT_EQ(data->GetMaximum(), 35) << "a minimum above the maximum raises it";
  for (const auto& m : fRecorder.Messages()) EXPECT_EQ(m.fProtocol, IID_ISCROLLBARDATA);
}

TEST_F(WidgetDataTest, ScrollBarDragSendsChangingThenOneChanged) {
  Boss* bar = Make(kScrollBarWidgetBoss);
  auto* data = bar->Get<IScrollBarData>();
  data->SetMaximum(70);
  fRecorder.Attach(bar, IID_ISCROLLBARDATA);
  // Read before tracking, since EndTrack compares this start with the final value to decide
  // whether to announce a change.
  const int32 start = data->GetValue();
  // From 0, the values 10, 20 and 30 each send a changing message; the repeated 20 sends none.
  // EndTrack then adds one changed message, as 30 differs from the start.
  for (int32 v : {10, 20, 20, 30}) ScrollBar::Track(bar, v);
  ScrollBar::EndTrack(bar, start);
  EXPECT_EQ(data->GetValue(), 30);
  EXPECT_EQ(fRecorder.Changes(), (std::vector<ClassID>{kScrollValueChangingMessage, kScrollValueChangingMessage,
                                                       kScrollValueChangingMessage, kScrollValueChangedMessage}));
  fRecorder.Clear();
  ScrollBar::Track(bar, 30);
  ScrollBar::EndTrack(bar, 30);
  EXPECT_TRUE(fRecorder.Changes().empty()) << "a drag that ends where it started changes nothing";
}

TEST_F(WidgetDataTest, AButtonPressIsAnnouncedUnderTheButtonStateProtocol) {
  Boss* button = Make(kButtonWidgetBoss);
  fRecorder.Attach(button, IID_IBUTTONSTATE);
  button->Get<IButtonState>()->Press();
  ASSERT_EQ(fRecorder.Messages().size(), 1u);
  EXPECT_EQ(fRecorder.Messages()[0].fChange, kTrueStateMessage);
  EXPECT_EQ(fRecorder.Messages()[0].fProtocol, IID_IBUTTONSTATE);
  // The sender is compared by address as the button state interface, not as the boss that owns it.
  EXPECT_EQ(fRecorder.Messages()[0].fChangedBy, static_cast<void*>(button->Get<IButtonState>()));
}

TEST_F(WidgetDataTest, LabelsKeepTheirKeyAndMark) {
  for (ClassID cls : {kButtonWidgetBoss, kStaticTextWidgetBoss, kGroupPanelWidgetBoss, kDialogBoss}) {
    Boss* w = Make(cls);
    auto* label = w->Get<IWidgetLabel>();
    ASSERT_NE(label, nullptr) << session().Classes().NameOf(cls);
    EXPECT_TRUE(label->GetLabel().IsEmpty());
    // A label keeps the key and its mark as given, unlike text data, which can swap a key for its
    // translation when set.
    label->SetLabel(Key("Kinsoku Set:"));
    EXPECT_EQ(label->GetLabel().GetUTF8(), "Kinsoku Set:");
    EXPECT_TRUE(label->GetLabel().IsTranslatable());
  }
}

TEST_F(WidgetDataTest, GridSelectionRangeStoresExactlyWhatItIsGiven) {
  // Registers a class carrying the range interface under an id of its own; this has to come before
  // Make asks for that id.
  session().Classes().Add(
      BossClass{0x0D30, kHostedWidgetBoss, "kTestRangeBoss", {{IID_IGRIDSELECTIONRANGE, kGridSelectionRangeImpl}}});
  Boss* table = Make(0x0D30);
  auto* range = table->Get<IGridSelectionRange>();
  ASSERT_NE(range, nullptr);
  EXPECT_EQ(range->GetStart(), 0);
  EXPECT_EQ(range->GetEnd(), 0);
  EXPECT_EQ(range->GetFlag(), 0);
  struct Case {
    int32 fStart, fEnd, fFlag;
  } cases[] = {{3, 6, 1}, {0x7FFFFFEF, 0x7FFFFFF0, 0}, {5, 2, 7}, {-1, -1, 0}};
  for (const Case& c : cases) {
    range->SetRange(c.fStart, c.fEnd, c.fFlag);
    int32 s = 0, e = 0, f = 0;
    range->GetRange(&s, &e, &f);
    EXPECT_EQ(s, c.fStart);
    EXPECT_EQ(e, c.fEnd);
    EXPECT_EQ(f, c.fFlag);
    EXPECT_EQ(range->GetStart(), c.fStart);
    EXPECT_EQ(range->GetEnd(), c.fEnd);
    EXPECT_EQ(range->GetFlag(), c.fFlag);
    range->GetRange(&s, &e);  // the flag is optional
    EXPECT_EQ(s, c.fStart);
  }
}

}  // namespace
