#include "qt/QtApplicationIcon.h"

#include <QByteArray>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>
#include <cstddef>

extern const unsigned char kApplicationIconSvg[];
extern const std::size_t kApplicationIconSvgSize;

QImage ApplicationIconImage(int size) {
  QSvgRenderer renderer(
      QByteArray::fromRawData(reinterpret_cast<const char*>(kApplicationIconSvg), qsizetype(kApplicationIconSvgSize)));
  if (!renderer.isValid() || size < 1) return QImage();
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  renderer.render(&painter);
  return image;
}

QIcon ApplicationIcon() {
  // Each size drawn from the SVG, so that no window shows a pixmap scaled from another size.
  QIcon icon;
  for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) icon.addPixmap(QPixmap::fromImage(ApplicationIconImage(size)));
  return icon;
}
