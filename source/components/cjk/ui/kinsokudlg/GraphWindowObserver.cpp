/*
 * Keeps one character table's scroll bar and drawing in step with the dialog's character sets.
 * AutoAttach subscribes to the set manager and to the table's paired scroll bar, and Update
 * receives the messages of both. A loaded, created or deleted set scrolls back to the top; changed
 * characters make the table of the current class follow its active cell; a moved scroll bar only
 * causes a redraw. FitToClass is the sizing step behind the set and character messages: it grows
 * the stored cell count and derives the bar's maximum from it.
 */
#include "GraphWindowObserver.h"

#include "FactoryRecord.h"
#include "IEvent.h"
#include "IKinsokuDlgSelectData.h"
#include "IKinsokuDlgSetManager.h"
#include "IPanelControlData.h"
#include "IWidgetData.h"
#include "InterfacePtr.h"
#include "KinsokuDlgID.h"
#include "KinsokuSetManagerLookup.h"

using namespace GraphWindowGeometry;

void GraphWindowObserver::Update(ClassID theChange, ISubject* /*theSubject*/, PMIID /*protocol*/, void* /*changedBy*/) {
  switch (theChange) {
    case kKinsokuDlgSetLoadedMessage:
    case kKinsokuDlgSetCreatedMessage:
    case kKinsokuDlgSetDeletedMessage:
      ResetScroll();
      FitToClass();
      // Needed in its own right: ResetScroll does nothing when the bar already stands at 0, yet
      // the characters are different.
      Redraw();
      break;
    case kKinsokuDlgClassChangedMessage:
      EnableScrollBarForFocus();
      break;
    case kKinsokuDlgModifiedChangedMessage:
    case kKinsokuDlgCharsAddedMessage:
    case kKinsokuDlgCharsRemovedMessage:
      SyncScroll();
      break;
    case kScrollValueChangedMessage:
    case kScrollValueChangingMessage:
      Redraw();
      break;
    default:
      // The range-changed message among them: the event handler redraws its table itself.
      break;
  }
}

// Each subject is asked first whether this observer is attached, so a repeated call does not
// attach twice. The set manager comes first because a table without a paired scroll bar leaves
// early but must still follow the set.
void GraphWindowObserver::AutoAttach() {
  InterfacePtr<IPanelControlData> panel(QueryPanel());
  InterfacePtr<IKinsokuDlgSetManager> setManager(QuerySetManager());
  InterfacePtr<ISubject> setSubject(setManager.get(), IID_ISUBJECT);
  if (setSubject && !setSubject->IsAttached(this, IID_IKINSOKUDLGSETMANAGER, GetAttachIID()))
    setSubject->AttachObserver(this, IID_IKINSOKUDLGSETMANAGER, GetAttachIID());

  WidgetID scrollBarID = PairedScrollBar();
  if (scrollBarID == 0 || !panel) return;
  IControlView* scrollBar = panel->FindWidget(scrollBarID, kAllWidgetLevels);
  InterfacePtr<ISubject> barSubject(scrollBar, IID_ISUBJECT);
  if (barSubject && !barSubject->IsAttached(this, IID_ISCROLLBARDATA, GetAttachIID()))
    barSubject->AttachObserver(this, IID_ISCROLLBARDATA, GetAttachIID());

  InterfacePtr<IScrollBarData> scrollData(scrollBar, IID_ISCROLLBARDATA);
  const int32 rows = GetGridSize().fRows;
  if (scrollData && rows > 0) {
    // The step is the bar's range divided by the visible rows: 0 to 200 over 8 rows gives 25. A
    // quotient of 0 is not stored. The range is the one found before FitToClass below adjusts the
    // maximum.
    int32 step = (scrollData->GetMaximum() - scrollData->GetMinimum()) / rows;
    if (step > 0) scrollData->SetStep(step);
  }

  // A set loaded before this observer attached was not followed yet.
  FitToClass();
}

