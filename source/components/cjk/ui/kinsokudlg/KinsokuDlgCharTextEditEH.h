// Event handler of the character entry field: Return adds the field's content to the current class;
// every other key is the edit box's.
#pragma once

#include "CEventHandler.h"

class KinsokuDlgCharTextEditEH : public CEditBoxEventHandler {
 public:
  explicit KinsokuDlgCharTextEditEH(IKedUnknown* owner) : CEditBoxEventHandler(owner) {}
  // Return without the command modifier is always handled, also outside the main dialog; other
  // keys answer what the edit box answers.
  bool16 KeyDown(IEvent* e) override;
  ~KinsokuDlgCharTextEditEH() override;
};
