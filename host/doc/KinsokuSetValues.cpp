/*
 * Copies a table's name and classes out of its database; a name held as a translation key is first
 * turned into the user-interface text.
 */
#include "doc/KinsokuSetValues.h"

#include "IKinsokuTable.h"
#include "doc/Database.h"
#include "runtime/Translations.h"

KinsokuSetValues KinsokuSetValuesOf(Database& db, UID uid) {
  KinsokuSetValues set;
  auto* name = db.Get<ISetNameData>(uid);
  if (!name) return set;
  KedString shown = name->GetName();
  if (shown.IsTranslatable()) shown = KedString(db.GetSession().Service<Translations>().Translate(shown.GetUTF8()));
  set.fName = shown.Chars();
  set.fClasses = KinsokuTableLists(db, uid);
  return set;
}
