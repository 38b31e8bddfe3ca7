/*
 * Turns presses and keys on a character table into a range of selected cells and passes the
 * results to the dialog's set manager. A press takes the key focus, makes the table's class
 * current and selects the cell under the pointer; the arrows then move or grow that range, and the
 * delete keys have the manager remove characters. Both selecting paths end in SelectCells, which
 * stores the range and announces a change on the manager's subject. The handler keeps no state of
 * its own: manager, panel and scroll bar are looked up through the parent chain on each use.
 */
#include "GraphWindowEH.h"

#include <algorithm>
#include <cmath>

#include "FactoryRecord.h"
#include "GraphWindowGeometry.h"
#include "IKinsokuDlgSelectData.h"
#include "IKinsokuDlgSetManager.h"
#include "IPanelControlData.h"
#include "ISubject.h"
#include "IWidgetData.h"
#include "InterfacePtr.h"
#include "KinsokuDlgID.h"
#include "KinsokuNewSetDialog.h"
#include "KinsokuSetManagerLookup.h"

using namespace GraphWindowGeometry;

bool16 GraphWindowEH::MouseDrag(IEvent* e) {
  return CHostedWidgetEventHandler::MouseDrag(e);
}

bool16 GraphWindowEH::LButtonDn(IEvent* e) {
  InterfacePtr<IWidgetParent> parent(this, IID_IWIDGETPARENT);
  InterfacePtr<IKeyFocusHandler> keyFocus(
      parent ? static_cast<IKeyFocusHandler*>(parent->QueryParentFor(IID_IKEYFOCUSHANDLER)) : nullptr);
  // The focus must be taken before the class changes: on the class-changed message each table's
  // observer enables its scroll bar only if its own table has the focus.
  if (!keyFocus || !keyFocus->RequestFocus(this, kTrue)) {
    if (e) e->SetSystemHandledState(1);
    return kTrue;
  }

  InterfacePtr<IControlView> view(this, IID_ICONTROLVIEW);
  if (!view || !e) return kTrue;
  PMPoint where = view->GlobalToWindow(e->GlobalWhere());
  int32 index = HitTestCell(int32(std::trunc(double(where.x))), int32(std::trunc(double(where.y))));

  InterfacePtr<IKinsokuDlgSetManager> setManager(QuerySetManager());
  InterfacePtr<IKinsokuDlgSelectData> selectData(this, IID_IKINSOKUDLGSELECTDATA);
  if (setManager && selectData) {
    int32 tableClass = selectData->GetClassIndex();
    int32 previous = setManager->GetCurrentClass();
    if (previous != tableClass) {
      // The previous table stops showing its selection once its class is no longer current.
      InterfacePtr<IPanelControlData> dialogPanel(setManager.get(), IID_IPANELCONTROLDATA);
      IControlView* previousTable =
          dialogPanel ? dialogPanel->FindWidget(setManager->GetWidgetForClass(previous), kAllWidgetLevels) : nullptr;
      if (previousTable) previousTable->Invalidate();
      setManager->SetCurrentClass(tableClass, kTrue);
    }
    // A press behind the last character selects the end cell. With 12 characters in cells 0 to 11,
    // a press on cell 40 gives cell 12 and the range 12 to 13.
    int32 cell = std::min(index, setManager->GetCharCount(tableClass));
    SelectCells(cell, cell + 1, 0);
  }

  IControlView* scrollBar = FindScrollBar();
  // Covers a press in the table whose class was already current, where SetCurrentClass is not
  // called.
  if (scrollBar && !scrollBar->IsEnabled()) scrollBar->Enable();
  return kTrue;
}

bool16 GraphWindowEH::ButtonDblClk(IEvent* e) {
  return LButtonDn(e);
}

