// The name lookup of a kinsoku-table list, without a pass over the list: the names of its tables
// and the translations of its built-in ones, gathered once and kept while the database's records
// and the translations stay as they were (any write, undo or locale change makes it gather anew).
// The same pass keeps the list's summaries, for the lists that show every table.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "IKinsokuTable.h"
#include "KedString.h"

class Database;
class KinsokuTableList;

class KinsokuTableNameIndex {
 public:
  KinsokuTableNameIndex() = default;
  // fByName's keys are views of fSummaries' names: a copy would point into the original.
  KinsokuTableNameIndex(const KinsokuTableNameIndex&) = delete;
  KinsokuTableNameIndex& operator=(const KinsokuTableNameIndex&) = delete;

  // The list's UID for name, by the list's rule (KinsokuTableList.h); 0 for none. db: the list's.
  UID Find(const KinsokuTableList& list, Database& db, const KedString& name);
  // The list's tables in list order. db: the list's.
  const std::vector<KinsokuTableSummary>& Summaries(const KinsokuTableList& list, Database& db);

 private:
  void Refresh(const KinsokuTableList& list, Database& db);
  void Gather(const KinsokuTableList& list, Database& db);

  const Database* fDatabase = nullptr;
  uint64 fWrites = 0;
  uint64 fTranslations = 0;
  std::vector<KinsokuTableSummary> fSummaries;
  std::unordered_map<std::u32string_view, UID> fByName;    // the first table of each name (in fSummaries)
  std::unordered_map<std::string, UID> fByTranslatedName;  // the first built-in table of each translation
};
