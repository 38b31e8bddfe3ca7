// Input events and their handlers.
#pragma once

#include "IKedUnknown.h"
#include "KedHostIDs.h"

using VirtualKey = int32;
constexpr VirtualKey kVirtualNullKey = 0;
constexpr VirtualKey kVirtualBackspaceKey = 0x08;
constexpr VirtualKey kVirtualTabKey = 0x09;  // not handled by a widget: the window moves the key focus
constexpr VirtualKey kVirtualReturnKey = 0x0D;
constexpr VirtualKey kVirtualEscapeKey = 0x1B;  // not handled by a widget: the dialog's Cancel
constexpr VirtualKey kVirtualLeftArrowKey = 0x1C;
constexpr VirtualKey kVirtualRightArrowKey = 0x1D;
constexpr VirtualKey kVirtualUpArrowKey = 0x1E;
constexpr VirtualKey kVirtualDownArrowKey = 0x1F;
constexpr VirtualKey kVirtualDeleteKey = 0x7F;
constexpr VirtualKey kVirtualCharacterKey = 0x100;  // a key that types its GetChar()

// One event. Not a boss: the host owns it for the duration of the handler call.
class IEvent {
 public:
  enum EventType { kLButtonDn, kLButtonUp, kDoubleClick, kMouseDrag, kKeyDown };
  virtual ~IEvent() = default;
  virtual EventType GetType() const = 0;
  virtual VirtualKey GetVirtualKey() const = 0;
  // The character a character key types (0 for other keys).
  virtual UTF32TextChar GetChar() const = 0;
  // The mouse position in global (screen) coordinates.
  virtual PMPoint GlobalWhere() const = 0;
  // First state query: the command modifier (Ctrl) is down; such a key is the platform's, not text.
  virtual bool16 CmdKeyDown() const = 0;
  // Second state query: the extend modifier (Shift) is down.
  virtual bool16 ShiftKeyDown() const = 0;
  // Marks the event for the host: 1 asks the host to drop the event (it is not passed further).
  virtual void SetSystemHandledState(int32 state) = 0;
  virtual int32 GetSystemHandledState() const = 0;
};

class IEventHandler : public IKedUnknown {
 public:
  static constexpr PMIID kDefaultIID = IID_IEVENTHANDLER;
  // Each answers kTrue when it handled the event.
  virtual bool16 LButtonDn(IEvent* e) = 0;
  virtual bool16 LButtonUp(IEvent* e) = 0;
  virtual bool16 ButtonDblClk(IEvent* e) = 0;
  virtual bool16 MouseDrag(IEvent* e) = 0;
  virtual bool16 KeyDown(IEvent* e) = 0;
  virtual bool16 CanHaveKeyFocus() const = 0;
};

// The key-focus holder of a window, on the window's root boss.
class IKeyFocusHandler : public IKedUnknown {
 public:
  static constexpr PMIID kDefaultIID = IID_IKEYFOCUSHANDLER;
  // The event handler that holds the focus, counted; nil when none.
  virtual IEventHandler* QueryKeyFocus() const = 0;
  // Gives the focus to handler; refused (kFalse) when the handler cannot have it or its widget is
  // hidden or disabled. notify: tell the previous holder (the host's option).
  virtual bool16 RequestFocus(IEventHandler* handler, bool16 notify = kTrue) = 0;
};
