#include "qt/DialogRenderer.h"

#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "IControlView.h"
#include "IGraphicsPort.h"
#include "IPanelControlData.h"
#include "IWidgetData.h"
#include "LocaleSetting.h"
#include "qt/QtGraphicsPort.h"
#include "qt/QtWidgetSupport.h"
#include "runtime/Boss.h"
#include "runtime/Session.h"
#include "ui/FontManager.h"

using namespace QtWidgetSupport;

namespace {

constexpr qreal kTextSize = 12;  // widget texts, in view units
constexpr qreal kGroupLabelSize = 11;

QColor ToQColor(const RGBColor& c) {
  auto clamp = [](PMReal v) { return float(std::clamp(v, 0.0, 1.0)); };
  return QColor::fromRgbF(clamp(c.red), clamp(c.green), clamp(c.blue));
}

struct Palette {
  QColor fFace, fText, fDisabledText, fField, fHighlight, fBorder, fGrid;

  static Palette Of(const Boss* anyBoss) {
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
};

QString SelectedChoiceOf(const Boss* widget) {
  auto* dropDown = widget->Get<IDropDownListController>();
  auto* list = widget->Get<IStringListControlData>();
  if (!dropDown || !list || dropDown->GetSelected() < 0) return QString();
  return Shown(list->GetString(dropDown->GetSelected()));
}

class Painter {
 public:
  Painter(QPainter& painter, const Palette& palette)
      : fP(painter), fPalette(palette), fFont(DialogRenderer::WidgetFont(kTextSize)) {}

  void Widget(Boss* widget, bool enclosingEnabled) {
    auto* view = widget->Get<IControlView>();
    if (!view || !view->IsVisible()) return;
    const PMRect frame = view->GetFrame();
    const QRectF r(0, 0, frame.Width(), frame.Height());
    const bool enabled = enclosingEnabled && view->IsEnabled();
    fP.save();
    fP.translate(frame.left, frame.top);
    switch (KindOf(widget)) {
      case WidgetKind::kHosted:
        Hosted(view, r);
        break;
      case WidgetKind::kGroup:
        Group(r, LabelOf(widget), enabled);
        break;
      case WidgetKind::kStaticText:
        StaticText(r, TextOf(widget).isEmpty() ? LabelOf(widget) : TextOf(widget), enabled);
        break;
      case WidgetKind::kButton:
        Button(r, LabelOf(widget), enabled);
        break;
      case WidgetKind::kEditBox:
        EditBox(r, TextOf(widget), enabled);
        break;
      case WidgetKind::kDropDown:
        DropDown(r, SelectedChoiceOf(widget), enabled);
        break;
      case WidgetKind::kScrollBar:
        ScrollBar(r, widget->Get<IScrollBarData>(), enabled);
        break;
      case WidgetKind::kOther:
        break;
    }
    Children(widget, enabled);
    fP.restore();
  }

  void Children(Boss* container, bool enabled) {
    auto* panel = container->Get<IPanelControlData>();
    for (int32 i = 0; panel && i < panel->Length(); ++i)
      if (Boss* child = Boss::Of(panel->GetWidget(i))) Widget(child, enabled);
  }

 private:
  QColor TextColor(bool enabled) const { return enabled ? fPalette.fText : fPalette.fDisabledText; }
  QColor BorderColor(bool enabled) const { return enabled ? fPalette.fBorder : fPalette.fBorder.lighter(135); }

  void Text(const QRectF& r, const QString& text, int flags, bool enabled, const QFont& font) {
    if (text.isEmpty()) return;
    fP.save();
    fP.setClipRect(r, Qt::IntersectClip);
    fP.setFont(font);
    fP.setPen(TextColor(enabled));
    const QString shown =
        (flags & Qt::TextWordWrap) ? text : QFontMetricsF(font).elidedText(text, Qt::ElideRight, r.width());
    fP.drawText(r, flags, shown);
    fP.restore();
  }

  void Box(const QRectF& r, const QColor& fillColor, const QColor& border, qreal radius) {
    fP.setPen(QPen(border, 1));
    fP.setBrush(fillColor);
    fP.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
  }

