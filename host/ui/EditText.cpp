// An edit box's text and text selection: kTextControlDataImpl and kTextSelectionImpl.
//
// Host choices: SetString's translate option translates a text that is marked translatable (a key
// of the string tables) before it is stored, so the box holds what it shows; setting the text puts
// the caret after its last character; kTextChangeStateMessage goes out only when the text changed
// and notification was asked for.
#include "IControlView.h"
#include "ISubject.h"
#include "IWidgetData.h"
#include "runtime/Boss.h"
#include "runtime/ImplementationRegistry.h"
#include "runtime/Session.h"

namespace {

class TextSelectionImpl : public CKedPart<ITextSelection> {
 public:
  using CKedPart::CKedPart;
  void Select(int32 start, int32 end) override {
    fStart = start;
    fEnd = end;
    if (auto* view = Boss::Of(this)->Get<IControlView>()) view->Invalidate();
  }
  void GetSelection(int32* start, int32* end) const override {
    auto* text = Boss::Of(this)->Get<ITextControlData>();
    const int32 length = text ? text->GetString().CharCount() : 0;
    auto resolve = [&](int32 v) { return v < 0 || v > length ? length : v; };
    int32 s = resolve(fStart), e = resolve(fEnd);
    if (s > e) std::swap(s, e);
    if (start) *start = s;
    if (end) *end = e;
  }
  // Without a redraw: the text itself was just redrawn.
  void Place(int32 caret) { fStart = fEnd = caret; }

 private:
  int32 fStart = 0;
  int32 fEnd = 0;
};

class TextControlDataImpl : public CKedPart<ITextControlData> {
 public:
  using CKedPart::CKedPart;
  void SetString(const KedString& text, bool16 invalidate, bool16 notifyOfChange, bool16 translate) override {
    KedString shown = text;
    if (translate && shown.IsTranslatable()) shown.Translate();
    const bool changed = !(shown == fText) || shown.IsTranslatable() != fText.IsTranslatable();
    fText = shown;
    Boss* boss = Boss::Of(this);
    if (auto* selection = dynamic_cast<TextSelectionImpl*>(boss->Peek(IID_ITEXTSELECTION)))
      selection->Place(fText.CharCount());
    if (invalidate) {
      if (auto* view = boss->Get<IControlView>()) view->Invalidate();
    }
    if (notifyOfChange && changed) {
      if (auto* subject = boss->Get<ISubject>()) subject->Change(kTextChangeStateMessage, IID_ITEXTCONTROLDATA, this);
    }
  }
  KedString GetString() const override { return fText; }

 private:
  KedString fText;
};

HostRegistration gRegistration([](ClassTable&, ImplementationRegistry& registry) {
  registry.Install(HostFactory<TextControlDataImpl>(kTextControlDataImpl));
  registry.Install(HostFactory<TextSelectionImpl>(kTextSelectionImpl));
});

}  // namespace
