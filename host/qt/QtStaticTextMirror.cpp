/*
 * Shows a host widget's text in a label, or paints it without one; both take the text from
 * ShownText, so they fall back to the widget's label alike.
 */
#include "qt/QtStaticTextMirror.h"

#include <QFontMetricsF>

#include "qt/QtDialogWindow.h"
#include "qt/QtWidgetPainter.h"
#include "qt/QtWidgetSupport.h"
#include "ui/WidgetTree.h"

using namespace QtWidgetSupport;

namespace {

QString ShownText(const Boss* widget) {
  const QString text = TextOf(widget);
  return text.isEmpty() ? PlainLabelOf(widget) : text;
}

}  // namespace

QtStaticTextMirror::QtStaticTextMirror(QtDialogWindow& window, Boss* widget)
    : QLabel(&window), QtWidgetMirror(window, widget, this) {
  setTextFormat(Qt::PlainText);
  setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  // Wrapping is settled once, from the frame at construction: a height of 36 wraps, 35 does not.
  setWordWrap(WidgetTree::FrameInWindow(widget).Height() >= 2 * 18);
}

void QtStaticTextMirror::ShowHostState() {
  const QString shown = ShownText(HostWidget());
  // Unchanged text needs no new layout or font fitting.
  if (text() == shown) return;
  setText(shown);
  if (!wordWrap()) setFont(FittingFont(Window().font(), shown, geometry().width()));
}

void QtStaticTextMirror::Paint(QtWidgetPainter& painter, Boss* widget, const QRectF& r, bool enabled) {
  // Here the painter's font decides: with a font 15 high, wrapping starts at a height of 30.
  const bool wraps = r.height() >= 2 * QFontMetricsF(painter.Font()).height();
  painter.Text(r, ShownText(widget), Qt::AlignLeft | Qt::AlignVCenter | (wraps ? int(Qt::TextWordWrap) : 0), enabled,
               painter.Font());
}
