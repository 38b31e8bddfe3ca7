// Alerts: texts that are keys of the string tables are shown translated and others as they stand,
// information and warning alerts have the one button "OK", the session is busy while an alert is
// up, and scripted answers (by index or label) are used in order; buttons get their roles and
// Escape its answer from the labels; an alert without a fitting answer is recorded, reported
// naming it, and answered as Escape would answer it.
#include <gtest/gtest.h>

#include "CAlert.h"
#include "ISession.h"
#include "InterfacePtr.h"
#include "UiTest.h"
#include "runtime/Translations.h"
#include "ui/Presenter.h"

namespace {

// The user, as far as an alert is concerned: sees what is shown and answers one button.
class WatchingUser : public Presenter {
 public:
  explicit WatchingUser(int16 answer) : fAnswer(answer) {}
  // Records the request and the session's busy state at the moment the alert is up, so a test can
  // examine both after the call has returned. The answer is handed back whatever buttons the
  // request has.
  int16 ShowAlert(const AlertRequest& request) override {
    fSeen.push_back(request);
    InterfacePtr<ISessionState> state(GetExecutionContextSession()->QuerySessionState());
    // A session without a state object counts as not busy, so a test that expects true fails
    // instead of calling through nil.
    fBusyWhileShown.push_back(state && state->IsBusy());
    return fAnswer;
  }
  std::vector<AlertRequest> fSeen;
  std::vector<bool> fBusyWhileShown;

 private:
  // Counts the buttons as shown, from 1. With "Yes", "" and "Cancel" an answer of 2 means Cancel,
  // which ModalAlert gives back as 3.
  int16 fAnswer;
};

class AlertTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    auto& t = session().Service<Translations>();
    // "Alert_Test_English_Only" is left out of the Japanese table on purpose: a case below expects
    // its English text under the Japanese locale.
    t.AddTable("en_US", {{"Alert_Test_Question", "Shall we?"},
                         {"Alert_Test_Go", "Go ahead"},
                         {"Alert_Test_English_Only", "Only in English"}});
    // "OK" is a key here too, so even the standard button label comes out translated under this
    // locale.
    t.AddTable("ja_JP", {{"Alert_Test_Question", "よろしいですか"}, {"Alert_Test_Go", "進む"}, {"OK", "了解"}});
    alerts().SetPresenter(std::make_unique<ScriptedPresenter>());
  }
  Alerts& alerts() { return session().Service<Alerts>(); }
  // Dereferences what GetScripted() gives, so use it only while a ScriptedPresenter is installed.
  // SetUp installs one and Watch() puts a WatchingUser in its place.
  ScriptedPresenter& scripted() { return *alerts().GetScripted(); }
  // Puts a new user in place of the current presenter. Alerts takes over the object, so the
  // reference is for use only until the next presenter is set.
  WatchingUser& Watch(int16 answer) {
    auto user = std::make_unique<WatchingUser>(answer);
    // Taken before the move, because the unique_ptr is empty afterwards.
    WatchingUser& ref = *user;
    alerts().SetPresenter(std::move(user));
    return ref;
  }
};

