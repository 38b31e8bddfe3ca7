// The panel (IPanelControlData) and the parent chain (IWidgetParent) of the host's widgets.
#include "WidgetTree.h"

#include <vector>

#include "IPanelControlData.h"
#include "runtime/Boss.h"
#include "runtime/HexID.h"
#include "runtime/Session.h"

namespace {

// A chain longer than this is a loop made by a fault; the walks stop there.
constexpr int kMaxDepth = 1000;

class WidgetParentImpl : public CKedPart<IWidgetParent> {
 public:
  using CKedPart::CKedPart;
  // The climb starts at the enclosing widget, so a widget's own interface is never the answer. A
  // widget that reports the interface but yields nil for it is passed over. From a widget in a
  // group panel, a search for IID_IKEYFOCUSHANDLER passes the group, which has no such entry, and
  // ends at the dialog.
  IKedUnknown* QueryParentFor(PMIID iid) const override {
    int guard = 0;
    for (Boss* p = fParent; p && guard < kMaxDepth; p = WidgetTree::ParentOf(p), ++guard) {
      if (!p->Has(iid)) continue;
      if (IKedUnknown* found = p->QueryInterface(iid)) return found;
    }
    return nullptr;
  }
  IKedUnknown* GetParent() const override { return fParent; }
  // Stores the link alone: no count is taken and the parent's panel is not told, so AddChild has
  // to do both halves.
  void SetParent(Boss* parent) { fParent = parent; }

 private:
  Boss* fParent = nullptr;  // not counted: the parent's panel owns this widget
};

class PanelControlDataImpl : public CKedPart<IPanelControlData> {
 public:
  using CKedPart::CKedPart;
  ~PanelControlDataImpl() override { RemoveAll(); }

  int32 Length() const override { return int32(fChildren.size()); }
  IControlView* GetWidget(int32 index) const override {
    if (index < 0 || index >= Length()) return nullptr;
    return fChildren[size_t(index)]->Get<IControlView>();
  }
  // Depth 1 compares the direct children only, and each nested panel is asked with one level less.
  // A child's own contents come before its next sibling: if panel A holds X, B follows A, and X
  // and B share an ID, depth 2 finds X while depth 1 finds B.
  IControlView* FindWidget(WidgetID id, int32 depth) const override {
    if (id == 0 || depth < 1) return nullptr;  // widgets without an ID are found by name only
    for (Boss* child : fChildren) {
      IControlView* view = child->Get<IControlView>();
      if (view && view->GetWidgetID() == id) return view;
      if (depth > 1) {
        // The nested panel is asked through its interface, not through PanelImpl, so a panel of
        // another implementation is searched too.
        if (auto* panel = child->Get<IPanelControlData>()) {
          if (IControlView* found = panel->FindWidget(id, depth - 1)) return found;
        }
      }
    }
    return nullptr;
  }

  // Makes no check for duplicates; AddChild turns away a child whose parent link is already set
  // before it gets here.
  void Add(Boss* child) {
    child->AddRef();
    fChildren.push_back(child);
  }
  void RemoveAll() {
    // Cut the links first: a widget kept alive by someone else must not point at a dead parent.
    std::vector<Boss*> children;
    // The list is emptied before the first Release, so whatever a dying child sets off finds an
    // empty panel, and a second RemoveAll does nothing.
    children.swap(fChildren);
    for (Boss* child : children) WidgetTree::SetParent(child, nullptr);
    for (Boss* child : children) child->Release();
  }
  const std::vector<Boss*>& Children() const { return fChildren; }

 private:
  std::vector<Boss*> fChildren;  // counted
};

// Nil also when the widget's class has replaced this entry with another implementation, so every
// caller needs a fallback.
WidgetParentImpl* ParentImpl(const Boss* widget) {
  return widget ? dynamic_cast<WidgetParentImpl*>(widget->Peek(IID_IWIDGETPARENT)) : nullptr;
}
PanelControlDataImpl* PanelImpl(const Boss* widget) {
  return widget ? dynamic_cast<PanelControlDataImpl*>(widget->Peek(IID_IPANELCONTROLDATA)) : nullptr;
}

// The children are walked in the panel's live vector. A callback that adds or removes widgets
// would invalidate that iteration.
void Visit(Boss* widget, const std::function<void(Boss*)>& visit, int depth) {
  if (depth > kMaxDepth) return;
  visit(widget);
  if (auto* panel = PanelImpl(widget)) {
    for (Boss* child : panel->Children()) Visit(child, visit, depth + 1);
  }
}

HostRegistration gRegistration([](ClassTable&, ImplementationRegistry& registry) {
  registry.Install(HostFactory<WidgetParentImpl>(kWidgetParentImpl));
  registry.Install(HostFactory<PanelControlDataImpl>(kPanelControlDataImpl));
});

}  // namespace

