// The order in which Tab walks a window's widgets (KeyFocus::TabOrder): reading order of the
// frames, line by line from the top, each line from the left.
#include <algorithm>

#include "IEvent.h"
#include "KeyFocus.h"
#include "WidgetTree.h"
#include "runtime/Boss.h"

namespace KeyFocus {

std::vector<Boss*> TabOrder(Boss* window) {
  struct Placed {
    Boss* fWidget;
    PMRect fFrame;
  };
  std::vector<Placed> all;
  WidgetTree::ForEach(window, [&](Boss* w) {
    auto* handler = w == window ? nullptr : w->Get<IEventHandler>();
    if (handler && handler->CanHaveKeyFocus()) all.push_back({w, WidgetTree::FrameInWindow(w)});
  });
  // stable: widgets at the same place keep their layout order
  std::stable_sort(all.begin(), all.end(), [](const Placed& a, const Placed& b) {
    return a.fFrame.top != b.fFrame.top ? a.fFrame.top < b.fFrame.top : a.fFrame.left < b.fFrame.left;
  });
  // A line is the top-most widget left and every widget that starts above its bottom edge: a
  // field a little lower than the button beside it, or the buttons beside a tall table.
  std::vector<Boss*> order;
  for (size_t first = 0; first < all.size();) {
    size_t end = first + 1;
    while (end < all.size() && all[end].fFrame.top < all[first].fFrame.bottom) ++end;
    std::stable_sort(all.begin() + ptrdiff_t(first), all.begin() + ptrdiff_t(end),
                     [](const Placed& a, const Placed& b) { return a.fFrame.left < b.fFrame.left; });
    for (size_t i = first; i < end; ++i) order.push_back(all[i].fWidget);
    first = end;
  }
  return order;
}

}  // namespace KeyFocus
