// The Qt face of a scroll bar: a QScrollBar along the frame's longer side with the host's bounds,
// step and value. A drag tracks the host's value (and ends the track on release); a click on the
// arrows or the trough sets it. The host knows no page: a page is a step for every row's worth of
// the bar's length.
#pragma once

#include <QScrollBar>

#include "qt/QtWidgetMirror.h"

class QtScrollBarMirror : public QScrollBar, public QtWidgetMirror {
  Q_OBJECT
 public:
  QtScrollBarMirror(QtDialogWindow& window, Boss* widget);
  // A rounded trough and, when enabled, a thumb at the value.
  static void Paint(QtWidgetPainter& painter, Boss* widget, const QRectF& r, bool enabled);

 protected:
  void ShowHostState() override;

 private:
  void Moved(int value);

  int fTrackStart = 0;  // the value a drag started from, for the change message when it ends
};
