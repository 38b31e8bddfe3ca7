// A widget's static label (kWidgetLabelImpl): the title of a button, group or static text, kept
// as given (a translation key stays a key; the face translates it for display).
#include "IControlView.h"
#include "IWidgetData.h"
#include "runtime/Boss.h"
#include "runtime/ImplementationRegistry.h"
#include "runtime/Session.h"

namespace {

class WidgetLabelImpl : public CKedPart<IWidgetLabel> {
 public:
  using CKedPart::CKedPart;
  KedString GetLabel() const override { return fLabel; }
  void SetLabel(const KedString& label) override {
    fLabel = label;
    if (auto* view = Boss::Of(this)->Get<IControlView>()) view->Invalidate();
  }

 private:
  KedString fLabel;
};

HostRegistration gRegistration([](ClassTable&, ImplementationRegistry& registry) {
  registry.Install(HostFactory<WidgetLabelImpl>(kWidgetLabelImpl));
});

}  // namespace