TEST_F(AlertTest, KeysAreShownTranslatedAndOtherTextsAsTheyStand) {
  // fShown and fButtons are what the user should see; the other fields go into the call. An empty
  // label makes no button, so "OK" with "" gives a list of one.
  struct Case {
    LocaleID fLocale;
    const char* fMessage;
    const char* fButton1;
    const char* fButton2;
    std::string fShown;
    std::vector<std::string> fButtons;
  } cases[] = {
      {kEnglishLocale, "Alert_Test_Question", "Alert_Test_Go", "Plain label", "Shall we?", {"Go ahead", "Plain label"}},
      {kJapaneseLocale,
       "Alert_Test_Question",
       "Alert_Test_Go",
       "Plain label",
       "よろしいですか",
       {"進む", "Plain label"}},
      {kJapaneseLocale, "Alert_Test_English_Only", "OK", "", "Only in English", {"了解"}},
      {kEnglishLocale, "A text that is no key: ^1", "Yes?", "No?", "A text that is no key: ^1", {"Yes?", "No?"}},
  };
  for (const Case& c : cases) {
    session().Service<Translations>().SetLocale(c.fLocale);
    // A new user for each case starts with an empty fSeen, which is what lets the size be compared
    // with 1 every time.
    WatchingUser& user = Watch(1);
    EXPECT_EQ(CAlert::ModalAlert(c.fMessage, c.fButton1, c.fButton2, "", 1, 2), 1);
    ASSERT_EQ(user.fSeen.size(), 1u);
    EXPECT_EQ(user.fSeen[0].fMessage, c.fShown);
    // The text as the caller gave it is kept beside the translated one, so an alert can be
    // identified whatever the locale.
    EXPECT_EQ(user.fSeen[0].fKey, c.fMessage);
    EXPECT_EQ(user.fSeen[0].fButtons, c.fButtons);
    EXPECT_EQ(user.fSeen[0].fKind, AlertRequest::kModal);
  }
  // The history belongs to Alerts and not to the presenter: four cases with four different users
  // still add up to 4.
  EXPECT_EQ(alerts().History().size(), 4u) << "every alert is recorded";
}

TEST_F(AlertTest, InformationAndWarningAlertsHaveTheOneButtonOK) {
  // One user takes both alerts, so fSeen holds the information alert at 0 and the warning at 1.
  WatchingUser& user = Watch(1);
  CAlert::InformationAlert("Alert_Test_Question");
  CAlert::WarningAlert("Careful.");
  ASSERT_EQ(user.fSeen.size(), 2u);
  EXPECT_EQ(user.fSeen[0].fKind, AlertRequest::kInformation);
  EXPECT_EQ(user.fSeen[1].fKind, AlertRequest::kWarning);
  for (const auto& r : user.fSeen) {
    EXPECT_EQ(r.fButtons, (std::vector<std::string>{"OK"}));
    EXPECT_EQ(r.fDefaultButton, 1);
    EXPECT_EQ(r.fCancelButton, 1);
  }
  EXPECT_EQ(user.fSeen[0].fMessage, "Shall we?");
}

TEST_F(AlertTest, TheSessionIsBusyWhileAnAlertIsUp) {
  WatchingUser& user = Watch(2);
  // Held over the whole test, so the same state object is asked before, during (by the user) and
  // after the alerts.
  InterfacePtr<ISessionState> state(GetExecutionContextSession()->QuerySessionState());
  ASSERT_TRUE(state);
  EXPECT_FALSE(state->IsBusy());
  EXPECT_EQ(CAlert::ModalAlert("Alert_Test_Question", "Yes", "No", "", 1, 2), 2);
  CAlert::InformationAlert("Done.");
  EXPECT_EQ(user.fBusyWhileShown, (std::vector<bool>{true, true}));
  EXPECT_FALSE(state->IsBusy()) << "and no longer once it was answered";
}