  void Hosted(IControlView* view, const QRectF& r) {
    fP.save();
    fP.setClipRect(r, Qt::IntersectClip);  // a hosted view may draw past its frame; the host clips
    {
      QtGraphicsPort port(&fP);
      view->Draw(&port, nullptr);
    }
    fP.restore();
  }

  void Group(const QRectF& r, const QString& label, bool enabled) {
    QFont font = DialogRenderer::WidgetFont(kGroupLabelSize);
    const QFontMetricsF metrics(font);
    const qreal top = label.isEmpty() ? 0 : std::min(metrics.height() / 2, r.height() / 2);
    Box(r.adjusted(0, top, 0, 0), Qt::transparent, BorderColor(enabled), 4);
    if (label.isEmpty()) return;
    const qreal width = std::min(metrics.horizontalAdvance(label) + 8, r.width() - 16);
    const QRectF gap(8, 0, width, metrics.height());
    fP.fillRect(gap, fPalette.fFace);
    Text(gap.adjusted(4, 0, -4, 0), label, Qt::AlignLeft | Qt::AlignVCenter, enabled, font);
  }

  void StaticText(const QRectF& r, const QString& text, bool enabled) {
    const bool wraps = r.height() >= 2 * QFontMetricsF(fFont).height();
    Text(r, text, Qt::AlignLeft | Qt::AlignVCenter | (wraps ? int(Qt::TextWordWrap) : 0), enabled, fFont);
  }

  void Button(const QRectF& r, const QString& label, bool enabled) {
    fP.setRenderHint(QPainter::Antialiasing, true);
    Box(r, enabled ? fPalette.fField : fPalette.fFace, BorderColor(enabled), 4);
    Text(r.adjusted(4, 0, -4, 0), label, Qt::AlignCenter, enabled, fFont);
  }

  void EditBox(const QRectF& r, const QString& text, bool enabled) {
    fP.setRenderHint(QPainter::Antialiasing, false);
    Box(r, enabled ? fPalette.fField : fPalette.fFace, BorderColor(enabled), 0);
    Text(r.adjusted(4, 1, -4, -1), text, Qt::AlignLeft | Qt::AlignVCenter, enabled, fFont);
  }

