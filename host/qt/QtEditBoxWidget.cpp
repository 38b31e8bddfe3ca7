/*
 * Ties a line edit to a host text box through a plain pointer that Detach clears; from then on
 * nothing is read from or written to the host, and typing is left to Qt. While attached,
 * ShowHostState brings the host's text and selection in, and WriteBack, run by three Qt signals,
 * takes the user's changes out. Return and Enter end here whether or not the host handles them.
 */
#include "qt/QtEditBoxWidget.h"

#include <QInputMethodEvent>
#include <QKeyEvent>

#include "IWidgetData.h"
#include "qt/QtDialogWindow.h"
#include "qt/QtWidgetSupport.h"
#include "runtime/Boss.h"

using namespace QtWidgetSupport;

QtEditBoxWidget::QtEditBoxWidget(QtDialogWindow& window, Boss* widget, QWidget* parent)
    : QLineEdit(parent), fWindow(window), fWidget(widget) {
  setFocusPolicy(Qt::StrongFocus);
  setFrame(true);
  // What Qt changes by itself (paste, Home and End, mouse selection) goes back into the box.
  connect(this, &QLineEdit::textEdited, this, [this] { WriteBack(); });
  connect(this, &QLineEdit::cursorPositionChanged, this, [this] { WriteBack(); });
  connect(this, &QLineEdit::selectionChanged, this, [this] { WriteBack(); });
}

void QtEditBoxWidget::ShowHostState() {
  // After Detach there is no text data, so the line edit keeps what it last showed.
  auto* data = fWidget ? fWidget->Get<ITextControlData>() : nullptr;
  auto* selection = fWidget ? fWidget->Get<ITextSelection>() : nullptr;
  if (!data) return;
  fShowing = true;
  const QString text = ToQString(data->GetString());
  // The text comes first because the selection below is set by positions in it; equal text is
  // skipped, as setText would reset the cursor.
  if (QLineEdit::text() != text) setText(text);
  if (selection) {
    int32 start = 0, end = 0;
    selection->GetSelection(&start, &end);
    const int from = Utf16Position(text, start), to = Utf16Position(text, end);
    const int shownStart = hasSelectedText() ? selectionStart() : cursorPosition();
    const int shownLength = hasSelectedText() ? int(selectedText().size()) : 0;
    // If the host selects 2 to 5 and Qt has a bare cursor at 2, the starts agree but the lengths
    // are 3 and 0, so setSelection(2, 3) runs.
    if (shownStart != from || shownLength != to - from) {
      if (to > from)
        setSelection(from, to - from);
      else
        setCursorPosition(from);
    }
  }
  fShowing = false;
}

void QtEditBoxWidget::WriteBack() {
  // Changes that come from the host, through ShowHostState or a window sync, are not the user's
  // and must not be sent back.
  if (fShowing || !fWidget || fWindow.IsSyncing()) return;
  auto* data = fWidget->Get<ITextControlData>();
  auto* selection = fWidget->Get<ITextSelection>();
  if (!data) return;
  const QString shown = text();
  if (!(FromQString(shown) == data->GetString()))
    data->SetString(KedString(FromQString(shown)), kTrue, kTrue, kFalse);  // as typing notifies
  if (selection) {
    // selectionStart answers -1 when nothing is selected, so the cursor position stands in for it.
    const int from = hasSelectedText() ? selectionStart() : cursorPosition();
    const int to = hasSelectedText() ? from + int(selectedText().size()) : from;
    selection->Select(CharIndex(shown, from), CharIndex(shown, to));
  }
  fWindow.AfterGesture();
}

void QtEditBoxWidget::keyPressEvent(QKeyEvent* event) {
  if (fWidget && fWindow.DeliverKey(fWidget, *event)) {
    event->accept();
    return;
  }
  // Accepting the key keeps Qt from passing it on to the parent widget.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    event->accept();  // no default button behind the box
    return;
  }
  QLineEdit::keyPressEvent(event);
}

void QtEditBoxWidget::inputMethodEvent(QInputMethodEvent* event) {
  const std::u32string commit = event->commitString().toStdU32String();
  if (!fWidget || commit.empty()) return QLineEdit::inputMethodEvent(event);
  if (!fWindow.DeliverText(fWidget, commit)) return QLineEdit::inputMethodEvent(event);
  // The commit is the host's now (the box shows it after the sync); Qt keeps only the
  // composition that follows it.
  QInputMethodEvent composing(event->preeditString(), event->attributes());
  // Even without the commit the event can move the cursor, and that signal must not cause a write
  // back.
  fShowing = true;
  QLineEdit::inputMethodEvent(&composing);
  fShowing = false;
  event->accept();
}

void QtEditBoxWidget::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  if (fWidget) fWindow.WidgetFocused(fWidget);
}
