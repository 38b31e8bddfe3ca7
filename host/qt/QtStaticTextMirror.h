// The Qt face of a static text: a QLabel with the widget's text, or its label (without a mnemonic
// marker: a static text takes no keys) when it has no text.
// A frame of two lines or more wraps the text; a one-line frame keeps it on one line, in a smaller
// font when a translation would not fit.
#pragma once

#include <QLabel>

#include "qt/QtWidgetMirror.h"

class QtStaticTextMirror : public QLabel, public QtWidgetMirror {
  Q_OBJECT
 public:
  QtStaticTextMirror(QtDialogWindow& window, Boss* widget);
  // The text, left-aligned and centred vertically; wrapped in a frame of two lines or more.
  static void Paint(QtWidgetPainter& painter, Boss* widget, const QRectF& r, bool enabled);

 protected:
  void ShowHostState() override;
};
