#include "qt/QtDialogWindow.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <algorithm>
#include <cmath>

#include "CEventHandler.h"
#include "IControlView.h"
#include "IDialog.h"
#include "IPanelControlData.h"
#include "IWidgetData.h"
#include "qt/DialogRenderer.h"
#include "qt/QtDialogManager.h"
#include "qt/QtEditBoxWidget.h"
#include "qt/QtHostedWidget.h"
#include "qt/QtWidgetSupport.h"
#include "runtime/Boss.h"
#include "runtime/Session.h"
#include "ui/Dialog.h"
#include "ui/Invalidations.h"
#include "ui/KeyFocus.h"
#include "ui/ScrollBar.h"
#include "ui/WidgetTree.h"

using namespace QtWidgetSupport;

namespace {

constexpr qreal kTextSize = 12;  // widget texts, in view units (pixels), as the renderer draws them
constexpr int kRowLength = 20;   // a scroll bar's page is a step per this many units of its length

QRect ToQRect(const PMRect& r) {
  return QRect(int(std::lround(r.left)), int(std::lround(r.top)), int(std::lround(r.Width())),
               int(std::lround(r.Height())));
}

// Enabled itself and every enclosing widget up to its window root.
bool IsEnabledInWindow(const Boss* widget) {
  for (const Boss* w = widget; w; w = WidgetTree::ParentOf(w)) {
    auto* view = w->Get<IControlView>();
    if (view && !view->IsEnabled()) return false;
    if (w->Has(IID_IWINDOWROOT)) break;
  }
  return true;
}

// The window's font, made smaller (to a point) when a translated label would not fit its frame.
QFont FittingFont(QFont font, const QString& text, int width) {
  constexpr int kSmallest = 9;
  for (int size = font.pixelSize(); size > kSmallest && QFontMetrics(font).horizontalAdvance(text) > width; --size)
    font.setPixelSize(size - 1);
  return font;
}

bool IsDialogButton(const Boss* button, WidgetID id, const char* name) {
  auto* view = button->Get<IControlView>();
  const WidgetID own = view ? view->GetWidgetID() : 0;
  return own == id || (own == 0 && button->GetName() == name);
}

}  // namespace

QtDialogWindow::QtDialogWindow(QtDialogManager& manager, Boss* dialog, QWidget* parent)
    : QDialog(parent), fManager(manager), fDialog(dialog) {
  fDialog->AddRef();
  setAttribute(Qt::WA_DeleteOnClose, false);
  setWindowModality(parent ? Qt::WindowModal : Qt::ApplicationModal);
  setSizeGripEnabled(false);
  setFont(DialogRenderer::WidgetFont(kTextSize));
  setObjectName(QString::fromStdString(dialog->GetName()));
  setWindowTitle(LabelOf(dialog));
  const QSizeF size = DialogRenderer::SizeOf(dialog);
  setFixedSize(std::max(1, int(std::ceil(size.width()))), std::max(1, int(std::ceil(size.height()))));
  Build();
  Sync();
}

QtDialogWindow::~QtDialogWindow() {
  for (Mirror& m : fMirrors) m.fBoss->Release();
  fMirrors.clear();
  if (fDialog) fDialog->Release();
}

void QtDialogWindow::Build() {
  WidgetTree::ForEach(fDialog, [&](Boss* widget) {
    if (widget == fDialog) return;
    const Kind kind = KindOf(widget);
    QWidget* mirror = MakeMirror(widget, kind);
    if (!mirror) return;
    widget->AddRef();
    mirror->setObjectName(QString::fromStdString(widget->GetName()));
    mirror->setGeometry(ToQRect(WidgetTree::FrameInWindow(widget)));
    fMirrors.push_back({widget, mirror, kind});
  });
}

