#include "text/KinsokuTableNameIndex.h"

#include "IKinsokuTable.h"
#include "doc/Database.h"
#include "runtime/Translations.h"
#include "text/KinsokuTableList.h"

UID KinsokuTableNameIndex::Find(const KinsokuTableList& list, Database& db, const KedString& name) {
  const Translations& translations = db.GetSession().Service<Translations>();
  if (fDatabase != &db || fWrites != db.WriteCount() || fTranslations != translations.Generation()) Gather(list, db);
  if (auto it = fByName.find(name.Chars()); it != fByName.end()) return it->second;
  if (auto it = fByTranslatedName.find(name.GetUTF8()); it != fByTranslatedName.end()) return it->second;
  return kInvalidUID;
}

void KinsokuTableNameIndex::Gather(const KinsokuTableList& list, Database& db) {
  fByName.clear();
  fByTranslatedName.clear();
  auto nameOf = [&](UID uid) {
    auto* data = db.Get<ISetNameData>(uid);
    return data ? data->GetName() : KedString();
  };
  // emplace keeps the first of a name, as a pass in list order finds it.
  for (int32 i = 0; i < list.GetTableCount(); ++i) {
    const UID uid = list.GetNthTableUID(i);
    KedString name = nameOf(uid);
    if (!name.IsEmpty()) fByName.emplace(name.Chars(), uid);
  }
  const Translations& translations = db.GetSession().Service<Translations>();
  for (UID uid : list.BuiltInTables()) fByTranslatedName.emplace(translations.Translate(nameOf(uid).GetUTF8()), uid);
  fDatabase = &db;
  fWrites = db.WriteCount();
  fTranslations = translations.Generation();
}
