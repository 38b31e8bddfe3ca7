// The host's subject: synchronous broadcasts to the observers of a protocol, in attach order.
#include <vector>

#include "Boss.h"
#include "ISubject.h"
#include "Session.h"

namespace {

class SubjectImpl : public CKedPart<ISubject> {
 public:
  using CKedPart::CKedPart;

  void AttachObserver(IObserver* observer, PMIID protocol, PMIID observerIID) override {
    if (!observer || IsAttached(observer, protocol, observerIID)) return;
    fEntries.push_back(Entry{observer, protocol, observerIID, ++fSerial, false});
  }

  void DetachObserver(IObserver* observer, PMIID protocol, PMIID observerIID) override {
    for (auto& e : fEntries) {
      if (!e.fDetached && e.fObserver == observer && e.fProtocol == protocol && e.fObserverIID == observerIID) {
        e.fDetached = true;
        break;
      }
    }
    if (fDepth == 0) Compact();
  }

  bool16 IsAttached(IObserver* observer, PMIID protocol, PMIID observerIID) const override {
    for (const auto& e : fEntries)
      if (!e.fDetached && e.fObserver == observer && e.fProtocol == protocol && e.fObserverIID == observerIID)
        return kTrue;
    return kFalse;
  }

  // Observers attached during the broadcast have a newer serial and wait for the next one;
  // detached ones are skipped at once. Entries are compacted when the outermost broadcast ends.
  void Change(ClassID theChange, PMIID protocol, void* changedBy) override {
    const uint64 last = fSerial;
    ++fDepth;
    AddRef();  // an observer may release the last outside reference of this subject's boss
    for (size_t i = 0; i < fEntries.size(); ++i) {
      Entry e = fEntries[i];
      if (e.fDetached || e.fSerial > last || e.fProtocol != protocol) continue;
      e.fObserver->Update(theChange, this, protocol, changedBy);
    }
    --fDepth;
    if (fDepth == 0) Compact();
    Release();
  }

  ~SubjectImpl() override = default;

 private:
  struct Entry {
    IObserver* fObserver;
    PMIID fProtocol;
    PMIID fObserverIID;
    uint64 fSerial;
    bool fDetached;
  };
  void Compact() { std::erase_if(fEntries, [](const Entry& e) { return e.fDetached; }); }

  std::vector<Entry> fEntries;
  uint64 fSerial = 0;
  int fDepth = 0;
};

HostRegistration gRegistration([](ClassTable&, ImplementationRegistry& registry) {
  registry.Install(HostFactory<SubjectImpl>(kSubjectImpl));
});

}  // namespace
