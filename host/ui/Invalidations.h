// Which views want redrawing, per window: IControlView::Invalidate records here, and the painter
// (desktop shell, renderer) and tests read it. Views are redrawn only through this log.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "KedTypes.h"
#include "runtime/Session.h"

class Boss;

struct Invalidation {
  const Boss* fWindow = nullptr;  // the window root; nil for a view outside any window. Identity only
  const Boss* fView = nullptr;    // the widget; identity only, it may be gone by the time it is read
  WidgetID fWidgetID = 0;
  std::string fName;  // the widget's name from the resource
  PMRect fArea;       // in window coordinates
};

class Invalidations : public SessionService {
 public:
  explicit Invalidations(Session&) {}
  void Record(Invalidation entry);
  // Every entry of window since it was last taken, oldest first; they are removed from the log.
  std::vector<Invalidation> Take(const Boss* window);
  // Without removing them.
  std::vector<Invalidation> Pending(const Boss* window) const;
  // Whether the widget asked for a redraw since its window's log was last taken.
  bool IsPending(const Boss* view) const;
  // Drops the entries of a window that closes.
  void Forget(const Boss* window);
  // Drops the entries that match (those of widgets just built, which no window shows yet).
  void ForgetIf(const std::function<bool(const Invalidation&)>& match);
  // How many invalidations were recorded in the session (entries taken included).
  uint64 Total() const { return fTotal; }

 private:
  std::vector<Invalidation> fEntries;
  uint64 fTotal = 0;
};
