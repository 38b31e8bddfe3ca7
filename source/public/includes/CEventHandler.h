// The host's base event handlers. Derived handlers pass the events they do not deal with to these.
#pragma once

#include "IEvent.h"

// Plain handler: handles nothing (every operation answers kFalse), may not hold the key focus.
class KED_EXPORT CEventHandler : public CKedPart<IEventHandler> {
 public:
  explicit CEventHandler(IKedUnknown* owner) : CKedPart<IEventHandler>(owner) {}
  ~CEventHandler() override;
  bool16 LButtonDn(IEvent* e) override;
  bool16 LButtonUp(IEvent* e) override;
  bool16 ButtonDblClk(IEvent* e) override;
  bool16 MouseDrag(IEvent* e) override;
  bool16 KeyDown(IEvent* e) override;
  bool16 CanHaveKeyFocus() const override;
};

// Base of the event handlers of hosted widgets (views drawn by their own implementation). A click
// asks for the key focus, which the widget may hold; keys are not handled.
class KED_EXPORT CHostedWidgetEventHandler : public CEventHandler {
 public:
  explicit CHostedWidgetEventHandler(IKedUnknown* owner) : CEventHandler(owner) {}
  ~CHostedWidgetEventHandler() override;
  bool16 LButtonDn(IEvent* e) override;
  bool16 CanHaveKeyFocus() const override;
};

// The edit box's handler: a click takes the key focus and places the caret; characters replace the
// selected text; Backspace and Delete remove the selection or the character before or after the
// caret; Left and Right move the caret (Shift extends). Return is not handled (kFalse).
class KED_EXPORT CEditBoxEventHandler : public CEventHandler {
 public:
  explicit CEditBoxEventHandler(IKedUnknown* owner) : CEventHandler(owner) {}
  ~CEditBoxEventHandler() override;
  bool16 LButtonDn(IEvent* e) override;
  bool16 KeyDown(IEvent* e) override;
  bool16 CanHaveKeyFocus() const override;
};
