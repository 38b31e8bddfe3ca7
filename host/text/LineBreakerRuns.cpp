/*
 * Turns a story's runs into lengths paired with class tables.
 */
#include "text/LineBreakerRuns.h"

#include "doc/Database.h"
#include "text/KinsokuTable.h"
#include "text/StoryText.h"

std::vector<KinsokuRun> LineBreakerRuns(Database& db, const StoryText& story) {
  std::vector<KinsokuRun> runs;
  for (const StoryRun& r : story.Runs()) {
    KinsokuRun run;
    // Positions 5 to 12 give 7; later runs are placed by adding lengths, so none is skipped.
    run.fLength = size_t(r.fEnd - r.fStart);
    if (auto* table = r.fSet ? db.Get<KinsokuTable>(r.fSet) : nullptr) run.fClasses = table->ClassTable();
    runs.push_back(std::move(run));
  }
  return runs;
}
