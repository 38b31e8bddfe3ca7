// Observer of the Save button: writes the working copy into the host's kinsoku table (or deletes a
// set whose four classes were emptied), and keeps the button enabled only when there is something
// to save in a set the user may change.
#pragma once

#include "CObserver.h"

class IKinsokuDlgSetManager;

class KinsokuSaveButtonObserver : public CObserver {
 public:
  explicit KinsokuSaveButtonObserver(IKedUnknown* owner) : CObserver(owner, IID_IOBSERVER) {}
  // A press is kTrueStateMessage under IID_IBUTTONSTATE; set, modified-flag and table changes
  // refresh the button by their change ID alone.
  void Update(ClassID theChange, ISubject* theSubject, PMIID protocol, void* changedBy) override;
  void AutoAttach() override;
  // The Delete button's: detaches from the button and the set manager.
  void AutoDetach() override;
  ~KinsokuSaveButtonObserver() override = default;

 private:
  void RefreshState();
  void SavePressed();
  // Counted; nil outside the main dialog.
  IKinsokuDlgSetManager* QuerySetManager() const;
};
