// An attribute checker that picks the text attributes naming one kinsoku set, so that the host
// recomposes the text that uses a set just saved.
#pragma once

#include "ITextAttributeSuite.h"

class UsesKinsokuSet : public AttributeChecker {
 public:
  explicit UsesKinsokuSet(UID kinsokuSet) : fKinsokuSet(kinsokuSet) {}
  ~UsesKinsokuSet() override = default;
  // True iff attribute carries a kinsoku-set UID equal to this checker's; false without one.
  bool16 Check(IKedUnknown* attribute) override;

 private:
  UID fKinsokuSet;
};
