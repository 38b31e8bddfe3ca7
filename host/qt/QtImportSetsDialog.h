// The chooser of File → Import Kinsoku Sets…: the user sets of another document, each with its
// name and the lengths of its four classes and a check box, all checked at first. Import is enabled
// while at least one is checked. Its texts are in the session's locale (Cancel in Qt's).
#pragma once

#include <QDialog>
#include <optional>
#include <vector>

#include "doc/KinsokuSetValues.h"

class QPushButton;
class QTreeWidget;
class Session;

class QtImportSetsDialog : public QDialog {
  Q_OBJECT
 public:
  // sets: the sets offered, in their document's order; source: the document's file, for the title.
  QtImportSetsDialog(Session& session, const std::vector<KinsokuSetValues>& sets, const QString& source,
                     QWidget* parent);

  QTreeWidget* SetList() const { return fList; }
  QPushButton* ImportButton() const { return fImport; }
  // The indexes of the checked sets, in order.
  std::vector<size_t> Chosen() const;

  // Runs the dialog modally; the chosen indexes after Import, nullopt after Cancel.
  static std::optional<std::vector<size_t>> Choose(Session& session, QWidget* parent,
                                                   const std::vector<KinsokuSetValues>& sets, const QString& source);

 private:
  QTreeWidget* fList = nullptr;
  QPushButton* fImport = nullptr;
};
