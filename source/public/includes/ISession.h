// The host session and the application object: the roots from which plug-ins reach host services.
#pragma once

#include "IKedUnknown.h"
#include "KedHostIDs.h"

class IImplementationRegistry;
class IDialogMgr;
class ISessionState;

class IApplication : public IKedUnknown {
 public:
  static constexpr PMIID kDefaultIID = IID_IAPPLICATION;
  // The dialog manager; the caller releases it.
  virtual IDialogMgr* QueryDialogMgr() const = 0;
};

class ISession : public IKedUnknown {
 public:
  static constexpr PMIID kDefaultIID = IID_ISESSION;
  // Each answer is counted; the caller releases it.
  virtual IApplication* QueryApplication() const = 0;
  virtual IImplementationRegistry* QueryImplementationRegistry() const = 0;
  virtual ISessionState* QuerySessionState() const = 0;
};

// The session that the current thread works for; not counted (it outlives every plug-in call). Nil
// before the host started a session.
KED_EXPORT ISession* GetExecutionContextSession();

// Session-state service: the host's yes/no condition under which editing actions are refused.
// The host answers yes while it is busy with a document (opening, saving, closing) or while a
// modal alert is up, when no dialog may be opened.
class ISessionState : public IKedUnknown {
 public:
  static constexpr PMIID kDefaultIID = IID_ISESSIONSTATE;
  virtual bool16 IsBusy() const = 0;
};
