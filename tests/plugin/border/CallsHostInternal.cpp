// A plug-in source that declares a function of the host's own instead of including its header:
// it compiles, but the module must not link, since the library plug-ins link exports only the
// public API.
class Session {
 public:
  static Session* Current();
};

int BorderProbe() { return Session::Current() != nullptr; }
