#include "qt/QtPresenter.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <algorithm>
#include <memory>

namespace {

QMessageBox::Icon IconOf(AlertRequest::Kind kind) {
  switch (kind) {
    case AlertRequest::kInformation:
      return QMessageBox::Information;
    case AlertRequest::kWarning:
      return QMessageBox::Warning;
    case AlertRequest::kModal:
      return QMessageBox::Question;
  }
  return QMessageBox::NoIcon;
}

int16 Clamp(int16 button, size_t count) {
  return int16(std::clamp<int>(button, 1, int(std::max<size_t>(count, 1))));
}

}  // namespace

QMessageBox* QtPresenter::MakeBox(const AlertRequest& request) {
  auto* box = new QMessageBox(QApplication::activeWindow());
  box->setIcon(IconOf(request.fKind));
  box->setWindowTitle(QApplication::applicationDisplayName());
  box->setText(QString::fromStdString(request.fMessage));
  box->setWindowModality(Qt::ApplicationModal);
  std::vector<std::string> labels = request.fButtons;
  if (labels.empty()) labels.push_back("OK");
  const int16 defaultButton = Clamp(request.fDefaultButton, labels.size());
  const int16 cancelButton = Clamp(request.fCancelButton, labels.size());
  for (size_t i = 0; i < labels.size(); ++i) {
    // Roles only place the buttons; the answer is the position in the alert, kept as a property.
    const auto index = int16(i + 1);
    const QMessageBox::ButtonRole role = index == cancelButton    ? QMessageBox::RejectRole
                                         : index == defaultButton ? QMessageBox::AcceptRole
                                                                  : QMessageBox::ActionRole;
    QPushButton* button = box->addButton(QString::fromStdString(labels[i]), role);
    button->setProperty("kedAlertButton", int(index));
    if (index == defaultButton) box->setDefaultButton(button);
    if (index == cancelButton) box->setEscapeButton(button);
  }
  return box;
}

int16 QtPresenter::ShowAlert(const AlertRequest& request) {
  std::unique_ptr<QMessageBox> box(MakeBox(request));
  box->exec();
  const int16 cancel = Clamp(request.fCancelButton, std::max<size_t>(request.fButtons.size(), 1));
  QAbstractButton* clicked = box->clickedButton();
  const QVariant index = clicked ? clicked->property("kedAlertButton") : QVariant();
  return index.isValid() ? int16(index.toInt()) : cancel;
}
