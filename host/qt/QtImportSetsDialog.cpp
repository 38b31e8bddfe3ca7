/*
 * Shows one checkable row per set and answers which rows are still checked. A row's number is its
 * index in sets, because rows are appended in that order and sorting is left off; Chosen depends
 * on this. Each change to an item recounts the checked rows to enable or disable Import.
 */
#include "qt/QtImportSetsDialog.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "qt/ShellStrings.h"

QtImportSetsDialog::QtImportSetsDialog(Session& session, const std::vector<KinsokuSetValues>& sets,
                                       const QString& source, QWidget* parent)
    : QDialog(parent) {
  auto text = [&session](const char* key) { return ShellText(session, key); };
  setWindowTitle(text("Import Kinsoku Sets"));
  auto* layout = new QVBoxLayout(this);
  auto* label = new QLabel(text("Kinsoku sets of \"%1\" to import:").arg(QFileInfo(source).fileName()), this);
  // A file name may contain characters such as < and &, which automatic detection could take for
  // rich text.
  label->setTextFormat(Qt::PlainText);
  layout->addWidget(label);

  fList = new QTreeWidget(this);
  fList->setRootIsDecorated(false);
  // The classes under the editor's names for them.
  fList->setHeaderLabels({text("Name"), text("Cannot begin a line"), text("Cannot end a line"),
                          text("Hanging punctuation"), text("Cannot be broken apart")});
  // Columns 1 onwards follow the order of fClasses, so the header labels must keep that order too.
  // The sizes count UTF-32 units: a character outside the BMP counts as one.
  for (const KinsokuSetValues& set : sets) {
    QStringList columns{QString::fromStdString(EncodeUTF8(set.fName))};
    for (const std::u32string& chars : set.fClasses) columns << QString::number(chars.size());
    auto* item = new QTreeWidgetItem(fList, columns);
    item->setCheckState(0, Qt::Checked);
    for (int column = 1; column < columns.size(); ++column) item->setTextAlignment(column, Qt::AlignRight);
  }
  fList->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  layout->addWidget(fList);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
  fImport = buttons->addButton(text("Import"), QDialogButtonBox::AcceptRole);
  fImport->setDefault(true);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // Connected after the rows are filled and fImport is set: setCheckState also emits itemChanged,
  // and the handler would otherwise run with a null fImport.
  connect(fList, &QTreeWidget::itemChanged, this, [this] { fImport->setEnabled(!Chosen().empty()); });
  layout->addWidget(buttons);
  resize(640, 360);
}

std::vector<size_t> QtImportSetsDialog::Chosen() const {
  std::vector<size_t> chosen;
  for (int i = 0; i < fList->topLevelItemCount(); ++i)
    if (fList->topLevelItem(i)->checkState(0) == Qt::Checked) chosen.push_back(size_t(i));
  return chosen;
}

std::optional<std::vector<size_t>> QtImportSetsDialog::Choose(Session& session, QWidget* parent,
                                                              const std::vector<KinsokuSetValues>& sets,
                                                              const QString& source) {
  QtImportSetsDialog dialog(session, sets, source, parent);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  // exec hides the dialog but leaves its rows in place, so they can still be read here.
  return dialog.Chosen();
}
