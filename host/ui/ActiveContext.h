// The user's active context for menu actions and dialog hooks: the front document's selection, as
// the host's selection utilities give it when the context is made (nil without a document).
#pragma once

#include "IActionComponent.h"

class ActiveContext : public IActiveContext {
 public:
  ActiveContext();
  ~ActiveContext() override;
  ActiveContext(const ActiveContext&) = delete;
  ActiveContext& operator=(const ActiveContext&) = delete;
  // Not counted; the context holds it while it lives.
  IKedUnknown* GetContextSelection() const override { return fSelection; }

 private:
  IKedUnknown* fSelection = nullptr;  // counted
};