QWidget* QtDialogWindow::MakeMirror(Boss* widget, Kind kind) {
  auto* handler = widget->Get<IEventHandler>();
  const bool focusable = handler && handler->CanHaveKeyFocus();
  switch (kind) {
    case Kind::kHosted: {
      auto* hosted = new QtHostedWidget(*this, widget, this);
      hosted->setFocusPolicy(focusable ? Qt::StrongFocus : Qt::NoFocus);
      return hosted;
    }
    case Kind::kGroup:
      return new QGroupBox(this);
    case Kind::kStaticText: {
      auto* label = new QLabel(this);
      label->setTextFormat(Qt::PlainText);
      label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
      label->setWordWrap(WidgetTree::FrameInWindow(widget).Height() >= 2 * 18);
      return label;
    }
    case Kind::kButton: {
      auto* button = new QPushButton(this);
      // The host has no default button and its buttons take no key focus.
      button->setAutoDefault(false);
      button->setDefault(false);
      button->setFocusPolicy(Qt::NoFocus);
      connect(button, &QPushButton::clicked, this, [this, widget] {
        if (!fDialog) return;
        if (auto* state = widget->Get<IButtonState>()) {
          state->Press();  // the dialog's own OK and Cancel press the dialog's OK or Cancel after it
        } else if (auto* dialog = fDialog->Get<IDialog>()) {
          if (IsDialogButton(widget, kOKButtonWidgetID, "OKButton")) dialog->PressOK();
          if (IsDialogButton(widget, kCancelButtonWidgetID, "CancelButton")) dialog->PressCancel();
        }
        fManager.AfterGesture();
      });
      return button;
    }
    case Kind::kEditBox:
      return new QtEditBoxWidget(*this, widget, this);
    case Kind::kDropDown: {
      auto* combo = new QComboBox(this);
      combo->setFocusPolicy(focusable ? Qt::StrongFocus : Qt::NoFocus);
      combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
      connect(combo, &QComboBox::activated, this, [this, widget](int index) {
        if (!fDialog || fSyncing) return;
        if (auto* controller = widget->Get<IDropDownListController>()) controller->Select(index, kTrue, kTrue);
        fManager.AfterGesture();
      });
      return combo;
    }
    case Kind::kScrollBar: {
      const PMRect frame = WidgetTree::FrameInWindow(widget);
      auto* bar = new QScrollBar(frame.Height() >= frame.Width() ? Qt::Vertical : Qt::Horizontal, this);
      bar->setFocusPolicy(Qt::NoFocus);
      // The value a drag started from, for the change message when it ends.
      connect(bar, &QScrollBar::sliderPressed, this, [this, bar, widget] {
        auto* data = fDialog ? widget->Get<IScrollBarData>() : nullptr;
        bar->setProperty("kedTrackStart", data ? int(data->GetValue()) : bar->value());
      });
      connect(bar, &QScrollBar::valueChanged, this, [this, bar, widget](int value) {
        if (!fDialog || fSyncing) return;
        if (bar->isSliderDown()) {
          ScrollBar::Track(widget, value);
        } else if (auto* data = widget->Get<IScrollBarData>()) {
          data->SetValue(value, kTrue, kTrue);
        }
        fManager.AfterGesture();
      });
      connect(bar, &QScrollBar::sliderReleased, this, [this, bar, widget] {
        if (!fDialog) return;
        ScrollBar::EndTrack(widget, bar->property("kedTrackStart").toInt());
        fManager.AfterGesture();
      });
      return bar;
    }
    case Kind::kOther:
      return nullptr;
  }
  return nullptr;
}

const QtDialogWindow::Mirror* QtDialogWindow::MirrorOf(const Boss* widget) const {
  for (const Mirror& m : fMirrors)
    if (m.fBoss == widget) return &m;
  return nullptr;
}

QWidget* QtDialogWindow::WidgetFor(const Boss* widget) const {
  const Mirror* m = MirrorOf(widget);
  return m ? m->fWidget : nullptr;
}

QWidget* QtDialogWindow::WidgetNamed(const std::string& name) const {
  for (const Mirror& m : fMirrors)
    if (m.fBoss->GetName() == name) return m.fWidget;
  return nullptr;
}

QWidget* QtDialogWindow::WidgetWithID(WidgetID id) const {
  for (const Mirror& m : fMirrors) {
    auto* view = m.fBoss->Get<IControlView>();
    if (view && view->GetWidgetID() == id) return m.fWidget;
  }
  return nullptr;
}

void QtDialogWindow::Sync() {
  if (!fDialog || fSyncing) return;
  fSyncing = true;
  setWindowTitle(LabelOf(fDialog));
  for (const Mirror& m : fMirrors) SyncMirror(m);
  SyncFocus();
  RepaintInvalidated();
  fSyncing = false;
}

