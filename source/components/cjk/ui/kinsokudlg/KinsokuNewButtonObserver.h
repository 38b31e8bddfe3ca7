// Observer of the New button: asks whether to save the current set's unsaved changes, as a switch
// of sets does, then opens the New Set dialog, in which the user copies a set under a new name.
#pragma once

#include "CObserver.h"

class KinsokuNewButtonObserver : public CObserver {
 public:
  explicit KinsokuNewButtonObserver(IKedUnknown* owner) : CObserver(owner, IID_IOBSERVER) {}
  // Acts on a press only: kTrueStateMessage under IID_IBUTTONSTATE.
  void Update(ClassID theChange, ISubject* theSubject, PMIID protocol, void* changedBy) override;
  // The Remove button's: the button's own subject only.
  void AutoAttach() override;
  void AutoDetach() override;
  ~KinsokuNewButtonObserver() override = default;

 private:
  // For a modified editable set: "Yes" saves it, "No" leaves the working copy as it is.
  void AskToSaveChanges();
};
