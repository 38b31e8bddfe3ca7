/*
 * Shows a host panel's label as the title of a live group box, and can also paint the panel by
 * hand with a QtWidgetPainter.
 */
#include "qt/QtGroupMirror.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>

#include "qt/QtDialogWindow.h"
#include "qt/QtWidgetPainter.h"
#include "qt/QtWidgetSupport.h"

using namespace QtWidgetSupport;

namespace {

constexpr qreal kGroupLabelSize = 11;  // in view units, a little below the widget texts

}  // namespace

QtGroupMirror::QtGroupMirror(QtDialogWindow& window, Boss* widget)
    : QGroupBox(&window), QtWidgetMirror(window, widget, this) {}

void QtGroupMirror::ShowHostState() {
  setTitle(LabelOf(HostWidget()));
}

void QtGroupMirror::Paint(QtWidgetPainter& painter, Boss* widget, const QRectF& r, bool enabled) {
  const QString label = LabelOf(widget);
  const QFont font = WidgetFont(kGroupLabelSize);
  const QFontMetricsF metrics(font);
  // The frame starts half a label height down, so that its top edge runs through the middle of the
  // label: 14 units high gives 7. A very low panel caps this at half its own height.
  const qreal top = label.isEmpty() ? 0 : std::min(metrics.height() / 2, r.height() / 2);
  painter.Box(r.adjusted(0, top, 0, 0), Qt::transparent, painter.BorderColor(enabled), 4);
  if (label.isEmpty()) return;
  // The text gets 4 units of padding on each side; in a panel 100 wide the gap is at most 84.
  const qreal width = std::min(metrics.horizontalAdvance(PlainLabelOf(widget)) + 8, r.width() - 16);
  const QRectF gap(8, 0, width, metrics.height());
  painter.Painter().fillRect(gap, painter.Colors().fFace);
  painter.Text(gap.adjusted(4, 0, -4, 0), label, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, enabled,
               font);
}
