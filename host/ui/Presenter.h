// How the program shows alerts: native message boxes in the desktop shell, a queue of scripted
// answers in the script driver and tests. The session holds one presenter, installed by the program.
//
// Buttons and Escape, the same for every presenter:
// - A button's role comes from its label as the caller gave it (before translation): "OK" and
//   "Save" accept, "Yes" and "No" answer the question, "Don't Save" discards, "Cancel" cancels;
//   any other label is an action. A face places the buttons by their roles in the platform's
//   usual order; the answer is always the button's position in the alert (1 to 3).
// - Escape and the window's close button answer the "Cancel" button, or the only button of a
//   one-button alert. An alert with neither (a Yes/No question, whose No drops the user's changes)
//   cannot be dismissed: it waits for a button. The caller's cancel number does not decide this:
//   the editor passes 2 for every question, which names No in its save prompts.
// - Return presses the default button, the caller's default number.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "KedTypes.h"
#include "runtime/Session.h"

enum class AlertRole { kAccept, kYes, kNo, kDiscard, kCancel, kOther };

struct AlertRequest {
  enum Kind { kModal, kInformation, kWarning };
  Kind fKind = kModal;
  std::string fMessage;               // translated
  std::string fKey;                   // the message as the caller gave it (a key or a text)
  std::vector<std::string> fButtons;  // translated labels, 1 to 3
  std::vector<AlertRole> fRoles;      // one per button, by its label as given (AssignAlertRoles)
  int16 fDefaultButton = 1;           // the one Return presses
  int16 fCancelButton = 2;            // the caller's cancel number, as given
  int16 fEscapeButton = 0;            // the answer of Escape and the close button; 0: they do nothing
};

// Gives request the roles of its buttons, from fButtons as the caller gave them, and the Escape
// answer that follows from them (above).
void AssignAlertRoles(AlertRequest& request);

// One alert as it was shown and answered, for the state report.
struct AlertRecord {
  AlertRequest fRequest;
  int16 fAnswer = 0;  // 1-based button index; 0: no button (an unanswered scripted alert)
};

class Presenter {
 public:
  virtual ~Presenter() = default;
  // Shows the alert modally and answers the 1-based index of the button pressed, or the Escape
  // answer when the alert was dismissed.
  virtual int16 ShowAlert(const AlertRequest& request) = 0;
};

// An alert that came with no fitting answer queued, and why.
struct UnansweredAlert {
  std::string fAlert;   // its key as the caller gave it, or its text ("Kinsoku_Existed" …)
  std::string fReason;  // "alert with no scripted answer: …", "scripted answer 3 is no button of the alert: …"
};

// Answers alerts from a queue, in the order the answers were queued. An alert with no queued
// answer, or whose answer names no button of it, is an error that names the alert: it is recorded
// with the reason in Unanswered, reported with it through the assertion channel, and answered as
// Escape would answer it: 0 (no button pressed) for an alert that Escape cannot dismiss.
class ScriptedPresenter : public Presenter {
 public:
  void QueueAnswer(int16 button) { fAnswers.push_back({button, {}}); }
  // Queues the button whose (translated or untranslated) label is label; resolved when shown.
  void QueueAnswerLabel(std::string label) { fAnswers.push_back({0, std::move(label)}); }
  size_t Pending() const { return fAnswers.size(); }
  void ClearAnswers() { fAnswers.clear(); }
  int16 ShowAlert(const AlertRequest& request) override;
  // Alerts that came with no fitting answer queued, in order.
  const std::vector<UnansweredAlert>& Unanswered() const { return fUnanswered; }

 private:
  struct Answer {
    int16 fButton;  // 0: by label
    std::string fLabel;
  };
  std::deque<Answer> fAnswers;
  std::vector<UnansweredAlert> fUnanswered;
};

// The session's alert service: translation of texts, the presenter and the record of every alert.
// CAlert comes here: information and warning alerts have the one button "OK".
class Alerts : public SessionService {
 public:
  explicit Alerts(Session& session);
  // The presenter in use; a ScriptedPresenter until the program installs another.
  Presenter& GetPresenter() { return *fPresenter; }
  ScriptedPresenter* GetScripted() { return dynamic_cast<ScriptedPresenter*>(fPresenter.get()); }
  void SetPresenter(std::unique_ptr<Presenter> presenter) { fPresenter = std::move(presenter); }
  // Assigns the buttons' roles (AssignAlertRoles), translates every text that is a key of the
  // string tables, shows the alert (the session is busy meanwhile), records it and answers the
  // button.
  int16 Show(AlertRequest request);
  const std::vector<AlertRecord>& History() const { return fHistory; }

 private:
  Session& fSession;
  std::unique_ptr<Presenter> fPresenter;
  std::vector<AlertRecord> fHistory;
};
