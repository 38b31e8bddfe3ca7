// The host's control view: the implementation of IControlView that every widget view derives from.
#pragma once

#include "IControlView.h"

class KED_EXPORT CControlView : public CKedPart<IControlView> {
 public:
  explicit CControlView(IKedUnknown* owner);
  ~CControlView() override;
  WidgetID GetWidgetID() const override;
  void SetWidgetID(WidgetID id) override;
  PMRect GetFrame() const override;
  void SetFrame(const PMRect& frame) override;
  PMPoint GlobalToWindow(const PMPoint& global) const override;
  PMPoint WindowToGlobal(const PMPoint& window) const override;
  void Invalidate(const PMRect* area = nullptr) override;
  void Show(bool16 doShow = kTrue) override;
  void Hide() override;
  bool16 IsVisible() const override;
  void Enable(bool16 invalidate = kTrue, bool16 recurse = kTrue) override;
  void Disable(bool16 invalidate = kTrue) override;
  bool16 IsEnabled() const override;
  // Draws nothing; the host's widgets are drawn by the program's face (desktop shell or renderer).
  void Draw(IViewPort* viewPort, SysRgn* updateRgn) override;
  // Frame, widget ID, visible and enabled flags, in this order.
  void ReadWrite(IKedStream* stream, ImplementationID implID) override;

 private:
  WidgetID fWidgetID = 0;
  PMRect fFrame;
  bool16 fVisible = kTrue;
  bool16 fEnabled = kTrue;
};

// Base of views drawn by their own implementation inside a host window.
class KED_EXPORT CHostedWidgetView : public CControlView {
 public:
  explicit CHostedWidgetView(IKedUnknown* owner) : CControlView(owner) {}
  ~CHostedWidgetView() override;
};
