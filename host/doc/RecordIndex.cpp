#include "doc/RecordIndex.h"

namespace {
// The table's room beyond twice the records, so that a young database's UIDs all fit.
constexpr size_t kMargin = 1024;
}  // namespace

bool RecordIndex::Near(UID uid) const {
  return uid < 2 * (fCount + 1) + kMargin;
}

void RecordIndex::Set(UID uid, Boss* boss) {
  if (uid >= fNear.size()) {
    if (!Near(uid)) {
      if (fFar.insert_or_assign(uid, boss).second) ++fCount;
      return;
    }
    fNear.resize(size_t(uid) + 1, nullptr);  // grows by doubling, as push_back does
    fNear.resize(fNear.capacity(), nullptr);
    // The UIDs kept aside that the table now reaches move into it.
    while (!fFar.empty() && fFar.begin()->first < fNear.size()) {
      fNear[fFar.begin()->first] = fFar.begin()->second;
      fFar.erase(fFar.begin());
    }
  }
  if (!fNear[uid]) ++fCount;
  fNear[uid] = boss;
}

void RecordIndex::Erase(UID uid) {
  if (uid < fNear.size()) {
    if (fNear[uid]) --fCount;
    fNear[uid] = nullptr;
  } else if (fFar.erase(uid)) {
    --fCount;
  }
}

UID RecordIndex::Highest() const {
  if (!fFar.empty()) return fFar.rbegin()->first;
  for (size_t uid = fNear.size(); uid-- > 0;)
    if (fNear[uid]) return UID(uid);
  return 0;
}
