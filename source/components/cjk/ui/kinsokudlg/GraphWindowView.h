// The view of one character table: a grid of 20-unit cells, 15 to a row, showing one class of the
// current set (glyphs, or code labels where the font has none) and, while current, its selection.
#pragma once

#include "CControlView.h"
#include "GraphWindowGeometry.h"
#include "IGraphicsPort.h"

class GraphWindowView : public CHostedWidgetView {
 public:
  // Puts the widget's selection range far behind any class, so that it first shows as the end cell.
  explicit GraphWindowView(IKedUnknown* owner);
  void Draw(IViewPort* viewPort, SysRgn* updateRgn) override;
  ~GraphWindowView() override = default;

 private:
  // Columns and rows of whole cells that the current frame holds.
  GraphWindowGeometry::GridSize GetGridSize() const;
  void DrawGrid(IGraphicsPort* port, const GraphWindowGeometry::GridSize& size, const PMRect& area,
                const RGBColor& background, const RGBColor& gridLine);
  void DrawHighlight(IGraphicsPort* port, int32 cell, const RGBColor& highlight);

  int32 fScrollValue = 0;
};
