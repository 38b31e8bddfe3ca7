// The Alerts service and the scripted presenter (Presenter.h).
//
// Host choices: a text is translated when it is a key of any string table (Translations::IsKey);
// a queued label answer matches a button by its shown label (with or without its mnemonic marker)
// or by the label's translation.
#include <algorithm>
#include <utility>

#include "KedAssert.h"
#include "Mnemonic.h"
#include "Presenter.h"
#include "runtime/SessionBusy.h"
#include "runtime/Translations.h"

namespace {

constexpr const char* kSourceFile = "host/ui/Alerts";

// Prefers the key, which Alerts::Show sets to the untranslated message, so reports read the same
// in every locale.
std::string Describe(const AlertRequest& r) {
  return r.fKey.empty() ? r.fMessage : r.fKey;
}

// Compares the exact English label, so a translated one would come out as kOther.
AlertRole RoleOf(const std::string& label) {
  static const std::pair<const char*, AlertRole> kRoles[] = {
      {"OK", AlertRole::kAccept}, {"Save", AlertRole::kAccept},   {"Yes", AlertRole::kYes},
      {"No", AlertRole::kNo},     {"Cancel", AlertRole::kCancel}, {"Don't Save", AlertRole::kDiscard},
  };
  for (const auto& [name, role] : kRoles)
    if (label == name) return role;
  return AlertRole::kOther;
}

}  // namespace

// Fills fRoles in step with fButtons. Escape gets the 1-based position of the first Cancel: Save,
// Don't Save, Cancel gives 3. A single button answers Escape whatever its label; otherwise the
// value stays 0.
void AssignAlertRoles(AlertRequest& request) {
  request.fRoles.clear();
  for (const std::string& label : request.fButtons) request.fRoles.push_back(RoleOf(label));
  request.fEscapeButton = 0;
  for (size_t i = 0; i < request.fRoles.size(); ++i)
    if (request.fRoles[i] == AlertRole::kCancel && request.fEscapeButton == 0) request.fEscapeButton = int16(i + 1);
  if (request.fEscapeButton == 0 && request.fButtons.size() == 1) request.fEscapeButton = 1;
}

int16 ScriptedPresenter::ShowAlert(const AlertRequest& request) {
  std::string problem;
  if (fAnswers.empty()) {
    problem = "alert with no scripted answer: " + Describe(request);
  } else {
    Answer answer = fAnswers.front();
    // Removed before it is checked, so an answer that does not fit is used up and the next alert
    // takes the next one.
    fAnswers.pop_front();
    // A nonzero number picks the button by position; 0 means the answer is given by label.
    if (answer.fButton != 0) {
      if (answer.fButton >= 1 && size_t(answer.fButton) <= request.fButtons.size()) return answer.fButton;
      problem =
          "scripted answer " + std::to_string(answer.fButton) + " is no button of the alert: " + Describe(request);
    } else {
      std::string translated = answer.fLabel;
      // Without a session the label is compared untranslated.
      if (Session* s = Session::Current()) translated = s->Service<Translations>().Translate(answer.fLabel);
      for (size_t i = 0; i < request.fButtons.size(); ++i) {
        const std::string& shown = request.fButtons[i];
        if (shown == answer.fLabel || shown == translated || Mnemonic::Strip(shown) == answer.fLabel)
          return int16(i + 1);
      }
      problem = "scripted answer \"" + answer.fLabel + "\" is no button of the alert: " + Describe(request);
    }
  }
  // Reported before the text is moved into fUnanswered. The run then goes on with the Escape
  // answer.
  KedReportAssertion(problem.c_str(), kSourceFile, __LINE__);
  fUnanswered.push_back({Describe(request), std::move(problem)});
  return request.fEscapeButton;
}

Alerts::Alerts(Session& session) : fSession(session), fPresenter(std::make_unique<ScriptedPresenter>()) {}

int16 Alerts::Show(AlertRequest request) {
  // The key must be saved before the message is replaced by its translation below.
  if (request.fKey.empty()) request.fKey = request.fMessage;
  // Has to precede the translation of the labels, because roles are found by the English text.
  AssignAlertRoles(request);
  auto& translations = fSession.Service<Translations>();
  auto shown = [&](const std::string& text) { return translations.IsKey(text) ? translations.Translate(text) : text; };
  request.fMessage = shown(request.fMessage);
  for (auto& b : request.fButtons) b = shown(b);
  int16 answer = 0;
  {
    // The session counts as busy just while the presenter runs; the hold ends with this block,
    // before the history is written.
    SessionBusy::Hold busy(fSession);
    answer = fPresenter->ShowAlert(request);
  }
  // The stored request has the texts as shown, while fKey still identifies the alert.
  fHistory.push_back({request, answer});
  return answer;
}
