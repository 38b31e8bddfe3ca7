// A plug-in source that reaches for a header of the host's own: it must not compile.
#include "runtime/Session.h"

int BorderProbe() { return Session::Current() != nullptr; }
