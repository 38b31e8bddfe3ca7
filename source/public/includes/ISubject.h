// Subjects and observers: synchronous broadcasts of changes under a protocol.
#pragma once

#include "IKedUnknown.h"
#include "KedHostIDs.h"

class ISubject;

class IObserver : public IKedUnknown {
 public:
  static constexpr PMIID kDefaultIID = IID_IOBSERVER;
  // theChange: the change ID; protocol: the interface ID the broadcast was made under;
  // changedBy: the object that made the change (may be nil).
  virtual void Update(ClassID theChange, ISubject* theSubject, PMIID protocol, void* changedBy) = 0;
  // Called by the host when the widgets of a dialog are attached (after building) and detached
  // (before destruction).
  virtual void AutoAttach() = 0;
  virtual void AutoDetach() = 0;
};

// A broadcast reaches the observers attached under its protocol, in attach order, before Change
// returns. An observer detached during a broadcast gets no further message of it; one attached
// during a broadcast gets the next one, not this.
class ISubject : public IKedUnknown {
 public:
  static constexpr PMIID kDefaultIID = IID_ISUBJECT;
  // observerIID: the interface under which the observer is reached on its boss (IID_IOBSERVER).
  // Attaching the same observer twice for one protocol keeps one attachment.
  virtual void AttachObserver(IObserver* observer, PMIID protocol, PMIID observerIID = IID_IOBSERVER) = 0;
  virtual void DetachObserver(IObserver* observer, PMIID protocol, PMIID observerIID = IID_IOBSERVER) = 0;
  virtual bool16 IsAttached(IObserver* observer, PMIID protocol, PMIID observerIID = IID_IOBSERVER) const = 0;
  virtual void Change(ClassID theChange, PMIID protocol, void* changedBy = nullptr) = 0;
};
