// Event handler of one character table: clicks select a cell and make the table's class current,
// arrows move or grow the selection, Delete and Backspace remove the selected characters.
#pragma once

#include "CEventHandler.h"

class IControlView;
class IKinsokuDlgSetManager;
class IPanelControlData;

class GraphWindowEH : public CHostedWidgetEventHandler {
 public:
  explicit GraphWindowEH(IKedUnknown* owner) : CHostedWidgetEventHandler(owner) {}
  // The base's: dragging selects nothing more than the press did.
  bool16 MouseDrag(IEvent* e) override;
  // Always handled; a refused key focus marks the event with 1 and changes nothing.
  bool16 LButtonDn(IEvent* e) override;
  // There is no double-click action: the same as one click.
  bool16 ButtonDblClk(IEvent* e) override;
  // Arrows, Delete and Backspace are handled; other keys answer what the base answers.
  bool16 KeyDown(IEvent* e) override;
  bool16 CanHaveKeyFocus() const override;
  ~GraphWindowEH() override;

 private:
  // The table's frame in the coordinates of its window.
  PMRect FrameToWindow() const;
  // The cell under a window point, counted from the class's first cell; not clamped.
  int32 HitTestCell(int32 x, int32 y) const;
  // Stores the range; announces it when start or end changed; redraws the table in every case.
  void SelectCells(int32 start, int32 end, int32 flag);
  // Counted; nil outside the main dialog.
  IKinsokuDlgSetManager* QuerySetManager() const;
  // The nearest enclosing panel, counted; nil if none.
  IPanelControlData* QueryEnclosingPanel() const;
  // The table's scroll bar in the nearest enclosing panel; not counted; nil if none.
  IControlView* FindScrollBar() const;
};
