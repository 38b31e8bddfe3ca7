/*
 * Keeps an ordered list of story UIDs as record state: appending goes through a RecordWrite, and
 * the count is written ahead of the UIDs.
 */
#include "text/StoryList.h"

#include "doc/Database.h"
#include "runtime/Boss.h"
#include "runtime/Session.h"

StoryList* StoryList::Of(const Boss* owner) {
  return owner ? dynamic_cast<StoryList*>(owner->Peek(IID_ISTORYLIST)) : nullptr;
}

void StoryList::AppendStory(UID story) {
  RecordWrite write(this);
  fStories.push_back(story);
}

void StoryList::WriteState(RecordWriter& out) const {
  out.U32(uint32(fStories.size()));
  for (UID uid : fStories) out.U32(uid);
}

// Reads into a local vector, so a record that ends early or fails leaves the current list
// untouched.
bool StoryList::ReadState(RecordReader& in) {
  std::vector<UID> stories;
  uint32 n = in.U32();
  for (uint32 i = 0; i < n && in.Ok(); ++i) stories.push_back(in.U32());
  if (!in.Ok()) return false;
  fStories = std::move(stories);
  return true;
}

namespace {
HostRegistration gRegistration([](ClassTable&, ImplementationRegistry& registry) {
  registry.Install(HostFactory<StoryList>(kStoryListImpl));
});
}  // namespace
