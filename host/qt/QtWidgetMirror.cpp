/*
 * Keeps one counted host widget and copies its frame, visibility and enabled state to a native Qt
 * widget on each Sync, then lets the kind show its own state. Detach ends this by dropping the
 * reference.
 */
#include "qt/QtWidgetMirror.h"

#include <QSignalBlocker>
#include <QString>
#include <QWidget>
#include <utility>

#include "IControlView.h"
#include "qt/QtWidgetSupport.h"
#include "runtime/Boss.h"
#include "ui/WidgetTree.h"

namespace {

// Enabled itself and every enclosing widget up to its window root.
bool IsEnabledInWindow(const Boss* widget) {
  for (const Boss* w = widget; w; w = WidgetTree::ParentOf(w)) {
    auto* view = w->Get<IControlView>();
    if (view && !view->IsEnabled()) return false;
    if (w->Has(IID_IWINDOWROOT)) break;
  }
  return true;
}

}  // namespace

QtWidgetMirror::QtWidgetMirror(QtDialogWindow& window, Boss* widget, QWidget* native)
    : fWindow(window), fWidget(widget), fNative(native) {
  fWidget->AddRef();
  fNative->setObjectName(QString::fromStdString(widget->GetName()));
  fNative->setGeometry(QtWidgetSupport::ToQRect(WidgetTree::FrameInWindow(widget)));
}

QtWidgetMirror::~QtWidgetMirror() {
  Detach();
}

void QtWidgetMirror::Detach() {
  // fWidget is nil before Release runs, so a second Detach, such as the destructor's, releases
  // nothing.
  if (fWidget) std::exchange(fWidget, nullptr)->Release();
}

void QtWidgetMirror::Sync() {
  if (!fWidget) return;
  QSignalBlocker blocker(fNative);
  const QRect geometry = QtWidgetSupport::ToQRect(WidgetTree::FrameInWindow(fWidget));
  if (fNative->geometry() != geometry) fNative->setGeometry(geometry);
  fNative->setHidden(!WidgetTree::IsShown(fWidget));
  // The native widget is a child of the window itself, so Qt does not pass on a disabled enclosing
  // host widget.
  fNative->setEnabled(IsEnabledInWindow(fWidget));
  ShowHostState();
}
