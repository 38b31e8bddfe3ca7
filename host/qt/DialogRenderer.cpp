/*
 * Draws a dialog's widget tree with a QPainter, into an image or a PNG file if wanted. SavePNG
 * calls Render, which sizes an image and calls Paint; Paint fills the background, walks the
 * children recursively and draws the border last. SizeOf decides the extent for both Render and
 * Paint, and an empty size stops each of them before drawing.
 */
#include "qt/DialogRenderer.h"

#include <QFileInfo>
#include <QPainter>
#include <algorithm>

#include "IControlView.h"
#include "IPanelControlData.h"
#include "qt/QtMirrorKinds.h"
#include "qt/QtWidgetPainter.h"
#include "runtime/Boss.h"

namespace {

// Paints widget (when visible), at its frame in its enclosing widget, and then what it encloses.
void PaintWidget(QtWidgetPainter& painter, Boss* widget, bool enclosingEnabled);

// Children are painted in index order, so a later one covers an earlier one where they overlap. A
// widget without a panel has none.
void PaintChildren(QtWidgetPainter& painter, Boss* container, bool enabled) {
  auto* panel = container->Get<IPanelControlData>();
  for (int32 i = 0; panel && i < panel->Length(); ++i)
    if (Boss* child = Boss::Of(panel->GetWidget(i))) PaintWidget(painter, child, enabled);
}

void PaintWidget(QtWidgetPainter& painter, Boss* widget, bool enclosingEnabled) {
  auto* view = widget->Get<IControlView>();
  // Leaving here skips the children too: what a hidden widget encloses is not painted.
  if (!view || !view->IsVisible()) return;
  const PMRect frame = view->GetFrame();
  // A disabled container disables everything inside it, whatever the children say themselves.
  const bool enabled = enclosingEnabled && view->IsEnabled();
  QPainter& p = painter.Painter();
  p.save();
  // Offsets add up through the nesting: a child at (5, 5) in a container at (20, 10) is painted at
  // (25, 15). The restore below brings the origin back for the next sibling.
  p.translate(frame.left, frame.top);
  // A widget without a kind draws nothing itself, but its children are still painted.
  if (const QtMirrorKind* kind = QtMirrorKindOf(widget))
    kind->fPaint(painter, widget, QRectF(0, 0, frame.Width(), frame.Height()), enabled);
  PaintChildren(painter, widget, enabled);
  p.restore();
}

Boss* RootOf(IKedUnknown* dialog) {
  return dialog ? Boss::Of(dialog) : nullptr;
}

}  // namespace

QSizeF DialogRenderer::SizeOf(IKedUnknown* dialog) {
  Boss* root = RootOf(dialog);
  if (!root) return QSizeF();
  if (auto* view = root->Get<IControlView>()) {
    const PMRect f = view->GetFrame();
    if (f.Width() > 0 && f.Height() > 0) return QSizeF(f.Width(), f.Height());
  }
  // Without a usable frame the size comes from the direct children, hidden ones included, plus 10
  // at the right and bottom: edges at 200 and 120 give 210 by 130.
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
  const QtWidgetPainter::Palette palette = QtWidgetPainter::Palette::Of(root);
  painter.save();
  painter.setRenderHint(QPainter::TextAntialiasing, true);
  const QRectF whole(QPointF(0, 0), size);
  painter.fillRect(whole, palette.fFace);
  QtWidgetPainter widgets(painter, palette);
  auto* view = root->Get<IControlView>();
  // The root does not go through PaintWidget, so its frame's offset and visibility play no part. A
  // root without a view counts as enabled.
  PaintChildren(widgets, root, !view || view->IsEnabled());
  painter.setRenderHint(QPainter::Antialiasing, false);
  // Width 0 is Qt's cosmetic pen, one device pixel wide at any scale.
  painter.setPen(QPen(palette.fBorder, 0));
  painter.setBrush(Qt::NoBrush);
  // Pulled in by one device pixel, half a unit at scale 2, because drawRect puts the right and
  // bottom lines just outside the rectangle.
  painter.drawRect(whole.adjusted(0, 0, -1.0 / fScale, -1.0 / fScale));
  painter.restore();
}

QImage DialogRenderer::Render(IKedUnknown* dialog) const {
  const QSizeF size = SizeOf(dialog);
  if (size.isEmpty()) return QImage();
  // Rounded up so that a fraction of a pixel is not cut off: 100.5 at scale 1.5 is 150.75 and
  // gives 151.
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
