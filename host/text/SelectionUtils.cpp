// ISelectionUtils on kUtilsBoss: the active selection is the front document's selection boss.
#include "UtilsBoss.h"
#include "doc/Documents.h"
#include "runtime/Boss.h"
#include "runtime/Session.h"

namespace {

class SelectionUtilsImpl : public CKedPart<ISelectionUtils> {
 public:
  using CKedPart::CKedPart;

  // Starts from the session of the boss that owns this part, so the answer follows whichever
  // document is in front at the call.
  IKedUnknown* QueryActiveSelection() const override {
    Document* front = Boss::Of(Owner())->GetSession().Service<Documents>().Front();
    // There is no fallback to the defaults here: with no front document the result is null.
    Boss* selection = front ? front->GetSelectionBoss() : nullptr;
    return selection ? selection->QueryInterface(IID_IKEDUNKNOWN) : nullptr;
  }
};

HostRegistration gRegistration([](ClassTable&, ImplementationRegistry& registry) {
  registry.Install(HostFactory<SelectionUtilsImpl>(kSelectionUtilsImpl));
});

}  // namespace
