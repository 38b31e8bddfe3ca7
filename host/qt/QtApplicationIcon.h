// The program's icon (host/app/resources/kinsoku-editor.svg, compiled in), for every window and for
// the PNG sizes that are installed beside the SVG.
#pragma once

#include <QIcon>
#include <QImage>

// The icon at the usual sizes, 16 to 256 pixels.
QIcon ApplicationIcon();
// The icon drawn into a square image of size pixels; a null image when the SVG cannot be read.
QImage ApplicationIconImage(int size);
