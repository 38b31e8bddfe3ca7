/*
 * Builds a host object from its class's resolved interface table and keeps it alive by one count
 * shared by its implementations. Create lists the entries first and makes the implementations
 * afterwards, so a constructor that asks its owner for another interface gets that part made on
 * demand through Peek and Make. Construction, destruction and references beyond the creator's are
 * entered in the session's account.
 */
#include "Boss.h"

#include <algorithm>
#include <typeinfo>

#include "HexID.h"
#include "ImplementationRegistry.h"
#include "KedAssert.h"
#include "KedHostIDs.h"
#include "Session.h"

Boss* Boss::Create(Session& session, ClassID cls) {
  bool ok = false;
  auto table = session.Classes().Resolve(cls, &ok);
  if (!ok) {
    KedReportAssertion(("cannot create an object of unknown class " + session.Classes().NameOf(cls)).c_str(),
                       "host/runtime/Boss", __LINE__);
    return nullptr;
  }
  auto* boss = new Boss(session, cls);
  for (const auto& [iid, implID] : table) {
    const ImplementationFactory* factory = session.Registry().Find(implID);
    if (!factory) {
      KedReportAssertion(("class " + session.Classes().NameOf(cls) + " names implementation " + HexID(implID) +
                          " for interface " + HexID(iid) + ", which no module registered")
                             .c_str(),
                         "host/runtime/Boss", __LINE__);
      boss->fFailed = true;
      break;
    }
    boss->fEntries.push_back(Entry{iid, implID, factory, nullptr, false});
  }
  // The table is complete and no longer grows, so the Entry references held by nested Make calls
  // stay valid.
  if (!boss->fFailed) {
    for (auto& e : boss->fEntries) {
      // An earlier constructor may have had this part made already; making it again would lose the
      // first one.
      if (!e.fImpl && !boss->Make(e)) break;
    }
  }
  // The flag is tested rather than the loop's outcome, because a nested Make can fail while the
  // part that asked for it succeeds.
  if (boss->fFailed) {
    boss->Release();
    return nullptr;
  }
  return boss;
}

Boss::Boss(Session& session, ClassID cls) : fSession(session), fClass(cls) {
  fSession.Account().BossCreated(this);
}

Boss::~Boss() {
  // From here on Peek hands out no implementation, and a Release that reaches 0 does not delete a
  // second time.
  fDestroying = true;
  for (auto it = fEntries.rbegin(); it != fEntries.rend(); ++it) {
    if (it->fImpl) {
      IKedUnknown* impl = std::exchange(it->fImpl, nullptr);
      it->fFactory->fDestroy(impl);
    }
  }
  fSession.Account().BossDestroyed(this);
}

IKedUnknown* Boss::Make(Entry& e) const {
  if (e.fCreating) return nullptr;  // an implementation's constructor asked for itself
  e.fCreating = true;
  e.fImpl = e.fFactory->fCreate(const_cast<Boss*>(this));
  e.fCreating = false;
  if (!e.fImpl) {
    KedReportAssertion(
        ("implementation " + HexID(e.fImplID) + " of class " + fSession.Classes().NameOf(fClass) + " could not be made")
            .c_str(),
        "host/runtime/Boss", __LINE__);
    fFailed = true;
  }
  return e.fImpl;
}

IKedUnknown* Boss::QueryInterface(PMIID iid) const {
  IKedUnknown* p = Peek(iid);
  if (p) {
    ++fRefCount;
    fSession.Account().ReferenceAdded();
  }
  return p;
}

void Boss::AddRef() const {
  ++fRefCount;
  fSession.Account().ReferenceAdded();
}

void Boss::Release() const {
  if (fRefCount <= 0) {
    KedReportAssertion(
        ("release of an object that has no reference left: " + fSession.Classes().NameOf(fClass)).c_str(),
        "host/runtime/Boss", __LINE__);
    return;
  }
  // Going down from 3, the steps to 2 and to 1 are entered, matching two earlier AddRefs; the step
  // to 0 is not.
  if (fRefCount > 1) fSession.Account().ReferenceReleased();  // the creator's reference was never counted
  if (--fRefCount == 0 && !fDestroying) delete this;
}

bool Boss::Has(PMIID iid) const {
  return iid == IID_IKEDUNKNOWN ||
         std::any_of(fEntries.begin(), fEntries.end(), [&](const Entry& e) { return e.fIID == iid; });
}

std::vector<PMIID> Boss::InterfaceIDs() const {
  std::vector<PMIID> ids;
  for (const auto& e : fEntries) ids.push_back(e.fIID);
  return ids;
}

Boss* Boss::Of(const IKedUnknown* anyInterface) {
  if (!anyInterface) return nullptr;
  // A boss itself (as every part's owner is) need not be asked.
  if (typeid(*anyInterface) == typeid(Boss)) return const_cast<Boss*>(static_cast<const Boss*>(anyInterface));
  IKedUnknown* u = anyInterface->QueryInterface(IID_IKEDUNKNOWN);
  if (!u) return nullptr;
  auto* boss = dynamic_cast<Boss*>(u);
  // Gives back the reference QueryInterface added, so the answer is uncounted and the caller must
  // already hold the object.
  u->Release();
  return boss;
}