bool16 GraphWindowEH::KeyDown(IEvent* e) {
  InterfacePtr<IKinsokuDlgSetManager> setManager(QuerySetManager());
  if (!setManager || !e) return CHostedWidgetEventHandler::KeyDown(e);
  const int32 current = setManager->GetCurrentClass();
  const VirtualKey key = e->GetVirtualKey();

  if (key == kVirtualDeleteKey || key == kVirtualBackspaceKey) {
    if (setManager->IsCurrentSetEditable()) {
      // Any result other than 1 leaves the key to the base handler.
      if (setManager->RemoveChars(kFalse, kTrue) == 1) {
        setManager->NotifyModifiedChanged();
        // The refresh selected the code shown in the entry field; a removal leaves nothing selected.
        InterfacePtr<IPanelControlData> dialogPanel(setManager.get(), IID_IPANELCONTROLDATA);
        IControlView* field =
            dialogPanel ? dialogPanel->FindWidget(kKinsokuDlgCharTextEditWidgetID, kAllWidgetLevels) : nullptr;
        InterfacePtr<ITextSelection> fieldSelection(field, IID_ITEXTSELECTION);
        if (fieldSelection) fieldSelection->Select(0, 0);
        InterfacePtr<IControlView> view(this, IID_ICONTROLVIEW);
        if (view) view->Invalidate();
        return kTrue;
      }
      return CHostedWidgetEventHandler::KeyDown(e);
    }
    // A set that cannot be edited is not changed in place. The removal is noted as pending before
    // the dialog for a new set opens; if the user declines, nothing changes, but the key still
    // counts as handled.
    if (setManager->ConfirmCreateSet()) {
      setManager->SetPendingRemoval();
      OpenNewSetDialog(Owner());
    }
    return kTrue;
  }

  const bool leftOrUp = key == kVirtualLeftArrowKey || key == kVirtualUpArrowKey;
  const bool rightOrDown = key == kVirtualRightArrowKey || key == kVirtualDownArrowKey;
  if (leftOrUp || rightOrDown) {
    InterfacePtr<IGridSelectionRange> range(this, IID_IGRIDSELECTIONRANGE);
    int32 start = 0, end = 0;
    if (range) range->GetRange(&start, &end);
    // The range is half open. Left and Up move its start, Right and Down its end, and without
    // Shift it then shrinks to the one cell at the moved side. From 20 to 21, Down gives 35 to 36,
    // or 20 to 36 with Shift; from 3 to 8, Left gives 2 to 3 and Right gives 8 to 9.
    switch (key) {
      case kVirtualLeftArrowKey:
        start -= 1;
        break;
      case kVirtualRightArrowKey:
        end += 1;
        break;
      case kVirtualUpArrowKey:
        start -= kCellsPerRow;
        break;
      default:
        end += kCellsPerRow;
        break;
    }
    if (!e->ShiftKeyDown()) {
      if (leftOrUp)
        end = start + 1;
      else
        start = end - 1;
    }
    const int32 count = setManager->GetCharCount(current);
    // The limits keep at least one cell selected and let the end cell be reached. With 12
    // characters, Down from cell 10 gives 25 to 26, cut to 12 to 13; Up from cell 5 gives -10 to
    // -9, raised to 0 to 1.
    end = std::max(std::min(end, count + 1), 1);
    start = std::max(std::min(start, count), 0);
    // The flag names the active side: 1 for the start, 0 for the last cell before the end. The
    // observer's SyncScroll reads it to decide which cell to keep in view.
    SelectCells(start, end, leftOrUp ? 1 : 0);
    // The tables' observers scroll the active cell into view on this refresh.
    setManager->NotifyModifiedChanged();
    return kTrue;
  }

  return CHostedWidgetEventHandler::KeyDown(e);
}

// The window's focus handler refuses a handler that answers false here, and without the focus
// LButtonDn selects nothing.
bool16 GraphWindowEH::CanHaveKeyFocus() const {
  return kTrue;
}

GraphWindowEH::~GraphWindowEH() = default;

