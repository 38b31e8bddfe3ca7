// Stands in for the desktop shell until it is built.
#include "DesktopShell.h"

#include <iostream>

int RunDesktopShell(Session&, const ShellOptions&) {
  std::cerr << "the desktop shell is not built yet\n";
  return 1;
}
