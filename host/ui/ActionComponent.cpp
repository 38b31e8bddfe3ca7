// The base of action components (CActionComponent): enables nothing, performs nothing.
#include "IActionComponent.h"

CActionComponent::~CActionComponent() = default;
void CActionComponent::RefreshActionStates(IActiveContext*, IActionStateList*, const PMPoint*, IKedUnknown*) {}
void CActionComponent::PerformAction(IActiveContext*, ActionID, const PMPoint*, IKedUnknown*) {}
