// The key focus of the host's windows: which widget's event handler receives the keys.
//
// Host choices: a request is refused when the handler cannot have the focus, when its widget is
// not in the window, or when the widget (or an enclosing one) is hidden, or the widget is disabled.
// With notify, the previous and the new holder are invalidated so that both are redrawn. A nil
// handler clears the focus. The holder is not counted; a window clears it before its widgets go.
#pragma once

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
// Moves the focus to the next (or previous) widget of window in layout order that can take it,
// wrapping around; answers whether it moved.
bool MoveNext(Boss* window, bool forward = true);
// Gives the focus to the first edit box of window in layout order that can take it.
bool FocusFirstEditBox(Boss* window);

}  // namespace KeyFocus