  void DropDown(const QRectF& r, const QString& choice, bool enabled) {
    fP.setRenderHint(QPainter::Antialiasing, true);
    Box(r, enabled ? fPalette.fField : fPalette.fFace, BorderColor(enabled), 4);
    const qreal arrow = std::min<qreal>(18, r.width() / 3);
    Text(QRectF(6, 0, r.width() - arrow - 8, r.height()), choice, Qt::AlignLeft | Qt::AlignVCenter, enabled, fFont);
    const QPointF c(r.width() - arrow / 2 - 2, r.height() / 2);
    QPainterPath chevron;
    chevron.moveTo(c + QPointF(-3.5, -1.75));
    chevron.lineTo(c + QPointF(0, 1.75));
    chevron.lineTo(c + QPointF(3.5, -1.75));
    fP.setPen(QPen(TextColor(enabled), 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    fP.setBrush(Qt::NoBrush);
    fP.drawPath(chevron);
  }

  void ScrollBar(const QRectF& r, IScrollBarData* data, bool enabled) {
    fP.setRenderHint(QPainter::Antialiasing, true);
    const bool vertical = r.height() >= r.width();
    const QRectF track = r.adjusted(1, 1, -1, -1);
    const qreal thickness = vertical ? track.width() : track.height();
    fP.setPen(Qt::NoPen);
    fP.setBrush(fPalette.fFace.darker(108));
    fP.drawRoundedRect(track, thickness / 2, thickness / 2);
    if (!data || !enabled) return;
    const qreal length = vertical ? track.height() : track.width();
    const int32 range = data->GetMaximum() - data->GetMinimum();
    // The view's page is unknown here; a thumb of about four steps keeps it readable.
    const qreal steps = range > 0 ? qreal(range) / std::max<int32>(1, data->GetStep()) : 0;
    const qreal thumb = range > 0 ? std::max(thickness * 1.5, length / (1 + steps / 4)) : length;
    const qreal at = range > 0 ? (length - thumb) * qreal(data->GetValue() - data->GetMinimum()) / range : 0;
    const QRectF knob = vertical ? QRectF(track.left(), track.top() + at, track.width(), thumb)
                                 : QRectF(track.left() + at, track.top(), thumb, track.height());
    fP.setBrush(fPalette.fBorder);
    fP.drawRoundedRect(knob.adjusted(1, 1, -1, -1), thickness / 2 - 1, thickness / 2 - 1);
  }

  QPainter& fP;
  const Palette& fPalette;
  QFont fFont;
};

Boss* RootOf(IKedUnknown* dialog) {
  return dialog ? Boss::Of(dialog) : nullptr;
}

}  // namespace

QFont DialogRenderer::WidgetFont(qreal size) {
  KedString family;
  switch (WLocaleSetting::GetUIScript()) {
    case kKoreanScript:
      family = GetDisplayFontSetting(DisplayFontScript::kKorean);
      break;
    case kSimpChineseScript:
      family = GetDisplayFontSetting(DisplayFontScript::kSimplifiedChinese);
      break;
    case kTradChineseScript:
      family = GetDisplayFontSetting(DisplayFontScript::kTraditionalChinese);
      break;
    default:
      break;
  }
  FontFace face;
  FontManager* mgr = Session::Current() ? FontManager::Of(*Session::Current()) : nullptr;
  if (mgr && (family.IsEmpty() || !mgr->FindFace(family.GetUTF8(), &face)))
    mgr->FindFace(mgr->GetDefaultFontName().GetUTF8(), &face);
  if (face.fFamily.empty()) face.fFamily = family.IsEmpty() ? "Noto Sans CJK JP" : family.GetUTF8();
  QFont font = QtGraphicsPort::FontForFace(face, size);
  font.setStyleStrategy(QFont::PreferOutline);  // a label may hold what the face lacks: let Qt find it
  return font;
}

QSizeF DialogRenderer::SizeOf(IKedUnknown* dialog) {
  Boss* root = RootOf(dialog);
  if (!root) return QSizeF();
  if (auto* view = root->Get<IControlView>()) {
    const PMRect f = view->GetFrame();
    if (f.Width() > 0 && f.Height() > 0) return QSizeF(f.Width(), f.Height());
  }
  qreal right = 0, bottom = 0;
  auto* panel = root->Get<IPanelControlData>();
  for (int32 i = 0; panel && i < panel->Length(); ++i) {
    if (IControlView* child = panel->GetWidget(i)) {
      right = std::max<qreal>(right, child->GetFrame().right);
      bottom = std::max<qreal>(bottom, child->GetFrame().bottom);
    }
  }
  return right > 0 && bottom > 0 ? QSizeF(right + 10, bottom + 10) : QSizeF();
}

void DialogRenderer::Paint(QPainter& painter, IKedUnknown* dialog) const {
  Boss* root = RootOf(dialog);
  const QSizeF size = SizeOf(dialog);
  if (!root || size.isEmpty()) return;
  const Palette palette = Palette::Of(root);
  painter.save();
  painter.setRenderHint(QPainter::TextAntialiasing, true);
  const QRectF whole(QPointF(0, 0), size);
  painter.fillRect(whole, palette.fFace);
  Painter widgets(painter, palette);
  auto* view = root->Get<IControlView>();
  widgets.Children(root, !view || view->IsEnabled());
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setPen(QPen(palette.fBorder, 0));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(whole.adjusted(0, 0, -1.0 / fScale, -1.0 / fScale));
  painter.restore();
}

QImage DialogRenderer::Render(IKedUnknown* dialog) const {
  const QSizeF size = SizeOf(dialog);
  if (size.isEmpty()) return QImage();
  QImage image(qCeil(size.width() * fScale), qCeil(size.height() * fScale), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.scale(fScale, fScale);
  Paint(painter, dialog);
  painter.end();
  return image;
}

bool DialogRenderer::SavePNG(IKedUnknown* dialog, const QString& path, QString* error) const {
  const QImage image = Render(dialog);
  if (image.isNull()) {
    if (error) *error = QStringLiteral("nothing to render: the dialog has no size");
    return false;
  }
  if (!image.save(path, "PNG")) {
    if (error) *error = QStringLiteral("cannot write %1").arg(QFileInfo(path).absoluteFilePath());
    return false;
  }
  return true;
}
