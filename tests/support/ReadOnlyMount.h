// A truly read-only place for tests that run as the superuser, whom file modes do not stop: a
// folder seen through a read-only bind mount of itself, in a private mount namespace (entered
// through a user namespace of its own when not the superuser). No GoogleTest: the script tests'
// helper program uses it too.
#pragma once

#include <string>

// Makes dir read-only for this process and the processes it starts from now on; the rest of the
// system still sees it writable. It changes the process's namespaces, so it is for a process of
// its own (a child made for the purpose, or a helper before it runs a program). False with *why
// when the system does not allow it (no namespaces here, or no right to mount).
bool MakeReadOnlyForThisProcess(const std::string& dir, std::string* why);
