/*
 * Holds a story's characters beside a list of run lengths whose sum equals the character count.
 * Run positions are not stored; methods that need them add up the lengths from the front. Edits
 * that can split or join runs pass the list through Merge, which restores the rule that neighbours
 * differ, and one RecordWrite covers the change to text and runs together.
 */
#include "text/StoryText.h"

#include <algorithm>

#include "doc/Database.h"
#include "runtime/Session.h"

// Dropping runs of length 0 here lets callers push empty pieces freely, and the runs on both sides
// of a dropped one can still join: A2, B0, A3 becomes A5.
void StoryText::Merge(std::vector<Run>& runs) {
  std::vector<Run> out;
  for (const Run& r : runs) {
    if (r.fLength <= 0) continue;
    if (!out.empty() && out.back().fSet == r.fSet)
      out.back().fLength += r.fLength;
    else
      out.push_back(r);
  }
  runs = std::move(out);
}

void StoryText::SetText(const WideString& text, UID set) {
  RecordWrite write(this);
  fText = text;
  fRuns.clear();
  if (!text.IsEmpty()) fRuns.push_back(Run{text.CharCount(), set});
}

void StoryText::AppendText(const WideString& text, UID set) {
  if (text.IsEmpty()) return;
  RecordWrite write(this);
  fText.Append(text);
  fRuns.push_back(Run{text.CharCount(), set});
  Merge(fRuns);
}

void StoryText::Replace(int32 start, int32 end, const WideString& text, UID set) {
  start = std::clamp(start, 0, Length());
  // start is clamped first because it is the lower bound here; a reversed range such as 5..2
  // becomes 5..5, a plain insertion.
  end = std::clamp(end, start, Length());
  if (start == end && text.IsEmpty()) return;
  RecordWrite write(this);
  const std::u32string& old = fText.Chars();
  std::u32string chars;
  chars.reserve(old.size() - size_t(end - start) + text.Chars().size());
  chars.append(old, 0, size_t(start)).append(text.Chars()).append(old, size_t(end));
  fText = WideString(std::move(chars));
  std::vector<Run> out;
  bool placed = false;
  int32 pos = 0;
  // With A3 B3, replacing 2..4 by one character of C keeps A2, places C1 at the first run reaching
  // past end, then keeps B2.
  for (const Run& r : fRuns) {
    const int32 rs = pos, re = pos + r.fLength;
    pos = re;
    if (rs < start) out.push_back(Run{std::min(re, start) - rs, r.fSet});
    if (re > end) {
      if (!placed) out.push_back(Run{text.CharCount(), set});
      placed = true;
      out.push_back(Run{re - std::max(rs, end), r.fSet});
    }
  }
  // No run reaches past end when the range extends to the end of the text or the story was empty,
  // so the new run goes last.
  if (!placed) out.push_back(Run{text.CharCount(), set});
  Merge(out);
  fRuns = std::move(out);
}

std::vector<StoryRun> StoryText::Runs() const {
  std::vector<StoryRun> out;
  int32 pos = 0;
  for (const Run& r : fRuns) {
    out.push_back(StoryRun{pos, pos + r.fLength, r.fSet});
    pos += r.fLength;
  }
  return out;
}

StoryRun StoryText::RunAt(int32 index) const {
  int32 pos = 0;
  for (const Run& r : fRuns) {
    if (index >= pos && index < pos + r.fLength) return StoryRun{pos, pos + r.fLength, r.fSet};
    pos += r.fLength;
  }
  return StoryRun{};
}

void StoryText::SetSet(int32 start, int32 end, UID set) {
  start = std::clamp(start, 0, Length());
  end = std::clamp(end, start, Length());
  if (start == end) return;
  RecordWrite write(this);
  std::vector<Run> out;
  int32 pos = 0;
  bool placed = false;
  for (const Run& r : fRuns) {
    int32 rs = pos, re = pos + r.fLength;
    pos = re;
    if (re <= start || rs >= end) {
      if (rs >= end && !placed) {
        out.push_back(Run{end - start, set});
        placed = true;
      }
      out.push_back(r);
      continue;
    }
    if (rs < start) out.push_back(Run{start - rs, r.fSet});
    // The new run goes in once, at the first run the range overlaps: A3 B3 with 2..4 set to C
    // gives A2 C2 B2.
    if (!placed) {
      out.push_back(Run{end - start, set});
      placed = true;
    }
    if (re > end) out.push_back(Run{re - end, r.fSet});
  }
  if (!placed) out.push_back(Run{end - start, set});
  Merge(out);
  fRuns = std::move(out);
}

bool StoryText::ReplaceSet(UID from, UID to) {
  bool any = std::any_of(fRuns.begin(), fRuns.end(), [&](const Run& r) { return r.fSet == from; });
  if (!any || from == to) return false;
  RecordWrite write(this);
  for (Run& r : fRuns)
    if (r.fSet == from) r.fSet = to;
  // Renaming can make neighbours equal: A2 B3 A1 with B turned into A becomes A6.
  Merge(fRuns);
  return true;
}

void StoryText::WriteState(RecordWriter& out) const {
  out.Chars(fText.Chars());
  out.U32(uint32(fRuns.size()));
  for (const Run& r : fRuns) {
    out.I32(r.fLength);
    out.U32(r.fSet);
  }
}

bool StoryText::ReadState(RecordReader& in) {
  std::u32string text = in.Chars();
  uint32 n = in.U32();
  std::vector<Run> runs;
  // Summed in 64 bits so that many large lengths cannot wrap round to a total that happens to
  // match the text.
  int64 total = 0;
  for (uint32 i = 0; i < n && in.Ok(); ++i) {
    int32 length = in.I32();
    UID set = in.U32();
    if (length <= 0) return false;
    total += length;
    runs.push_back(Run{length, set});
  }
  if (!in.Ok() || total != int64(text.size())) return false;
  fText = WideString(std::move(text));
  fRuns = std::move(runs);
  return true;
}

namespace {
HostRegistration gRegistration([](ClassTable&, ImplementationRegistry& registry) {
  registry.Install(HostFactory<StoryText>(kStoryTextImpl));
});
}  // namespace
