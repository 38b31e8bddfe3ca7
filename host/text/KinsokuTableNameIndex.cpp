#include "text/KinsokuTableNameIndex.h"

#include "IKinsokuTable.h"
#include "doc/Database.h"
#include "runtime/Translations.h"
#include "text/KinsokuTableList.h"

void KinsokuTableNameIndex::Refresh(const KinsokuTableList& list, Database& db) {
  const Translations& translations = db.GetSession().Service<Translations>();
  if (fDatabase != &db || fWrites != db.WriteCount() || fTranslations != translations.Generation()) Gather(list, db);
}

const std::vector<KinsokuTableSummary>& KinsokuTableNameIndex::Summaries(const KinsokuTableList& list, Database& db) {
  Refresh(list, db);
  return fSummaries;
}

UID KinsokuTableNameIndex::Find(const KinsokuTableList& list, Database& db, const KedString& name) {
  Refresh(list, db);
  if (auto it = fByName.find(name.Chars()); it != fByName.end()) return it->second;
  if (auto it = fByTranslatedName.find(name.GetUTF8()); it != fByTranslatedName.end()) return it->second;
  return kInvalidUID;
}

void KinsokuTableNameIndex::Gather(const KinsokuTableList& list, Database& db) {
  fByName.clear();
  fByTranslatedName.clear();
  fSummaries.clear();
  // Reserved, so that the keys of fByName (views of the summaries' names) stay put.
  fSummaries.reserve(size_t(list.GetTableCount()));
  // Each table's record is read once, into its summary; emplace keeps the first of a name, as a
  // pass in list order (the user's tables, then the built-in ones) finds it.
  auto add = [&](UID uid) -> const KinsokuTableSummary& {
    auto* data = db.Get<ISetNameData>(uid);
    auto* table = db.Get<IKinsokuTable>(uid);
    KinsokuTableSummary& summary = fSummaries.emplace_back();
    summary.fEditable = table ? table->IsEditable() : kFalse;
    if (data) {
      summary.fUID = uid;
      summary.fName = data->GetName();
    }
    if (!summary.fName.IsEmpty()) fByName.emplace(summary.fName.Chars(), uid);
    return summary;
  };
  const Translations& translations = db.GetSession().Service<Translations>();
  for (UID uid : list.UserTables()) add(uid);
  for (UID uid : list.BuiltInTables()) {
    const KinsokuTableSummary& summary = add(uid);
    fByTranslatedName.emplace(translations.Translate(summary.fName.GetUTF8()), uid);
  }
  fDatabase = &db;
  fWrites = db.WriteCount();
  fTranslations = translations.Generation();
}
