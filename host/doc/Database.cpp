/*
 * Keeps records as bosses in an index by UID and turns writes to them into undoable steps. A write
 * opens a sequence, has the record's old state noted, changes the record and closes the sequence;
 * when the outermost sequence closes, the new states are taken and the step is committed if
 * something differs. Undo and Redo move a step within the history and put its stored states back
 * through Apply, with fRestoring set so that nothing done meanwhile is recorded.
 */
#include "doc/Database.h"

#include <string>
#include <utility>

#include "KedAssert.h"
#include "doc/RecordState.h"
#include "runtime/Session.h"

namespace {
constexpr const char* kSource = "host/doc/Database";
}

Database::Database(Session& session) : fSession(session) {}

Database::~Database() {
  // The index is emptied first, so a lookup made during the releases finds no record instead of
  // one half torn down. Each boss is detached before its release because another holder may keep
  // it alive longer.
  const RecordIndex records = std::exchange(fRecords, RecordIndex());
  records.ForEachReversed([](UID, Boss* boss) {
    boss->SetRecord(nullptr, 0);
    boss->Release();
  });
}

IKedUnknown* Database::Instantiate(UID uid, PMIID iid) {
  ++fInstantiateCount;
  Boss* b = Peek(uid);
  return b ? b->QueryInterface(iid) : nullptr;
}

ClassID Database::GetClass(UID uid) const {
  Boss* b = Peek(uid);
  return b ? b->GetClass() : kInvalidClass;
}

std::vector<Database::RecordInfo> Database::Records() const {
  std::vector<RecordInfo> out;
  out.reserve(fRecords.Size());
  fRecords.ForEach([&](UID uid, Boss* boss) { out.push_back(RecordInfo{uid, boss->GetClass()}); });
  return out;
}

std::vector<UID> Database::RecordsOfClass(ClassID cls) const {
  std::vector<UID> out;
  fRecords.ForEach([&](UID uid, Boss* boss) {
    if (boss->GetClass() == cls) out.push_back(uid);
  });
  return out;
}

std::optional<std::string> Database::Snapshot(UID uid) const {
  Boss* b = Peek(uid);
  if (!b) return std::nullopt;
  auto* state = b->Get<IRecordState>();
  // A record without IRecordState yields an empty string, not nullopt, so that its creation and
  // deletion still show as changes of state.
  return state ? state->Snapshot() : std::string();
}

UID Database::NewRecord(ClassID cls) {
  Boss* boss = Boss::Create(fSession, cls);
  if (!boss) return 0;
  BeginSequence();
  UID uid = fNextUID++;
  // The missing before-state says the record did not exist, so undoing the step removes it. A
  // record created and deleted in one sequence has no state at either end and drops out.
  fHistory.NoteBefore(uid, cls, std::nullopt);
  boss->SetRecord(this, uid);
  fRecords.Set(uid, boss);
  ++fWriteCount;
  EndSequence();
  return uid;
}

UID Database::NewRoot(ClassID cls) {
  UID uid = NewRecord(cls);
  if (uid) fRootUID = uid;
  return uid;
}

void Database::DeleteRecord(UID uid) {
  Boss* boss = fRecords.Find(uid);
  if (!boss) return;
  if (uid == fRootUID) {
    KedReportAssertion("the root record of a database cannot be deleted", kSource, __LINE__);
    return;
  }
  BeginSequence();
  // Must come before the erase: class and state are read through the index, and Apply needs both
  // to rebuild the record.
  NoteBefore(uid);
  fRecords.Erase(uid);
  boss->SetRecord(nullptr, 0);
  boss->Release();
  ++fWriteCount;
  EndSequence();
}

bool Database::LoadRecord(UID uid, ClassID cls, const std::string& state) {
  if (uid == 0 || fRecords.Contains(uid)) return false;
  Boss* boss = Boss::Create(fSession, cls);
  if (!boss) return false;
  auto* rs = boss->Get<IRecordState>();
  if (rs && !rs->Restore(state)) {
    boss->Release();
    return false;
  }
  boss->SetRecord(this, uid);
  fRecords.Set(uid, boss);
  ++fWriteCount;
  if (uid >= fNextUID) fNextUID = uid + 1;
  return true;
}

void Database::SetNextUID(UID uid) {
  // With 7 as the highest record, a request for 3 gives 8, so a new record cannot land on a used
  // UID.
  UID floor = fRecords.Empty() ? 1 : fRecords.Highest() + 1;
  fNextUID = uid < floor ? floor : uid;
}

