/*
 * Tracks live bosses under rising serials, so that those made after a mark can be listed and
 * described.
 */
#include "ObjectAccount.h"

#include "Boss.h"
#include "Session.h"

void ObjectAccount::BossCreated(const Boss* b) { fLive.insert(Live{b, ++fSerial}); }

// The 0 is a filler: Live is ordered by address alone, so the entry is found whatever its serial.
void ObjectAccount::BossDestroyed(const Boss* b) { fLive.erase(Live{b, 0}); }

std::vector<const Boss*> ObjectAccount::LeftSince(Mark mark) const {
  std::vector<const Boss*> left;
  for (const auto& l : fLive)
    if (l.fSerial > mark) left.push_back(l.fBoss);
  return left;
}

std::string ObjectAccount::Describe(const std::vector<const Boss*>& bosses) const {
  std::string out;
  for (const Boss* b : bosses) {
    if (!out.empty()) out += ", ";
    out += b->GetSession().Classes().NameOf(b->GetClass());
    if (!b->GetName().empty()) out += " '" + b->GetName() + "'";
    out += " (refs " + std::to_string(b->GetRefCount()) + ")";
  }
  return out;
}
