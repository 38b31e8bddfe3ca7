// The widget tree: panels own their enclosed widgets (counted, in layout order), every widget knows
// its enclosing widget (not counted). The host wires and walks the tree through these helpers.
//
// Layout order is the order of the resource: a widget, then its enclosed widgets in turn, each with
// its own enclosed widgets before the next (depth first). Panel lookup by ID and the attaching of
// observers both follow it.
#pragma once

#include <functional>
#include <string>

#include "IControlView.h"
#include "KedTypes.h"

class Boss;

namespace WidgetTree {

// Appends child to container's panel (the panel takes a reference) and makes container its parent.
// False when container has no panel or child already has a parent.
bool AddChild(Boss* container, Boss* child);
// Releases every enclosed widget of container's panel, after cutting their parent links.
void RemoveAll(Boss* container);
// The enclosing widget; for a dialog opened over a view, that view's widget. Nil at the top.
Boss* ParentOf(const Boss* widget);
// Sets the parent link of a widget that no panel holds (a dialog opened as a child of a view).
void SetParent(Boss* widget, Boss* parent);
// The nearest of widget itself and its enclosing widgets that carries IWindowRoot; nil if none.
Boss* WindowRootOf(const Boss* widget);
// The global position of the widget's window (its root's IWindowRoot origin); (0, 0) outside any.
PMPoint WindowOriginOf(const Boss* widget);
// The widget's frame in the coordinates of its window: its frame moved by the top-left corners of
// the enclosing views below the window root. The root's own frame is its window's size.
PMRect FrameInWindow(const Boss* widget);
// Visible itself and every enclosing widget up to its window root.
bool IsShown(const Boss* widget);
// root and every widget it encloses, in layout order; the callback may not change the tree.
void ForEach(Boss* root, const std::function<void(Boss*)>& visit);
// The first widget (root included) whose name is name, in layout order; nil if none.
Boss* FindNamed(Boss* root, const std::string& name);
// The first enclosed widget with the ID (the root excluded), in layout order; nil if none.
Boss* FindByID(Boss* root, WidgetID id);
// "kButtonWidgetBoss 'NewButton' 0xC20E" for reports.
std::string Describe(const Boss* widget);

}  // namespace WidgetTree
