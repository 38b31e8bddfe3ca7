// The set-name list of the main dialog: what it holds, how a choice loads a set (asking about
// unsaved changes first), and how it follows loads, creations and deletions of the set manager.
#include "SetDialogTest.h"

namespace {

class SetNameObserverTest : public SetDialogTest {
 protected:
  const std::vector<std::string> kBuiltIns = {"kHardKinsokuName", "kSoftKinsokuName", "kKoreanKinsokuName",
                                              "kSimpChineseKinsokuName", "kTradChineseKinsokuName"};
  std::vector<std::string> WithBuiltIns(std::vector<std::string> user) {
    if (!user.empty()) user.push_back("-");
    user.insert(user.end(), kBuiltIns.begin(), kBuiltIns.end());
    return user;
  }
  int32 Selected() { return SetNameChoice()->GetSelected(); }
};

TEST_F(SetNameObserverTest, HoldsTheUserSetsThenTheSeparatorThenTheBuiltInSetsByTheirOwnNames) {
  EXPECT_EQ(Texts(SetNames()), WithBuiltIns({"Mine", "Second"}));
  EXPECT_EQ(Selected(), 0) << "the current set is selected";
  for (int32 i = 0; i < SetNames()->Length(); ++i) {
    SCOPED_TRACE(SetNames()->GetString(i).GetUTF8());
    // User names and the separator are shown as they stand, built-in names are keys.
    EXPECT_EQ(bool(SetNames()->GetString(i).IsTranslatable()), i > 2);
  }
}

TEST_F(SetNameObserverTest, WithoutUserSetsThereIsNoSeparator) {
  fMain->PressCancel();
  // The defaults, which own the tables once no document is open, hold the built-in sets only.
  CloseDocument();
  IDialog* dialog = OpenMainDialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(Texts(SetNames()), WithBuiltIns({}));
  EXPECT_EQ(Selected(), IndexOf(Current()));
  EXPECT_EQ(Current(), "kHardKinsokuName");
  dialog->PressCancel();
}

TEST_F(SetNameObserverTest, ChoosingAnotherEntryLoadsItsSetByTheStoredName) {
  struct Case {
    const char* entry;
    bool translatable;
  };
  for (Case c : {Case{"Second", false}, Case{"kKoreanKinsokuName", true}, Case{"Mine", false}}) {
    SCOPED_TRACE(c.entry);
    Recorder().Clear();
    const size_t alerts = AlertCount();
    Choose(IndexOf(c.entry));
    EXPECT_EQ(Current(), c.entry) << "a built-in set is loaded by its own name, never its translation";
    EXPECT_EQ(bool(M()->GetCurrentSetName().IsTranslatable()), c.translatable);
    EXPECT_EQ(CountOf(kKinsokuDlgSetLoadedMessage), 1);
    EXPECT_EQ(Selected(), IndexOf(c.entry));
    EXPECT_EQ(AlertCount(), alerts) << "no changes, no question";
  }
}

TEST_F(SetNameObserverTest, ChoosingTheCurrentEntryDoesNothingNotEvenAsk) {
  ModifyCurrentSet();
  Recorder().Clear();
  const size_t alerts = AlertCount();
  // Chosen again, as the list's own handler reports a choice.
  Boss::Of(WidgetNamed("SetNameList"))->Get<ISubject>()->Change(kPopupChangeStateMessage, IID_ISTRINGLISTCONTROLDATA);
  EXPECT_EQ(AlertCount(), alerts);
  EXPECT_TRUE(Recorder().Changes().empty());
  EXPECT_TRUE(M()->IsModified());
  EXPECT_EQ(WorkingClass(0), U"、。\u3063");
}

TEST_F(SetNameObserverTest, LeavingAModifiedSetAsksOnceAndFollowsTheAnswer) {
  struct Case {
    const char* answer;
    int16 button;
    std::u32string stored;  // class 0 of "Mine" in the host afterwards
  };
  for (const Case& c : {Case{"No", 2, U"、。"}, Case{"Yes", 1, U"、。\u3063"}}) {
    SCOPED_TRACE(c.answer);
    ASSERT_TRUE(M()->LoadSet("Mine", kTrue));
    ModifyCurrentSet();
    Recorder().Clear();
    const size_t alerts = AlertCount();

    Answers().QueueAnswer(c.button);
    Choose(IndexOf("Second"));

    ASSERT_EQ(AlertCount(), alerts + 1) << "asked once";
    const AlertRequest& prompt = LastAlert();
    EXPECT_EQ(prompt.fKind, AlertRequest::kModal);
    EXPECT_EQ(prompt.fMessage, Translated("Kinsoku set \"^1\" is saved so that the content is modified.", "Mine"));
    EXPECT_EQ(prompt.fButtons, Labels({"Yes", "No"})) << "no third button";
    EXPECT_EQ(prompt.fDefaultButton, 1);
    EXPECT_EQ(prompt.fCancelButton, 2);

    EXPECT_EQ(TableChars(TableUID("Mine"), 0), c.stored);
    EXPECT_EQ(Current(), "Second") << "either way the chosen set is loaded";
    EXPECT_FALSE(M()->IsModified());
    EXPECT_EQ(Selected(), IndexOf("Second"));
    // After "Yes" the save's modified message comes before the load's.
    std::vector<ClassID> changes = Recorder().Changes();
    ASSERT_FALSE(changes.empty());
    EXPECT_EQ(changes.front(), kKinsokuDlgModifiedChangedMessage);
    EXPECT_EQ(changes.back(), kKinsokuDlgSetLoadedMessage);
  }
}

// The host's drop-down lets every entry be chosen, the separator included.
TEST_F(SetNameObserverTest, ChoosingTheSeparatorLoadsNothing) {
  const int32 separator = IndexOf("-");
  ASSERT_EQ(separator, 2);
  Recorder().Clear();
  Choose(separator);
  EXPECT_EQ(Current(), "Mine");
  EXPECT_EQ(CountOf(kKinsokuDlgSetLoadedMessage), 0);
  EXPECT_EQ(Selected(), separator);

  // The separator is now the entry last accepted: choosing it again does nothing, and choosing
  // the current set's entry loads that set anew.
  Boss::Of(WidgetNamed("SetNameList"))->Get<ISubject>()->Change(kPopupChangeStateMessage, IID_ISTRINGLISTCONTROLDATA);
  EXPECT_TRUE(Recorder().Changes().empty());
  Choose(IndexOf("Mine"));
  EXPECT_EQ(CountOf(kKinsokuDlgSetLoadedMessage), 1);
  EXPECT_EQ(Selected(), 0);
}

TEST_F(SetNameObserverTest, FollowsLoadsMadeElsewhere) {
  for (const char* name : {"kTradChineseKinsokuName", "Second", "kHardKinsokuName"}) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(M()->LoadSet(name, kTrue));
    EXPECT_EQ(Selected(), IndexOf(name));
  }
  // A load without notification leaves the list where it was.
  ASSERT_TRUE(M()->LoadSet("Mine", kFalse));
  EXPECT_EQ(Selected(), IndexOf("kHardKinsokuName"));
}