namespace WidgetTree {

// All tests come before the first change, so a refused child is neither counted nor linked.
bool AddChild(Boss* container, Boss* child) {
  auto* panel = PanelImpl(container);
  if (!panel || !child || ParentOf(child)) return false;
  panel->Add(child);
  SetParent(child, container);
  return true;
}

void RemoveAll(Boss* container) {
  if (auto* panel = PanelImpl(container)) panel->RemoveAll();
}

Boss* ParentOf(const Boss* widget) {
  if (!widget) return nullptr;
  // The plain cast holds because SetParent stores nothing but a Boss. A foreign implementation may
  // return some other interface of the parent, which is why the path below goes through Boss::Of.
  if (auto* impl = ParentImpl(widget)) return static_cast<Boss*>(impl->GetParent());
  auto* parent = widget->Get<IWidgetParent>();  // a parent chain of another make
  return parent ? Boss::Of(parent->GetParent()) : nullptr;
}

// Does nothing for a widget whose parent chain is of another implementation.
void SetParent(Boss* widget, Boss* parent) {
  if (auto* impl = ParentImpl(widget)) impl->SetParent(parent);
}

Boss* WindowRootOf(const Boss* widget) {
  int guard = 0;
  for (const Boss* w = widget; w && guard < kMaxDepth; w = ParentOf(w), ++guard) {
    if (w->Has(IID_IWINDOWROOT)) return const_cast<Boss*>(w);
  }
  return nullptr;
}

PMPoint WindowOriginOf(const Boss* widget) {
  Boss* root = WindowRootOf(widget);
  auto* windowRoot = root ? root->Get<IWindowRoot>() : nullptr;
  return windowRoot ? windowRoot->GetWindowOrigin() : PMPoint{};
}

// A button at (10, 5) in a group at (20, 30) gives (30, 35). The root's own position is not added,
// because the loop stops before it.
PMRect FrameInWindow(const Boss* widget) {
  auto* view = widget ? widget->Get<IControlView>() : nullptr;
  if (!view) return {};
  PMRect frame = view->GetFrame();
  if (widget->Has(IID_IWINDOWROOT)) {
    frame.MoveTo(0, 0);
    return frame;
  }
  int guard = 0;
  for (Boss* p = ParentOf(widget); p && !p->Has(IID_IWINDOWROOT) && guard < kMaxDepth; p = ParentOf(p), ++guard) {
    if (auto* pv = p->Get<IControlView>()) frame.MoveBy(pv->GetFrame().left, pv->GetFrame().top);
  }
  return frame;
}

// The root is tested before the loop ends, so a hidden dialog hides its contents. Nothing above
// the root counts: a dialog opened over a view does not depend on that view being visible. A
// widget without a view hides nothing.
bool IsShown(const Boss* widget) {
  int guard = 0;
  for (const Boss* w = widget; w && guard < kMaxDepth; w = ParentOf(w), ++guard) {
    auto* view = w->Get<IControlView>();
    if (view && !view->IsVisible()) return false;
    if (w->Has(IID_IWINDOWROOT)) break;
  }
  return widget != nullptr;
}

void ForEach(Boss* root, const std::function<void(Boss*)>& visit) {
  if (root) Visit(root, visit, 0);
}

Boss* FindNamed(Boss* root, const std::string& name) {
  Boss* found = nullptr;
  ForEach(root, [&](Boss* w) {
    if (!found && w->GetName() == name) found = w;
  });
  return found;
}

// The search goes through the panel's FindWidget, so with the host's panel an ID of 0 finds
// nothing.
Boss* FindByID(Boss* root, WidgetID id) {
  auto* panel = root ? root->Get<IPanelControlData>() : nullptr;
  IControlView* view = panel ? panel->FindWidget(id, kAllWidgetLevels) : nullptr;
  return Boss::Of(view);
}

std::string Describe(const Boss* widget) {
  if (!widget) return "no widget";
  std::string s = widget->GetSession().Classes().NameOf(widget->GetClass());
  if (!widget->GetName().empty()) s += " '" + widget->GetName() + "'";
  if (auto* view = widget->Get<IControlView>(); view && view->GetWidgetID() != 0) s += " " + HexID(view->GetWidgetID());
  return s;
}

}  // namespace WidgetTree
