/*
 * Runs one top-level window over one Document: it builds the menus, measure bar and status line,
 * carries out their commands and opens further windows of the same class. A command changes the
 * document or a session service, and RefreshFromModel then copies the model's state back into the
 * text view, title, actions, measure box and status line. Editing, import and export are barred
 * while the session's DialogStack holds an open dialog. fDocument also marks the window's life:
 * closing swaps it to null before Documents gets the document back, so later signals find nothing
 * to work on. The first RefreshFromModel dereferences the text view, commands, measure box and
 * label, so the constructor builds those before it.
 */
#include "qt/QtDocumentWidget.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QMimeData>
#include <QProgressDialog>
#include <QScreen>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStatusBar>
#include <QToolBar>
#include <algorithm>

#include "IKinsokuTable.h"
#include "InterfacePtr.h"
#include "doc/Document.h"
#include "doc/DocumentStore.h"
#include "doc/Documents.h"
#include "doc/RecentDocuments.h"
#include "doc/TextInsertion.h"
#include "doc/UndoName.h"
#include "qt/QtAboutWindow.h"
#include "qt/QtDialogManager.h"
#include "qt/QtDialogWindow.h"
#include "qt/QtDocumentTextWidget.h"
#include "qt/QtDroppedFiles.h"
#include "qt/QtGuideWindow.h"
#include "qt/QtKinsokuSetCommands.h"
#include "qt/QtPageExport.h"
#include "qt/QtRecentMenu.h"
#include "qt/ShellStrings.h"
#include "runtime/Session.h"
#include "runtime/Settings.h"
#include "runtime/Translations.h"
#include "text/SelectionManager.h"
#include "text/StoryText.h"
#include "ui/Menus.h"
#include "ui/Presenter.h"

namespace {

constexpr int kDialogRoom = 470;  // beside the text, for the editor

// The lambda is kept in fChooser and copied into windows opened later, so the session it holds by
// reference must outlive them. Titles and filter are looked up at the call, which lets them follow
// a change of locale.
QtDocumentWidget::FileChooser DefaultChooser(Session& session) {
  return [&session](QWidget* parent, bool forSaving, const QString& current) {
    const QString filter = FileFilter(session, "Kinsoku documents (*.kdoc)");
    return forSaving ? QFileDialog::getSaveFileName(parent, ShellText(session, "Save Document"), current, filter)
                     : QFileDialog::getOpenFileName(parent, ShellText(session, "Open Document"), current, filter);
  };
}

// Here the filter comes from the caller, because the file kind differs between text import, PDF
// and PNG, while the title depends on forSaving alone.
QtDocumentWidget::TransferChooser DefaultTransferChooser(Session& session) {
  return [&session](QWidget* parent, bool forSaving, const QString& current, const QString& filter) {
    return forSaving ? QFileDialog::getSaveFileName(parent, ShellText(session, "Export Page"), current, filter)
                     : QFileDialog::getOpenFileName(parent, ShellText(session, "Import Text"), current, filter);
  };
}

// UID 0 and an object without ISetNameData both give the "no kinsoku set" text, so the status line
// has something to show for a run without a named set. Translation is done on the local string.
QString SetNameOf(Document& doc, UID set) {
  const QString none = ShellText(doc.GetSession(), "no kinsoku set");
  if (!set) return none;
  InterfacePtr<ISetNameData> name(static_cast<ISetNameData*>(doc.GetDatabase().Instantiate(set, IID_ISETNAMEDATA)));
  if (!name) return none;
  KedString text = name->GetName();
  if (text.IsTranslatable()) text.Translate();
  return QString::fromStdString(text.GetUTF8());
}

}  // namespace

