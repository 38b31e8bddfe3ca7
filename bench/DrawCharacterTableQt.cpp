// One full drawing of the first character table of the Kinsoku Set dialog, showing a class of 500
// characters (ideographs, or every other one from a fallback face), through the QPainter port into
// a QImage at twice the view's size (as the shell paints on a high-density screen), on Qt's
// offscreen platform unless QT_QPA_PLATFORM says otherwise.
// The second benchmark renders the whole opened dialog (every widget, the four tables among them)
// as the desktop shell and `render` do.
//
// A good result: the table well under 16 ms (one frame at 60 Hz), so that scrolling and typing
// repaint without a visible lag; the whole dialog under 50 ms, so that it appears at once.
#include <QApplication>
#include <QImage>
#include <QPainter>

#include "BenchHost.h"
#include "IWidgetData.h"
#include "qt/DialogRenderer.h"
#include "qt/QtGraphicsPort.h"

namespace {

constexpr qreal kScale = 2;

void EnsureApplication() {
  static int argc = 1;
  static char name[] = "DrawCharacterTableQt";
  static char* argv[] = {name, nullptr};
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static QApplication app(argc, argv);
}

void BM_DrawCharacterTableOf500IntoQImage(benchmark::State& state) {
  const bool atEnd = state.range(0) != 0;
  const bool fallback = state.range(1) != 0;
  EnsureApplication();
  BenchHost host;
  host.DocumentWithSet("Bench",
                       {fallback ? HalfFromFallbackFaces(host.session(), 500) : Ideographs(500), U"", U"", U""});
  Boss* dialog = host.OpenMainDialogFromMenu();
  IControlView* table = BenchHost::Widget(dialog, kKinsokuDlgGraphWindow0WidgetID);
  if (!table || host.Problem() != "") {
    state.SkipWithError(("the dialog did not open on the benchmark's set: " + host.Problem()).c_str());
    return;
  }
  if (atEnd) BenchHost::ScrollToEndCell(dialog, 500);
  const PMRect frame = table->GetFrame();
  QImage image(int(frame.Width() * kScale), int(frame.Height() * kScale), QImage::Format_ARGB32_Premultiplied);
  // The table draws in its window's coordinates; the image holds its frame, clipped as the host clips.
  auto draw = [&] {
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(kScale, kScale);
    painter.translate(-frame.left, -frame.top);
    painter.setClipRect(QRectF(frame.left, frame.top, frame.Width(), frame.Height()));
    QtGraphicsPort port(&painter);
    table->Draw(&port, nullptr);
  };
  draw();  // the first drawing loads the faces into Qt
  for (auto _ : state) {
    draw();
    benchmark::DoNotOptimize(image.constBits());
  }
  dialog->Get<IDialog>()->PressCancel();
  if (std::string problem = host.Problem(); !problem.empty()) state.SkipWithError(problem.c_str());
}

void BM_RenderOpenKinsokuDialogIntoQImage(benchmark::State& state) {
  EnsureApplication();
  BenchHost host;
  host.documents().OpenSample();
  Boss* dialog = host.OpenMainDialogFromMenu();
  if (!dialog || host.Problem() != "") {
    state.SkipWithError(("the menu entry did not open the dialog: " + host.Problem()).c_str());
    return;
  }
  DialogRenderer renderer(kScale);
  QImage first = renderer.Render(dialog);
  state.counters["pixels"] = double(first.width()) * first.height();
  for (auto _ : state) {
    QImage image = renderer.Render(dialog);
    benchmark::DoNotOptimize(image.constBits());
  }
  dialog->Get<IDialog>()->PressCancel();
  if (std::string problem = host.Problem(); !problem.empty()) state.SkipWithError(problem.c_str());
}

}  // namespace

BENCHMARK(BM_DrawCharacterTableOf500IntoQImage)
    ->ArgNames({"scrolledToEnd", "fallback"})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({0, 1})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderOpenKinsokuDialogIntoQImage)->Unit(benchmark::kMillisecond);
