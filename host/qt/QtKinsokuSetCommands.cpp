/*
 * Runs the import and export commands from the choice of a file to the result. The File commands
 * fetch the document afresh through fDocument and stop when there is none or a dialog is open;
 * then a chooser asks for the path, and the reading and writing is left to KinsokuSetImport and
 * KinsokuSetFile. Both exports build a KinsokuSetValues and end in Export. The choosers are
 * replaceable functions, so what they answer is checked before use.
 */
#include "qt/QtKinsokuSetCommands.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMenu>
#include <QPointer>
#include <QPushButton>

#include "CAlert.h"
#include "IKinsokuDlgSetManager.h"
#include "InterfacePtr.h"
#include "doc/Database.h"
#include "doc/Document.h"
#include "doc/KinsokuSetFile.h"
#include "doc/KinsokuSetImport.h"
#include "qt/QtDialogWindow.h"
#include "qt/QtImportSetsDialog.h"
#include "qt/ShellStrings.h"
#include "runtime/Boss.h"
#include "runtime/Session.h"
#include "runtime/Translations.h"
#include "text/KinsokuTableList.h"
#include "ui/DialogStack.h"

namespace {

using FileKind = QtKinsokuSetCommands::FileKind;

constexpr const char* kExportButton = "Export Set...";

// The texts are looked up at each call, so a changed locale shows the next time a chooser opens.
// When saving, kind plays no part: sets are written as set files alone.
QtKinsokuSetCommands::FileChooser DefaultFileChooser(Session& session) {
  return [&session](QWidget* parent, FileKind kind, bool forSaving, const QString& suggested) {
    const QString sets = FileFilter(session, "Kinsoku set files (*.kset)");
    if (forSaving)
      return QFileDialog::getSaveFileName(parent, ShellText(session, "Export Kinsoku Set"), suggested, sets);
    if (kind == FileKind::kDocument)
      return QFileDialog::getOpenFileName(parent, ShellText(session, "Import Kinsoku Sets"), suggested,
                                          FileFilter(session, "Kinsoku documents (*.kdoc)"));
    return QFileDialog::getOpenFileName(parent, ShellText(session, "Import Kinsoku Set File"), suggested, sets);
  };
}

QtKinsokuSetCommands::SetChooser DefaultSetChooser(Session& session) {
  return [&session](QWidget* parent, const QStringList& names, int current) -> std::optional<int> {
    bool ok = false;
    // getItem answers the text of the entry, not its position. The list is not editable (the false
    // before &ok), so the text is one of names and indexOf can turn it back into an index.
    const QString name =
        QInputDialog::getItem(parent, ShellText(session, "Export Kinsoku Set"),
                              ShellText(session, "Kinsoku set to export:"), names, current, false, &ok);
    if (!ok) return std::nullopt;
    return int(names.indexOf(name));
  };
}

// A refusal, in the reader's or the writer's words.
void Warn(const StoreResult& refusal) {
  CAlert::WarningAlert(KedString(refusal.Describe()));
}

QString Text(const std::u32string& chars) {
  return QString::fromStdString(EncodeUTF8(chars));
}

}  // namespace

// The window becomes the QObject parent and so deletes this object. The default choosers hold
// session by reference, and it must outlive them.
QtKinsokuSetCommands::QtKinsokuSetCommands(Session& session, QWidget* window, std::function<Document*()> document)
    : QObject(window),
      fSession(session),
      fWindow(window),
      fDocument(std::move(document)),
      fTexts(session),
      fFileChooser(DefaultFileChooser(session)),
      fSetsChooser([&session](QWidget* parent, const std::vector<KinsokuSetValues>& sets, const QString& source) {
        return QtImportSetsDialog::Choose(session, parent, sets, source);
      }),
      fSetChooser(DefaultSetChooser(session)) {}

