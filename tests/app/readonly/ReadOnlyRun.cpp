// kedreadonly DIR PROGRAM [ARGUMENT...]: runs PROGRAM with DIR read-only for it (a read-only mount
// in namespaces of its own; see ReadOnlyMount.h), so that a script test can show what a user sees
// on a read-only medium. Exits with 77 and says why when the system allows no such place.
#include <unistd.h>

#include <cstdio>
#include <string>

#include "ReadOnlyMount.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: kedreadonly DIR PROGRAM [ARGUMENT...]\n");
    return 2;
  }
  std::string why;
  if (!MakeReadOnlyForThisProcess(argv[1], &why)) {
    std::fprintf(stderr, "kedreadonly: the system allows no read-only place here: %s\n", why.c_str());
    return 77;
  }
  ::execv(argv[2], argv + 2);
  std::perror("kedreadonly: cannot run the program");
  return 127;
}