TEST_F(AlertTest, ScriptedAnswersAreUsedInTheOrderTheyWereQueued) {
  // The four answers meet Q1 to Q4 in turn. Index 2 gives 2, "No" is the second of Yes/No/Cancel
  // and gives 2, the key finds the second button of Q3, and "Go ahead" finds the first button of
  // Q4.
  scripted().QueueAnswer(2);
  scripted().QueueAnswerLabel("No");
  scripted().QueueAnswerLabel("Alert_Test_Go");  // by its key: matches the translated label
  scripted().QueueAnswerLabel("Go ahead");       // by the label as shown
  EXPECT_EQ(scripted().Pending(), 4u);
  EXPECT_EQ(CAlert::ModalAlert("Q1", "Yes", "No", "Cancel", 1, 2), 2);
  EXPECT_EQ(CAlert::ModalAlert("Q2", "Yes", "No", "Cancel", 1, 2), 2);
  // Default and cancel are both 1 here, so a result of 2 can only come from the matched label.
  EXPECT_EQ(CAlert::ModalAlert("Q3", "Stay", "Alert_Test_Go", "", 1, 1), 2);
  EXPECT_EQ(CAlert::ModalAlert("Q4", "Alert_Test_Go", "Stay", "", 1, 2), 1);
  EXPECT_EQ(scripted().Pending(), 0u);
  // Shows that the results came from the queue and not from the Escape fallback, which would have
  // given 3 for Q1 and Q2.
  EXPECT_TRUE(scripted().Unanswered().empty());
  EXPECT_TRUE(AssertionMessages().empty());
  ASSERT_EQ(alerts().History().size(), 4u);
  // Index 2 is Q3, as the history counts from 0 in the order of the calls.
  EXPECT_EQ(alerts().History()[2].fAnswer, 2);
}

TEST_F(AlertTest, ButtonRolesAndEscapeFollowTheLabelsNotTheCallersNumbers) {
  using R = AlertRole;
  // fLabels needs three entries because the loop passes indexes 0 to 2, with "" for a button left
  // out. fRoles lists only the buttons shown. fEscape is the number of the button labelled Cancel,
  // or 0 where several buttons include none.
  struct Case {
    const char* fWhat;
    std::vector<KedString> fLabels;
    std::vector<AlertRole> fRoles;
    int16 fEscape;
  } cases[] = {
      {"the OK prompt", {"Yes", "No", "Cancel"}, {R::kYes, R::kNo, R::kCancel}, 3},
      {"the switch question: No drops the changes", {"Yes", "No", ""}, {R::kYes, R::kNo}, 0},
      {"a confirmation", {"OK", "Cancel", ""}, {R::kAccept, R::kCancel}, 2},
      {"Cancel wherever it stands", {"Cancel", "Alert_Test_Go", ""}, {R::kCancel, R::kOther}, 1},
      {"the close prompt", {"Save", "Don't Save", "Cancel"}, {R::kAccept, R::kDiscard, R::kCancel}, 3},
      {"labels of no role", {"Stay", "Alert_Test_Go", ""}, {R::kOther, R::kOther}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fWhat);
    WatchingUser& user = Watch(1);
    // The caller's numbers are 1 and 2 in every case, so the differing Escape results (3, 0, 2, 1,
    // 3, 0) must come from the labels.
    CAlert::ModalAlert("Alert_Test_Question", c.fLabels[0], c.fLabels[1], c.fLabels[2], 1, 2);
    ASSERT_EQ(user.fSeen.size(), 1u);
    EXPECT_EQ(user.fSeen[0].fRoles, c.fRoles);
    EXPECT_EQ(user.fSeen[0].fEscapeButton, c.fEscape);
    EXPECT_EQ(user.fSeen[0].fDefaultButton, 1);
    EXPECT_EQ(user.fSeen[0].fCancelButton, 2) << "the caller's number is kept as given";
  }
  // A fresh user, so the loop below sees only the two one-button alerts.
  WatchingUser& user = Watch(1);
  CAlert::InformationAlert("Done.");
  CAlert::WarningAlert("Careful.");
  for (const AlertRequest& r : user.fSeen) {
    EXPECT_EQ(r.fRoles, (std::vector<AlertRole>{R::kAccept}));
    EXPECT_EQ(r.fEscapeButton, 1) << "Escape closes a one-button alert";
  }
}

