// The stories of a document, in order (on kDocumentBoss). Host-private (IID_ISTORYLIST).
#pragma once

#include <vector>

#include "KedHostIDs.h"
#include "doc/RecordState.h"

class Boss;

class StoryList : public CKedPart<IKedUnknown>, public RecordPart {
 public:
  static constexpr PMIID kDefaultIID = IID_ISTORYLIST;
  using CKedPart::CKedPart;

  int32 GetStoryCount() const { return int32(fStories.size()); }
  UID GetNthStoryUID(int32 index) const {
    return index >= 0 && index < GetStoryCount() ? fStories[size_t(index)] : kInvalidUID;
  }
  const std::vector<UID>& Stories() const { return fStories; }
  // An undoable write of the owning record.
  void AppendStory(UID story);

  static StoryList* Of(const Boss* owner);

  void WriteState(RecordWriter& out) const override;
  bool ReadState(RecordReader& in) override;

 private:
  std::vector<UID> fStories;
};
