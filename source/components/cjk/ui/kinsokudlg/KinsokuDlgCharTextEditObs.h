// Observer of the character entry field: shows the code of the character at the start of the current
// table's selection, selected so that typing replaces it, and whether that start is the end cell.
#pragma once

#include "CObserver.h"

class KinsokuDlgCharTextEditObs : public CObserver {
 public:
  explicit KinsokuDlgCharTextEditObs(IKedUnknown* owner) : CObserver(owner, IID_IOBSERVER) {}
  // Looks at theChange alone; the field's own text messages change nothing.
  void Update(ClassID theChange, ISubject* theSubject, PMIID protocol, void* changedBy) override;
  // To the field's own text changes and to the main dialog's set manager broadcasts.
  void AutoAttach() override;
  void AutoDetach() override;
  ~KinsokuDlgCharTextEditObs() override;

 private:
  // keepText: only select the text and update the pair of position widgets.
  void RefreshEntryField(bool16 keepText);
};
