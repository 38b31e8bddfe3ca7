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
  while (!fServices.empty()) fServices.pop_back();
  fServiceIndex.clear();
  for (Boss* b : {fUtilsBoss, fApplicationBoss, fSessionBoss})
    if (b) b->Release();
  fPlugins->UnloadAll();
  gCurrent = fPrevious;
}
