// The document window's commands that carry kinsoku sets between documents, people and files:
// File → Import Kinsoku Sets… (the user sets of another document, chosen in QtImportSetsDialog),
// File → Import Kinsoku Set File…, File → Export Kinsoku Set… (a set of the window's document,
// chosen by name), and the Export Set… button that the editor's own window gets, which exports
// the editor's current set as the editor shows it (unsaved changes too).
//
// Choices of this face: the File commands work on the window's own document and, like the
// plug-ins' entries, do nothing while a dialog is open (the editor's set list would no longer be
// the document's); an import ends in the import's one alert, a failure in a warning alert with
// the reader's or writer's message. The editor is modal over its document window, so its File
// menu cannot be reached while the editor is open: hence the button in the editor's window.
#pragma once

#include <QObject>
#include <QPointer>
#include <QPushButton>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "doc/KinsokuSetValues.h"
#include "qt/QtTranslatedTexts.h"

class Document;
class QAction;
class QMenu;
class QWidget;
class QtDialogWindow;
class Session;

class QtKinsokuSetCommands : public QObject {
  Q_OBJECT
 public:
  enum class FileKind { kDocument, kSetFile };
  // The file to open (forSaving false) or to save to; empty: the user cancelled.
  using FileChooser = std::function<QString(QWidget* parent, FileKind kind, bool forSaving, const QString& suggested)>;
  // The indexes of the sets to import; nullopt: the user cancelled.
  using SetsChooser = std::function<std::optional<std::vector<size_t>>(
      QWidget* parent, const std::vector<KinsokuSetValues>& sets, const QString& source)>;
  // The index of the set to export among names, current preselected; nullopt: cancelled.
  using SetChooser = std::function<std::optional<int>(QWidget* parent, const QStringList& names, int current)>;

  // window: the document window (parent of the choosers and alerts); document answers its
  // document (nil once it closed).
  QtKinsokuSetCommands(Session& session, QWidget* window, std::function<Document*()> document);

  // Appends the three File entries to menu; they are enabled while no dialog is open.
  void AddTo(QMenu* menu);
  // Gives an editor's window (a dialog with the editor's set manager) its Export Set… button;
  // other windows are left as they are.
  void OfferExport(QtDialogWindow* window);

  void ImportSets();
  void ImportSetFile();
  void ExportSet();
  // Exports the current set of the editor in window, as shown.
  void ExportEditorSet(QtDialogWindow* window);

  QAction* ImportSetsAction() const { return fImportSets; }
  QAction* ImportSetFileAction() const { return fImportSetFile; }
  QAction* ExportSetAction() const { return fExportSet; }
  void SetFileChooser(FileChooser chooser) { fFileChooser = std::move(chooser); }
  void SetSetsChooser(SetsChooser chooser) { fSetsChooser = std::move(chooser); }
  void SetSetChooser(SetChooser chooser) { fSetChooser = std::move(chooser); }
  // Shows the entries' and the buttons' texts in the session's locale (after it changed).
  void Retranslate();

 signals:
  // The window's document may have changed (an import was made).
  void DocumentChanged();

 private:
  bool Free() const;
  void Export(const KinsokuSetValues& set, QWidget* parent);
  QString Folder() const;

  Session& fSession;
  QWidget* fWindow;
  std::function<Document*()> fDocument;
  QAction* fImportSets = nullptr;
  QAction* fImportSetFile = nullptr;
  QAction* fExportSet = nullptr;
  QtTranslatedTexts fTexts;
  std::vector<QPointer<QPushButton>> fExportButtons;  // in the editors' windows, which may go first
  FileChooser fFileChooser;
  SetsChooser fSetsChooser;
  SetChooser fSetChooser;
};