QtDocumentWidget::QtDocumentWidget(Session& session, Document& document, QtDialogManager& dialogs, int32 measure)
    : fSession(session),
      fDocument(&document),
      fDialogs(dialogs),
      fTexts(session),
      fChooser(DefaultChooser(session)),
      fTransferChooser(DefaultTransferChooser(session)) {
  // OpenWindow makes windows without a parent and keeps no pointer to them; this attribute is what
  // frees them once a close is accepted.
  setAttribute(Qt::WA_DeleteOnClose);
  setAcceptDrops(true);
  // This comes before the text view is made, so that the sizeHint used below for the window's size
  // belongs to the text at its opening measure.
  if (measure != 0) document.OpenAtMeasure(measure);
  fText = new QtDocumentTextWidget(document, this);
  fScroll = new QScrollArea(this);
  fScroll->setWidget(fText);
  fScroll->setWidgetResizable(true);
  fScroll->setFrameShape(QFrame::NoFrame);
  fScroll->setBackgroundRole(QPalette::Base);
  setCentralWidget(fScroll);
  fStatus = new QLabel(this);
  fStatus->setObjectName(QStringLiteral("StatusLine"));
  // The line carries names of kinsoku sets; as plain text, a name that looks like markup is shown
  // literally.
  fStatus->setTextFormat(Qt::PlainText);
  statusBar()->addWidget(fStatus, 1);
  BuildMenus();
  BuildMeasureBar();
  // With text 600 wide, 624 + 470 = 1094 fits a 1280 screen, so the window opens 1094 wide. On a
  // 1024 screen the dialog room is dropped and 624 is raised to the floor of 720. In height, text
  // of 300 gives 380, raised to 480; text of 2000 gives 2080, cut to 820 on a screen 900 high.
  const QSize text = fText->sizeHint();
  const QRect screen = this->screen() ? this->screen()->availableGeometry() : QRect(0, 0, 1280, 900);
  const int width = text.width() + 24 + (screen.width() >= text.width() + 24 + kDialogRoom ? kDialogRoom : 0);
  resize(std::max(720, width), std::min(screen.height() - 80, std::max(480, text.height() + 80)));
  // The dialog manager is shared by the windows, so each one hears of dialogs opened over the
  // others; the parent test picks out its own.
  connect(&fDialogs, &QtDialogManager::DialogOpened, this, [this](QWidget* dialog) {
    if (dialog->parentWidget() != this) return;
    fSetCommands->OfferExport(qobject_cast<QtDialogWindow*>(dialog));
    PlaceDialog(dialog);
  });
  connect(fText, &QtDocumentTextWidget::SelectionChanged, this, [this] { RefreshFromModel(); });
  connect(&fDialogs, &QtDialogManager::HostChanged, this, [this] { RefreshFromModel(); });
  NoteRecent();
  if (QClipboard* clipboard = QGuiApplication::clipboard()) {
    // Runs once now for the clipboard's present content and again at each change. There the flag
    // must be set before the refresh, which reads it to enable Paste.
    auto offered = [this, clipboard] {
      const QMimeData* data = clipboard->mimeData();
      fClipboardHasText = data && data->hasText();
    };
    offered();
    connect(clipboard, &QClipboard::dataChanged, this, [this, offered] {
      offered();
      RefreshFromModel();
    });
  }
  RefreshFromModel();
}

// Covers a window destroyed without an accepted close. After closeEvent fDocument is already null,
// so the document is not closed twice. The service is looked up with FindService and tested, so a
// session without Documents is tolerated here.
QtDocumentWidget::~QtDocumentWidget() {
  if (Document* doc = std::exchange(fDocument, nullptr))
    if (auto* documents = fSession.FindService<Documents>()) documents->Close(*doc);
}

