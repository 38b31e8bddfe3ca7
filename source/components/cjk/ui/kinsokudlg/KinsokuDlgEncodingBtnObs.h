// Observer of the encoding selector: keeps the set manager's encoding index equal to the chosen entry.
#pragma once

#include "CObserver.h"

class KinsokuDlgEncodingBtnObs : public CObserver {
 public:
  explicit KinsokuDlgEncodingBtnObs(IKedUnknown* owner) : CObserver(owner, IID_IOBSERVER) {}
  // On the selector's selection change (any protocol): the selected index becomes the encoding.
  void Update(ClassID theChange, ISubject* theSubject, PMIID protocol, void* changedBy) override;
  // Attaches, then shows the set manager's encoding (entry 0 outside the main dialog).
  void AutoAttach() override;
  void AutoDetach() override;
  ~KinsokuDlgEncodingBtnObs() override;
};
