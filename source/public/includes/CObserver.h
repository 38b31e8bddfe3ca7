// Base of observers that live on a boss: identity and counting are the owner's.
#pragma once

#include "ISubject.h"

class CObserver : public CKedPart<IObserver> {
 public:
  // attachIID: the interface under which this observer attaches (IID_IOBSERVER for all dialogs).
  explicit CObserver(IKedUnknown* owner, PMIID attachIID = IID_IOBSERVER)
      : CKedPart<IObserver>(owner), fAttachIID(attachIID) {}
  void AutoAttach() override {}
  void AutoDetach() override {}
  ~CObserver() override = default;

 protected:
  PMIID GetAttachIID() const { return fAttachIID; }

 private:
  PMIID fAttachIID;
};
