/*
 * Checks a StoreImage against the store's limits and against itself, gathering findings as text
 * instead of stopping at the first. Problems goes through the image once, in an order its lookups
 * need: the sets fill the list of known UIDs in which the default set and the runs are then looked
 * up, and the stories record their lengths, which bound the selection. Sets and stories draw their
 * UIDs from one pool, so a story may not reuse a set's UID.
 */
#include "doc/StoreCheck.h"

#include <algorithm>
#include <map>
#include <set>

#include "doc/SettingsFile.h"

// The surrogate range is closed at both ends: 0xD7FF and 0xE000 pass, 0xD800 and 0xDFFF do not.
bool StoreCheck::IsValidChar(char32_t c) {
  return c != 0 && c <= 0x10FFFF && !(c >= 0xD800 && c <= 0xDFFF);
}

bool StoreCheck::IsValidName(const std::string& utf8) {
  return KinsokuSetNameRule::AcceptsUTF8(utf8);
}

std::vector<std::string> StoreCheck::Problems(const StoreImage& image) {
  std::vector<std::string> problems;
  std::set<UID> uids;
  std::set<UID> tables;
  std::set<std::string> names;
  auto uidOK = [&](UID uid, const std::string& what) {
    if (uid == 0 || uid > kMaxUID) {
      problems.push_back(what + " has an invalid UID " + std::to_string(uid));
      return false;
    }
    if (!uids.insert(uid).second) {
      problems.push_back(what + " repeats UID " + std::to_string(uid));
      return false;
    }
    return true;
  };
  if (image.fTables.size() > kMaxRecords) problems.push_back("too many kinsoku sets");
  for (const StoredKinsokuTable& t : image.fTables) {
    std::string what = "kinsoku set " + std::to_string(t.fUID);
    // Only an accepted UID enters tables, so a reference to a set numbered above kMaxUID is
    // reported as missing too. A repeated UID still resolves, through the set that had it first.
    if (uidOK(t.fUID, what)) tables.insert(t.fUID);
    if (!IsValidName(t.fName))
      problems.push_back(what + " has an invalid name (empty, longer than " + std::to_string(kMaxNameLength) +
                         " characters, or holding control characters, line or paragraph separators or surrogates)");
    else if (!names.insert(t.fName).second)
      problems.push_back(what + " repeats the name \"" + t.fName + "\"");
    for (size_t i = 0; i < 4; ++i) {
      const std::u32string& list = t.fLists[i];
      if (list.size() > kMaxListLength) problems.push_back(what + ": class " + std::to_string(i) + " is too long");
      for (char32_t c : list) {
        if (!IsValidChar(c)) {
          problems.push_back(what + ": class " + std::to_string(i) + " holds an invalid character");
          break;
        }
      }
    }
  }
  if (image.fDefaultTable != 0 && tables.count(image.fDefaultTable) == 0)
    problems.push_back("the default set names a missing record " + std::to_string(image.fDefaultTable));
  if (image.fKind == StoreKind::kDefaults && !image.fStories.empty()) problems.push_back("the defaults hold stories");
  if (image.fKind == StoreKind::kDocument && !image.fSettings.empty())
    problems.push_back("the document holds settings");
  if (!Measure::IsValid(image.fMeasure))
    problems.push_back("the measure " + std::to_string(image.fMeasure) + " is outside " +
                       std::to_string(Measure::kMin) + " to " + std::to_string(Measure::kMax));
  std::map<UID, size_t> storyLength;
  for (const StoredStory& s : image.fStories) {
    std::string what = "story " + std::to_string(s.fUID);
    uidOK(s.fUID, what);
    storyLength[s.fUID] = s.fText.size();
    if (s.fText.size() > kMaxStoryLength) problems.push_back(what + " is too long");
    for (char32_t c : s.fText) {
      if (!IsValidChar(c)) {
        problems.push_back(what + " holds an invalid character");
        break;
      }
    }
    int64 previousEnd = 0;
    for (size_t i = 0; i < s.fRuns.size(); ++i) {
      const StoredRun& r = s.fRuns[i];
      std::string run = "run " + std::to_string(i) + " of " + what;
      // Runs are half-open: after a run ending at 4, 4 to 6 passes, 3 to 6 overlaps and the empty
      // 4 to 4 is refused. When fEnd is cast it is already known to exceed a start of 0 or more,
      // so it is not negative.
      if (r.fStart < previousEnd || r.fStart >= r.fEnd || size_t(r.fEnd) > s.fText.size())
        problems.push_back(run + " covers characters " + std::to_string(r.fStart) + " to " + std::to_string(r.fEnd) +
                           ", outside the story's " + std::to_string(s.fText.size()) +
                           " or overlapping the run before");
      if (r.fTable != 0 && tables.count(r.fTable) == 0)
        problems.push_back(run + " names a missing record " + std::to_string(r.fTable));
      // The furthest end so far is kept, so a bad run cannot lower the bound: after 0 to 10 and 5
      // to 3, a run 6 to 8 is still reported.
      previousEnd = std::max<int64>(previousEnd, r.fEnd);
    }
  }
  const StoredSelection& sel = image.fSelection;
  if (sel.fStory != 0) {
    auto it = storyLength.find(sel.fStory);
    // A caret at the very end is allowed: in a story of 5 characters, 5 to 5 passes and 5 to 6
    // does not.
    if (it == storyLength.end())
      problems.push_back("the selection names a missing record " + std::to_string(sel.fStory));
    else if (sel.fStart < 0 || sel.fStart > sel.fEnd || size_t(sel.fEnd) > it->second)
      problems.push_back("the selection covers characters " + std::to_string(sel.fStart) + " to " +
                         std::to_string(sel.fEnd) + ", outside its story of " + std::to_string(it->second));
  }
  for (const auto& [key, value] : image.fSettings)
    if (!SettingsFile::IsValidKey(key)) problems.push_back("a setting has an invalid key");
  return problems;
}
