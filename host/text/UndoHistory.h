// The undo and redo steps of one database. A step is the set of records it changed, each with its
// state before and after the step (absent: the record did not exist), so that undoing and redoing
// is putting whole record states back.
#pragma once

#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "KedTypes.h"

struct RecordChange {
  UID fUID = 0;
  ClassID fClass = 0;
  std::optional<std::string> fBefore;  // nullopt: created in the step
  std::optional<std::string> fAfter;   // nullopt: deleted in the step
};

struct UndoStep {
  std::vector<RecordChange> fChanges;  // in the order the records were first touched
};

class UndoHistory {
 public:
  bool HasOpenStep() const { return fOpen.has_value(); }
  void OpenStep();
  // Whether uid already has its before-state in the open step.
  bool HasNoted(UID uid) const { return fNoted.count(uid) != 0; }
  // Keeps the before-state of uid in the open step; only the first note of a record counts.
  void NoteBefore(UID uid, ClassID cls, std::optional<std::string> before);
  // Ends the open step and hands it over (empty when none was open).
  UndoStep CloseStep();

  // A new step goes on the undo stack and clears the redo stack.
  void Commit(UndoStep step);
  int32 UndoDepth() const { return int32(fUndo.size()); }
  int32 RedoDepth() const { return int32(fRedo.size()); }
  // The step to undo (or redo) next, moved to the other stack. Nil when there is none.
  const UndoStep* MoveToRedo();
  const UndoStep* MoveToUndo();
  void Clear();

 private:
  std::optional<UndoStep> fOpen;
  std::unordered_set<UID> fNoted;
  std::vector<UndoStep> fUndo;
  std::vector<UndoStep> fRedo;
};
