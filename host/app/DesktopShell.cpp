#include "DesktopShell.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <memory>

#include "StateFile.h"
#include "doc/Document.h"
#include "doc/DocumentStore.h"
#include "doc/Documents.h"
#include "qt/QtDialogManager.h"
#include "qt/QtDialogWindow.h"
#include "qt/QtDocumentWidget.h"
#include "qt/QtPresenter.h"
#include "qt/QtShellApplication.h"
#include "qt/QtSingleWindow.h"
#include "runtime/Session.h"
#include "ui/DialogStack.h"
#include "ui/Menus.h"
#include "ui/Presenter.h"

namespace {

constexpr int kScreenshotDelayMs = 500;  // time for the windows to be laid out and painted
constexpr int kScreenshotMargin = 24;

Document* OpenDocument(Session& session, const std::string& path) {
  Documents& documents = session.Service<Documents>();
  if (path.empty()) return &documents.OpenSample();
  StoreResult result;
  std::unique_ptr<Document> doc = DocumentStore::Open(session, path, &result);
  if (!doc) {
    std::cerr << "kedhost: " << result.Describe() << "\n";
    return nullptr;
  }
  return &documents.Adopt(std::move(doc));
}

std::vector<QWidget*> ShownWindows() {
  std::vector<QWidget*> windows;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && !w->isMinimized() && w->windowType() != Qt::Popup && w->windowType() != Qt::ToolTip)
      windows.push_back(w);
  // Documents below, dialogs above them, the front dialog on top.
  std::stable_sort(windows.begin(), windows.end(), [](QWidget* a, QWidget* b) {
    return qobject_cast<QtDocumentWidget*>(a) && !qobject_cast<QtDocumentWidget*>(b);
  });
  return windows;
}

// A title bar as a window manager draws one above a window (there is none under a bare X server
// or offscreen); its height.
constexpr int kTitleBar = 26;

void PaintTitleBar(QPainter& painter, const QRect& bar, const QString& title, bool active) {
  painter.fillRect(bar, active ? QColor(0x2B, 0x30, 0x38) : QColor(0x5A, 0x60, 0x6A));
  QFont font = QApplication::font();
  font.setPixelSize(13);
  font.setBold(true);
  painter.setFont(font);
  painter.setPen(active ? QColor(0xF2, 0xF4, 0xF7) : QColor(0xC8, 0xCC, 0xD2));
  painter.drawText(bar, Qt::AlignCenter, title);
  // The close button at the right end.
  const QRect close(bar.right() - kTitleBar + 6, bar.top() + 6, kTitleBar - 12, kTitleBar - 12);
  painter.setPen(QPen(painter.pen().color(), 1.6));
  painter.drawLine(close.topLeft(), close.bottomRight());
  painter.drawLine(close.topRight(), close.bottomLeft());
}

QString ShownTitle(const QWidget* w) {
  QString title = w->windowTitle();
  title.replace(QStringLiteral("[*]"), w->isWindowModified() ? QStringLiteral("*") : QString());
  // As the platform shows it: followed by the program's name.
  const QString program = QApplication::applicationDisplayName();
  return title.isEmpty() || title == program ? program : title + QStringLiteral(" — ") + program;
}

