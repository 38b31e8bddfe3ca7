// The key focus of the host's windows: which widget's event handler receives the keys.
//
// Host choices: a request is refused when the handler cannot have the focus, when its widget is
// not in the window, or when the widget (or an enclosing one) is hidden, or the widget is disabled.
// With notify, the previous and the new holder are invalidated so that both are redrawn. A nil
// handler clears the focus. The holder is not counted; a window clears it before its widgets go.
// A holder that is hidden or disabled passes the focus on, as Tab would (a button that disables
// itself when pressed from the keyboard leaves the focus on the next control, not on nothing).
//
// Tab order: every widget whose handler can have the focus, in reading order of their frames in
// the window: line by line from the top, each line from the left. A line is the top-most widget
// not placed yet and every widget whose top lies above its bottom, so that a field set a little
// lower than the button beside it, or the buttons beside a tall table, read with it.
#pragma once

#include <vector>

#include "IEvent.h"

class Boss;

namespace KeyFocus {

// The key-focus handler of the widget's window; not counted; nil outside a window.
IKeyFocusHandler* HandlerOf(const Boss* widget);
// Asks the window of the handler's widget for the focus (notify on); kFalse outside a window.
bool16 Request(IEventHandler* handler);
// The widget whose handler holds the focus in window; not counted; nil when none.
Boss* Holder(const Boss* window);
void Clear(const Boss* window);
// The widgets of window that can have the focus (whatever their state now), in Tab order.
std::vector<Boss*> TabOrder(Boss* window);
// Moves the focus to the next (or previous) widget of window in Tab order that can take it now,
// wrapping around; answers whether it moved.
bool MoveNext(Boss* window, bool forward = true);
// When widget is or encloses the holder of its window's focus and the holder can no longer take
// it (hidden, disabled), the focus moves on to the next widget that can, or is cleared.
void PassOnFrom(const Boss* widget);
// Gives the focus to the first edit box of window in layout order that can take it.
bool FocusFirstEditBox(Boss* window);

}  // namespace KeyFocus