TEST_F(SetNameObserverTest, ADeletionRebuildsTheListAndLoadsItsFirstEntryWhenTheCurrentSetWentWithIt) {
  struct Case {
    const char* what;
    std::vector<std::string> deleted;
    const char* currentBefore;
    std::vector<std::string> userSetsAfter;
    const char* currentAfter;
  };
  const Case cases[] = {
      {"the current set, first in the list", {"Mine"}, "Mine", {"Second"}, "Second"},
      {"the current set, second in the list", {"Second"}, "Second", {"Mine"}, "Mine"},
      {"another set", {"Second"}, "Mine", {"Mine"}, "Mine"},
      {"every user set", {"Mine", "Second"}, "Mine", {}, "kHardKinsokuName"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from the test document's two user sets.
    for (const char* name : {"Mine", "Second"})
      if (TableUID(name) == 0) AddUserSet(name, {U"\u3001", U"", U"", U""});
    ASSERT_TRUE(M()->LoadSet(c.currentBefore, kTrue));
    Recorder().Clear();
    for (const std::string& name : c.deleted) M()->DeleteSet(KedString(name));
    EXPECT_EQ(Texts(SetNames()), WithBuiltIns(c.userSetsAfter));
    EXPECT_EQ(Current(), c.currentAfter);
    EXPECT_EQ(Selected(), IndexOf(c.currentAfter));
    const bool reloaded = std::string(c.currentBefore) != c.currentAfter || c.deleted.size() > 1;
    EXPECT_EQ(CountOf(kKinsokuDlgSetLoadedMessage) > 0, reloaded);
  }
}

TEST_F(SetNameObserverTest, ACreationRebuildsTheListAndSelectsTheNewSet) {
  M()->CreateSet(KedString("Second"), KedString("Third"));
  EXPECT_EQ(Texts(SetNames()), WithBuiltIns({"Mine", "Second", "Third"}));
  EXPECT_EQ(Current(), "Third");
  EXPECT_EQ(Selected(), 2);
  EXPECT_EQ(WorkingClass(0), U"abc");
}

TEST_F(SetNameObserverTest, AttachingTwiceKeepsOneAttachment) {
  IObserver* observer = MainWidget("SetNameList")->Get<IObserver>();
  ASSERT_NE(observer, nullptr);
  observer->AutoAttach();
  EXPECT_EQ(Texts(SetNames()), WithBuiltIns({"Mine", "Second"}));
  Recorder().Clear();
  Choose(IndexOf("Second"));
  EXPECT_EQ(CountOf(kKinsokuDlgSetLoadedMessage), 1) << "one choice, one load";

  // Detached, it no longer follows the set manager; attached again, it does.
  observer->AutoDetach();
  ASSERT_TRUE(M()->LoadSet("Mine", kTrue));
  EXPECT_EQ(Selected(), IndexOf("Second"));
  observer->AutoAttach();
  EXPECT_EQ(Selected(), IndexOf("Mine"));
}

}  // namespace
