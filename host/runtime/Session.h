// A host session: the class table, the implementation registry, the account of live objects, the
// assertion channel, the loaded plug-ins and the host's services. One session is current at a time;
// GetExecutionContextSession answers its session boss.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "AssertionChannel.h"
#include "ClassTable.h"
#include "ImplementationRegistry.h"
#include "ObjectAccount.h"

class Boss;
class PluginLoader;

// A host area registers its boss classes and factories into every new session.
class HostRegistration {
 public:
  using Func = void (*)(ClassTable&, ImplementationRegistry&);
  explicit HostRegistration(Func f);
  static void RunAll(ClassTable& classes, ImplementationRegistry& registry);
};

// A service of the session: one object of its type, made on first use, destroyed with the session in
// reverse order of making.
class SessionService {
 public:
  virtual ~SessionService() = default;
};

class Session {
 public:
  struct Options {
    // Where the plug-in modules are; empty: none are loaded.
    std::string fPluginDir;
    bool fEchoAssertions = false;
  };
  explicit Session(const Options& options);
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // The current session; nil when none.
  static Session* Current();

  ClassTable& Classes() { return fClasses; }
  ImplementationRegistry& Registry() { return fRegistry; }
  ObjectAccount& Account() { return fAccount; }
  AssertionChannel& Assertions() { return fAssertions; }
  PluginLoader& Plugins() { return *fPlugins; }

  // The session's own boss (ISession, IImplementationRegistry, …) and the application boss
  // (IApplication, IDialogMgr, IInterfaceColors, IFontMgr); not counted.
  Boss* GetSessionBoss() const { return fSessionBoss; }
  Boss* GetApplicationBoss() const { return fApplicationBoss; }
  Boss* GetUtilsBoss() const { return fUtilsBoss; }

  template <class T>
  T& Service() {
    auto key = std::type_index(typeid(T));
    auto it = fServiceIndex.find(key);
    if (it != fServiceIndex.end()) return static_cast<T&>(*fServices[it->second]);
    fServices.push_back(std::make_unique<T>(*this));
    fServiceIndex[key] = fServices.size() - 1;
    return static_cast<T&>(*fServices.back());
  }
  template <class T>
  T* FindService() {
    auto it = fServiceIndex.find(std::type_index(typeid(T)));
    return it == fServiceIndex.end() ? nullptr : static_cast<T*>(fServices[it->second].get());
  }

  // Loads every module of the plug-in folder (see PluginLoader); answers how many loaded.
  int LoadPlugins();

 private:
  ClassTable fClasses;
  ImplementationRegistry fRegistry;
  ObjectAccount fAccount;
  AssertionChannel fAssertions;
  std::unique_ptr<PluginLoader> fPlugins;
  Boss* fSessionBoss = nullptr;
  Boss* fApplicationBoss = nullptr;
  Boss* fUtilsBoss = nullptr;
  std::vector<std::unique_ptr<SessionService>> fServices;
  std::map<std::type_index, size_t> fServiceIndex;
  Session* fPrevious = nullptr;
  Options fOptions;
};
