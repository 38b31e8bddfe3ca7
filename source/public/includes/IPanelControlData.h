// A panel: the widgets a container holds, and lookup by widget ID at any depth.
#pragma once

#include "IControlView.h"

// The depth of FindWidget that reaches every level: the panel's widgets, the widgets of their
// panels, and so on down.
constexpr int32 kAllWidgetLevels = 9999;

class IPanelControlData : public IKedUnknown {
 public:
  static constexpr PMIID kDefaultIID = IID_IPANELCONTROLDATA;
  virtual int32 Length() const = 0;
  // The index-th enclosed widget's view; nil out of range. Not counted.
  virtual IControlView* GetWidget(int32 index) const = 0;
  // The first widget with id among the enclosed widgets and, down to depth levels, their own
  // panels (depth 1: direct children only), in the order of the layout; nil if none. Not counted.
  virtual IControlView* FindWidget(WidgetID id, int32 depth = kAllWidgetLevels) const = 0;
};

// The enclosing chain of a widget.
class IWidgetParent : public IKedUnknown {
 public:
  static constexpr PMIID kDefaultIID = IID_IWIDGETPARENT;
  // The nearest enclosing widget (this widget's parent, its parent, …; not this widget itself)
  // that offers iid; that interface, counted, or nil. A dialog opened as a child of a view
  // continues the chain at that view.
  virtual IKedUnknown* QueryParentFor(PMIID iid) const = 0;
  // The parent boss itself; not counted; nil at the top.
  virtual IKedUnknown* GetParent() const = 0;
};

// Marks the root view of a window (the dialog's own boss).
class IWindowRoot : public IKedUnknown {
 public:
  static constexpr PMIID kDefaultIID = IID_IWINDOWROOT;
  // The window's position on the screen (global coordinates of its top-left corner).
  virtual PMPoint GetWindowOrigin() const = 0;
  virtual void SetWindowOrigin(const PMPoint& origin) = 0;
};
