// A character table's visible selection (kGridSelectionRangeImpl): start, end and direction flag,
// stored exactly as given, without redraw or message (the table's handler does both). A fresh
// range is 0, 0, 0.
#include "IWidgetData.h"
#include "runtime/ImplementationRegistry.h"
#include "runtime/Session.h"

namespace {

class GridSelectionRangeImpl : public CKedPart<IGridSelectionRange> {
 public:
  using CKedPart::CKedPart;
  void SetRange(int32 start, int32 end, int32 flag) override {
    fStart = start;
    fEnd = end;
    fFlag = flag;
  }
  void GetRange(int32* start, int32* end, int32* flag) const override {
    if (start) *start = fStart;
    if (end) *end = fEnd;
    if (flag) *flag = fFlag;
  }
  int32 GetStart() const override { return fStart; }
  int32 GetEnd() const override { return fEnd; }
  int32 GetFlag() const override { return fFlag; }

 private:
  int32 fStart = 0;
  int32 fEnd = 0;
  int32 fFlag = 0;
};

HostRegistration gRegistration([](ClassTable&, ImplementationRegistry& registry) {
  registry.Install(HostFactory<GridSelectionRangeImpl>(kGridSelectionRangeImpl));
});

}  // namespace
