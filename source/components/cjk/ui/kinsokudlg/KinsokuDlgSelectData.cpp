/*
 * Holds which cells of one character table are selected, as a flag per cell, and tells others when
 * that changes. SetCellCount allocates the flags, and until it has run each query answers "not
 * selected" and changes to single cells are ignored. The selecting methods write flags first and
 * then go through NotifySelectionChanged, which can redraw the table and send the change to both
 * the table's own subject and the dialog's entry field. Receivers therefore find the new flags
 * already in place.
 */
#include "KinsokuDlgSelectData.h"

#include "FactoryRecord.h"
#include "IControlView.h"
#include "IPanelControlData.h"
#include "ISubject.h"
#include "InterfacePtr.h"

IKedUnknown* KinsokuDlgSelectData::QueryInterface(PMIID iid) const {
  // The base interface is the owning widget itself; everything else is the widget's too.
  return fOwner->QueryInterface(iid);
}

void KinsokuDlgSelectData::SetCellCount(int32 count) {
  // Setting the same count again keeps the current selection; a different count drops it.
  if (fCellFlags && count == fCellCount) return;
  fCellCount = count;
  // The trailing parentheses zero the new flags, so a resized table starts with no cell selected.
  // A negative count gets an empty array, and IsCell then rejects each index. No message is sent
  // from here.
  fCellFlags.reset(new int16[size_t(count > 0 ? count : 0)]());
}

void KinsokuDlgSelectData::SelectCell(int32 index, bool16 invalidate, bool16 notify) {
  // Cells outside the table are outside the contract; they are ignored rather than written.
  if (!IsCell(index) || fCellFlags[size_t(index)] != 0) return;
  fCellFlags[size_t(index)] = 1;
  // Reached only when the flag really changed: selecting cell 3 twice redraws and notifies once.
  NotifySelectionChanged(invalidate, notify, kKinsokuDlgSelectDataChangedMessage);
}

void KinsokuDlgSelectData::DeselectCell(int32 index, bool16 invalidate, bool16 notify) {
  if (!IsCell(index) || fCellFlags[size_t(index)] == 0) return;
  fCellFlags[size_t(index)] = 0;
  NotifySelectionChanged(invalidate, notify, kKinsokuDlgSelectDataChangedMessage);
}

void KinsokuDlgSelectData::SelectAllCells(bool16 invalidate, bool16 notify) {
  for (int32 i = 0; fCellFlags && i < fCellCount; ++i) fCellFlags[size_t(i)] = 1;
  // Unlike SelectCell, this notifies even if the flags were all set before, or if there are none
  // yet.
  NotifySelectionChanged(invalidate, notify, kKinsokuDlgSelectDataChangedMessage);
}

void KinsokuDlgSelectData::DeselectAllCells(bool16 invalidate, bool16 notify) {
  for (int32 i = 0; fCellFlags && i < fCellCount; ++i) fCellFlags[size_t(i)] = 0;
  NotifySelectionChanged(invalidate, notify, kKinsokuDlgSelectDataChangedMessage);
}

bool16 KinsokuDlgSelectData::IsCellSelected(int32 index) {
  return IsCell(index) && fCellFlags[size_t(index)] != 0 ? kTrue : kFalse;
}

bool16 KinsokuDlgSelectData::GetFirstSelectedCell(int32* index) {
  // Scans upward, so with cells 7 and 4 selected the answer is 4. When nothing is selected, *index
  // keeps the caller's value, so the result must be tested first.
  for (int32 i = 0; fCellFlags && i < fCellCount; ++i) {
    if (fCellFlags[size_t(i)] != 0) {
      if (index) *index = i;
      return kTrue;
    }
  }
  return kFalse;
}

bool16 KinsokuDlgSelectData::HasSelectedCell() {
  for (int32 i = 0; fCellFlags && i < fCellCount; ++i)
    if (fCellFlags[size_t(i)] != 0) return kTrue;
  return kFalse;
}

void KinsokuDlgSelectData::NotifySelectionChanged(bool16 invalidate, bool16 notify, ClassID theChange) {
  // Redrawing and notifying are independent: a caller may ask for either, both or neither.
  if (invalidate) {
    InterfacePtr<IControlView> view(fOwner, IID_ICONTROLVIEW);
    if (view) view->Invalidate();
  }
  if (!notify) return;
  InterfacePtr<ISubject> subject(fOwner, IID_ISUBJECT);
  if (subject) subject->Change(theChange, IID_IKINSOKUDLGSELECTDATA, nullptr);

  InterfacePtr<IWidgetParent> parent(fOwner, IID_IWIDGETPARENT);
  if (!parent) return;
  // The dialog is found as the parent that carries the set manager, since the entry field is not a
  // child of the table. A table outside such a dialog still notifies its own subject above.
  InterfacePtr<IKedUnknown> dialog(parent->QueryParentFor(IID_IKINSOKUDLGSETMANAGER));
  InterfacePtr<IPanelControlData> panel(dialog.get(), IID_IPANELCONTROLDATA);
  if (!panel) return;
  IControlView* field = panel->FindWidget(kKinsokuDlgCharTextEditWidgetID, kAllWidgetLevels);
  InterfacePtr<ISubject> fieldSubject(field, IID_ISUBJECT);
  if (fieldSubject) fieldSubject->Change(theChange, IID_IKINSOKUDLGSELECTDATA, nullptr);
}

namespace {
FactoryRecord gSelectDataFactory(kKinsokuDlgSelectDataImpl, CreateImpl<KinsokuDlgSelectData>,
                                 DestroyImplDirect<KinsokuDlgSelectData>, SizeImpl<KinsokuDlgSelectData>);
}  // namespace
