// The session's account of live bosses and outstanding references, so that tests and scripted
// sessions can prove that a closed dialog or document left nothing behind.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "KedTypes.h"

class Boss;

class ObjectAccount {
 public:
  void BossCreated(const Boss* b);
  void BossDestroyed(const Boss* b);
  void ReferenceAdded() { ++fReferences; }
  void ReferenceReleased() { --fReferences; }

  size_t LiveBossCount() const { return fLive.size(); }
  // References held beyond each boss's first (the creator's) one, summed over live bosses.
  int64 OutstandingReferences() const { return fReferences; }
  // A mark: the bosses alive now. LeftSince answers the bosses made after the mark and still alive.
  using Mark = uint64;
  Mark Current() const { return fSerial; }
  std::vector<const Boss*> LeftSince(Mark mark) const;
  // "kDialogBoss (refs 2), …" for a failure message.
  std::string Describe(const std::vector<const Boss*>& bosses) const;

 private:
  struct Live {
    const Boss* fBoss;
    uint64 fSerial;
    bool operator<(const Live& o) const { return fBoss < o.fBoss; }
  };
  std::set<Live> fLive;
  uint64 fSerial = 0;
  int64 fReferences = 0;
};
