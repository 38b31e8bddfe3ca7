// Which mirror shows which host widget: one entry per kind of widget, known by the host class the
// widget's class descends from or, for a class of no host lineage, by the data it carries. The
// dialog window builds its native widgets from the entries and the dialog renderer paints with them.
#pragma once

#include <QRectF>

#include "KedTypes.h"

class Boss;
class QtDialogWindow;
class QtWidgetMirror;
class QtWidgetPainter;

struct QtMirrorKind {
  ClassID fLineage;  // the host's widget class of the kind
  PMIID fData;       // the data that tells the kind of a foreign class; 0: by lineage only
  // A new mirror of widget, a child widget of window (which owns it, as Qt parents do).
  QtWidgetMirror* (*fMake)(QtDialogWindow& window, Boss* widget);
  // Paints widget into r (its frame, at the painter's origin) for the renderer, as enabled says.
  void (*fPaint)(QtWidgetPainter& painter, Boss* widget, const QRectF& r, bool enabled);
};

// The kind of widget; nil for a widget that no mirror shows (the dialog itself, a plain panel).
const QtMirrorKind* QtMirrorKindOf(const Boss* widget);
