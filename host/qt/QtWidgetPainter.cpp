/*
 * Turns the host's interface colours into a palette of Qt colours, and draws clipped texts and
 * bordered boxes with it on the caller's painter. Text restores the painter's state when it is
 * done, while Box leaves its pen and brush set.
 */
#include "qt/QtWidgetPainter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>

#include "IGraphicsPort.h"
#include "qt/QtWidgetSupport.h"
#include "runtime/Boss.h"
#include "runtime/Session.h"

namespace {

QColor ToQColor(const RGBColor& c) {
  // QColor::fromRgbF takes components from 0 to 1, so 1.2 is drawn as 1.0.
  auto clamp = [](PMReal v) { return float(std::clamp(v, 0.0, 1.0)); };
  return QColor::fromRgbF(clamp(c.red), clamp(c.green), clamp(c.blue));
}

}  // namespace

QtWidgetPainter::Palette QtWidgetPainter::Palette::Of(const Boss* anyBoss) {
  // The values stand in the order of Palette's fields, and remain when there is no application
  // boss or it has no IInterfaceColors.
  Palette p{QColor(0xF2, 0xF2, 0xF0), QColor(0x1F, 0x23, 0x28), QColor(0x9A, 0x9C, 0xA0), Qt::white,
            QColor(0xB4, 0xD5, 0xFE), QColor(0x8A, 0x8D, 0x93), QColor(0xA8, 0xAB, 0xB0)};
  Boss* app = anyBoss->GetSession().GetApplicationBoss();
  if (auto* colors = app ? app->Get<IInterfaceColors>() : nullptr) {
    p.fFace = ToQColor(colors->GetUIColor(IInterfaceColors::kUIDialogFace));
    p.fText = ToQColor(colors->GetUIColor(IInterfaceColors::kUIText));
    p.fDisabledText = ToQColor(colors->GetUIColor(IInterfaceColors::kUIDisabledText));
    p.fField = ToQColor(colors->GetUIColor(IInterfaceColors::kUIBackground));
    p.fHighlight = ToQColor(colors->GetUIColor(IInterfaceColors::kUIHighlight));
    p.fBorder = ToQColor(colors->GetThemeColor(IInterfaceColors::kThemeBorder));
    p.fGrid = ToQColor(colors->GetThemeColor(IInterfaceColors::kThemeGridLine));
  }
  return p;
}

QtWidgetPainter::QtWidgetPainter(QPainter& painter, const Palette& palette)
    : fP(painter), fPalette(palette), fFont(QtWidgetSupport::WidgetFont()) {}

void QtWidgetPainter::Text(const QRectF& r, const QString& text, int flags, bool enabled, const QFont& font) {
  if (text.isEmpty()) return;
  fP.save();
  // Intersecting keeps a clip the caller has already set.
  fP.setClipRect(r, Qt::IntersectClip);
  fP.setFont(font);
  fP.setPen(TextColor(enabled));
  // Qt's eliding counts a mnemonic's marker as text: elide only what does not fit as drawn.
  const QFontMetricsF metrics(font);
  const int mnemonic = flags & Qt::TextShowMnemonic;
  // Wrapped text is never elided. A label that fits exactly once its marker is left out is drawn
  // whole.
  const bool fits = (flags & Qt::TextWordWrap) || metrics.size(mnemonic, text).width() <= r.width();
  const QString shown = fits ? text : metrics.elidedText(text, Qt::ElideRight, r.width(), mnemonic);
  fP.drawText(r, flags, shown);
  fP.restore();
}

void QtWidgetPainter::Box(const QRectF& r, const QColor& fillColor, const QColor& border, qreal radius) {
  fP.setPen(QPen(border, 1));
  fP.setBrush(fillColor);
  // A pen of width 1 is centred on its path, so the half-unit inset keeps it within r: a left edge
  // at 10 is drawn at 10.5 and covers 10 to 11.
  fP.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
}
