// How the program shows alerts: native message boxes in the desktop shell, a queue of scripted
// answers in the script driver and tests. The session holds one presenter, installed by the program.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "KedTypes.h"
#include "runtime/Session.h"

struct AlertRequest {
  enum Kind { kModal, kInformation, kWarning };
  Kind fKind = kModal;
  std::string fMessage;               // translated
  std::vector<std::string> fButtons;  // translated labels, 1 to 3
  int16 fDefaultButton = 1;
  int16 fCancelButton = 2;
};

// One alert as it was shown and answered, for the state report.
struct AlertRecord {
  AlertRequest fRequest;
  int16 fAnswer = 0;  // 1-based button index
};

class Presenter {
 public:
  virtual ~Presenter() = default;
  // Shows the alert modally and answers the 1-based index of the button pressed.
  virtual int16 ShowAlert(const AlertRequest& request) = 0;
};

// Answers alerts from a queue. An alert with no queued answer is an error that names the alert:
// it is recorded, reported through the assertion channel and answered with the cancel button.
class ScriptedPresenter : public Presenter {
 public:
  void QueueAnswer(int16 button) { fAnswers.push_back(button); }
  // Queues the button whose (translated or untranslated) label is label; resolved when shown.
  void QueueAnswerLabel(std::string label) { fLabelAnswers.push_back(std::move(label)); }
  size_t Pending() const { return fAnswers.size() + fLabelAnswers.size(); }
  int16 ShowAlert(const AlertRequest& request) override;
  // Alerts that came with no answer queued, described ("Kinsoku_Existed" …).
  const std::vector<std::string>& Unanswered() const { return fUnanswered; }

 private:
  std::deque<int16> fAnswers;
  std::deque<std::string> fLabelAnswers;
  std::vector<std::string> fUnanswered;
};

// The session's alert service: translation of texts, the presenter and the record of every alert.
class Alerts : public SessionService {
 public:
  explicit Alerts(Session& session);
  // The presenter in use; a ScriptedPresenter until the program installs another.
  Presenter& GetPresenter() { return *fPresenter; }
  ScriptedPresenter* GetScripted() { return dynamic_cast<ScriptedPresenter*>(fPresenter.get()); }
  void SetPresenter(std::unique_ptr<Presenter> presenter) { fPresenter = std::move(presenter); }
  // Translates every text that is a key of the string tables, shows the alert (the session is busy
  // meanwhile), records it and answers the button.
  int16 Show(AlertRequest request);
  const std::vector<AlertRecord>& History() const { return fHistory; }

 private:
  Session& fSession;
  std::unique_ptr<Presenter> fPresenter;
  std::vector<AlertRecord> fHistory;
};