void QtDocumentWidget::BuildMenus() {
  // An action starts with an empty text and gets its words through fTexts, which keeps the key so
  // that Retranslate can set them again. fCommands is how CommandAction finds it later.
  auto add = [&](QMenu* menu, Command command, const char* key, const QKeySequence& keys, auto slot) {
    QAction* action = menu->addAction(QString());
    fTexts.Bind(action, key);
    action->setShortcut(keys);
    connect(action, &QAction::triggered, this, slot);
    fCommands[command] = action;
  };
  auto addMenu = [&](const char* key) {
    QMenu* menu = menuBar()->addMenu(QString());
    fTexts.Bind(menu, key);
    return menu;
  };
  QMenu* file = addMenu("&File");
  add(file, Command::kNew, "&New", QKeySequence::New,
      [this] { OpenWindow(fSession.Service<Documents>().NewDocument()); });
  add(file, Command::kOpen, "&Open...", QKeySequence::Open, [this] {
    const QString path =
        fChooser(this, false, QString::fromStdString(fDocument ? fDocument->GetPath() : std::string()));
    if (!path.isEmpty()) OpenPath(path);
  });
  fRecent = new QtRecentMenu(fSession, QString(), this);
  fTexts.Bind(fRecent, "Open &Recent");
  file->addMenu(fRecent);
  // The list lives in the session's settings, where other windows add to it too, so it is read
  // anew whenever File opens.
  connect(file, &QMenu::aboutToShow, fRecent, &QtRecentMenu::Refresh);
  connect(fRecent, &QtRecentMenu::Chosen, this, &QtDocumentWidget::OpenRecent);
  file->addSeparator();
  add(file, Command::kSave, "&Save", QKeySequence::Save, [this] { Save(); });
  add(file, Command::kSaveAs, "Save &As...", QKeySequence::SaveAs, [this] { SaveAs(); });
  // The commands get a function instead of the pointer, because fDocument turns null when the
  // window closes and they must see the present value.
  fSetCommands = new QtKinsokuSetCommands(fSession, this, [this] { return fDocument; });
  fSetCommands->AddTo(file);
  connect(fSetCommands, &QtKinsokuSetCommands::DocumentChanged, this, [this] { RefreshFromModel(); });
  file->addSeparator();
  add(file, Command::kImportText, "&Import Text...", QKeySequence(), [this] { ImportText(); });
  add(file, Command::kExportPDF, "Export Page as P&DF...", QKeySequence(), [this] { ExportPage("pdf"); });
  add(file, Command::kExportPNG, "Export Page as P&NG...", QKeySequence(), [this] { ExportPage("png"); });
  file->addSeparator();
  // The slot captures nothing, since the window whose menu was used may itself be closed by the
  // loop. Closed windows are hidden and wait for their deletion, hence the isVisible test. The
  // first window that refuses to close ends the loop: the rest stay open, while those closed
  // before it stay closed.
  add(file, Command::kQuit, "&Quit", QKeySequence::Quit, [] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* window = qobject_cast<QtDocumentWidget*>(w); window && window->isVisible() && !window->close()) return;
  });
  QMenu* edit = addMenu("&Edit");
  add(edit, Command::kUndo, "Undo", QKeySequence::Undo, [this] {
    if (fDocument && !HasOpenDialog() && fDocument->Undo()) RefreshFromModel();
  });
  add(edit, Command::kRedo, "Redo", QKeySequence::Redo, [this] {
    if (fDocument && !HasOpenDialog() && fDocument->Redo()) RefreshFromModel();
  });
  edit->addSeparator();
  add(edit, Command::kPaste, "&Paste", QKeySequence::Paste, [this] { Paste(); });

  // The plug-ins' entries, each in the menu its resource names, in load order; their texts are
  // the Menus service's, in the locale of its last rebuild.
  for (const MenuEntry& entry : fSession.Service<Menus>().Entries()) {
    // The reference is to the map's own slot, null on the first use of a path, so assigning to it
    // stores the new menu. Three entries under two distinct paths therefore make two menus,
    // ordered by the first entry of each.
    QMenu*& menu = fEntryMenus[entry.fMenuPath];
    if (!menu) {
      menu = menuBar()->addMenu(QString());
      connect(menu, &QMenu::aboutToShow, this, [this] { RefreshEntries(); });
    }
    QAction* action = menu->addAction(QString());
    // The slot outlives this loop, so it holds the entry's id by value instead of a reference to
    // the entry.
    const ActionID id = entry.fAction;
    connect(action, &QAction::triggered, this, [this, id] { PerformEntry(id); });
    fEntries[id] = action;
  }

  QMenu* help = addMenu("&Help");
  add(help, Command::kGuide, "Kinsoku Set Editor &Guide", QKeySequence::HelpContents,
      [this] { QtGuideWindow::Show(fSession); });
  help->addSeparator();
  add(help, Command::kAbout, "&About Kinsoku Set Editor", QKeySequence(), [this] { QtAboutWindow::Show(fSession); });
  ShowEntryTexts();
}

