/*
 * Keeps one log for all windows in the order of recording and picks entries out by comparing
 * pointers, which are not followed here.
 */
#include "Invalidations.h"

#include <algorithm>

void Invalidations::Record(Invalidation entry) {
  fEntries.push_back(std::move(entry));
  ++fTotal;
}

std::vector<Invalidation> Invalidations::Take(const Boss* window) {
  std::vector<Invalidation> out;
  std::vector<Invalidation> rest;
  // Both halves keep their order, so other windows' entries stay oldest first; a nil window takes
  // those of views outside any window.
  for (auto& e : fEntries) (e.fWindow == window ? out : rest).push_back(std::move(e));
  fEntries.swap(rest);
  return out;
}

std::vector<Invalidation> Invalidations::Pending(const Boss* window) const {
  std::vector<Invalidation> out;
  for (const auto& e : fEntries)
    if (e.fWindow == window) out.push_back(e);
  return out;
}

bool Invalidations::IsPending(const Boss* view) const {
  return std::any_of(fEntries.begin(), fEntries.end(), [&](const Invalidation& e) { return e.fView == view; });
}

void Invalidations::Forget(const Boss* window) {
  // The total is left alone.
  std::erase_if(fEntries, [&](const Invalidation& e) { return e.fWindow == window; });
}

void Invalidations::ForgetIf(const std::function<bool(const Invalidation&)>& match) {
  std::erase_if(fEntries, match);
}
