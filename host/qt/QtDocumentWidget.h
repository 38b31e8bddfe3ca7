// A document window of the desktop shell: the document's text (QtDocumentTextWidget), a menu bar
// with File (New, Open, Open Recent, Save, Save As, the kinsoku sets' import and export of
// QtKinsokuSetCommands, Quit), Edit (Undo, Redo), the plug-ins' entries from the Menus service and
// Help (the guide, About), a title with the file's name and a modified mark, and a status line with
// the selection, its kinsoku set and the line counts.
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
#pragma once

#include <QMainWindow>
#include <functional>
#include <map>

#include "KedTypes.h"

class Document;
class QAction;
class QLabel;
class QMenu;
class QScrollArea;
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
  enum class Command { kNew, kOpen, kSave, kSaveAs, kQuit, kUndo, kRedo, kGuide, kAbout };

  // document belongs to the session's Documents; the window closes it when it closes.
  QtDocumentWidget(Session& session, Document& document, QtDialogManager& dialogs, int32 measure = 20);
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

  // Performs a plug-in's menu entry on this window's document; false when it is disabled.
  bool PerformEntry(ActionID action);
  // Title, modified mark, enabled commands and entries, status line and text from the model.
  void RefreshFromModel();

  bool Save();
  bool SaveAs();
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
  int32 fMeasure;
  QtDocumentTextWidget* fText = nullptr;
  QScrollArea* fScroll = nullptr;
  QLabel* fStatus = nullptr;
  QtRecentMenu* fRecent = nullptr;
  std::map<Command, QAction*> fCommands;
  std::map<ActionID, QAction*> fEntries;
  FileChooser fChooser;
  QtKinsokuSetCommands* fSetCommands = nullptr;  // a child of the window
};