// Menu titles are translated here from the path that keys the map, while entry texts come from the
// service as they are. An entry without an action made in BuildMenus is passed over.
void QtDocumentWidget::ShowEntryTexts() {
  const Translations& translations = fSession.Service<Translations>();
  for (const auto& [path, menu] : fEntryMenus) menu->setTitle(QString::fromStdString(translations.Translate(path)));
  for (const MenuEntry& entry : fSession.Service<Menus>().Entries())
    if (QAction* action = EntryAction(entry.fAction)) action->setText(QString::fromStdString(entry.fText));
}

void QtDocumentWidget::BuildMeasureBar() {
  QToolBar* bar = addToolBar(QString());
  fTexts.Bind("Text", [bar](const QString& text) { bar->setWindowTitle(text); });
  bar->setObjectName(QStringLiteral("TextBar"));
  bar->setMovable(false);
  auto* label = new QLabel(bar);
  fTexts.Bind(label, "&Measure:");
  fMeasureBox = new QSpinBox(bar);
  fMeasureBox->setObjectName(QStringLiteral("MeasureBox"));
  fMeasureBox->setRange(Measure::kMin, Measure::kMax);
  // The number stands where the locale puts it: "20 characters per line", "20字詰め".
  fTexts.Bind("%1 characters per line", [box = fMeasureBox](const QString& text) {
    // With "About %1 signs", at is 6: the prefix becomes "About " and the suffix, taken from
    // position 8, " signs". A text without the placeholder stands whole after the number.
    const qsizetype at = text.indexOf(QStringLiteral("%1"));
    box->setPrefix(at < 0 ? QString() : text.left(at));
    box->setSuffix(at < 0 ? text : text.mid(at + 2));
  });
  fTexts.Bind("Measure", [box = fMeasureBox](const QString& text) { box->setAccessibleName(text); });
  // Typing 150 composes once, at the end, not at 1 and 15 on the way.
  fMeasureBox->setKeyboardTracking(false);
  label->setBuddy(fMeasureBox);
  bar->addWidget(label);
  bar->addWidget(fMeasureBox);
  // A value the document already has is not sent to SetMeasure, and the window is refreshed when
  // the change was made.
  connect(fMeasureBox, &QSpinBox::valueChanged, this, [this](int value) {
    if (fDocument && fDocument->GetMeasure() != value && fDocument->SetMeasure(value)) RefreshFromModel();
  });
}

// Works in window coordinates and maps to the screen at the end. With a window 1094 by 800, the
// text ending at 640 and a dialog of 400 by 500, free is 454, enough for 416; x is 640 + 27 = 667
// and y is 100. A dialog taller than the window is put at its top edge, not above it.
void QtDocumentWidget::PlaceDialog(QWidget* dialog) {
  const int textRight = fText->mapTo(this, QPoint(fText->TextRight(), 0)).x();
  const int free = width() - textRight;
  const QSize size = dialog->frameGeometry().size();
  if (free < size.width() + 16) return;  // no room: where the platform puts it
  const QPoint topLeft(textRight + (free - size.width()) / 2, std::max(0, (height() - size.height()) / 3));
  dialog->move(mapToGlobal(topLeft));
}

// Gives null for a command that was not added. RefreshFromModel uses the result untested, so a
// command it names must be built in BuildMenus.
QAction* QtDocumentWidget::CommandAction(Command command) const {
  auto it = fCommands.find(command);
  return it == fCommands.end() ? nullptr : it->second;
}

QAction* QtDocumentWidget::EntryAction(ActionID action) const {
  auto it = fEntries.find(action);
  return it == fEntries.end() ? nullptr : it->second;
}

// The stack belongs to the session, so a dialog opened over one window holds back the guarded
// commands of the other windows too.
bool QtDocumentWidget::HasOpenDialog() const {
  return !fSession.Service<DialogStack>().OpenDialogs().empty();
}

// This moves the document to the front in the Documents service; it does not raise the window.
void QtDocumentWidget::BringToFront() {
  if (fDocument) fSession.Service<Documents>().BringToFront(*fDocument);
}

