// The defaults' workspace: the kinsoku sets offered when no document is open, the five built-in
// ones and the user's default sets. Its root record is kWorkspaceBoss; it has no stories.
#pragma once

#include "doc/DocumentBase.h"

class Workspace : public DocumentBase {
 public:
  // An empty database (for storage to fill); InitNew gives it the built-in sets.
  explicit Workspace(Session& session) : DocumentBase(session) {}
  // The root with the built-in sets and no user sets; no undo history, not modified.
  void InitNew();
};
