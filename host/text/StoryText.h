// A story record (kStoryBoss): its text and the runs of its kinsoku-set attribute. Host-private
// (IID_ISTORYTEXT); the line breaker and the document window read stories through it.
//
// Runs cover the text without gaps, each naming a kinsoku table UID or 0 (no set); neighbouring
// runs never name the same set (they are merged). Every change is an undoable write.
#pragma once

#include <vector>

#include "KedHostIDs.h"
#include "WideString.h"
#include "doc/RecordState.h"

struct StoryRun {
  int32 fStart = 0;
  int32 fEnd = 0;  // exclusive
  UID fSet = 0;
  friend bool operator==(const StoryRun&, const StoryRun&) = default;
};

class StoryText : public CKedPart<IKedUnknown>, public RecordPart {
 public:
  static constexpr PMIID kDefaultIID = IID_ISTORYTEXT;
  using CKedPart::CKedPart;

  const WideString& GetText() const { return fText; }
  int32 Length() const { return fText.CharCount(); }
  // Replaces the text; all of it becomes one run naming set.
  void SetText(const WideString& text, UID set = 0);
  // Appends text as a run naming set.
  void AppendText(const WideString& text, UID set);
  // Characters start..end (clamped to the text; start == end: none) give way to text, a run naming
  // set; the runs before and after keep their sets.
  void Replace(int32 start, int32 end, const WideString& text, UID set);

  std::vector<StoryRun> Runs() const;
  // The run covering character index; a run of 0..0 naming nothing outside the text.
  StoryRun RunAt(int32 index) const;
  UID GetSetAt(int32 index) const { return RunAt(index).fSet; }
  // Characters start..end (clamped to the text) name set; runs split and merge as needed.
  void SetSet(int32 start, int32 end, UID set);
  // Every run naming from names to instead; answers whether any did.
  bool ReplaceSet(UID from, UID to);

  // Recomposition requests (attribute scans make them; whoever composes the story clears them).
  // Not part of the record's state.
  bool NeedsRecompose() const { return fNeedsRecompose; }
  int32 RecomposeRequests() const { return fRecomposeRequests; }
  void RequestRecompose() {
    fNeedsRecompose = true;
    ++fRecomposeRequests;
  }
  void ClearRecompose() { fNeedsRecompose = false; }

  void WriteState(RecordWriter& out) const override;
  bool ReadState(RecordReader& in) override;

 private:
  struct Run {
    int32 fLength;
    UID fSet;
  };
  static void Merge(std::vector<Run>& runs);

  WideString fText;
  std::vector<Run> fRuns;
  bool fNeedsRecompose = false;
  int32 fRecomposeRequests = 0;
};
