// Observer of the Add button: adds the entry field's content to the current class and empties the
// field when the characters went in.
#pragma once

#include "CObserver.h"

class KinsokuAddButtonObs : public CObserver {
 public:
  explicit KinsokuAddButtonObs(IKedUnknown* owner) : CObserver(owner, IID_IOBSERVER) {}
  // Acts only on a press: kTrueStateMessage under IID_IBUTTONSTATE.
  void Update(ClassID theChange, ISubject* theSubject, PMIID protocol, void* changedBy) override;
  // To this button's own presses only.
  void AutoAttach() override;
  void AutoDetach() override;
  ~KinsokuAddButtonObs() override;
};
