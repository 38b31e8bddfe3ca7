// The host's subject: synchronous broadcasts to the observers of a protocol, in attach order.
// A subject that goes while observers are still attached is reported through the assertion
// channel: each of them holds a pointer that no longer leads anywhere, and never hears of it.
#include <string>
#include <vector>

#include "Boss.h"
#include "HexID.h"
#include "ISubject.h"
#include "KedAssert.h"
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

  ~SubjectImpl() override {
    Compact();
    if (!fEntries.empty()) ReportStillAttached();
  }

 private:
  struct Entry {
    IObserver* fObserver;
    PMIID fProtocol;
    PMIID fObserverIID;
    uint64 fSerial;
    bool fDetached;
  };
  void Compact() {
    std::erase_if(fEntries, [](const Entry& e) { return e.fDetached; });
  }

  // Names the subject's boss (class, and the widget's name where it has one) and the protocols.
  void ReportStillAttached() const {
    std::string owner = "an object";
    if (const auto* boss = dynamic_cast<const Boss*>(Owner())) {
      owner = boss->GetSession().Classes().NameOf(boss->GetClass());
      if (!boss->GetName().empty()) owner += " \"" + boss->GetName() + "\"";
    }
    std::string protocols;
    for (const Entry& e : fEntries) protocols += (protocols.empty() ? "" : ", ") + HexID(e.fProtocol);
    KedReportAssertion(("the subject of " + owner + " was destroyed with " + std::to_string(fEntries.size()) +
                        " observer(s) still attached (protocols " + protocols + ")")
                           .c_str(),
                       "host/runtime/Subject", __LINE__);
  }

  std::vector<Entry> fEntries;
  uint64 fSerial = 0;
  int fDepth = 0;
};

HostRegistration gRegistration([](ClassTable&, ImplementationRegistry& registry) {
  registry.Install(HostFactory<SubjectImpl>(kSubjectImpl));
});

}  // namespace