PMRect GraphWindowEH::FrameToWindow() const {
  InterfacePtr<IControlView> view(this, IID_ICONTROLVIEW);
  if (!view) return PMRect();
  PMRect frame = view->GetFrame();
  PMReal dx = 0, dy = 0;
  InterfacePtr<IWidgetParent> parent(view.get(), IID_IWIDGETPARENT);
  InterfacePtr<IControlView> enclosing(parent ? static_cast<IControlView*>(parent->QueryParentFor(IID_ICONTROLVIEW))
                                              : nullptr);
  while (enclosing) {
    InterfacePtr<IWindowRoot> root(enclosing.get(), IID_IWINDOWROOT);
    // The root's own position is left out because the points to be tested are relative to the
    // window.
    if (root) break;
    PMRect enclosingFrame = enclosing->GetFrame();
    dx += enclosingFrame.left;
    dy += enclosingFrame.top;
    InterfacePtr<IWidgetParent> next(enclosing.get(), IID_IWIDGETPARENT);
    enclosing.reset(next ? static_cast<IControlView*>(next->QueryParentFor(IID_ICONTROLVIEW)) : nullptr);
  }
  frame.MoveBy(dx, dy);
  return frame;
}

// With the frame at (10, 40) and a scroll value of 20, two rows are scrolled out and the offset is
// 40. The point (75, 65) then gives column (75 - 11) / 20 = 3 and row (65 - 1) / 20 = 3, so cell 3
// + 3 * 15 = 48. Without a scroll bar the first row counts as the top one.
int32 GraphWindowEH::HitTestCell(int32 x, int32 y) const {
  PMRect frame = FrameToWindow();

  InterfacePtr<IScrollBarData> scrollData(FindScrollBar(), IID_ISCROLLBARDATA);
  const PMReal offset = scrollData ? PMReal(FirstVisibleRow(scrollData->GetValue())) * kCellSize : 0;

  frame.Inset(1, 1);
  const auto column = int32(std::trunc((double(x) - frame.left) / kCellSize));
  const auto row = int32(std::trunc((double(y) - (frame.top - offset)) / kCellSize));
  return column + row * kCellsPerRow;
}

void GraphWindowEH::SelectCells(int32 start, int32 end, int32 flag) {
  InterfacePtr<IGridSelectionRange> range(this, IID_IGRIDSELECTIONRANGE);
  if (range) {
    int32 oldStart = 0, oldEnd = 0;
    range->GetRange(&oldStart, &oldEnd);
    range->SetRange(start, end, flag);
    // The new range is already stored when the message goes out, so a listener reads the new
    // values. A change of the flag alone is stored without a message.
    if (start != oldStart || end != oldEnd) {
      InterfacePtr<IKinsokuDlgSetManager> setManager(QuerySetManager());
      InterfacePtr<ISubject> subject(setManager.get(), IID_ISUBJECT);
      if (subject) subject->Change(kKinsokuDlgSelectionRangeChangedMessage, IID_IKINSOKUDLGSETMANAGER, this);
    }
  }
  InterfacePtr<IControlView> view(this, IID_ICONTROLVIEW);
  if (view) view->Invalidate();
}

IKinsokuDlgSetManager* GraphWindowEH::QuerySetManager() const {
  return QuerySetManagerOf(this);
}

IPanelControlData* GraphWindowEH::QueryEnclosingPanel() const {
  InterfacePtr<IWidgetParent> parent(this, IID_IWIDGETPARENT);
  return parent ? static_cast<IPanelControlData*>(parent->QueryParentFor(IID_IPANELCONTROLDATA)) : nullptr;
}

IControlView* GraphWindowEH::FindScrollBar() const {
  InterfacePtr<IKinsokuDlgSelectData> selectData(this, IID_IKINSOKUDLGSELECTDATA);
  InterfacePtr<IPanelControlData> panel(QueryEnclosingPanel());
  if (!selectData || !panel) return nullptr;
  // The panel holds the scroll bar for as long as the table is in it.
  return panel->FindWidget(selectData->GetScrollBarWidgetID(), kAllWidgetLevels);
}

namespace {
FactoryRecord gGraphWindowEHFactory(kGraphWindowEHImpl, CreateImpl<GraphWindowEH>, DestroyImpl<GraphWindowEH>,
                                    SizeImpl<GraphWindowEH>);
}  // namespace