// The order counts: the plug-ins' entries are judged against the front document, so this window's
// document goes there first, then the service refreshes, and then its answers are read.
void QtDocumentWidget::RefreshEntries() {
  BringToFront();
  Menus& menus = fSession.Service<Menus>();
  menus.Refresh();
  const bool free = !HasOpenDialog();
  for (auto& [id, action] : fEntries) action->setEnabled(free && menus.IsEnabled(id));
}

// The default parent is set before the entry runs, so that a dialog it opens belongs to this
// window and passes the parent test of the DialogOpened slot. AfterGesture follows whether or not
// the entry was performed.
bool QtDocumentWidget::PerformEntry(ActionID action) {
  if (!fDocument || HasOpenDialog()) return false;
  BringToFront();
  fDialogs.SetDefaultParent(this);
  const bool performed = fSession.Service<Menus>().Perform(action);
  fDialogs.AfterGesture();
  return performed;
}

void QtDocumentWidget::RefreshFromModel() {
  if (!fDocument) return;
  // The layout comes first because RefreshStatus takes its line counts from the text view.
  fText->Relayout();
  fText->update();
  // Qt shows the modified mark where "[*]" stands in the title, and setWindowModified switches it
  // on and off.
  setWindowTitle(ShownTitle(*fDocument) + QStringLiteral("[*]"));  // the platform adds the program's name
  setWindowModified(fDocument->IsModified());
  const bool free = !HasOpenDialog();
  CommandAction(Command::kUndo)->setEnabled(free && fDocument->UndoDepth() > 0);
  CommandAction(Command::kRedo)->setEnabled(free && fDocument->RedoDepth() > 0);
  RefreshUndoNames();
  CommandAction(Command::kPaste)->setEnabled(free && fClipboardHasText);
  for (Command c : {Command::kImportText, Command::kExportPDF, Command::kExportPNG}) CommandAction(c)->setEnabled(free);
  fMeasureBox->setEnabled(free);
  if (fMeasureBox->value() != fDocument->GetMeasure()) {
    // Without the blocker, setValue could call the valueChanged slot. A document measure outside
    // the box's range would be clamped by the box, differ from the document's, and be written back
    // to it as an edit.
    const QSignalBlocker quiet(fMeasureBox);
    fMeasureBox->setValue(fDocument->GetMeasure());
  }
  // RefreshEntries makes this document the front one. Background windows are refreshed too,
  // through HostChanged, and must not take the front from the active window; with no active window
  // in the program the refresh goes ahead.
  if (isActiveWindow() || QApplication::activeWindow() == nullptr) RefreshEntries();
  RefreshStatus();
}

void QtDocumentWidget::RefreshUndoNames() {
  const Translations& translations = fSession.Service<Translations>();
  const Database& db = fDocument->GetDatabase();
  for (const bool undo : {true, false}) {
    QString text =
        QString::fromStdString(UndoCommandText(translations, undo, undo ? db.NextUndoName() : db.NextRedoName()));
    // A set's name is shown as it is: an "&" in it is no mnemonic.
    text.replace('&', QStringLiteral("&&"));
    // The name was escaped before being put into the pattern, so "R&D" reaches the menu as "R&&D"
    // and reads "R&D", while an "&" of the pattern itself keeps its meaning as a mnemonic.
    CommandAction(undo ? Command::kUndo : Command::kRedo)
        ->setText(ShellText(fSession, undo ? "menu.undo" : "menu.redo").arg(text));
  }
}