// Must run while the table is still in its dialog, because both subjects are found through the
// parent chain. The interface IDs have to match those used in AutoAttach.
void GraphWindowObserver::AutoDetach() {
  InterfacePtr<IPanelControlData> panel(QueryPanel());
  InterfacePtr<IKinsokuDlgSetManager> setManager(QuerySetManager());
  InterfacePtr<ISubject> setSubject(setManager.get(), IID_ISUBJECT);
  if (setSubject && setSubject->IsAttached(this, IID_IKINSOKUDLGSETMANAGER, GetAttachIID()))
    setSubject->DetachObserver(this, IID_IKINSOKUDLGSETMANAGER, GetAttachIID());

  WidgetID scrollBarID = PairedScrollBar();
  if (scrollBarID == 0 || !panel) return;
  InterfacePtr<ISubject> barSubject(panel->FindWidget(scrollBarID, kAllWidgetLevels), IID_ISUBJECT);
  if (barSubject && barSubject->IsAttached(this, IID_ISCROLLBARDATA, GetAttachIID()))
    barSubject->DetachObserver(this, IID_ISCROLLBARDATA, GetAttachIID());
}

// Tables and scroll bars are paired by their offset from the first ID, so table 2 gets bar 2; both
// groups of IDs must stay consecutive and in the same order. Any other widget yields 0, meaning no
// bar.
WidgetID GraphWindowObserver::PairedScrollBar() const {
  InterfacePtr<IControlView> view(this, IID_ICONTROLVIEW);
  if (!view) return 0;
  WidgetID id = view->GetWidgetID();
  if (id < kKinsokuDlgGraphWindow0WidgetID || id > kKinsokuDlgGraphWindow3WidgetID) return 0;
  return kKinsokuDlgScrollBar0WidgetID + (id - kKinsokuDlgGraphWindow0WidgetID);
}

GridSize GraphWindowObserver::GetGridSize() const {
  InterfacePtr<IControlView> view(this, IID_ICONTROLVIEW);
  return view ? GridSizeOf(view->GetFrame()) : GridSize();
}

void GraphWindowObserver::Redraw() {
  InterfacePtr<IControlView> view(this, IID_ICONTROLVIEW);
  if (view) view->Invalidate();
}

IPanelControlData* GraphWindowObserver::QueryPanel() const {
  InterfacePtr<IWidgetParent> parent(this, IID_IWIDGETPARENT);
  return parent ? static_cast<IPanelControlData*>(parent->QueryParentFor(IID_IPANELCONTROLDATA)) : nullptr;
}

IKinsokuDlgSetManager* GraphWindowObserver::QuerySetManager() const {
  return QuerySetManagerOf(this);
}

void GraphWindowObserver::ResetScroll() {
  InterfacePtr<IScrollBarData> scrollData(QueryStoredScrollBar());
  // At 0 already, the call and the notifications it asks for are spared.
  if (scrollData && scrollData->GetValue() != 0) scrollData->SetValue(0, kTrue, kTrue);
}

// Each table's observer does this for its own bar, so a bar stays enabled only while its table has
// the focus.
void GraphWindowObserver::EnableScrollBarForFocus() {
  InterfacePtr<IWidgetParent> parent(this, IID_IWIDGETPARENT);
  InterfacePtr<IKeyFocusHandler> keyFocus(
      parent ? static_cast<IKeyFocusHandler*>(parent->QueryParentFor(IID_IKEYFOCUSHANDLER)) : nullptr);
  InterfacePtr<IEventHandler> focused(keyFocus ? keyFocus->QueryKeyFocus() : nullptr);
  InterfacePtr<IEventHandler> own(this, IID_IEVENTHANDLER);
  // Both pointers are tested because two nils would otherwise compare as equal.
  bool hasFocus = focused && own && focused.get() == own.get();

  WidgetID scrollBarID = PairedScrollBar();
  InterfacePtr<IPanelControlData> panel(QueryPanel());
  IControlView* scrollBar = scrollBarID != 0 && panel ? panel->FindWidget(scrollBarID, kAllWidgetLevels) : nullptr;
  if (!scrollBar) return;
  if (hasFocus)
    scrollBar->Enable(kTrue);
  else
    scrollBar->Disable(kTrue);
}

