// Scroll bars: the host's gestures on a scroll bar's value, for the event handler and the shells.
//
// Host choices: the default bounds are 0 to 0 with step 1 (resources give the real ones); a value
// is kept within the bounds, and narrowing the bounds moves it inside them, which counts as a set
// (kScrollValueChangedMessage). A drag sends kScrollValueChangingMessage for every value it passes
// and kScrollValueChangedMessage once when it ends on another value than it started with. A click
// or drag maps the position along the bar (its longer side) to the range.
#pragma once

#include "KedTypes.h"

class IKedUnknown;

namespace ScrollBar {

// Sets the value as a drag does: kept within the bounds, kScrollValueChangingMessage when changed.
void Track(IKedUnknown* scrollBar, int32 value);
// Ends a drag: kScrollValueChangedMessage when the value differs from startValue.
void EndTrack(IKedUnknown* scrollBar, int32 startValue);

}  // namespace ScrollBar