// Reads the selection from the document but the story and line counts from the text view, so the
// view must be laid out first, as RefreshFromModel does.
void QtDocumentWidget::RefreshStatus() {
  const SelectionManager& selection = fDocument->Selection();
  const int32 story = fText->SelectedStory();
  auto shown = [this](const char* key) { return ShellText(fSession, key); };
  QStringList parts;
  if (story < 0) {
    parts << shown("No selection");
  } else {
    int32 start = 0, end = 0;
    selection.GetRange(&start, &end);
    const QString where = start == end
                              ? shown("caret at %1").arg(start)
                              : shown("characters %1–%2 selected").arg(QString::number(start), QString::number(end));
    parts << shown("Story %1: %2").arg(QString::number(story + 1), where);
    // A caret holds no text, so it names no set: OK in the editor changes no run there.
    std::vector<UID> sets;
    // Run ends are exclusive. With 5 to 10 selected, the runs 0–5, 5–8 and 8–20 give the sets of
    // the last two, as the first ends where the selection starts. A set used by several runs is
    // listed once, in the order of its first run.
    if (StoryText* text = fDocument->Story(story); text && start < end) {
      for (const StoryRun& run : text->Runs())
        if (run.fStart < end && run.fEnd > start)
          if (std::find(sets.begin(), sets.end(), run.fSet) == sets.end()) sets.push_back(run.fSet);
    }
    QStringList names;
    for (UID set : sets) names << SetNameOf(*fDocument, set);
    if (!names.isEmpty()) parts << names.join(shown("list.separator"));
    parts << LineCount(fSession, fText->LineCount(story));
  }
  parts << shown("%1 lines in %2 stories at %3 characters")
               .arg(QString::number(fText->TotalLineCount()), QString::number(fDocument->StoryCount()),
                    QString::number(fDocument->GetMeasure()));
  fStatus->setText(parts.join(QStringLiteral("   ·   ")));
}

void QtDocumentWidget::ShowProblem(const std::string& message) {
  AlertRequest request;
  request.fKind = AlertRequest::kWarning;
  request.fMessage = message;
  request.fButtons = {"OK"};
  // Buttons count from 1. The one button is both default and cancel, so either way of leaving the
  // alert gives the same answer.
  request.fDefaultButton = request.fCancelButton = 1;
  fSession.Service<Alerts>().Show(request);
}

// closeEvent relies on the result: true means the document was stored. A document without a path
// goes through SaveAs, where a cancelled chooser gives false just as a failed write does.
bool QtDocumentWidget::Save() {
  if (!fDocument) return false;
  if (fDocument->GetPath().empty()) return SaveAs();
  const StoreResult result = DocumentStore::Save(*fDocument);
  if (result)
    NoteRecent();
  else
    ShowProblem(result.Describe());
  RefreshFromModel();
  return bool(result);
}

bool QtDocumentWidget::SaveAs() {
  if (!fDocument) return false;
  QString current = QString::fromStdString(fDocument->GetPath());
  // An unsaved document has no path to offer, so its shown title becomes the proposed file name.
  if (current.isEmpty()) current = ShownTitle(*fDocument) + QStringLiteral(".kdoc");
  QString path = fChooser(this, true, current);
  if (path.isEmpty()) return false;
  if (!path.contains('.')) path += QStringLiteral(".kdoc");
  const StoreResult result = DocumentStore::Save(*fDocument, path.toStdString());
  if (result) {
    fDocument->SetTitle(std::string());  // from now on the file names it
    NoteRecent();
  } else {
    ShowProblem(result.Describe());
  }
  RefreshFromModel();
  return bool(result);
}

bool QtDocumentWidget::ImportText() {
  if (!fDocument || HasOpenDialog()) return false;
  const QString folder = QFileInfo(QString::fromStdString(fDocument->GetPath())).path();
  const QString path = fTransferChooser(this, false, fDocument->GetPath().empty() ? QString() : folder,
                                        FileFilter(fSession, "Text files (*.txt *.text)"));
  if (path.isEmpty()) return false;
  std::string message;
  // The override cursor is taken off before ShowProblem, so the alert appears with the normal
  // pointer. Each set needs its restore, since Qt stacks these cursors.
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);  // a novel takes a moment
  const bool imported = TextInsertion::ImportFile(*fDocument, path.toStdString(), &message);
  QGuiApplication::restoreOverrideCursor();
  if (!imported) {
    ShowProblem(message);
    return false;
  }
  // The refresh must come before ShowSelection, which asks the view for a cell in the new text and
  // needs the new layout for it.
  RefreshFromModel();
  ShowSelection();
  return true;
}

bool QtDocumentWidget::Paste() {
  if (!fDocument || HasOpenDialog()) return false;
  const QClipboard* clipboard = QGuiApplication::clipboard();
  std::string message;
  // The clipboard's text is fetched here, when it is wanted, not at refreshes. A missing clipboard
  // counts as empty text, and TextInsertion decides what that means and supplies the message.
  if (!TextInsertion::Paste(*fDocument, clipboard ? clipboard->text().toStdString() : std::string(), &message)) {
    ShowProblem(message);
    return false;
  }
  RefreshFromModel();
  ShowSelection();
  return true;
}