TEST_F(AlertTest, AnAlertWithoutAFittingAnswerIsReportedAndAnsweredAsEscapeWould) {
  // Each entry prepares the queue for one alert and names the report expected from it. An answer
  // of 3 fits nothing because the alerts in the loop show two buttons.
  struct Queue {
    const char* fWhat;
    std::function<void(ScriptedPresenter&)> fQueue;
    const char* fReport;
  } queues[] = {
      {"no answer queued", [](ScriptedPresenter&) {}, "alert with no scripted answer: Alert_Test_Question"},
      {"an answer beyond the buttons", [](ScriptedPresenter& p) { p.QueueAnswer(3); },
       "scripted answer 3 is no button of the alert: Alert_Test_Question"},
      {"a label no button has", [](ScriptedPresenter& p) { p.QueueAnswerLabel("Maybe"); },
       "scripted answer \"Maybe\" is no button of the alert: Alert_Test_Question"},
  };
  // fAnswer is what Escape gives: 0 for Yes/No, although the caller names 2 as its cancel button,
  // and 2 for OK/Cancel, where the second label is Cancel.
  struct Kind {
    const char* fWhat;
    const char* fButton1;
    const char* fButton2;
    int16 fAnswer;
  } kinds[] = {
      {"Yes/No: no button, which is no Yes", "Yes", "No", 0},
      {"OK/Cancel: Cancel", "OK", "Cancel", 2},
  };
  for (const Kind& k : kinds) {
    for (const Queue& q : queues) {
      SCOPED_TRACE(std::string(k.fWhat) + ", " + q.fWhat);
      // Cleared on each round so that exactly one report can be expected. The unanswered list and
      // the history keep growing, which is why they are read with back().
      session().Assertions().Clear();
      // An answer that fits no button is used up all the same: the round after "Maybe" queues
      // nothing and expects the report for an empty queue.
      q.fQueue(scripted());
      EXPECT_EQ(CAlert::ModalAlert("Alert_Test_Question", k.fButton1, k.fButton2, "", 1, 2), k.fAnswer);
      ASSERT_FALSE(scripted().Unanswered().empty());
      EXPECT_EQ(scripted().Unanswered().back().fAlert, "Alert_Test_Question");
      EXPECT_EQ(scripted().Unanswered().back().fReason, q.fReport);
      ASSERT_EQ(AssertionMessages().size(), 1u);
      EXPECT_EQ(AssertionMessages()[0], q.fReport);
      EXPECT_EQ(alerts().History().back().fAnswer, k.fAnswer);
    }
  }
  session().Assertions().Clear();
  // Nothing is queued any more, so Escape decides: Cancel is the third label and the result is 3,
  // not the caller's cancel number 2.
  EXPECT_EQ(CAlert::ModalAlert("Q", "Yes", "No", "Cancel", 1, 2), 3) << "the OK prompt stays open";
  session().Assertions().Clear();
  CAlert::WarningAlert("Careful.");
  EXPECT_EQ(scripted().Unanswered().back().fAlert, "Careful.") << "a text that is no key names the alert itself";
  EXPECT_EQ(alerts().History().back().fAnswer, 1);
  session().Assertions().Clear();
}

TEST_F(AlertTest, AButtonLeftOutKeepsTheNumberingOfTheOthers) {
  // Two numberings meet here. The user sees Yes as 1 and Cancel as 2, while the caller counts the
  // empty label as well. Its cancel number 3 becomes 2 in the request, and the user's 2 becomes 3
  // on the way back.
  WatchingUser& user = Watch(2);
  EXPECT_EQ(CAlert::ModalAlert("Q", "Yes", "", "Cancel", 1, 3), 3) << "the second button shown is button 3";
  ASSERT_EQ(user.fSeen.size(), 1u);
  EXPECT_EQ(user.fSeen[0].fButtons, (std::vector<std::string>{"&Yes", "Cancel"}))
      << "translated, with the mnemonic that the face underlines";
  EXPECT_EQ(user.fSeen[0].fCancelButton, 2);
  // From here on the WatchingUser is replaced, so the reference to it is not used again.
  alerts().SetPresenter(std::make_unique<ScriptedPresenter>());
  EXPECT_EQ(CAlert::ModalAlert("Q", "Yes", "", "Cancel", 1, 3), 3)
      << "unanswered: the cancel button, by its own number";
  session().Assertions().Clear();
}

}  // namespace
