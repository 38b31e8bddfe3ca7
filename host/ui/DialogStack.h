// The session's dialogs: those built and not yet opened, and the open ones from front to back. The
// front dialog alone takes input. The service holds each dialog's creation reference until the
// dialog closes; what a closed dialog leaves is released then.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "IDialog.h"
#include "runtime/ResourceData.h"
#include "runtime/Session.h"

class Boss;

class DialogStack : public SessionService {
 public:
  // Which comes first when a dialog opens: the controller's InitializeDialogFields (the host's
  // order, so that the observers attach to fields that hold what the dialog opens with, and fill
  // themselves once) or the observers' AutoAttach. The other order is kept for tests that prove
  // both end in the same state.
  enum class OpenOrder { kAttachThenInitialize, kInitializeThenAttach };
  enum class Change { kOpened, kClosed };
  using Listener = std::function<void(Boss* dialog, Change change)>;

  explicit DialogStack(Session& session);
  // The session ends: open dialogs are discarded without their hooks, the others released.
  ~DialogStack() override;

  // Builds a dialog from a view resource (DialogBuilder); its root class must carry IDialog. The
  // answer belongs to the service (not counted); nil with an assertion when it cannot be built.
  // origin names the resource in reports ("view resource 1020 of plug-in 0xC201").
  IDialog* Create(const ViewResource& view, int32 kind, const std::string& origin);

  std::vector<Boss*> OpenDialogs() const { return fOpen; }  // front first; not counted
  Boss* Front() const { return fOpen.empty() ? nullptr : fOpen.front(); }
  bool IsOpen(const Boss* dialog) const;
  // Built and not opened yet.
  size_t BuiltCount() const { return fBuilt.size(); }
  // Open dialogs whose parent view lies in dialog's window, front first.
  std::vector<Boss*> ChildrenOf(const Boss* dialog) const;
  // Cancels every open dialog, front first, and releases those never opened.
  void CloseAll();

  OpenOrder GetOpenOrder() const { return fOrder; }
  void SetOpenOrder(OpenOrder order) { fOrder = order; }

  // The faces (desktop shell, script driver) learn here of dialogs that opened or closed.
  int AddListener(Listener listener);
  void RemoveListener(int id);

  // Called by the dialog itself as it opens and closes.
  void WillOpen(Boss* dialog);
  void DidOpen(Boss* dialog);
  void DidClose(Boss* dialog);  // releases the creation reference

 private:
  void Notify(Boss* dialog, Change change);
  Session& fSession;
  std::vector<Boss*> fBuilt;  // counted
  std::vector<Boss*> fOpen;   // counted, front first
  OpenOrder fOrder = OpenOrder::kInitializeThenAttach;
  std::map<int, Listener> fListeners;
  int fNextListener = 1;
};