bool QtDocumentWidget::ExportPage(const QString& suffix) {
  if (!fDocument || HasOpenDialog()) return false;
  QString name = QString::fromStdString(fDocument->GetPath());
  if (name.isEmpty()) name = ShownTitle(*fDocument);
  // The five characters of ".kdoc" go, so "Novel.kdoc" exported as PDF is proposed as "Novel.pdf";
  // an untitled document uses its shown title.
  if (name.endsWith(QLatin1String(".kdoc"))) name.chop(5);
  const QString filter =
      ShellText(fSession, suffix == QLatin1String("pdf") ? "PDF files (*.pdf)" : "PNG images (*.png)");
  QString path = fTransferChooser(this, true, name + '.' + suffix, filter);
  if (path.isEmpty()) return false;
  // A name typed without a suffix gets the one of the chosen format; a name with some other suffix
  // is kept as typed.
  if (QFileInfo(path).suffix().isEmpty()) path += '.' + suffix;
  QString error;
  // A proof of a novel runs to thousands of pages: it says how far it is and may be stopped.
  QProgressDialog progress(ShellText(fSession, "Exporting the page..."), ShellText(fSession, "Cancel"), 0, 0, this);
  progress.setWindowModality(Qt::WindowModal);
  progress.setMinimumDuration(500);
  // The callback's false tells Write that the user cancelled. As the dialog is window-modal,
  // setValue also processes events, which is how a click on Cancel gets noticed during the loop;
  // the modality keeps input from this window meanwhile.
  const bool written = QtPageExport::Write(*fDocument, path, &error, [&progress](int done, int pages) {
    progress.setMaximum(pages);
    progress.setValue(done);
    return !progress.wasCanceled();
  });
  progress.reset();
  // A false result with an empty error raises no alert, so a stop without an error text ends
  // quietly.
  if (!written && !error.isEmpty()) ShowProblem(error.toStdString());
  return written;
}

// Scrolls to the end of the selection, with 40 pixels of margin at the sides and 80 above and
// below. The cell is in the text view's coordinates, which are what the scroll area expects of its
// widget.
void QtDocumentWidget::ShowSelection() {
  const int32 story = fText->SelectedStory();
  if (story < 0) return;
  int32 start = 0, end = 0;
  fDocument->Selection().GetRange(&start, &end);
  const QRect cell = fText->CellRect(story, end);
  fScroll->ensureVisible(cell.center().x(), cell.center().y(), 40, 80);
}

// Both choosers are handed on, so replacements set on one window also serve the windows opened
// from it.
QtDocumentWidget* QtDocumentWidget::OpenWindow(Document& document) {
  auto* window = new QtDocumentWidget(fSession, document, fDialogs);
  window->SetFileChooser(fChooser);
  window->SetTransferChooser(fTransferChooser);
  window->show();
  return window;
}

QtDocumentWidget* QtDocumentWidget::OpenPath(const QString& path) {
  // A document already open comes to the front instead of opening twice: two windows on one file
  // would each save over the other's changes.
  const QString wanted = QFileInfo(path).canonicalFilePath();
  for (QWidget* w : QApplication::topLevelWidgets()) {
    auto* window = qobject_cast<QtDocumentWidget*>(w);
    // A window that has closed but is not yet deleted can still be in this list, with fDocument
    // null.
    if (!window || !window->fDocument || window->fDocument->GetPath().empty() || wanted.isEmpty()) continue;
    if (QFileInfo(QString::fromStdString(window->fDocument->GetPath())).canonicalFilePath() == wanted) {
      window->show();
      window->raise();
      window->activateWindow();
      window->NoteRecent();
      return window;
    }
  }
  StoreResult result;
  std::unique_ptr<Document> document = DocumentStore::Open(fSession, path.toStdString(), &result);
  if (!document) {
    ShowProblem(result.Describe());
    return nullptr;
  }
  // Ownership moves to the Documents service here; the window holds a plain pointer and gives the
  // document back through Close.
  return OpenWindow(fSession.Service<Documents>().Adopt(std::move(document)));
}

