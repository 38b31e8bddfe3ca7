// A store image with its UIDs replaced by positions (sets and stories counted from 1 in their
// order), so that the images of one document read twice, which get new UIDs each time, compare
// equal when they hold the same.
#pragma once

#include <map>

#include "doc/StoreImage.h"

inline StoreImage ImageByPosition(StoreImage image) {
  std::map<UID, UID> tables, stories;
  for (StoredKinsokuTable& t : image.fTables) t.fUID = tables[t.fUID] = UID(tables.size() + 1);
  for (StoredStory& s : image.fStories) s.fUID = stories[s.fUID] = UID(stories.size() + 1);
  auto position = [](const std::map<UID, UID>& of, UID uid) {
    auto it = of.find(uid);
    return it == of.end() ? UID(0) : it->second;
  };
  image.fDefaultTable = position(tables, image.fDefaultTable);
  for (StoredStory& s : image.fStories)
    for (StoredRun& r : s.fRuns) r.fTable = position(tables, r.fTable);
  image.fSelection.fStory = position(stories, image.fSelection.fStory);
  return image;
}
