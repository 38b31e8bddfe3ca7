// A character table's own record: its class, scroll bar, cell count, last drawn class length and
// one selection flag per cell.
#pragma once

#include "IKedUnknown.h"
#include "KinsokuDlgID.h"

// Slot order is part of the contract.
class IKinsokuDlgSelectData : public IKedUnknown {
 public:
  static constexpr PMIID kDefaultIID = IID_IKINSOKUDLGSELECTDATA;
  virtual void SetCellCount(int32 count) = 0;
  virtual int32 GetCellCount() = 0;
  virtual void SelectCell(int32 index, bool16 invalidate, bool16 notify) = 0;
  virtual void SelectAllCells(bool16 invalidate, bool16 notify) = 0;
  virtual void DeselectCell(int32 index, bool16 invalidate, bool16 notify) = 0;
  virtual void DeselectAllCells(bool16 invalidate, bool16 notify) = 0;
  virtual void SetClassLength(int32 count) = 0;
  virtual int32 GetClassLength() = 0;
  virtual bool16 IsCellSelected(int32 index) = 0;
  virtual bool16 GetFirstSelectedCell(int32* index) = 0;
  virtual int32 GetClassIndex() = 0;
  virtual void SetClassIndex(int32 classIndex) = 0;
  virtual WidgetID GetScrollBarWidgetID() = 0;
  virtual void SetScrollBarWidgetID(const WidgetID& id) = 0;
  virtual bool16 HasSelectedCell() = 0;
  virtual void NotifySelectionChanged(bool16 invalidate, bool16 notify, ClassID theChange) = 0;
};