// The shown windows as a screen with a window manager shows them, on a plain desktop around them.
bool WriteScreenshot(QtDialogManager& dialogs, const std::string& path) {
  std::vector<QWidget*> windows = ShownWindows();
  QtDialogWindow* front = dialogs.FrontWindow();
  if (front) {
    windows.erase(std::remove(windows.begin(), windows.end(), front), windows.end());
    windows.push_back(front);
  }
  if (windows.empty()) return false;
  QRect bounds;
  for (QWidget* w : windows) bounds |= w->geometry().adjusted(0, -kTitleBar, 0, 0);
  bounds.adjust(-kScreenshotMargin, -kScreenshotMargin, kScreenshotMargin, kScreenshotMargin);
  const qreal ratio = windows.front()->devicePixelRatioF();
  QImage image((bounds.size() * ratio), QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(ratio);
  image.fill(QColor(0x4A, 0x52, 0x5E));
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing, true);
  for (QWidget* w : windows) {
    const QRect frame = w->geometry().adjusted(0, -kTitleBar, 0, 0).translated(-bounds.topLeft());
    // A soft shadow so that the dialog stands off the document window.
    for (int k = 1; k <= 6; ++k) painter.fillRect(frame.adjusted(-k + 3, -k + 5, k - 1, k + 1), QColor(0, 0, 0, 14));
    PaintTitleBar(painter, QRect(frame.topLeft(), QSize(frame.width(), kTitleBar)), ShownTitle(w), w == windows.back());
    painter.drawPixmap(frame.topLeft() + QPoint(0, kTitleBar), w->grab());
  }
  painter.end();
  return image.save(QString::fromStdString(path), "PNG");
}

// Ends the program without asking about the documents (a screenshot run changes nothing).
void QuitWithoutAsking(Session& session) {
  session.Service<DialogStack>().CloseAll();
  for (QWidget* w : QApplication::topLevelWidgets())
    if (qobject_cast<QtDocumentWidget*>(w)) w->deleteLater();
  QTimer::singleShot(0, qApp, &QApplication::quit);
}

}  // namespace

int RunDesktopShell(Session& session, const ShellOptions& options) {
  // A screenshot needs no screen of its own: without a display, draw offscreen.
  if (!options.fScreenshotPath.empty() && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") &&
      qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "kedhost";
  static char* argv[] = {name, nullptr};
  QApplication app(argc, argv);
  SetUpShellApplication(app, session);

  Alerts& alerts = session.Service<Alerts>();
  alerts.SetPresenter(std::make_unique<QtPresenter>());
  int code = 0;
  {
    QtDialogManager dialogs(session);
    Document* document = OpenDocument(session, options.fDocumentPath);
    if (!document) {
      code = 1;
    } else {
      std::unique_ptr<StateFile> state;
      if (!options.fStateFile.empty()) state = std::make_unique<StateFile>(session, options.fStateFile);
      QPointer<QtDocumentWidget> window = new QtDocumentWidget(session, *document, dialogs, options.fMeasure);
      window->show();
      if (!options.fWarnings.empty() && options.fScreenshotPath.empty()) {
        QTimer::singleShot(0, window, [&session, &options] {
          AlertRequest request;
          request.fKind = AlertRequest::kWarning;
          for (const std::string& warning : options.fWarnings)
            request.fMessage += (request.fMessage.empty() ? "" : "\n") + warning;
          request.fButtons = {"OK"};
          request.fDefaultButton = request.fCancelButton = 1;
          session.Service<Alerts>().Show(request);
        });
      }
      if (options.fOpenEditor) {
        QTimer::singleShot(0, window, [&session, window] {
          const auto& entries = session.Service<Menus>().Entries();
          if (entries.empty() || !window->PerformEntry(entries.front().fAction))
            std::cerr << "kedhost: the editor's menu entry is not available\n";
        });
      }
      if (!options.fScreenshotPath.empty()) {
        QTimer::singleShot(kScreenshotDelayMs, &app, [&] {
          if (!WriteScreenshot(dialogs, options.fScreenshotPath)) {
            std::cerr << "kedhost: cannot write the screenshot " << options.fScreenshotPath << "\n";
            code = 1;
          }
          QuitWithoutAsking(session);
        });
      }
      QApplication::exec();
    }
    // Whatever is still open goes before the application does (the guide and About too).
    session.Service<DialogStack>().CloseAll();
    // Picked first: deleting a window deletes the menus it owns, which are windows too.
    QList<QPointer<QWidget>> windows;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (qobject_cast<QtDocumentWidget*>(w) || IsSingleWindow(w)) windows << w;
    for (const QPointer<QWidget>& w : windows) delete w.data();
  }
  alerts.SetPresenter(std::make_unique<ScriptedPresenter>());
  return code;
}
