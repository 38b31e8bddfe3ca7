// The runs of a story as the line breaker takes them, each with the class table of its set's
// record (kept by the record until the set changes), so that composing reads no list.
#pragma once

#include <vector>

#include "text/LineBreaker.h"

class Database;
class StoryText;

// One run per run of story, in order; a run naming no set, or a UID that is no kinsoku table of
// db, has no table.
std::vector<KinsokuRun> LineBreakerRuns(Database& db, const StoryText& story);
