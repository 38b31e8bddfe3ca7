/*
 * Collects the changes of one open step, then keeps finished steps on an undo and a redo stack.
 * CloseStep only hands the step over; it enters the history when the caller passes it to Commit.
 */
#include "doc/UndoHistory.h"

void UndoHistory::OpenStep() {
  fOpen = UndoStep{};
  fNoted.clear();
}

void UndoHistory::NoteBefore(UID uid, ClassID cls, std::optional<std::string> before) {
  if (!fOpen || !fNoted.insert(uid).second) return;
  fOpen->fChanges.push_back(RecordChange{uid, cls, std::move(before), std::nullopt});
}

void UndoHistory::NameOpenStep(const UndoName& name) {
  if (fOpen && fOpen->fName.IsEmpty()) fOpen->fName = name;
}

UndoStep UndoHistory::CloseStep() {
  UndoStep step = fOpen ? std::move(*fOpen) : UndoStep{};
  fOpen.reset();
  fNoted.clear();
  return step;
}

void UndoHistory::Commit(UndoStep step) {
  // Saved at depth 3 and undone to 1, two new steps would reach depth 3 again with other records,
  // so the mark is dropped before the push.
  if (fSavedDepth && *fSavedDepth > fUndo.size()) fSavedDepth.reset();  // it was on the redo stack
  fUndo.push_back(std::move(step));
  fRedo.clear();
}

const UndoStep* UndoHistory::MoveToRedo() {
  if (fUndo.empty()) return nullptr;
  fRedo.push_back(std::move(fUndo.back()));
  fUndo.pop_back();
  return &fRedo.back();
}

const UndoStep* UndoHistory::MoveToUndo() {
  if (fRedo.empty()) return nullptr;
  fUndo.push_back(std::move(fRedo.back()));
  fRedo.pop_back();
  return &fUndo.back();
}

void UndoHistory::Clear() {
  // Asked before the stacks are emptied, as the answer depends on the undo depth.
  fSavedDepth = IsAtSaved() ? std::optional<size_t>(0) : std::nullopt;
  fUndo.clear();
  fRedo.clear();
}
