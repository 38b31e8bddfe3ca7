/*
 * Turns an alert request into a message box, runs it and returns the number of the button pressed.
 * ShowAlert has MakeBox build the box, blocks in exec, then reads the answer from a property that
 * MakeBox put on the clicked button. The answer therefore does not depend on where Qt places the
 * buttons for their roles. AlertBox swallows Escape and close requests when MakeBox named no
 * escape button.
 */
#include "qt/QtPresenter.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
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

QMessageBox::ButtonRole QtRoleOf(AlertRole role) {
  switch (role) {
    case AlertRole::kAccept:
      return QMessageBox::AcceptRole;
    case AlertRole::kYes:
      return QMessageBox::YesRole;
    case AlertRole::kNo:
      return QMessageBox::NoRole;
    case AlertRole::kDiscard:
      return QMessageBox::DestructiveRole;
    case AlertRole::kCancel:
      return QMessageBox::RejectRole;
    case AlertRole::kOther:
      break;
  }
  return QMessageBox::ActionRole;
}

// Qt takes a lone No as the escape button of a box that names none; here no button named means
// that Escape and the close button do nothing.
class AlertBox : public QMessageBox {
 public:
  using QMessageBox::QMessageBox;

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    // Accepting the key ends its handling here; passed on, it would reach Qt's own Escape
    // handling.
    if (!escapeButton() && event->matches(QKeySequence::Cancel)) return event->accept();
    QMessageBox::keyPressEvent(event);
  }
  void closeEvent(QCloseEvent* event) override {
    if (!escapeButton()) return event->ignore();
    QMessageBox::closeEvent(event);
  }
};

}  // namespace

QMessageBox* QtPresenter::MakeBox(const AlertRequest& request) {
  auto* box = new AlertBox(QApplication::activeWindow());
  box->setIcon(IconOf(request.fKind));
  box->setWindowTitle(QApplication::applicationDisplayName());
  box->setText(QString::fromStdString(request.fMessage));
  box->setWindowModality(Qt::ApplicationModal);
  std::vector<std::string> labels = request.fButtons;
  // A box needs a button to be left by: a request without labels gets one OK, whose answer is 1.
  if (labels.empty()) labels.push_back("OK");
  for (size_t i = 0; i < labels.size(); ++i) {
    // The role places the button; the answer is its position in the alert, kept as a property.
    const auto index = int16(i + 1);
    // fRoles may be shorter than the labels; a button beyond its end gets kOther, which becomes
    // Qt's ActionRole.
    const AlertRole role = i < request.fRoles.size() ? request.fRoles[i] : AlertRole::kOther;
    QPushButton* button = box->addButton(QString::fromStdString(labels[i]), QtRoleOf(role));
    button->setProperty("kedAlertButton", int(index));
    if (index == request.fDefaultButton) box->setDefaultButton(button);
    // Indexes start at 1, so a default or escape answer of 0 matches no button and leaves that one
    // unset.
    if (index == request.fEscapeButton) box->setEscapeButton(button);
  }
  return box;
}

int16 QtPresenter::ShowAlert(const AlertRequest& request) {
  std::unique_ptr<QMessageBox> box(MakeBox(request));
  box->exec();
  QAbstractButton* clicked = box->clickedButton();
  const QVariant index = clicked ? clicked->property("kedAlertButton") : QVariant();
  // With no clicked button, or one without the property, the answer is the request's escape
  // answer.
  return index.isValid() ? int16(index.toInt()) : request.fEscapeButton;
}
