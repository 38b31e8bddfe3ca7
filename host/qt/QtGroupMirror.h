// The Qt face of a group panel: a QGroupBox titled with the panel's label. The widgets the panel
// encloses have mirrors of their own, placed in the window.
#pragma once

#include <QGroupBox>

#include "qt/QtWidgetMirror.h"

class QtGroupMirror : public QGroupBox, public QtWidgetMirror {
  Q_OBJECT
 public:
  QtGroupMirror(QtDialogWindow& window, Boss* widget);
  // A rounded frame with the label in a gap of its top edge.
  static void Paint(QtWidgetPainter& painter, Boss* widget, const QRectF& r, bool enabled);

 protected:
  void ShowHostState() override;
};