// Finds the bar by the ID in the table's select data, whereas attaching uses PairedScrollBar. The
// result is counted, and the callers hand it to an InterfacePtr.
IScrollBarData* GraphWindowObserver::QueryStoredScrollBar() const {
  InterfacePtr<IKinsokuDlgSelectData> selectData(this, IID_IKINSOKUDLGSELECTDATA);
  InterfacePtr<IPanelControlData> panel(QueryPanel());
  if (!selectData || !panel) return nullptr;
  IControlView* scrollBar = panel->FindWidget(selectData->GetScrollBarWidgetID(), kAllWidgetLevels);
  return scrollBar ? static_cast<IScrollBarData*>(scrollBar->QueryInterface(IID_ISCROLLBARDATA)) : nullptr;
}

// For 15 columns and 8 rows the growth is 60. With 130 characters 131 cells are needed, so a count
// of 120 rises to 180 and the maximum becomes 180 / 15 * 10 = 120. The count never shrinks here.
void GraphWindowObserver::FitToClass() {
  InterfacePtr<IKinsokuDlgSetManager> setManager(QuerySetManager());
  InterfacePtr<IKinsokuDlgSelectData> selectData(this, IID_IKINSOKUDLGSELECTDATA);
  InterfacePtr<IScrollBarData> scrollData(QueryStoredScrollBar());
  if (!setManager || !selectData || !scrollData) return;

  const GridSize grid = GetGridSize();

  // Grow by half a page until the class and its end cell fit, however many characters arrived at once.
  int32 growth = (grid.fColumns * grid.fRows) / 2;
  int32 needed = setManager->GetCharCount(selectData->GetClassIndex()) + 1;
  // A frame holding fewer than two cells gives a growth of 0, with which this loop would never
  // end.
  while (growth > 0 && selectData->GetCellCount() <= needed)
    selectData->SetCellCount(selectData->GetCellCount() + growth);

  if (grid.fColumns > 0) {
    int32 maximum = ScrollValueOfRow(selectData->GetCellCount() / grid.fColumns);
    if (scrollData->GetMaximum() != maximum) scrollData->SetMaximum(maximum);
  }
}

void GraphWindowObserver::SyncScroll() {
  InterfacePtr<IKinsokuDlgSetManager> setManager(QuerySetManager());
  InterfacePtr<IKinsokuDlgSelectData> selectData(this, IID_IKINSOKUDLGSELECTDATA);
  if (!setManager || !selectData) return;
  int32 current = setManager->GetCurrentClass();
  // The message reaches the observers of all tables, but only the table of the current class may
  // scroll.
  if (selectData->GetClassIndex() != current) return;
  InterfacePtr<IScrollBarData> scrollData(QueryStoredScrollBar());
  if (!scrollData) return;

  // Comes before the scrolling so that the maximum already covers the row of a newly added
  // character.
  FitToClass();

  const GridSize grid = GetGridSize();
  const int32 columns = grid.fColumns;
  int32 page = columns * grid.fRows;
  if (columns > 0) {
    int32 top = FirstVisibleCell(scrollData->GetValue(), columns);
    InterfacePtr<IGridSelectionRange> range(this, IID_IGRIDSELECTIONRANGE);
    if (range) {
      int32 start = 0, end = 0, flag = 0;
      range->GetRange(&start, &end, &flag);
      // Matches the flag that the event handler stores: 0 makes the last selected cell active,
      // anything else the first. The test of end keeps an empty range at 0 from giving -1.
      int32 active = flag == 0 && end > 0 ? end - 1 : start;
      // The active cell on the first visible cell snaps the value to its row as well.
      if (active <= top || active >= top + page) scrollData->SetValue(ScrollValueOfRow(active / columns), kTrue, kTrue);
    }
  }

  // The characters may have changed even though the scroll value did not.
  Redraw();
}

namespace {
FactoryRecord gGraphWindowObserverFactory(kGraphWindowObserverImpl, CreateImpl<GraphWindowObserver>,
                                          DestroyImpl<GraphWindowObserver>, SizeImpl<GraphWindowObserver>);
}  // namespace
