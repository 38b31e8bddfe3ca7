// kedicons FOLDER SIZE...: writes the program's icon as FOLDER/NxN/apps/kinsoku-editor.png for each
// size, the layout of an icon theme, for installing beside the SVG.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>
#include <cstdlib>

#include "qt/QtApplicationIcon.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: kedicons FOLDER SIZE...\n");
    return 2;
  }
  QGuiApplication app(argc, argv);
  for (int i = 2; i < argc; ++i) {
    const int size = std::atoi(argv[i]);
    const QString folder = QStringLiteral("%1/%2x%2/apps").arg(QString::fromLocal8Bit(argv[1])).arg(size);
    const QImage image = ApplicationIconImage(size);
    if (image.isNull() || !QDir().mkpath(folder) || !image.save(folder + QStringLiteral("/kinsoku-editor.png"))) {
      std::fprintf(stderr, "kedicons: cannot write the %d pixel icon into %s\n", size, qPrintable(folder));
      return 1;
    }
  }
  return 0;
}