void QtKinsokuSetCommands::AddTo(QMenu* menu) {
  menu->addSeparator();
  // The actions start without text; Bind supplies it from the key, and fTexts.Retranslate renews
  // it later.
  fImportSets = menu->addAction(QString());
  fImportSetFile = menu->addAction(QString());
  fExportSet = menu->addAction(QString());
  fTexts.Bind(fImportSets, "Import Kinsoku Sets...");
  fTexts.Bind(fImportSetFile, "Import Kinsoku Set File...");
  fTexts.Bind(fExportSet, "Export Kinsoku Set...");
  connect(fImportSets, &QAction::triggered, this, [this] { ImportSets(); });
  connect(fImportSetFile, &QAction::triggered, this, [this] { ImportSetFile(); });
  connect(fExportSet, &QAction::triggered, this, [this] { ExportSet(); });
  // The enabled state is worked out each time the menu is about to show, since dialogs open and
  // close without telling this object. The commands test Free again, because an action can be
  // triggered without its menu being shown.
  connect(menu, &QMenu::aboutToShow, this, [this] {
    for (QAction* action : {fImportSets, fImportSetFile, fExportSet}) action->setEnabled(Free());
  });
}

void QtKinsokuSetCommands::OfferExport(QtDialogWindow* window) {
  Boss* dialog = window ? window->HostDialog() : nullptr;
  // The set manager is what marks a dialog as the editor; a null window ends here as well.
  if (!dialog || !dialog->Get<IKinsokuDlgSetManager>()) return;
  QPushButton* button = window->AddWindowButton(ShellText(fSession, kExportButton));
  button->setObjectName(QStringLiteral("ExportSetButton"));
  // Buttons that went with their windows have become null pointers; dropping them here keeps the
  // list from growing with each editor opened.
  std::erase_if(fExportButtons, [](const QPointer<QPushButton>& b) { return b.isNull(); });
  fExportButtons.emplace_back(button);
  connect(button, &QPushButton::clicked, this, [this, window] { ExportEditorSet(window); });
}

void QtKinsokuSetCommands::Retranslate() {
  fTexts.Retranslate();
  for (const QPointer<QPushButton>& button : fExportButtons)
    if (button) button->setText(ShellText(fSession, kExportButton));
}

// Looks at the dialogs of the whole session, not just those over this window.
bool QtKinsokuSetCommands::Free() const {
  return fSession.Service<DialogStack>().OpenDialogs().empty();
}

// Where the file choosers start: for a document at /a/b/x.kdoc it is /a/b, and without a document
// or a path it is the home folder.
QString QtKinsokuSetCommands::Folder() const {
  Document* doc = fDocument();
  const std::string path = doc ? doc->GetPath() : std::string();
  return path.empty() ? QDir::homePath() : QFileInfo(QString::fromStdString(path)).absolutePath();
}

void QtKinsokuSetCommands::ImportSets() {
  Document* doc = fDocument();
  if (!doc || !Free()) return;
  const QString path = fFileChooser(fWindow, FileKind::kDocument, false, Folder());
  if (path.isEmpty()) return;
  std::vector<KinsokuSetValues> sets;
  // The other document is read before the user is asked to choose, so a file that cannot be read
  // ends in a warning and no chooser appears.
  if (StoreResult r = KinsokuSetImport::ReadDocumentSets(fSession, path.toStdString(), &sets); !r) return Warn(r);
  if (sets.empty())
    return CAlert::InformationAlert(KedString(
        ShellText(fSession, "\"%1\" holds no kinsoku sets of its own.").arg(QFileInfo(path).fileName()).toStdString()));
  const std::optional<std::vector<size_t>> chosen = fSetsChooser(fWindow, sets, path);
  // Cancelling and choosing nothing end alike: no import, no alert and no signal.
  if (!chosen || chosen->empty()) return;
  std::vector<KinsokuSetValues> imported;
  // The indexes come from a replaceable chooser, so those out of range are dropped. The chosen
  // sets are copied in the order the chooser gave.
  for (size_t index : *chosen)
    if (index < sets.size()) imported.push_back(sets[index]);
  KinsokuSetImport::ImportAndTell(*doc, std::move(imported), path.toStdString());
  emit DocumentChanged();
}

void QtKinsokuSetCommands::ImportSetFile() {
  Document* doc = fDocument();
  if (!doc || !Free()) return;
  const QString path = fFileChooser(fWindow, FileKind::kSetFile, false, Folder());
  if (path.isEmpty()) return;
  // A refusal returns before the signal, so listeners hear of an import only when it succeeded.
  if (StoreResult r = KinsokuSetImport::ImportSetFile(*doc, path.toStdString()); !r) return Warn(r);
  emit DocumentChanged();
}