void Database::BeginSequence() {
  if (fRestoring) return;
  if (fSequenceDepth++ == 0) fHistory.OpenStep();
}

void Database::EndSequence() {
  if (fRestoring) return;
  if (fSequenceDepth == 0) {
    KedReportAssertion("an undo sequence was closed that was not open", kSource, __LINE__);
    return;
  }
  if (--fSequenceDepth > 0) return;
  UndoStep step = fHistory.CloseStep();
  std::vector<RecordChange> kept;
  for (auto& change : step.fChanges) {
    change.fAfter = Snapshot(change.fUID);
    if (change.fAfter != change.fBefore) kept.push_back(std::move(change));
  }
  if (kept.empty()) return;
  step.fChanges = std::move(kept);
  fHistory.Commit(std::move(step));
  Changed();
}

void Database::PreDirty(UID uid) {
  if (fRestoring || !fRecords.Contains(uid)) return;
  BeginSequence();
  NoteBefore(uid);
  EndSequence();
}

void Database::NoteBefore(UID uid) {
  // The first note in a step wins; a later one would hold a state from the middle of the step, and
  // undo would stop there.
  if (!fHistory.HasOpenStep() || fHistory.HasNoted(uid)) return;
  fHistory.NoteBefore(uid, GetClass(uid), Snapshot(uid));
}

const UndoName* Database::NextUndoName() const {
  const UndoStep* step = fHistory.NextUndo();
  return step ? &step->fName : nullptr;
}

const UndoName* Database::NextRedoName() const {
  const UndoStep* step = fHistory.NextRedo();
  return step ? &step->fName : nullptr;
}

bool Database::Undo() {
  if (fSequenceDepth > 0 || fRestoring) {
    KedReportAssertion("undo refused while an undo sequence is open", kSource, __LINE__);
    return false;
  }
  const UndoStep* step = fHistory.MoveToRedo();
  if (!step) return false;
  fRestoring = true;
  // Backwards, so that changes are taken back in the reverse of the order they were first noted;
  // Redo runs forwards.
  for (auto it = step->fChanges.rbegin(); it != step->fChanges.rend(); ++it) Apply(*it, it->fBefore);
  fRestoring = false;
  ++fWriteCount;
  Changed();
  return true;
}

bool Database::Redo() {
  if (fSequenceDepth > 0 || fRestoring) {
    KedReportAssertion("redo refused while an undo sequence is open", kSource, __LINE__);
    return false;
  }
  const UndoStep* step = fHistory.MoveToUndo();
  if (!step) return false;
  fRestoring = true;
  for (const auto& change : step->fChanges) Apply(change, change.fAfter);
  fRestoring = false;
  ++fWriteCount;
  Changed();
  return true;
}

void Database::Apply(const RecordChange& change, const std::optional<std::string>& state) {
  Boss* boss = fRecords.Find(change.fUID);
  if (!state) {
    if (!boss) return;
    fRecords.Erase(change.fUID);
    boss->SetRecord(nullptr, 0);
    boss->Release();
    return;
  }
  // The record comes back as a new boss under its old UID, and pointers to the earlier boss stay
  // detached, so hold UIDs across an undo.
  if (!boss) {
    boss = Boss::Create(fSession, change.fClass);
    if (!boss) return;  // reported by Create
    boss->SetRecord(this, change.fUID);
    fRecords.Set(change.fUID, boss);
  }
  auto* rs = boss->Get<IRecordState>();
  if (rs && !rs->Restore(*state))
    KedReportAssertion(("record " + std::to_string(change.fUID) + " could not take back its state").c_str(), kSource,
                       __LINE__);
}

void Database::Changed() {
  ++fChangeCount;
}

RecordWrite::RecordWrite(const IKedUnknown* part) {
  Boss* boss = Boss::Of(part);
  if (!boss) return;
  fDataBase = Database::From(boss->GetDataBase());
  if (!fDataBase) return;
  // Opened before PreDirty, whose own sequence then nests in this one. Otherwise the step would
  // close before the write, find equal states and be dropped.
  fDataBase->BeginSequence();
  fDataBase->PreDirty(boss->GetUID());
}

RecordWrite::~RecordWrite() {
  if (!fDataBase) return;
  ++fDataBase->fWriteCount;
  fDataBase->EndSequence();
}

IDataBase* GetDataBase(const IKedUnknown* object) {
  Boss* b = Boss::Of(object);
  return b ? b->GetDataBase() : nullptr;
}

UID GetUID(const IKedUnknown* object) {
  Boss* b = Boss::Of(object);
  return b ? b->GetUID() : kInvalidUID;
}
