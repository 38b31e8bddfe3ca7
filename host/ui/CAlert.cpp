// CAlert: the plug-in's alerts, shown through the session's Alerts service. A button left out
// (empty label) keeps the numbering of the others: the answer is the button's own position 1 to 3,
// or 0 when no button was pressed. Without a session there is no one to ask: the answer is what
// Escape would answer (Presenter.h).
#include "CAlert.h"

#include <vector>

#include "Presenter.h"

namespace {

int16 Show(AlertRequest::Kind kind, const KedString& message, const std::vector<KedString>& labels, int16 defaultButton,
           int16 cancelButton) {
  AlertRequest request;
  request.fKind = kind;
  request.fMessage = message.GetUTF8();
  std::vector<int16> positions;
  for (size_t i = 0; i < labels.size(); ++i) {
    if (labels[i].IsEmpty()) continue;
    request.fButtons.push_back(labels[i].GetUTF8());
    positions.push_back(int16(i + 1));
  }
  if (positions.empty()) {
    request.fButtons.push_back("OK");
    positions.push_back(1);
  }
  auto indexOf = [&](int16 position, int16 fallback) {
    for (size_t i = 0; i < positions.size(); ++i)
      if (positions[i] == position) return int16(i + 1);
    return fallback;
  };
  request.fDefaultButton = indexOf(defaultButton, 1);
  request.fCancelButton = indexOf(cancelButton, int16(positions.size()));
  int16 answer = 0;
  if (Session* session = Session::Current()) {
    answer = session->Service<Alerts>().Show(request);
  } else {
    AssignAlertRoles(request);
    answer = request.fEscapeButton;
  }
  return answer >= 1 && size_t(answer) <= positions.size() ? positions[size_t(answer - 1)] : 0;
}

}  // namespace

int16 CAlert::ModalAlert(const KedString& message, const KedString& button1, const KedString& button2,
                         const KedString& button3, int16 defaultButton, int16 cancelButton) {
  return Show(AlertRequest::kModal, message, {button1, button2, button3}, defaultButton, cancelButton);
}

void CAlert::InformationAlert(const KedString& message) {
  Show(AlertRequest::kInformation, message, {KedString("OK")}, 1, 1);
}

void CAlert::WarningAlert(const KedString& message) {
  Show(AlertRequest::kWarning, message, {KedString("OK")}, 1, 1);
}
