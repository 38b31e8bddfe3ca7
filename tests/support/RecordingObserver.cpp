/*
 * Ties the recorder to one subject at a time, holding the reference from QueryInterface until
 * Detach gives it back.
 */
#include "RecordingObserver.h"

#include "InterfacePtr.h"

void RecordingObserver::Attach(IKedUnknown* obj, PMIID protocol) {
  Detach();
  fSubject = obj ? static_cast<ISubject*>(obj->QueryInterface(IID_ISUBJECT)) : nullptr;
  fProtocol = protocol;
  if (fSubject) fSubject->AttachObserver(this, protocol);
}

void RecordingObserver::Detach() {
  // A second call, such as the destructor's after an explicit Detach, ends here.
  if (!fSubject) return;
  fSubject->DetachObserver(this, fProtocol);
  fSubject->Release();
  fSubject = nullptr;
}

std::vector<ClassID> RecordingObserver::Changes() const {
  std::vector<ClassID> out;
  for (const auto& m : fMessages) out.push_back(m.fChange);
  return out;
}
