// A document window of the desktop shell: the document's text (QtDocumentTextWidget), a menu bar
// with File (New, Open, Open Recent, Save, Save As, Import Text, Export Page as PDF and as PNG,
// the kinsoku sets' import and export of QtKinsokuSetCommands, Quit), Edit (Undo and Redo, named
// after the step they take back or bring again, and Paste), the plug-ins' entries from the Menus
// service and Help (the guide, About), a tool bar with the document's measure, a title with the
// file's name and a modified mark, and a status line with the selection, its kinsoku set and the
// line counts.
//
// Choices of this face: the window leaves room beside the text for a dialog, and a dialog opened
// over it is placed there when it fits, so that the text and its selection stay in sight; New and
// Open open another window; a plug-in's entry is refreshed each time
// its menu is about to show and after every change of the selection or the document, and choosing
// it performs it on this window's document (made the front document first). Closing a window whose
// document has unsaved changes asks, through the session's alerts, whether to save, discard or keep
// it open; Quit closes every window that way. The window deletes itself when it closes, and the
// session's document goes with it. A document read from or saved to a file goes first in Open
// Recent; an entry whose file has gone is dropped from it with a message when chosen. Kinsoku
// documents dropped on the window open as Open opens them, each in a window of its own; anything
// else dropped is refused in one message that names each item and why.
// Import Text and Paste bring text in as TextInsertion says (the window then scrolls to where it
// went); Export writes QtPageExport's proof. A step that cannot be done says why in an alert and
// changes nothing. Every text the window shows is the session's translation (WindowStrings and
// the other areas of ShellStrings.h); when the locale changes (SetShellLocale), the window
// retitles its menus, actions and tool bar and shows its title and status line anew.
#pragma once

#include <QMainWindow>
#include <functional>
#include <map>

#include "KedTypes.h"
#include "qt/QtTranslatedTexts.h"

class Document;
class QAction;
class QLabel;
class QMenu;
class QScrollArea;
class QSpinBox;
class QtDialogManager;
class QtDocumentTextWidget;
class QtKinsokuSetCommands;
class QtRecentMenu;
class Session;

class QtDocumentWidget : public QMainWindow {
  Q_OBJECT
 public:
  // Answers the file to open (forSaving false) or to save to; empty: the user cancelled.
  using FileChooser = std::function<QString(QWidget* parent, bool forSaving, const QString& current)>;
  // The same for the files the text comes from and goes to (a text file to import, a proof to
  // export), of the kinds filter names as QFileDialog takes it.
  using TransferChooser =
      std::function<QString(QWidget* parent, bool forSaving, const QString& current, const QString& filter)>;
  enum class Command {
    kNew,
    kOpen,
    kSave,
    kSaveAs,
    kQuit,
    kUndo,
    kRedo,
    kImportText,
    kExportPDF,
    kExportPNG,
    kPaste,
    kGuide,
    kAbout
  };

  // document belongs to the session's Documents; the window closes it when it closes. A measure
  // other than 0 is given to the document as the window opens it (Document::OpenAtMeasure).
  QtDocumentWidget(Session& session, Document& document, QtDialogManager& dialogs, int32 measure = 0);
  ~QtDocumentWidget() override;

  Document* GetDocument() const { return fDocument; }
  QtDocumentTextWidget* TextView() const { return fText; }
  QAction* CommandAction(Command command) const;
  // The action of a plug-in's menu entry; nil when none.
  QAction* EntryAction(ActionID action) const;
  QLabel* StatusLabel() const { return fStatus; }
  QtRecentMenu* RecentMenu() const { return fRecent; }
  void SetFileChooser(FileChooser chooser) { fChooser = std::move(chooser); }
  // File's import and export of kinsoku sets, and the editor window's Export Set… button.
  QtKinsokuSetCommands* SetCommands() const { return fSetCommands; }
  // The measure control: characters per line, 1 to 200, the document's own.
  QSpinBox* MeasureBox() const { return fMeasureBox; }
  void SetTransferChooser(TransferChooser chooser) { fTransferChooser = std::move(chooser); }

  // Performs a plug-in's menu entry on this window's document; false when it is disabled.
  bool PerformEntry(ActionID action);
  // Title, modified mark, enabled commands and entries, status line and text from the model.
  void RefreshFromModel();

  bool Save();
  bool SaveAs();
  // Import Text, Paste and Export as the menu entries do them, after asking the choosers.
  bool ImportText();
  bool Paste();
  bool ExportPage(const QString& suffix);
  // Opens path in another window; nil (after an alert) when it cannot be read.
  QtDocumentWidget* OpenPath(const QString& path);
  // Opens an entry of Open Recent; nil (after an alert) when it cannot be read, and dropped from
  // the menu when its file is gone.
  QtDocumentWidget* OpenRecent(const QString& path);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void BuildMenus();
  void BuildMeasureBar();
  // The plug-ins' menus and entries as the Menus service now names them.
  void ShowEntryTexts();
  void RefreshUndoNames();
  void ShowSelection();
  void PlaceDialog(QWidget* dialog);
  void RefreshEntries();
  void RefreshStatus();
  void BringToFront();
  QtDocumentWidget* OpenWindow(Document& document);
  void ShowProblem(const std::string& message);
  void NoteRecent();
  bool HasOpenDialog() const;

  Session& fSession;
  Document* fDocument;
  QtDialogManager& fDialogs;
  QtDocumentTextWidget* fText = nullptr;
  QSpinBox* fMeasureBox = nullptr;
  QScrollArea* fScroll = nullptr;
  QLabel* fStatus = nullptr;
  QtRecentMenu* fRecent = nullptr;
  std::map<Command, QAction*> fCommands;
  std::map<ActionID, QAction*> fEntries;
  std::map<std::string, QMenu*> fEntryMenus;  // by the menu path the resources give
  QtTranslatedTexts fTexts;
  FileChooser fChooser;
  QtKinsokuSetCommands* fSetCommands = nullptr;  // a child of the window
  TransferChooser fTransferChooser;
  // Whether the clipboard offers text, as it last said (asking it for its text on every refresh
  // could wait on another program).
  bool fClipboardHasText = false;
};
