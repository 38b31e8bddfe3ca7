#include "Session.h"

#include "Boss.h"
#include "KedHostIDs.h"
#include "PluginLoader.h"

namespace {
Session* gCurrent = nullptr;

std::vector<HostRegistration::Func>& Registrations() {
  static std::vector<HostRegistration::Func> all;
  return all;
}
}  // namespace

HostRegistration::HostRegistration(Func f) { Registrations().push_back(f); }

void HostRegistration::RunAll(ClassTable& classes, ImplementationRegistry& registry) {
  for (Func f : Registrations()) f(classes, registry);
}

Session* Session::Current() { return gCurrent; }

Session::Session(const Options& options) : fPlugins(std::make_unique<PluginLoader>(*this)), fOptions(options) {
  fPrevious = gCurrent;
  gCurrent = this;
  fAssertions.SetEcho(options.fEchoAssertions);
  HostRegistration::RunAll(fClasses, fRegistry);
  fSessionBoss = Boss::Create(*this, kSessionBoss);
  fApplicationBoss = Boss::Create(*this, kApplicationBoss);
  fUtilsBoss = Boss::Create(*this, kUtilsBoss);
  if (!options.fPluginDir.empty()) LoadPlugins();
}

int Session::LoadPlugins() { return fPlugins->LoadFolder(fOptions.fPluginDir); }

Session::~Session() {
  // Services first (documents, dialogs and what they hold), newest first; then the session's own
  // objects; the modules last, since their code destroys their objects.
  // A service's destructor may still look up the services made before it; those live until their
  // own turn. Each service leaves the index before it is destroyed, so nothing finds a dead one.
  while (!fServices.empty()) {
    const size_t last = fServices.size() - 1;
    std::erase_if(fServiceIndex, [&](const auto& entry) { return entry.second == last; });
    std::unique_ptr<SessionService> service = std::move(fServices.back());
    fServices.pop_back();
    service.reset();
  }
  for (Boss* b : {fUtilsBoss, fApplicationBoss, fSessionBoss})
    if (b) b->Release();
  fPlugins->UnloadAll();
  gCurrent = fPrevious;
}
