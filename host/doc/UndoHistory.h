// The undo and redo steps of one database. A step is the set of records it changed, each with its
// state before and after the step (absent: the record did not exist), so that undoing and redoing
// is putting whole record states back. The history also knows where it stood when its file was
// saved, so that undoing or redoing back there leaves nothing unsaved.
#pragma once

#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "KedTypes.h"
#include "doc/UndoName.h"

struct RecordChange {
  UID fUID = 0;
  ClassID fClass = 0;
  std::optional<std::string> fBefore;  // nullopt: created in the step
  std::optional<std::string> fAfter;   // nullopt: deleted in the step
};

struct UndoStep {
  std::vector<RecordChange> fChanges;  // in the order the records were first touched
  UndoName fName;                      // as the step's maker gave it
};

class UndoHistory {
 public:
  bool HasOpenStep() const { return fOpen.has_value(); }
  void OpenStep();
  // Whether uid already has its before-state in the open step.
  bool HasNoted(UID uid) const { return fNoted.count(uid) != 0; }
  // Keeps the before-state of uid in the open step; only the first note of a record counts.
  void NoteBefore(UID uid, ClassID cls, std::optional<std::string> before);
  // Names the open step, unless it has a name already: the first maker to name a step (the
  // outermost, as it opens its sequence first) says what it is. Nothing without an open step.
  void NameOpenStep(const UndoName& name);
  // Ends the open step and hands it over (empty when none was open).
  UndoStep CloseStep();

  // A new step goes on the undo stack and clears the redo stack.
  void Commit(UndoStep step);
  int32 UndoDepth() const { return int32(fUndo.size()); }
  int32 RedoDepth() const { return int32(fRedo.size()); }
  // The step to undo (or redo) next, moved to the other stack. Nil when there is none.
  const UndoStep* MoveToRedo();
  const UndoStep* MoveToUndo();
  // The step that undo (or redo) would take next, left where it is; nil when there is none.
  const UndoStep* NextUndo() const { return fUndo.empty() ? nullptr : &fUndo.back(); }
  const UndoStep* NextRedo() const { return fRedo.empty() ? nullptr : &fRedo.back(); }
  // Forgets every step; the state reached stays the saved one if it was.
  void Clear();

  // Makes the current position the saved state.
  void MarkSaved() { fSavedDepth = fUndo.size(); }
  // No position is the saved state any more (until the next MarkSaved).
  void ForgetSaved() { fSavedDepth.reset(); }
  // Whether the records are as they were at the saved state. A new step taken below the saved
  // state (after undoing past it) makes it unreachable, since that clears the redo stack.
  bool IsAtSaved() const { return fSavedDepth == fUndo.size(); }

 private:
  std::optional<UndoStep> fOpen;
  std::unordered_set<UID> fNoted;
  std::vector<UndoStep> fUndo;
  std::vector<UndoStep> fRedo;
  std::optional<size_t> fSavedDepth = 0;  // the undo depth of the saved state; none: unreachable
};
