// The text selection of a document (on kSelectionBoss, one per document): a story and a range of
// its characters, or a caret (start == end), or nothing. Host-private (IID_ISELECTIONMANAGER).
#pragma once

#include "IKedUnknown.h"
#include "KedHostIDs.h"

class Boss;
class Database;
class StoryText;

class SelectionManager : public CKedPart<IKedUnknown> {
 public:
  static constexpr PMIID kDefaultIID = IID_ISELECTIONMANAGER;
  using CKedPart::CKedPart;

  // The document's database; the selection names its stories. Not owned.
  void SetDataBase(Database* db) { fDataBase = db; }
  Database* GetDataBase() const { return fDataBase; }

  // Characters start..end of story (reversed ends are swapped); end == start: a caret.
  void Select(UID story, int32 start, int32 end);
  void Clear() {
    fStory = kInvalidUID;
    fStart = fEnd = 0;
  }

  UID GetStoryUID() const { return fStory; }
  // The selected story; nil without a selection or when the story no longer exists.
  StoryText* GetStory() const;
  // The range, clamped to the story's text as it is now.
  void GetRange(int32* start, int32* end) const;

  static SelectionManager* Of(const Boss* selection);

 private:
  Database* fDataBase = nullptr;
  UID fStory = kInvalidUID;
  int32 fStart = 0;
  int32 fEnd = 0;
};
