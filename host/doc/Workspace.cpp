/*
 * Makes the root first, then clears the history and modified mark.
 */
#include "doc/Workspace.h"

void Workspace::InitNew() {
  MakeRoot(kWorkspaceBoss);
  GetDatabase().ClearHistory();
  SetModified(false);
}
