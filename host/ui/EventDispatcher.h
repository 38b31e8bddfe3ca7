// Delivers the user's gestures to the widgets of a window: mouse events at a window point to the
// deepest visible, enabled widget under it, keys to the key-focus holder. The script driver and
// the desktop shell both go through it.
//
// Host choices: only the front dialog takes input while a dialog is open (another window's events
// are refused). Later widgets of a panel lie on top of earlier ones. The widget that gets the
// button press also gets the drags and the release that follow (capture). A double click is
// delivered as press, release, double click, release. A key goes to the focus holder, or to the
// window itself when nothing holds the focus (or the holder is hidden or disabled). A key that no
// handler took (and that is not marked to be dropped) is the window's: Tab moves the focus to the
// next widget that can take it in Tab order (Shift+Tab: the previous one, KeyFocus.h); Return
// without Ctrl or Shift presses the default button, the dialog's OK (DialogButtons), when it is
// shown and enabled; Escape without them is the dialog's Cancel. So an edit box whose owner takes
// Return keeps it. Other unhandled events go no further.
#pragma once

#include <string>

#include "Event.h"

class Boss;
class Session;

struct Delivery {
  Boss* fTarget = nullptr;  // the widget that got the (last) event; identity only, not counted
  bool fHandled = false;    // its handler's answer
  bool fRefused = false;    // the window takes no input now
};

class EventDispatcher {
 public:
  explicit EventDispatcher(Session& session) : fSession(session) {}
  ~EventDispatcher();
  EventDispatcher(const EventDispatcher&) = delete;
  EventDispatcher& operator=(const EventDispatcher&) = delete;

  // The deepest visible widget of window whose frame holds the window point; window itself when
  // none of its widgets does; nil outside the window's frame.
  static Boss* HitTest(Boss* window, PMPoint windowPoint);

  // window nil: the front dialog.
  Delivery Click(Boss* window, PMPoint windowPoint, Modifiers mods = {});
  Delivery DoubleClick(Boss* window, PMPoint windowPoint, Modifiers mods = {});
  // Press at from, steps drags on the way (the last at to), release at to.
  Delivery Drag(Boss* window, PMPoint from, PMPoint to, int steps = 4, Modifiers mods = {});
  Delivery Key(Boss* window, VirtualKey key, Modifiers mods = {});
  // One character event per character; stops at a refusal.
  Delivery Type(Boss* window, const std::u32string& text, Modifiers mods = {});
  // One mouse event (kLButtonDn, kLButtonUp, kMouseDrag, kDoubleClick), for faces that forward
  // their own events.
  Delivery Mouse(Boss* window, IEvent::EventType type, PMPoint windowPoint, Modifiers mods = {});

 private:
  Boss* Resolve(Boss* window, Delivery* d) const;
  Delivery DeliverKey(Boss* window, Event& e);
  static bool WindowKey(Boss* window, const Event& e);
  void ReleaseCapture();
  Session& fSession;
  Boss* fCapture = nullptr;  // counted between a press and its release
};