void QtDialogWindow::SyncMirror(const Mirror& m) {
  Boss* widget = m.fBoss;
  QWidget* q = m.fWidget;
  QSignalBlocker blocker(q);
  const QRect geometry = ToQRect(WidgetTree::FrameInWindow(widget));
  if (q->geometry() != geometry) q->setGeometry(geometry);
  q->setHidden(!WidgetTree::IsShown(widget));
  q->setEnabled(IsEnabledInWindow(widget));
  switch (m.fKind) {
    case Kind::kGroup:
      static_cast<QGroupBox*>(q)->setTitle(LabelOf(widget));
      break;
    case Kind::kStaticText: {
      const QString text = TextOf(widget).isEmpty() ? LabelOf(widget) : TextOf(widget);
      auto* label = static_cast<QLabel*>(q);
      if (label->text() != text) {
        label->setText(text);
        if (!label->wordWrap()) label->setFont(FittingFont(font(), text, geometry.width()));
      }
      break;
    }
    case Kind::kButton: {
      auto* button = static_cast<QPushButton*>(q);
      const QString text = LabelOf(widget);
      if (button->text() != text) {
        button->setText(text);
        button->setFont(FittingFont(font(), text, geometry.width() - 10));
      }
      break;
    }
    case Kind::kEditBox:
      static_cast<QtEditBoxWidget*>(q)->ShowHostState();
      break;
    case Kind::kDropDown: {
      auto* combo = static_cast<QComboBox*>(q);
      auto* list = widget->Get<IStringListControlData>();
      auto* controller = widget->Get<IDropDownListController>();
      QStringList items;
      for (int32 i = 0; list && i < list->Length(); ++i) items << Shown(list->GetString(i));
      if (combo->property("kedItems").toStringList() != items || combo->count() != items.size()) {
        combo->clear();
        // "-" is a separator entry: a line in the list, at its own index as in the host's list.
        for (const QString& item : items) {
          if (item == QStringLiteral("-"))
            combo->insertSeparator(combo->count());
          else
            combo->addItem(item);
        }
        combo->setProperty("kedItems", items);
      }
      const int selected = controller ? controller->GetSelected() : -1;
      if (combo->currentIndex() != selected) combo->setCurrentIndex(selected);
      break;
    }
    case Kind::kScrollBar: {
      auto* bar = static_cast<QScrollBar*>(q);
      if (auto* data = widget->Get<IScrollBarData>()) {
        const int step = std::max(1, int(data->GetStep()));
        const PMRect frame = WidgetTree::FrameInWindow(widget);
        const int length = int(std::max(frame.Width(), frame.Height()));
        if (bar->minimum() != data->GetMinimum() || bar->maximum() != data->GetMaximum())
          bar->setRange(data->GetMinimum(), data->GetMaximum());
        bar->setSingleStep(step);
        // The host knows no page: a step for every row's worth of the bar's length.
        bar->setPageStep(step * std::max(1, length / kRowLength));
        if (!bar->isSliderDown() && bar->value() != data->GetValue()) bar->setValue(data->GetValue());
      }
      break;
    }
    case Kind::kHosted:
    case Kind::kOther:
      break;
  }
}

void QtDialogWindow::SyncFocus() {
  Boss* holder = KeyFocus::Holder(fDialog);
  const Mirror* m = holder ? MirrorOf(holder) : nullptr;
  if (!m || m->fWidget->hasFocus() || !m->fWidget->isVisible() || !m->fWidget->isEnabled()) return;
  m->fWidget->setFocus(Qt::OtherFocusReason);
}

void QtDialogWindow::RepaintInvalidated() {
  auto* invalidations = fManager.GetSession().FindService<Invalidations>();
  if (!invalidations) return;
  for (const Invalidation& entry : invalidations->Take(fDialog)) {
    for (const Mirror& m : fMirrors) {
      if (m.fKind != Kind::kHosted) continue;
      if (entry.fView == fDialog) {
        m.fWidget->update();
      } else if (entry.fView == m.fBoss) {
        const QRect area = ToQRect(entry.fArea).translated(-m.fWidget->pos());
        m.fWidget->update(area.intersected(m.fWidget->rect()).isEmpty() ? m.fWidget->rect() : area);
      }
    }
  }
}

