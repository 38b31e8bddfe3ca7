// Observer of the Remove button: takes the selected characters out of the current class, or, for a
// built-in set, records them as a pending removal and lets the user create a new set first.
#pragma once

#include "CObserver.h"

class IKinsokuDlgSetManager;

class KinsokuRemoveButtonObs : public CObserver {
 public:
  explicit KinsokuRemoveButtonObs(IKedUnknown* owner) : CObserver(owner, IID_IOBSERVER) {}
  // Acts on a press only: kTrueStateMessage under IID_IBUTTONSTATE.
  void Update(ClassID theChange, ISubject* theSubject, PMIID protocol, void* changedBy) override;
  void AutoAttach() override;
  void AutoDetach() override;
  ~KinsokuRemoveButtonObs() override = default;

  // Attaching of the buttons that listen to their own presses only (Remove, New): the button's
  // own subject under IID_IBUTTONSTATE, each only when not attached yet (detached only when attached).
  static void AttachToOwnButton(IObserver* observer, PMIID attachIID);
  static void DetachFromOwnButton(IObserver* observer, PMIID attachIID);

 private:
  void RemovePressed();
  // Counted; nil outside the main dialog.
  IKinsokuDlgSetManager* QuerySetManager() const;
};
