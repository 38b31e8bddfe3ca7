// What the mirrors paint their kinds of widget with for the dialog renderer: the painter, the
// interface colours of the host, the widget font, and the plain boxes and texts that the widgets
// are drawn from. One view unit per unit of the painter.
#pragma once

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>

class Boss;
class QPainter;

class QtWidgetPainter {
 public:
  // The host's interface colours (IInterfaceColors of the application boss), or the renderer's own
  // when the application has none.
  struct Palette {
    QColor fFace, fText, fDisabledText, fField, fHighlight, fBorder, fGrid;
    static Palette Of(const Boss* anyBoss);
  };

  // painter and palette stay the caller's and must outlive this.
  QtWidgetPainter(QPainter& painter, const Palette& palette);

  QPainter& Painter() const { return fP; }
  const Palette& Colors() const { return fPalette; }
  // The widget font at the size of widget texts.
  const QFont& Font() const { return fFont; }
  QColor TextColor(bool enabled) const { return enabled ? fPalette.fText : fPalette.fDisabledText; }
  QColor BorderColor(bool enabled) const { return enabled ? fPalette.fBorder : fPalette.fBorder.lighter(135); }

  // text in r with Qt's alignment flags (and Qt::TextShowMnemonic for a label whose marker is
  // underlined), clipped to r; elided at the right unless it wraps.
  void Text(const QRectF& r, const QString& text, int flags, bool enabled, const QFont& font);
  // A box inside r (its one-unit border within r), corners rounded by radius.
  void Box(const QRectF& r, const QColor& fillColor, const QColor& border, qreal radius);

 private:
  QPainter& fP;
  const Palette& fPalette;
  QFont fFont;
};