void QtKinsokuSetCommands::ExportSet() {
  Document* doc = fDocument();
  KinsokuTableList* list = doc ? doc->GetTableList() : nullptr;
  if (!list || !Free()) return;
  // The names come from the list's summaries, so that only the set chosen is read.
  const Translations& translations = fSession.Service<Translations>();
  QStringList names;
  std::vector<UID> tables;
  const std::vector<KinsokuTableSummary>& summaries = list->GetTableSummaries();
  for (size_t i = 0; i < summaries.size(); ++i) {
    // tables and names grow together, one entry per summary, so the index that the chooser answers
    // for a name also finds the table's UID.
    tables.push_back(list->GetNthTableUID(int32(i)));  // in list order, as the summaries are
    const KedString& name = summaries[i].fName;
    names << QString::fromStdString(name.IsTranslatable() ? translations.Translate(name.GetUTF8()) : name.GetUTF8());
  }
  // The user's own sets are what travels most; without one, the default set.
  int current = 0;
  // With no user tables and the default table third in the list, current becomes 2; with a user
  // table it stays 0.
  if (list->UserTables().empty())
    for (size_t i = 0; i < tables.size(); ++i)
      if (tables[i] == list->GetDefaultTableUID()) current = int(i);
  const std::optional<int> index = fSetChooser(fWindow, names, current);
  // Covers a cancelled chooser as well as an index outside the list, such as the -1 that indexOf
  // gives for a name it does not find.
  if (!index || *index < 0 || size_t(*index) >= tables.size()) return;
  Export(KinsokuSetValuesOf(doc->GetDatabase(), tables[size_t(*index)]), fWindow);
}

void QtKinsokuSetCommands::ExportEditorSet(QtDialogWindow* window) {
  Boss* dialog = window ? window->HostDialog() : nullptr;
  auto* manager = dialog ? dialog->Get<IKinsokuDlgSetManager>() : nullptr;
  if (!manager) return;
  KinsokuSetValues set;
  // The name as the set list shows it: its table's (a built-in set's translated), unless the table
  // is gone, as after Delete.
  InterfacePtr<IKinsokuTableList> list(manager->QueryKinsokuTableList());
  Database* db = list ? Database::From(list->GetDataBase()) : nullptr;
  KedString name = manager->GetCurrentSetName();
  if (name.IsTranslatable()) name.Translate();
  // The UID is tested in the database before the table is read. If it is no longer valid, or there
  // is no list, the name held by the manager is used, translated where it can be.
  set.fName = db && db->IsValidUID(manager->GetCurrentSetUID())
                  ? KinsokuSetValuesOf(*db, manager->GetCurrentSetUID()).fName
                  : name.Chars();
  // The characters come from the manager and not from the stored table, which is how unsaved edits
  // get into the file. List c of the manager fills class c of the set.
  for (int32 c = 0; c < IKinsokuTable::kListCount; ++c)
    for (int32 i = 0; i < manager->GetCharCount(c); ++i) set.fClasses[size_t(c)].push_back(manager->GetCharAt(c, i));
  Export(set, window);
}

void QtKinsokuSetCommands::Export(const KinsokuSetValues& set, QWidget* parent) {
  // A set that no file may hold is refused before a file is asked for.
  if (StoreResult writable = KinsokuSetFile::CheckForWriting(set); !writable) return Warn(writable);
  // A slash would be read as a folder separator in the suggested path: the set " A/B " is offered
  // as A-B.kset.
  QString file = Text(set.fName).trimmed().replace(QLatin1Char('/'), QLatin1Char('-')) + QStringLiteral(".kset");
  QString path = fFileChooser(parent, FileKind::kSetFile, true, QDir(Folder()).filePath(file));
  if (path.isEmpty()) return;
  if (!QFileInfo(path).fileName().contains(QLatin1Char('.'))) path += QStringLiteral(".kset");
  if (StoreResult r = KinsokuSetFile::Write(path.toStdString(), set); !r) Warn(r);
}
