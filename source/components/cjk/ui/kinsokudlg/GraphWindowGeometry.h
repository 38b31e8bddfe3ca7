// The geometry that a character table's view, event handler and observer share: square cells of
// 20 units, numbered 15 to a row, and a scroll bar that counts 10 value units per row.
#pragma once

#include "KedTypes.h"

namespace GraphWindowGeometry {

constexpr int32 kCellSize = 20;
// The numbering of a class's cells. The highlight and the hit test count rows of 15 whatever the
// frame's width, so a table's frame must hold 15 columns.
constexpr int32 kCellsPerRow = 15;
constexpr int32 kScrollUnitsPerRow = 10;

// The whole cells that a frame holds across and down.
struct GridSize {
  int32 fColumns = 0;
  int32 fRows = 0;
};

// The frame's width and height, truncated toward zero, divided by the cell size.
inline GridSize GridSizeOf(const PMRect& frame) {
  return {int32(frame.Width()) / kCellSize, int32(frame.Height()) / kCellSize};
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
