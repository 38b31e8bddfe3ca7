// A widget's view: its frame, visibility, enabled state, invalidation and drawing.
#pragma once

#include "IKedUnknown.h"
#include "IStream.h"
#include "KedHostIDs.h"

class IViewPort;
struct SysRgn;  // the region to update; nil for the whole view

class IControlView : public IKedUnknown {
 public:
  static constexpr PMIID kDefaultIID = IID_ICONTROLVIEW;
  virtual WidgetID GetWidgetID() const = 0;
  virtual void SetWidgetID(WidgetID id) = 0;
  // The frame in the coordinates of the enclosing view.
  virtual PMRect GetFrame() const = 0;
  virtual void SetFrame(const PMRect& frame) = 0;
  // Converts a point in global (screen) coordinates to the coordinates of this view's window.
  virtual PMPoint GlobalToWindow(const PMPoint& global) const = 0;
  virtual PMPoint WindowToGlobal(const PMPoint& window) const = 0;
  // Asks the host to redraw the view (nil: the whole view) at its next paint.
  virtual void Invalidate(const PMRect* area = nullptr) = 0;
  virtual void Show(bool16 doShow = kTrue) = 0;
  virtual void Hide() = 0;
  virtual bool16 IsVisible() const = 0;
  // invalidate: redraw; recurse: applies to enclosed widgets too (both the host's options).
  virtual void Enable(bool16 invalidate = kTrue, bool16 recurse = kTrue) = 0;
  virtual void Disable(bool16 invalidate = kTrue) = 0;
  virtual bool16 IsEnabled() const = 0;
  // Called by the host only; draws the view into the viewport's port.
  virtual void Draw(IViewPort* viewPort, SysRgn* updateRgn) = 0;
  // Persistence of the view's state (frame, ID, flags) in resource data and documents.
  virtual void ReadWrite(IKedStream* stream, ImplementationID implID) = 0;
};
