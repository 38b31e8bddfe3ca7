// Observer of one character table: scrolls it back on another set, grows its cells and scroll range
// to hold its class (on another set and as the current class fills), keeps the active cell in view,
// and redraws it when its scroll bar moves.
#pragma once

#include "CObserver.h"
#include "GraphWindowGeometry.h"

class IKinsokuDlgSetManager;
class IPanelControlData;
class IScrollBarData;

class GraphWindowObserver : public CObserver {
 public:
  explicit GraphWindowObserver(IKedUnknown* owner) : CObserver(owner, IID_IOBSERVER) {}
  // Dispatches on theChange alone.
  void Update(ClassID theChange, ISubject* theSubject, PMIID protocol, void* changedBy) override;
  void AutoAttach() override;
  void AutoDetach() override;
  ~GraphWindowObserver() override = default;

 private:
  // The table's scroll bar by its own widget ID; 0 for a widget that is no table.
  WidgetID PairedScrollBar() const;
  // The table's whole cells across and down; none without a view.
  GraphWindowGeometry::GridSize GetGridSize() const;
  void Redraw();
  void ResetScroll();
  void EnableScrollBarForFocus();
  // Grows the cell count by half a page until the table's own class and its end cell fit, and sets
  // the scroll range to the rows of the cells; the value is left alone. Skipped until the table
  // knows its scroll bar.
  void FitToClass();
  // For the current class's table only: FitToClass, then the active cell of the range scrolled into view.
  void SyncScroll();
  // Counted; nil when not inside a panel / the main dialog.
  IPanelControlData* QueryPanel() const;
  IKinsokuDlgSetManager* QuerySetManager() const;
  // The scroll bar stored in the selection data; counted, nil when there is none.
  IScrollBarData* QueryStoredScrollBar() const;
};