void QtDialogWindow::HostClosed() {
  if (!fDialog) return;
  for (Mirror& m : fMirrors) {
    if (m.fKind == Kind::kHosted) static_cast<QtHostedWidget*>(m.fWidget)->Detach();
    if (m.fKind == Kind::kEditBox) static_cast<QtEditBoxWidget*>(m.fWidget)->Detach();
    m.fBoss->Release();
  }
  fMirrors.clear();
  std::exchange(fDialog, nullptr)->Release();
  hide();
  deleteLater();
}

void QtDialogWindow::DeliverMouse(IEvent::EventType type, QPointF windowPoint, Qt::KeyboardModifiers modifiers) {
  if (!fDialog) return;
  fManager.Dispatcher().Mouse(fDialog, type, PMPoint{windowPoint.x(), windowPoint.y()}, ModifiersOf(modifiers));
  fManager.AfterGesture();
}

bool QtDialogWindow::DeliverKey(Boss* widget, const QKeyEvent& event) {
  if (!fDialog || !widget) return false;
  const std::u32string typed = TypedText(event);
  const std::optional<VirtualKey> key = VirtualKeyOf(event);
  if (typed.empty() && !key) return false;
  if (KeyFocus::Holder(fDialog) != widget) {
    if (auto* handler = widget->Get<IEventHandler>()) KeyFocus::Request(handler);
  }
  const Modifiers mods = ModifiersOf(event.modifiers());
  const Delivery d =
      typed.empty() ? fManager.Dispatcher().Key(fDialog, *key, mods) : fManager.Dispatcher().Type(fDialog, typed, mods);
  fManager.AfterGesture();
  return d.fHandled;
}

bool QtDialogWindow::DeliverText(Boss* widget, const std::u32string& text) {
  if (!fDialog || !widget || text.empty()) return false;
  if (KeyFocus::Holder(fDialog) != widget) {
    if (auto* handler = widget->Get<IEventHandler>()) KeyFocus::Request(handler);
  }
  const Delivery d = fManager.Dispatcher().Type(fDialog, text);
  fManager.AfterGesture();
  return d.fHandled;
}

void QtDialogWindow::WidgetFocused(Boss* widget) {
  if (!fDialog || fSyncing || !widget || KeyFocus::Holder(fDialog) == widget) return;
  auto* handler = widget->Get<IEventHandler>();
  if (!handler || !handler->CanHaveKeyFocus()) return;
  KeyFocus::Request(handler);
  fManager.AfterGesture();
}

void QtDialogWindow::AfterGesture() {
  fManager.AfterGesture();
}

void QtDialogWindow::Cancel() {
  if (!fDialog) return;
  auto* dialog = fDialog->Get<IDialog>();
  auto& dialogs = fManager.GetSession().Service<DialogStack>();
  if (dialog && dialogs.Front() == fDialog) dialog->PressCancel();
  fManager.AfterGesture();
}

void QtDialogWindow::reject() {
  Cancel();
}

void QtDialogWindow::closeEvent(QCloseEvent* event) {
  if (!fDialog) {
    event->accept();
    return;
  }
  event->ignore();  // the window goes when the host has closed the dialog
  Cancel();
}

void QtDialogWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    Cancel();
    return;
  }
  // A key no widget took goes to the window itself, as the host's dispatcher does without a focus
  // holder; Return has no default button to press.
  if (fDialog && !KeyFocus::Holder(fDialog) && VirtualKeyOf(*event)) {
    fManager.Dispatcher().Key(fDialog, *VirtualKeyOf(*event), ModifiersOf(event->modifiers()));
    fManager.AfterGesture();
  }
  event->accept();
}

void QtDialogWindow::UpdateWindowOrigin() {
  if (!fDialog) return;
  if (auto* root = fDialog->Get<IWindowRoot>()) {
    const QPoint origin = mapToGlobal(QPoint(0, 0));
    root->SetWindowOrigin(PMPoint{PMReal(origin.x()), PMReal(origin.y())});
  }
}

void QtDialogWindow::moveEvent(QMoveEvent* event) {
  QDialog::moveEvent(event);
  UpdateWindowOrigin();
}

void QtDialogWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  UpdateWindowOrigin();
  Sync();
}
