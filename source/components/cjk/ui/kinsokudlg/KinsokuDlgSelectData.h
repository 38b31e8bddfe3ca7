// A character table's selection data: its class, scroll bar, cell count, last drawn class length
// and one selection flag per cell. Lives on the table widget and forwards its identity there.
#pragma once

#include <memory>

#include "IKinsokuDlgSelectData.h"

class KinsokuDlgSelectData : public IKinsokuDlgSelectData {
 public:
  explicit KinsokuDlgSelectData(IKedUnknown* owner) : fOwner(owner) {}
  ~KinsokuDlgSelectData() override = default;

  IKedUnknown* QueryInterface(PMIID iid) const override;
  // Counting is left to the widget, so holding a reference to this object keeps the widget itself
  // alive.
  void AddRef() const override { fOwner->AddRef(); }
  void Release() const override { fOwner->Release(); }

  void SetCellCount(int32 count) override;
  int32 GetCellCount() override { return fCellCount; }
  void SelectCell(int32 index, bool16 invalidate, bool16 notify) override;
  void SelectAllCells(bool16 invalidate, bool16 notify) override;
  void DeselectCell(int32 index, bool16 invalidate, bool16 notify) override;
  void DeselectAllCells(bool16 invalidate, bool16 notify) override;
  // Merely stored: it neither resizes the flags nor is checked against the cell count.
  void SetClassLength(int32 count) override { fClassLength = count; }
  int32 GetClassLength() override { return fClassLength; }
  bool16 IsCellSelected(int32 index) override;
  bool16 GetFirstSelectedCell(int32* index) override;
  int32 GetClassIndex() override { return fClassIndex; }
  void SetClassIndex(int32 classIndex) override { fClassIndex = classIndex; }
  WidgetID GetScrollBarWidgetID() override { return fScrollBarWidgetID; }
  void SetScrollBarWidgetID(const WidgetID& id) override { fScrollBarWidgetID = id; }
  bool16 HasSelectedCell() override;
  void NotifySelectionChanged(bool16 invalidate, bool16 notify, ClassID theChange) override;

 private:
  // With 45 cells, 0 to 44 pass and 45 fails. The null test comes first because no flags exist
  // before SetCellCount.
  bool IsCell(int32 index) const { return fCellFlags && index >= 0 && index < fCellCount; }

  // Changes together with fCellFlags in SetCellCount; the loops rely on the two agreeing.
  int32 fCellCount = 0;
  int32 fClassLength = 0;
  int32 fClassIndex = 0;
  WidgetID fScrollBarWidgetID = 0;
  // Null until the first SetCellCount; nonzero means selected.
  std::unique_ptr<int16[]> fCellFlags;
  // Not counted and not released here. The methods use it without a test, so it must be non-null
  // and outlive this object.
  IKedUnknown* fOwner;
};
