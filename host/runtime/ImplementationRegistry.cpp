/*
 * Keeps one factory per implementation ID, refusing and reporting those that are incomplete or
 * whose ID is taken.
 */
#include "ImplementationRegistry.h"

#include <string>

#include "HexID.h"
#include "KedAssert.h"

bool ImplementationRegistry::Install(const ImplementationFactory& factory) {
  if (!factory.fCreate || !factory.fDestroy) {
    KedReportAssertion(("factory without create or destroy function for implementation " + HexID(factory.fID)).c_str(),
                       "host/runtime/ImplementationRegistry", __LINE__);
    return false;
  }
  if (fFactories.count(factory.fID)) {
    KedReportAssertion(("implementation " + HexID(factory.fID) + " is already registered").c_str(),
                       "host/runtime/ImplementationRegistry", __LINE__);
    return false;
  }
  fFactories[factory.fID] = factory;
  return true;
}

// Answers the address of the stored copy, which boss entries keep; a std::map does not move it
// when other factories are added.
const ImplementationFactory* ImplementationRegistry::Find(ImplementationID id) const {
  auto it = fFactories.find(id);
  return it == fFactories.end() ? nullptr : &it->second;
}
