// The generic IRecordState of every record class: the state of each RecordPart of the boss, kept
// under its interface ID, so that a class may gain a part without old snapshots going bad.
#include "doc/RecordState.h"

#include <map>

#include "runtime/Boss.h"
#include "runtime/Session.h"

namespace {

constexpr uint32 kSnapshotVersion = 1;

class RecordStateImpl : public CKedPart<IRecordState> {
 public:
  using CKedPart::CKedPart;

  std::string Snapshot() const override {
    Boss* boss = Boss::Of(Owner());
    RecordWriter out;
    out.U32(kSnapshotVersion);
    std::vector<std::pair<PMIID, const RecordPart*>> parts;
    for (PMIID iid : boss->InterfaceIDs())
      if (auto* part = dynamic_cast<const RecordPart*>(boss->Peek(iid))) parts.emplace_back(iid, part);
    out.U32(uint32(parts.size()));
    for (const auto& [iid, part] : parts) {
      RecordWriter section;
      part->WriteState(section);
      out.U32(iid);
      out.Bytes(section.Result());
    }
    return out.Take();
  }

  // Sections of parts the class no longer has are skipped; parts without a section keep their state.
  bool16 Restore(const std::string& bytes) override {
    Boss* boss = Boss::Of(Owner());
    RecordReader in(bytes);
    if (in.U32() != kSnapshotVersion || !in.Ok()) return kFalse;
    uint32 count = in.U32();
    for (uint32 i = 0; i < count && in.Ok(); ++i) {
      PMIID iid = in.U32();
      std::string section = in.Bytes();
      if (!in.Ok()) return kFalse;
      auto* part = dynamic_cast<RecordPart*>(boss->Peek(iid));
      if (!part) continue;
      RecordReader partIn(section);
      if (!part->ReadState(partIn) || !partIn.Ok()) return kFalse;
    }
    return in.Ok() ? kTrue : kFalse;
  }
};

HostRegistration gRegistration([](ClassTable&, ImplementationRegistry& registry) {
  registry.Install(HostFactory<RecordStateImpl>(kRecordStateImpl));
});

}  // namespace
