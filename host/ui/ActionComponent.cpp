// The base of action components (CActionComponent): enables nothing, performs nothing. It is also
// the plain implementation kActionComponentImpl of the host's class kActionComponentBoss, which
// plug-ins' component classes inherit.
#include "IActionComponent.h"
#include "runtime/ImplementationRegistry.h"
#include "runtime/Session.h"

CActionComponent::~CActionComponent() = default;
void CActionComponent::RefreshActionStates(IActiveContext*, IActionStateList*, const PMPoint*, IKedUnknown*) {}
void CActionComponent::PerformAction(IActiveContext*, ActionID, const PMPoint*, IKedUnknown*) {}

namespace {

HostRegistration gRegistration([](ClassTable& classes, ImplementationRegistry& registry) {
  registry.Install(HostFactory<CActionComponent>(kActionComponentImpl));
  classes.Declare(kActionComponentBoss, 0, "kActionComponentBoss");
  classes.Extend(kActionComponentBoss, IID_IACTIONCOMPONENT, kActionComponentImpl);
});

}  // namespace
