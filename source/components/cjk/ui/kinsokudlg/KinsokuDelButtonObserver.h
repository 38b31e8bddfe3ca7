// Observer of the Delete button: deletes the current set after the user confirms, and keeps the
// button enabled only for a set the user may delete (not a built-in one).
#pragma once

#include "CObserver.h"

class IKinsokuDlgSetManager;

class KinsokuDelButtonObserver : public CObserver {
 public:
  explicit KinsokuDelButtonObserver(IKedUnknown* owner) : CObserver(owner, IID_IOBSERVER) {}
  // A press is kTrueStateMessage under IID_IBUTTONSTATE; set and table changes refresh the
  // button by their change ID alone.
  void Update(ClassID theChange, ISubject* theSubject, PMIID protocol, void* changedBy) override;
  void AutoAttach() override;
  void AutoDetach() override;
  ~KinsokuDelButtonObserver() override = default;

  // Attaching and detaching of the buttons that follow the set manager (Delete, Save): to the
  // button's own subject (IID_IBUTTONSTATE), then to the set manager's (IID_IKINSOKUDLGSETMANAGER),
  // each only when not yet attached; from them likewise, each only when attached.
  static void AttachToButtonAndSetManager(IObserver* observer, PMIID attachIID);
  static void DetachFromButtonAndSetManager(IObserver* observer, PMIID attachIID);

 private:
  void RefreshState();
  void DeletePressed();
  // Counted; nil outside the main dialog.
  IKinsokuDlgSetManager* QuerySetManager() const;
};
