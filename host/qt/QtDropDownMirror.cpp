/*
 * Shows a host drop-down list as a QComboBox and carries choices between the two. ShowHostState
 * copies the host's strings and selection into the combo box, and Chosen sends the user's pick
 * back to the host's controller. Both directions use the same index, so the entries must match the
 * host's list one for one, separators included. Paint draws the closed control straight from the
 * host widget's data, without reading the combo box.
 */
#include "qt/QtDropDownMirror.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "CEventHandler.h"
#include "IWidgetData.h"
#include "qt/QtDialogWindow.h"
#include "qt/QtWidgetPainter.h"
#include "qt/QtWidgetSupport.h"
#include "runtime/Boss.h"

using namespace QtWidgetSupport;

namespace {

QString SelectedChoiceOf(const Boss* widget) {
  auto* dropDown = widget->Get<IDropDownListController>();
  auto* list = widget->Get<IStringListControlData>();
  if (!dropDown || !list || dropDown->GetSelected() < 0) return QString();
  return Shown(list->GetString(dropDown->GetSelected()));
}

}  // namespace

QtDropDownMirror::QtDropDownMirror(QtDialogWindow& window, Boss* widget)
    : QComboBox(&window), QtWidgetMirror(window, widget, this) {
  auto* handler = widget->Get<IEventHandler>();
  setFocusPolicy(handler && handler->CanHaveKeyFocus() ? Qt::StrongFocus : Qt::NoFocus);
  // With this policy the width hint does not follow the longest item.
  setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  // activated comes from the user's choice, not from setCurrentIndex, so ShowHostState does not
  // echo back to the host.
  connect(this, &QComboBox::activated, this, &QtDropDownMirror::Chosen);
}

void QtDropDownMirror::Chosen(int index) {
  if (!HostWidget() || Window().IsSyncing()) return;
  if (auto* controller = HostWidget()->Get<IDropDownListController>()) controller->Select(index, kTrue, kTrue);
  Window().AfterGesture();
}

void QtDropDownMirror::focusInEvent(QFocusEvent* event) {
  QComboBox::focusInEvent(event);
  if (HostWidget()) Window().WidgetFocused(HostWidget());
}

void QtDropDownMirror::ShowHostState() {
  auto* list = HostWidget()->Get<IStringListControlData>();
  auto* controller = HostWidget()->Get<IDropDownListController>();
  QStringList items;
  for (int32 i = 0; list && i < list->Length(); ++i) items << Shown(list->GetString(i));
  // The combo box is refilled only when the strings differ, since clear also drops the current
  // entry.
  if (fItems != items || count() != items.size()) {
    clear();
    // "-" is a separator entry: a line in the list, at its own index as in the host's list.
    for (const QString& item : items) {
      // For "A", "-", "B" the separator takes index 1, so "B" sits at 2, as in the host.
      if (item == QStringLiteral("-"))
        insertSeparator(count());
      else
        addItem(item);
    }
    fItems = items;
  }
  const int selected = controller ? controller->GetSelected() : -1;
  // Must follow the filling, because the first item added to an empty combo box becomes current.
  // An index of -1 shows no choice.
  if (currentIndex() != selected) setCurrentIndex(selected);
}

void QtDropDownMirror::Paint(QtWidgetPainter& painter, Boss* widget, const QRectF& r, bool enabled) {
  QPainter& p = painter.Painter();
  p.setRenderHint(QPainter::Antialiasing, true);
  painter.Box(r, enabled ? painter.Colors().fField : painter.Colors().fFace, painter.BorderColor(enabled), 4);
  // At width 120 the arrow takes 18, the text runs from 6 to 100 and the chevron centres on 109;
  // at width 30 the arrow shrinks to 10.
  const qreal arrow = std::min<qreal>(18, r.width() / 3);
  painter.Text(QRectF(6, 0, r.width() - arrow - 8, r.height()), SelectedChoiceOf(widget),
               Qt::AlignLeft | Qt::AlignVCenter, enabled, painter.Font());
  const QPointF c(r.width() - arrow / 2 - 2, r.height() / 2);
  QPainterPath chevron;
  chevron.moveTo(c + QPointF(-3.5, -1.75));
  chevron.lineTo(c + QPointF(0, 1.75));
  chevron.lineTo(c + QPointF(3.5, -1.75));
  p.setPen(QPen(painter.TextColor(enabled), 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPath(chevron);
}
