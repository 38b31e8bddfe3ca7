/*
 * Writes kinsoku tables into a database as records and reads their lists back. Built-in tables
 * take the same creation path as any other, then join the list by UID. The sequences nest: filling
 * the list opens one around those of the single tables.
 */
#include "text/KinsokuTableRecords.h"

#include "doc/Database.h"
#include "text/BuiltInKinsokuData.h"
#include "text/KinsokuTable.h"
#include "text/KinsokuTableList.h"

UID NewKinsokuTableRecord(Database& db, const std::u32string& name, const KinsokuLists& lists, bool builtIn) {
  db.BeginSequence();
  UID uid = db.NewRecord(kKinsokuTableBoss);
  auto* table = uid ? db.Get<KinsokuTable>(uid) : nullptr;
  auto* nameData = uid ? db.Get<ISetNameData>(uid) : nullptr;
  if (table && nameData) {
    nameData->SetName(KedString(WideString(name)));
    for (int32 i = 0; i < IKinsokuTable::kListCount; ++i) table->SetChars(i, WideString(lists[size_t(i)]));
    if (builtIn) table->SetEditable(false);
  }
  db.EndSequence();
  return uid;
}

KinsokuLists KinsokuTableLists(Database& db, UID table) {
  auto* t = db.Get<KinsokuTable>(table);
  return t ? t->Lists() : KinsokuLists{};
}

void AddBuiltInKinsokuTables(Database& db, KinsokuTableList& list) {
  db.BeginSequence();
  for (const BuiltInKinsokuSet& set : BuiltInKinsokuSets()) {
    UID uid = NewKinsokuTableRecord(db, DecodeUTF8(set.fNameKey), set.fClasses, true);
    // A set whose record could not be made is left out, and the sets after it are still added.
    if (!uid) continue;
    list.AddBuiltInTable(uid);
    // Chosen by key, so the order of the sets does not matter.
    if (set.fNameKey == "kHardKinsokuName") list.SetDefaultTableUID(uid);
  }
  db.EndSequence();
}
