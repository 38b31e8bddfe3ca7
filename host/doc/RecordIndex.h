// The records of a database by UID, found at the same cost whatever their number. A database
// gives UIDs counting up from 1, so its records sit in a table indexed by UID; a UID far above
// the others (one that a caller chose) is kept aside in a map until the table reaches it.
#pragma once

#include <map>
#include <vector>

#include "KedTypes.h"

class Boss;

class RecordIndex {
 public:
  // The boss held under uid; nil when there is none.
  Boss* Find(UID uid) const {
    if (uid < fNear.size()) return fNear[uid];
    if (fFar.empty()) return nullptr;
    auto it = fFar.find(uid);
    return it == fFar.end() ? nullptr : it->second;
  }
  bool Contains(UID uid) const { return Find(uid) != nullptr; }
  // Holds boss (not nil) under uid (not 0), in place of the one held there before.
  void Set(UID uid, Boss* boss);
  // Holds nothing under uid any more.
  void Erase(UID uid);
  size_t Size() const { return fCount; }
  bool Empty() const { return fCount == 0; }
  // The highest UID held; 0 when there is none.
  UID Highest() const;

  // f(uid, boss) for every record, in UID order.
  template <class F>
  void ForEach(F&& f) const {
    for (size_t uid = 0; uid < fNear.size(); ++uid)
      if (Boss* boss = fNear[uid]) f(UID(uid), boss);
    for (const auto& [uid, boss] : fFar) f(uid, boss);
  }
  // The same, highest UID first.
  template <class F>
  void ForEachReversed(F&& f) const {
    for (auto it = fFar.rbegin(); it != fFar.rend(); ++it) f(it->first, it->second);
    for (size_t uid = fNear.size(); uid-- > 0;)
      if (Boss* boss = fNear[uid]) f(UID(uid), boss);
  }

 private:
  // Whether uid is near enough to the UIDs held that the table may grow to it: the table stays
  // within about twice the number of records.
  bool Near(UID uid) const;

  std::vector<Boss*> fNear;   // by UID; nil where nothing is held
  std::map<UID, Boss*> fFar;  // UIDs at or above fNear.size()
  size_t fCount = 0;
};
