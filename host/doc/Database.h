// A host database: records are bosses identified by UID, plus the undo history of their changes.
//
// Choices of this host:
// - UIDs count up from 1 and are never given again, not even after an undone creation.
// - Undo keeps whole record states (IRecordState snapshots). The first write of a record inside a
//   step (or its PreDirty) notes its state before; the state after is taken when the step ends.
//   A record whose state did not change is left out of its step, and a step that changed nothing
//   is dropped (it neither counts nor clears the redo stack).
// - A write outside any undo sequence is a step of its own: every write opens and closes a
//   sequence around itself (RecordWrite), so that inside a sequence it simply joins it.
// - Undo and Redo are refused (reported) while a sequence is open.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "IDataBase.h"
#include "doc/RecordIndex.h"
#include "doc/UndoHistory.h"
#include "runtime/Boss.h"

class Session;

class Database final : public IDataBase {
 public:
  explicit Database(Session& session);
  // Releases every record.
  ~Database() override;
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  // The host's database behind a plug-in's IDataBase; nil for nil or a foreign one.
  static Database* From(IDataBase* db) { return dynamic_cast<Database*>(db); }

  // ---- IDataBase ----
  // Counted; nil for an unknown UID or an interface the record lacks.
  IKedUnknown* Instantiate(UID uid, PMIID iid) override;
  UID GetRootUID() const override { return fRootUID; }
  bool16 IsValidUID(UID uid) const override { return fRecords.Contains(uid) ? kTrue : kFalse; }
  ClassID GetClass(UID uid) const override;

  Session& GetSession() const { return fSession; }
  // How often Instantiate was asked (tests use it to see that nothing is cached).
  int64 InstantiateCount() const { return fInstantiateCount; }

  // ---- Records ----
  // A new record of cls, part of the open undo step (or a step of its own). 0 when the class
  // cannot be made.
  UID NewRecord(ClassID cls);
  // A new record that becomes the root. A database has one root; it cannot be deleted.
  UID NewRoot(ClassID cls);
  // Deletes a record (undoably). The boss lives on while others hold it, but is no record any more.
  void DeleteRecord(UID uid);
  // The record's boss, not counted; nil when there is none.
  Boss* Peek(UID uid) const { return fRecords.Find(uid); }
  template <class T>
  T* Get(UID uid) const {
    Boss* b = Peek(uid);
    return b ? b->Get<T>() : nullptr;
  }
  struct RecordInfo {
    UID fUID = 0;
    ClassID fClass = 0;
  };
  // Every record, in UID order.
  std::vector<RecordInfo> Records() const;
  // The UIDs of the records of class cls, in UID order.
  std::vector<UID> RecordsOfClass(ClassID cls) const;
  // The record's state (IRecordState); nullopt when there is no such record.
  std::optional<std::string> Snapshot(UID uid) const;

  // ---- Filling from storage (records nothing for undo) ----
  // Makes record uid of class cls with the given state. False when the UID is taken, the class
  // cannot be made or the bytes do not fit (nothing is kept then).
  bool LoadRecord(UID uid, ClassID cls, const std::string& state);
  void SetRootUID(UID uid) { fRootUID = uid; }
  // The UID the next new record gets; never below one past the highest record.
  UID GetNextUID() const { return fNextUID; }
  void SetNextUID(UID uid);

  // ---- Undo ----
  // Sequences nest; the changes made while the outermost one is open are one step.
  void BeginSequence();
  void EndSequence();
  int32 SequenceDepth() const { return fSequenceDepth; }
  // Notes the record's state before a write, in the open step or in a step of its own.
  void PreDirty(UID uid);
  int32 UndoDepth() const { return fHistory.UndoDepth(); }
  int32 RedoDepth() const { return fHistory.RedoDepth(); }
  // Names the step of the open sequence, where the change is made (UndoHistory::NameOpenStep);
  // does nothing while no sequence is open, so name a step after beginning its sequence.
  void NameStep(const UndoName& name) { fHistory.NameOpenStep(name); }
  // The names of the steps that Undo and Redo would take back or bring again; nil when there is
  // none.
  const UndoName* NextUndoName() const;
  const UndoName* NextRedoName() const;
  bool Undo();
  bool Redo();
  // Forgets every step (a document just made or read).
  void ClearHistory() { fHistory.Clear(); }
  // The saved state of the history (UndoHistory): marked when the file is written or read.
  void MarkSaved() { fHistory.MarkSaved(); }
  void ForgetSaved() { fHistory.ForgetSaved(); }
  bool IsAtSaved() const { return fHistory.IsAtSaved(); }
  // Counts committed steps, undos and redos.
  uint64 ChangeCount() const { return fChangeCount; }
  // Counts every change of a record's state as it happens: each write (RecordWrite), creation,
  // deletion and load, and each undo and redo. What is kept from records' states (the name index
  // of a kinsoku-table list) is current while it stays the same.
  uint64 WriteCount() const { return fWriteCount; }

 private:
  void NoteBefore(UID uid);
  void Apply(const RecordChange& change, const std::optional<std::string>& state);
  void Changed();

  Session& fSession;
  RecordIndex fRecords;
  UID fRootUID = 0;
  UID fNextUID = 1;
  mutable int64 fInstantiateCount = 0;
  UndoHistory fHistory;
  int32 fSequenceDepth = 0;
  bool fRestoring = false;
  uint64 fChangeCount = 0;
  uint64 fWriteCount = 0;
  friend class RecordWrite;
};

// Brackets one write of a record's implementation: a sequence around it and the record's
// before-state noted. Does nothing for an object that is no record.
class RecordWrite {
 public:
  explicit RecordWrite(const IKedUnknown* part);
  ~RecordWrite();
  RecordWrite(const RecordWrite&) = delete;
  RecordWrite& operator=(const RecordWrite&) = delete;

 private:
  Database* fDataBase = nullptr;
};
