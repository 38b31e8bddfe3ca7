/*
 * Keeps a Qt line edit and a host text box in step in both directions. ShowHostState copies the
 * host's text and selection into the line edit; WriteBack copies Qt's own edits and cursor moves
 * to the host, then tells the window that a gesture ended. Keys and input-method commits are
 * offered to the host first, and QLineEdit gets what the host leaves. fShowing is set while the
 * line edit is changed from the host's side, so that the signals of that change start no write
 * back.
 */
#include "qt/QtEditBoxMirror.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPainter>

#include "IWidgetData.h"
#include "qt/QtDialogWindow.h"
#include "qt/QtWidgetPainter.h"
#include "qt/QtWidgetSupport.h"
#include "runtime/Boss.h"

using namespace QtWidgetSupport;

QtEditBoxMirror::QtEditBoxMirror(QtDialogWindow& window, Boss* widget)
    : QLineEdit(&window), QtWidgetMirror(window, widget, this) {
  setFocusPolicy(Qt::StrongFocus);
  setFrame(true);
  // What Qt changes by itself (paste, Home and End, mouse selection) goes back into the box.
  connect(this, &QLineEdit::textEdited, this, [this] { WriteBack(); });
  connect(this, &QLineEdit::cursorPositionChanged, this, [this] { WriteBack(); });
  connect(this, &QLineEdit::selectionChanged, this, [this] { WriteBack(); });
}

void QtEditBoxMirror::ShowHostState() {
  auto* data = HostWidget()->Get<ITextControlData>();
  auto* selection = HostWidget()->Get<ITextSelection>();
  if (!data) return;
  fShowing = true;
  const QString text = ToQString(data->GetString());
  // setText drops the selection and moves the cursor to the end, so it runs only on a real
  // difference, and before the selection is compared.
  if (QLineEdit::text() != text) setText(text);
  if (selection) {
    int32 start = 0, end = 0;
    selection->GetSelection(&start, &end);
    const int from = Utf16Position(text, start), to = Utf16Position(text, end);
    const int shownStart = hasSelectedText() ? selectionStart() : cursorPosition();
    const int shownLength = hasSelectedText() ? int(selectedText().size()) : 0;
    // A matching selection is left alone: setSelection puts the cursor at the right end, which
    // would turn round a selection the user is extending to the left.
    if (shownStart != from || shownLength != to - from) {
      if (to > from)
        setSelection(from, to - from);
      else
        setCursorPosition(from);
    }
  }
  fShowing = false;
}

void QtEditBoxMirror::WriteBack() {
  if (fShowing || !HostWidget() || Window().IsSyncing()) return;
  auto* data = HostWidget()->Get<ITextControlData>();
  auto* selection = HostWidget()->Get<ITextSelection>();
  if (!data) return;
  const QString shown = text();
  // A mere cursor move leaves the text equal, so it sends no text notification.
  if (!(FromQString(shown) == data->GetString()))
    data->SetString(KedString(FromQString(shown)), kTrue, kTrue, kFalse);  // as typing notifies
  // Follows the text, since the positions are converted against it. With nothing selected both
  // ends are the cursor position, so a cursor move is written as an empty range.
  if (selection) {
    const int from = hasSelectedText() ? selectionStart() : cursorPosition();
    const int to = hasSelectedText() ? from + int(selectedText().size()) : from;
    selection->Select(CharIndex(shown, from), CharIndex(shown, to));
  }
  Window().AfterGesture();
}

void QtEditBoxMirror::keyPressEvent(QKeyEvent* event) {
  if (HostWidget() && Window().DeliverKey(HostWidget(), *event)) {
    event->accept();
    return;
  }
  // The host had its say on Return (the field's owner, then the default button); Qt's line edit
  // would only signal it.
  if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) QLineEdit::keyPressEvent(event);
  if (HostWidget() && IsHostKey(*event)) event->accept();  // not to the window a second time
}

void QtEditBoxMirror::inputMethodEvent(QInputMethodEvent* event) {
  const std::u32string commit = event->commitString().toStdU32String();
  // An event without a commit only changes the composition, which Qt shows by itself.
  if (!HostWidget() || commit.empty()) return QLineEdit::inputMethodEvent(event);
  if (!Window().DeliverText(HostWidget(), commit)) return QLineEdit::inputMethodEvent(event);
  // The commit is the host's now (the box shows it after the sync); Qt keeps only the
  // composition that follows it.
  QInputMethodEvent composing(event->preeditString(), event->attributes());
  // The signals of this call must not write the line edit's text over what the host has just
  // taken.
  fShowing = true;
  QLineEdit::inputMethodEvent(&composing);
  fShowing = false;
  event->accept();
}

void QtEditBoxMirror::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  if (HostWidget()) Window().WidgetFocused(HostWidget());
}

void QtEditBoxMirror::Paint(QtWidgetPainter& painter, Boss* widget, const QRectF& r, bool enabled) {
  painter.Painter().setRenderHint(QPainter::Antialiasing, false);
  painter.Box(r, enabled ? painter.Colors().fField : painter.Colors().fFace, painter.BorderColor(enabled), 0);
  painter.Text(r.adjusted(4, 1, -4, -1), TextOf(widget), Qt::AlignLeft | Qt::AlignVCenter, enabled, painter.Font());
}
