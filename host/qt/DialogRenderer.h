// Paints a dialog's widget tree into a QImage (and a PNG file), each widget as the mirror of its
// kind paints it (QtMirrorKinds): the host's widgets as plain, tidy controls from their data
// (labels, texts, drop-down choice, scroll value, enabled and visible), hosted widgets
// (kHostedWidgetBoss and its descendants) through their own IControlView::Draw on a
// QtGraphicsPort. Used by the desktop shell and to render an opened dialog headless (offscreen).
//
// Geometry: one view unit per unit of the painter; a widget's frame is in the coordinates of its
// enclosing widget; the dialog's own frame gives only its size.
#pragma once

#include <QImage>
#include <QSizeF>
#include <QString>

#include "IKedUnknown.h"

class QPainter;

class DialogRenderer {
 public:
  // scale: device pixels per view unit of the rendered image.
  explicit DialogRenderer(qreal scale = 2.0) : fScale(scale) {}

  // The dialog's size in view units: its frame, or (without a frame) the extent of its widgets
  // with a margin. Empty for nil.
  static QSizeF SizeOf(IKedUnknown* dialog);
  // The dialog at the renderer's scale; a null image for nil or an empty size.
  QImage Render(IKedUnknown* dialog) const;
  // Render and write a PNG; false with *error set when it cannot be written.
  bool SavePNG(IKedUnknown* dialog, const QString& path, QString* error = nullptr) const;
  // Paints the dialog (face, border, widgets) at the painter's current transform; for a window.
  void Paint(QPainter& painter, IKedUnknown* dialog) const;

 private:
  qreal fScale;
};
