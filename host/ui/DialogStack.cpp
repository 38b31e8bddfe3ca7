#include "ui/DialogStack.h"

#include <algorithm>

#include "Dialog.h"
#include "DialogBuilder.h"
#include "Invalidations.h"
#include "KedAssert.h"
#include "WidgetTree.h"
#include "runtime/Boss.h"

DialogStack::DialogStack(Session& session) : fSession(session) {
  // Made first so that it outlives this service: closing dialogs forget their redraws there.
  session.Service<Invalidations>();
}

DialogStack::~DialogStack() {
  // The session is ending and its other services may be gone: no controller hooks now.
  std::vector<Boss*> open;
  open.swap(fOpen);
  for (Boss* d : open) {
    if (DialogImpl* dialog = DialogOf(d)) dialog->Discard();
  }
  for (Boss* d : open) d->Release();
  for (Boss* b : fBuilt) b->Release();
  fBuilt.clear();
}

IDialog* DialogStack::Create(const ViewResource& view, int32 kind, const std::string& origin) {
  Boss* root = DialogBuilder::Build(fSession, view, origin);
  if (!root) return nullptr;
  DialogImpl* dialog = DialogOf(root);
  if (!dialog) {
    KedReportAssertion(("cannot build " + origin + ": its root class " + fSession.Classes().NameOf(view.fRoot.fClass) +
                        " is no dialog class")
                           .c_str(),
                       "host/ui/DialogStack", __LINE__);
    root->Release();
    return nullptr;
  }
  dialog->SetKind(kind);
  fBuilt.push_back(root);
  return dialog;
}

bool DialogStack::IsOpen(const Boss* dialog) const {
  return std::find(fOpen.begin(), fOpen.end(), dialog) != fOpen.end();
}

std::vector<Boss*> DialogStack::ChildrenOf(const Boss* dialog) const {
  std::vector<Boss*> children;
  for (Boss* d : fOpen) {
    if (d == dialog) continue;
    if (WidgetTree::WindowRootOf(WidgetTree::ParentOf(d)) == dialog) children.push_back(d);
  }
  return children;
}

void DialogStack::CloseAll() {
  // Closing one may close others (its children); take the front one each time.
  for (size_t guard = 0; !fOpen.empty() && guard < 10000; ++guard) {
    Boss* front = fOpen.front();
    DialogImpl* dialog = DialogOf(front);
    if (dialog) dialog->Cancel();
    if (!fOpen.empty() && fOpen.front() == front) {  // it would not close: drop it
      fOpen.erase(fOpen.begin());
      front->Release();
    }
  }
  std::vector<Boss*> built;
  built.swap(fBuilt);
  for (Boss* b : built) b->Release();
}

int DialogStack::AddListener(Listener listener) {
  fListeners[fNextListener] = std::move(listener);
  return fNextListener++;
}

void DialogStack::RemoveListener(int id) {
  fListeners.erase(id);
}

void DialogStack::WillOpen(Boss* dialog) {
  auto it = std::find(fBuilt.begin(), fBuilt.end(), dialog);
  if (it != fBuilt.end()) {
    fBuilt.erase(it);  // the reference moves to the open list
  } else {
    dialog->AddRef();  // a dialog made elsewhere; the service keeps it while it is open
  }
  fOpen.insert(fOpen.begin(), dialog);
}

void DialogStack::DidOpen(Boss* dialog) {
  Notify(dialog, Change::kOpened);
}

void DialogStack::DidClose(Boss* dialog) {
  auto it = std::find(fOpen.begin(), fOpen.end(), dialog);
  if (it == fOpen.end()) return;
  fOpen.erase(it);
  Notify(dialog, Change::kClosed);
  dialog->Release();
}

void DialogStack::Notify(Boss* dialog, Change change) {
  auto listeners = fListeners;  // a listener may remove itself
  for (auto& [id, listener] : listeners) listener(dialog, change);
}
