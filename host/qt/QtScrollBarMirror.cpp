/*
 * Keeps a Qt scroll bar and the host's scroll bar data in step, both ways. The user's moves arrive
 * in Moved, which tracks the host during a drag and sets its value otherwise; press and release
 * frame the drag with its start value. ShowHostState carries the host's bounds, step and value
 * back to Qt. Paint draws a bar from the same data through a painter, without using a mirror
 * object.
 */
#include "qt/QtScrollBarMirror.h"

#include <QPainter>
#include <algorithm>

#include "IWidgetData.h"
#include "qt/QtDialogWindow.h"
#include "qt/QtWidgetPainter.h"
#include "runtime/Boss.h"
#include "ui/ScrollBar.h"
#include "ui/WidgetTree.h"

namespace {

constexpr int kRowLength = 20;  // a page is a step per this many units of the bar's length

Qt::Orientation OrientationOf(const Boss* widget) {
  const PMRect frame = WidgetTree::FrameInWindow(widget);
  // A square frame counts as vertical, here as in Paint.
  return frame.Height() >= frame.Width() ? Qt::Vertical : Qt::Horizontal;
}

}  // namespace

QtScrollBarMirror::QtScrollBarMirror(QtDialogWindow& window, Boss* widget)
    : QScrollBar(OrientationOf(widget), &window), QtWidgetMirror(window, widget, this) {
  setFocusPolicy(Qt::NoFocus);
  connect(this, &QScrollBar::sliderPressed, this, [this] {
    auto* data = HostWidget() ? HostWidget()->Get<IScrollBarData>() : nullptr;
    // The start is taken at the press because Moved passes values to the host during the drag; by
    // the release the old one is gone.
    fTrackStart = data ? int(data->GetValue()) : value();
  });
  connect(this, &QScrollBar::valueChanged, this, &QtScrollBarMirror::Moved);
  connect(this, &QScrollBar::sliderReleased, this, [this] {
    if (!HostWidget()) return;
    ScrollBar::EndTrack(HostWidget(), fTrackStart);
    Window().AfterGesture();
  });
}

void QtScrollBarMirror::Moved(int value) {
  // setRange and setValue in ShowHostState can emit valueChanged too; a change that comes during a
  // sync must not be written back to the host.
  if (!HostWidget() || Window().IsSyncing()) return;
  if (isSliderDown()) {
    ScrollBar::Track(HostWidget(), value);
  } else if (auto* data = HostWidget()->Get<IScrollBarData>()) {
    data->SetValue(value, kTrue, kTrue);
  }
  Window().AfterGesture();
}

void QtScrollBarMirror::ShowHostState() {
  auto* data = HostWidget()->Get<IScrollBarData>();
  if (!data) return;
  const int step = std::max(1, int(data->GetStep()));
  const PMRect frame = WidgetTree::FrameInWindow(HostWidget());
  const int length = int(std::max(frame.Width(), frame.Height()));
  if (minimum() != data->GetMinimum() || maximum() != data->GetMaximum())
    setRange(data->GetMinimum(), data->GetMaximum());
  setSingleStep(step);
  // A bar 200 long with step 3 gets a page of 3 * (200 / 20) = 30; one shorter than 20 still pages
  // by one step.
  setPageStep(step * std::max(1, length / kRowLength));
  // During a drag the slider keeps the user's position, even if the host's value differs.
  if (!isSliderDown() && value() != data->GetValue()) setValue(data->GetValue());
}

void QtScrollBarMirror::Paint(QtWidgetPainter& painter, Boss* widget, const QRectF& r, bool enabled) {
  QPainter& p = painter.Painter();
  auto* data = widget->Get<IScrollBarData>();
  p.setRenderHint(QPainter::Antialiasing, true);
  const bool vertical = r.height() >= r.width();
  const QRectF track = r.adjusted(1, 1, -1, -1);
  const qreal thickness = vertical ? track.width() : track.height();
  p.setPen(Qt::NoPen);
  p.setBrush(painter.Colors().fFace.darker(108));
  p.drawRoundedRect(track, thickness / 2, thickness / 2);
  if (!data || !enabled) return;
  const qreal length = vertical ? track.height() : track.width();
  const int32 range = data->GetMaximum() - data->GetMinimum();
  // The view's page is unknown here; a thumb of about four steps keeps it readable.
  const qreal steps = range > 0 ? qreal(range) / std::max<int32>(1, data->GetStep()) : 0;
  // With length 200, thickness 10, range 100 and step 5 there are 20 steps, so the thumb is 200 /
  // (1 + 5), about 33; it never gets shorter than 15 here. A value halfway puts it at about 83. An
  // empty range fills the track and avoids the division by zero.
  const qreal thumb = range > 0 ? std::max(thickness * 1.5, length / (1 + steps / 4)) : length;
  const qreal at = range > 0 ? (length - thumb) * qreal(data->GetValue() - data->GetMinimum()) / range : 0;
  const QRectF knob = vertical ? QRectF(track.left(), track.top() + at, track.width(), thumb)
                               : QRectF(track.left() + at, track.top(), thumb, track.height());
  p.setBrush(painter.Colors().fBorder);
  p.drawRoundedRect(knob.adjusted(1, 1, -1, -1), thickness / 2 - 1, thickness / 2 - 1);
}
