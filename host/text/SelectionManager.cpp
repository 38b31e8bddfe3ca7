/*
 * Keeps a selection as a UID and two positions and resolves them against the database at each
 * request, so a story that is gone or has become shorter is noticed on reading.
 */
#include "text/SelectionManager.h"

#include <algorithm>
#include <utility>

#include "doc/Database.h"
#include "runtime/Boss.h"
#include "runtime/Session.h"
#include "text/StoryText.h"

void SelectionManager::Select(UID story, int32 start, int32 end) {
  if (start > end) std::swap(start, end);
  fStory = story;
  fStart = std::max(start, 0);
  fEnd = std::max(end, 0);
}

StoryText* SelectionManager::GetStory() const {
  if (!fDataBase || fStory == kInvalidUID || fDataBase->GetClass(fStory) != kStoryBoss) return nullptr;
  return fDataBase->Get<StoryText>(fStory);
}

void SelectionManager::GetRange(int32* start, int32* end) const {
  StoryText* story = GetStory();
  int32 length = story ? story->Length() : 0;
  // The stored ends stay unchanged: after Select(story, 8, 3), a text of 5 characters reads as 3
  // to 5, and as 3 to 8 once it has grown again. Without a story both are 0.
  if (start) *start = std::min(fStart, length);
  if (end) *end = std::min(fEnd, length);
}

SelectionManager* SelectionManager::Of(const Boss* selection) {
  return selection ? dynamic_cast<SelectionManager*>(selection->Peek(IID_ISELECTIONMANAGER)) : nullptr;
}

namespace {
HostRegistration gRegistration([](ClassTable&, ImplementationRegistry& registry) {
  registry.Install(HostFactory<SelectionManager>(kSelectionManagerImpl));
});
}  // namespace
