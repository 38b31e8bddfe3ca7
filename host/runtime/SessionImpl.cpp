// The session boss's and application boss's own implementations.
#include "Boss.h"
#include "IImplementationRegistry.h"
#include "ISession.h"
#include "InterfacePtr.h"
#include "Session.h"
#include "SessionBusy.h"

namespace {

// Each query works through the boss that owns this part, so the answers belong to that boss's own
// session, even when another session is current.
class SessionImpl : public CKedPart<ISession> {
 public:
  using CKedPart::CKedPart;
  IApplication* QueryApplication() const override {
    Boss* app = Boss::Of(this)->GetSession().GetApplicationBoss();
    // The application boss is made after the session boss, so it is still null while the session's
    // constructor builds the earlier one.
    return app ? static_cast<IApplication*>(app->QueryInterface(IID_IAPPLICATION)) : nullptr;
  }
  IImplementationRegistry* QueryImplementationRegistry() const override {
    // Asks its own boss for a sibling interface, which is found because the registration below
    // puts all three implementations on kSessionBoss.
    return static_cast<IImplementationRegistry*>(QueryInterface(IID_IIMPLEMENTATIONREGISTRY));
  }
  ISessionState* QuerySessionState() const override {
    return static_cast<ISessionState*>(QueryInterface(IID_ISESSIONSTATE));
  }
};

class RegistryImpl : public CKedPart<IImplementationRegistry> {
 public:
  using CKedPart::CKedPart;
  void InstallFactory(PluginID plugin, ImplementationID implID, CreateImplFunc create, DestroyImplFunc destroy,
                      SizeImplFunc size, ReadWriteImplFunc readWrite, ExtraImplFunc extra1,
                      ExtraImplFunc extra2) override {
    ImplementationFactory f{plugin, implID, create, destroy, size, readWrite, extra1, extra2};
    Boss::Of(this)->GetSession().Registry().Install(f);
  }
};

class SessionStateImpl : public CKedPart<ISessionState> {
 public:
  using CKedPart::CKedPart;
  // Service makes the SessionBusy on first use with a count of zero, so a session in which no Hold
  // was ever made answers kFalse.
  bool16 IsBusy() const override { return Boss::Of(this)->GetSession().Service<SessionBusy>().IsBusy() ? kTrue : kFalse; }
};

constexpr ImplementationID kSessionImpl = 0x0380;
constexpr ImplementationID kRegistryImpl = 0x0381;
constexpr ImplementationID kSessionStateImpl = 0x0382;

// Runs inside each Session constructor, before the bosses are created, so their interfaces are in
// the class table by then. The ID given to Install must match the one given to Extend.
HostRegistration gRegistration([](ClassTable& classes, ImplementationRegistry& registry) {
  registry.Install(HostFactory<SessionImpl>(kSessionImpl));
  registry.Install(HostFactory<RegistryImpl>(kRegistryImpl));
  registry.Install(HostFactory<SessionStateImpl>(kSessionStateImpl));
  classes.Extend(kSessionBoss, IID_ISESSION, kSessionImpl);
  classes.Extend(kSessionBoss, IID_IIMPLEMENTATIONREGISTRY, kRegistryImpl);
  classes.Extend(kSessionBoss, IID_ISESSIONSTATE, kSessionStateImpl);
  classes.Declare(kSessionBoss, 0, "kSessionBoss");
  classes.Declare(kApplicationBoss, 0, "kApplicationBoss");  // other areas add its services
  classes.Declare(kUtilsBoss, 0, "kUtilsBoss");
});

}  // namespace

// Nil without a current session, and also during construction until the session boss is assigned.
ISession* GetExecutionContextSession() {
  Session* s = Session::Current();
  return s && s->GetSessionBoss() ? s->GetSessionBoss()->Get<ISession>() : nullptr;
}
