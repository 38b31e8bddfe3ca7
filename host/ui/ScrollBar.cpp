// A scroll bar's value and bounds (kScrollBarDataImpl) and its event handler
// (kScrollBarEventHandlerImpl).
#include "ScrollBar.h"

#include <algorithm>
#include <cmath>

#include "CEventHandler.h"
#include "IControlView.h"
#include "ISubject.h"
#include "IWidgetData.h"
#include "WidgetTree.h"
#include "runtime/Boss.h"
#include "runtime/ImplementationRegistry.h"
#include "runtime/Session.h"

namespace {

// Every change of value or bounds ends in Store. The setters keep the minimum at or below the
// maximum, which std::clamp requires.
class ScrollBarDataImpl : public CKedPart<IScrollBarData> {
 public:
  using CKedPart::CKedPart;
  int32 GetValue() const override { return fValue; }
  int32 GetMinimum() const override { return fMinimum; }
  int32 GetMaximum() const override { return fMaximum; }
  int32 GetStep() const override { return fStep; }
  void SetValue(int32 value, bool16 invalidate, bool16 notify) override {
    Store(value, invalidate, notify ? kScrollValueChangedMessage : 0);
  }
  void SetMinimum(int32 minimum) override {
    fMinimum = minimum;
    // A minimum above the maximum pushes the maximum up: bounds 0 to 10 with SetMinimum(15) become
    // 15 to 15, and a value of 3 becomes 15.
    fMaximum = std::max(fMaximum, minimum);
    Store(fValue, kTrue, kScrollValueChangedMessage);
  }
  void SetMaximum(int32 maximum) override {
    fMaximum = maximum;
    fMinimum = std::min(fMinimum, maximum);
    Store(fValue, kTrue, kScrollValueChangedMessage);
  }
  void SetStep(int32 step) override { fStep = step; }

  // message 0: no broadcast.
  void Store(int32 value, bool16 invalidate, ClassID message) {
    value = std::clamp(value, fMinimum, fMaximum);
    // Compared after clamping: storing 150 in a bar that already stands at its maximum of 100
    // neither repaints nor broadcasts.
    const bool changed = value != fValue;
    // Stored before the view and the subject are told, so that observers read the new value.
    fValue = value;
    Boss* boss = Boss::Of(this);
    if (invalidate && changed) {
      if (auto* view = boss->Get<IControlView>()) view->Invalidate();
    }
    if (message && changed) {
      if (auto* subject = boss->Get<ISubject>()) subject->Change(message, IID_ISCROLLBARDATA, this);
    }
  }
  // Broadcasts without a change of value. EndTrack needs this because the drag has already stored
  // the final value, and Store would see nothing new.
  void Announce(ClassID message) {
    if (auto* subject = Boss::Of(this)->Get<ISubject>()) subject->Change(message, IID_ISCROLLBARDATA, this);
  }

 private:
  int32 fValue = 0;
  int32 fMinimum = 0;
  int32 fMaximum = 0;
  int32 fStep = 1;
};

// Null when the boss's scroll bar data is another implementation; Track and EndTrack then do
// nothing.
ScrollBarDataImpl* DataOf(const IKedUnknown* scrollBar) {
  Boss* boss = Boss::Of(scrollBar);
  return boss ? dynamic_cast<ScrollBarDataImpl*>(boss->Peek(IID_ISCROLLBARDATA)) : nullptr;
}

class ScrollBarEventHandler : public CEventHandler {
 public:
  using CEventHandler::CEventHandler;
  bool16 LButtonDn(IEvent* e) override {
    auto* data = DataOf(this);
    if (!data) return kFalse;
    // Taken before the press moves the value, so a click without a drag also counts as a change
    // when it ends.
    fStartValue = data->GetValue();
    fTracking = true;
    ScrollBar::Track(this, ValueAt(e));
    return kTrue;
  }
  bool16 MouseDrag(IEvent* e) override {
    if (!fTracking) return kFalse;
    ScrollBar::Track(this, ValueAt(e));
    return kTrue;
  }
  bool16 LButtonUp(IEvent* e) override {
    if (!fTracking) return kFalse;
    fTracking = false;
    // The position of the release is not read; the value stays where the last press or drag event
    // put it.
    ScrollBar::EndTrack(this, fStartValue);
    return kTrue;
  }

 private:
  // Maps the pointer to the range: 60 below the top of a bar 200 high is 0.3, which gives 15 for
  // bounds 0 to 50. Positions beyond either end give that end's bound.
  int32 ValueAt(IEvent* e) const {
    Boss* boss = Boss::Of(this);
    auto* data = boss->Get<IScrollBarData>();
    auto* view = boss->Get<IControlView>();
    if (!data || !view || !e) return 0;
    PMPoint p = view->GlobalToWindow(e->GlobalWhere());
    PMRect frame = WidgetTree::FrameInWindow(boss);
    const bool vertical = frame.Height() >= frame.Width();
    const PMReal length = vertical ? frame.Height() : frame.Width();
    const PMReal along = vertical ? p.y - frame.top : p.x - frame.left;
    const PMReal fraction = length > 0 ? std::clamp(along / length, 0.0, 1.0) : 0.0;
    return data->GetMinimum() + int32(std::lround(fraction * (data->GetMaximum() - data->GetMinimum())));
  }
  int32 fStartValue = 0;
  bool fTracking = false;
};

HostRegistration gRegistration([](ClassTable&, ImplementationRegistry& registry) {
  registry.Install(HostFactory<ScrollBarDataImpl>(kScrollBarDataImpl));
  registry.Install(HostFactory<ScrollBarEventHandler>(kScrollBarEventHandlerImpl));
});

}  // namespace

namespace ScrollBar {

void Track(IKedUnknown* scrollBar, int32 value) {
  if (auto* data = DataOf(scrollBar)) data->Store(value, kTrue, kScrollValueChangingMessage);
}

void EndTrack(IKedUnknown* scrollBar, int32 startValue) {
  auto* data = DataOf(scrollBar);
  // A drag from 10 to 15 is announced once here; one that returns to 10 is not.
  if (data && data->GetValue() != startValue) data->Announce(kScrollValueChangedMessage);
}

}  // namespace ScrollBar