QtDocumentWidget* QtDocumentWidget::OpenRecent(const QString& path) {
  if (!QFileInfo::exists(path)) {
    RecentDocuments::Remove(fSession.Service<Settings>(), path.toStdString());
    ShowProblem(ShellText(fSession,
                          "The document \"%1\" can no longer be found: it was moved, renamed or deleted. It has "
                          "been removed from the Open Recent menu.")
                    .arg(path)
                    .toStdString());
    return nullptr;
  }
  return OpenPath(path);
}

// An untitled document has no path to list. On a save this must run after the store succeeded,
// when the document knows its file.
void QtDocumentWidget::NoteRecent() {
  if (fDocument && !fDocument->GetPath().empty())
    RecentDocuments::Add(fSession.Service<Settings>(), fDocument->GetPath());
}

void QtDocumentWidget::dragEnterEvent(QDragEnterEvent* event) {
  // Files are taken whatever they are, so that the drop can say why one is not opened.
  if (event->mimeData()->hasUrls() && !HasOpenDialog()) event->acceptProposedAction();
}

void QtDocumentWidget::dragMoveEvent(QDragMoveEvent* event) {
  if (event->mimeData()->hasUrls() && !HasOpenDialog()) event->acceptProposedAction();
}

void QtDocumentWidget::dropEvent(QDropEvent* event) {
  // The test is made again because a dialog may have opened since the drag entered the window.
  if (!event->mimeData()->hasUrls() || HasOpenDialog()) return event->ignore();
  event->acceptProposedAction();
  const QtDroppedFiles dropped = QtDroppedFiles::Sort(fSession, event->mimeData()->urls());
  // A document that cannot be opened raises its own alert in OpenPath and the loop goes on to the
  // next; the refused files are gathered into one message afterwards.
  for (const QString& path : dropped.fDocuments) OpenPath(path);
  if (!dropped.fRefused.isEmpty())
    ShowProblem(
        (ShellText(fSession, "Only Kinsoku documents (.kdoc files) can be opened by dropping them on the window.") +
         QStringLiteral("\n") + dropped.fRefused.join(QStringLiteral("\n")))
            .toStdString());
}

void QtDocumentWidget::closeEvent(QCloseEvent* event) {
  // The document has already been given back, so there is nothing left to ask about.
  if (!fDocument) return event->accept();
  if (HasOpenDialog()) return event->ignore();  // its dialog is modal over it
  if (fDocument->IsModified()) {
    AlertRequest request;
    request.fKind = AlertRequest::kModal;
    request.fMessage = ShellText(fSession, "Do you want to save the changes to \"%1\" before closing it?")
                           .arg(ShownTitle(*fDocument))
                           .toStdString();
    request.fButtons = {"Save", "Don't Save", "Cancel"};
    request.fDefaultButton = 1;
    request.fCancelButton = 3;
    // Only Don't Save lets the changes go; Cancel, Escape and a failed save keep the window.
    const int16 answer = fSession.Service<Alerts>().Show(request);
    // Answer 2 goes on to close. Answer 1 goes on if Save returns true, so cancelling the file
    // chooser of an untitled document keeps the window. Answer 3 fails both tests and the close is
    // refused.
    if (answer != 2 && !(answer == 1 && Save())) return event->ignore();
  }
  // The text view reads the document while it paints: it goes first.
  delete fScroll->takeWidget();
  fText = nullptr;
  // fDocument is null before Close runs, so a HostChanged arriving meanwhile makes
  // RefreshFromModel return at once instead of touching the deleted view.
  if (Document* doc = std::exchange(fDocument, nullptr)) fSession.Service<Documents>().Close(*doc);
  event->accept();
}

void QtDocumentWidget::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() == QEvent::LanguageChange) {
    // Retranslate puts the plain "Undo" and "Redo" back on those actions. RefreshFromModel
    // therefore comes last, to set the texts that name the step.
    fTexts.Retranslate();
    ShowEntryTexts();
    fSetCommands->Retranslate();
    RefreshFromModel();
  }
  // Qt sends this event both to the window that gains activation and to the one that loses it; the
  // second test keeps the gaining one.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
    BringToFront();
    RefreshEntries();
  }
}
