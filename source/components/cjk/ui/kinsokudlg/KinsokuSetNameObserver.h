// Observer of the main dialog's set-name list: fills it from the set manager (user sets, "-",
// built-in sets), keeps its selection on the current set, and turns a choice into loading that set
// after asking whether unsaved changes should be saved.
#pragma once

#include "CObserver.h"

class IKinsokuDlgSetManager;

class KinsokuSetNameObserver : public CObserver {
 public:
  explicit KinsokuSetNameObserver(IKedUnknown* owner) : CObserver(owner, IID_IOBSERVER) {}
  // Dispatches on theChange alone: a choice in the list, a load, a creation or a deletion.
  void Update(ClassID theChange, ISubject* theSubject, PMIID protocol, void* changedBy) override;
  void AutoAttach() override;
  void AutoDetach() override;
  ~KinsokuSetNameObserver() override = default;

 private:
  void SwitchSets();
  void SelectCurrentSet();
  void FillList();
  // Counted; nil outside the main dialog.
  IKinsokuDlgSetManager* QuerySetManager() const;

  int32 fLastIndex = -1;  // the entry last selected or accepted
};
