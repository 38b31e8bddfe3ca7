// The geometry that a character table's view, event handler and observer share: square cells of
// 20 units, numbered 15 to a row, and a scroll bar that counts 10 value units per row.
#pragma once

#include <cmath>

#include "KedTypes.h"

namespace GraphWindowGeometry {

constexpr int32 kCellSize = 20;
// The numbering of a class's cells. The highlight and the hit test count rows of 15 whatever the
// frame's width, so a table's frame must hold 15 columns.
constexpr int32 kCellsPerRow = 15;
constexpr int32 kScrollUnitsPerRow = 10;
// Cells start 1 unit inside the frame; a glyph stands on a baseline 17 units below its cell's
// top and may rise up to twice its size of 16 above it (the CJK faces' tallest reach 1.8 em).
constexpr int32 kCellInset = 1;
constexpr int32 kGlyphBaseline = 17;
constexpr int32 kGlyphRise = 32;

// The whole cells that a frame holds across and down.
struct GridSize {
  int32 fColumns = 0;
  int32 fRows = 0;
};

// The frame's width and height, truncated toward zero, divided by the cell size.
inline GridSize GridSizeOf(const PMRect& frame) {
  return {int32(frame.Width()) / kCellSize, int32(frame.Height()) / kCellSize};
}

// The rows, from the first visible one, whose drawing can reach into a frame of this height: the
// rows it shows whole or in part, and below them those whose tallest glyphs rise into it.
inline int32 RowsReachingInto(PMReal height) {
  // Row r's highest ink lies at kCellInset + kCellSize * r + kGlyphBaseline - kGlyphRise.
  const PMReal reach = height - (kCellInset + kGlyphBaseline - kGlyphRise);
  return reach > 0 ? int32(std::ceil(reach / kCellSize)) : 0;
}

// The rows scrolled out at the top at a scroll value.
constexpr int32 FirstVisibleRow(int32 scrollValue) {
  return scrollValue / kScrollUnitsPerRow;
}

// The first cell shown at a scroll value, rows being columns cells long.
constexpr int32 FirstVisibleCell(int32 scrollValue, int32 columns) {
  return FirstVisibleRow(scrollValue) * columns;
}

// The scroll value at which row is the first visible one.
constexpr int32 ScrollValueOfRow(int32 row) {
  return row * kScrollUnitsPerRow;
}

}  // namespace GraphWindowGeometry
