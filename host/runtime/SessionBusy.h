// The host's busy condition behind ISessionState: a document being opened, saved or closed, or a
// modal alert being up. Scoped: a Hold counts while it lives.
#pragma once

#include "Session.h"

class SessionBusy : public SessionService {
 public:
  explicit SessionBusy(Session&) {}
  bool IsBusy() const { return fCount > 0; }
  class Hold {
   public:
    explicit Hold(Session& s) : fBusy(s.Service<SessionBusy>()) { ++fBusy.fCount; }
    ~Hold() { --fBusy.fCount; }
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;

   private:
    SessionBusy& fBusy;
  };

 private:
  int fCount = 0;
};
