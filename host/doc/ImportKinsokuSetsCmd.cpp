/*
 * Turns the given sets into new tables of one list within a single command. Do finds the list on
 * the owner record and passes the sets one by one to ImportOne, which compares classes first, then
 * tests whether the set can be stored, then settles its name, and makes a record only after that.
 * Each set leaves one outcome in the order given, and the outcomes that carry a table decide what
 * Do returns.
 */
#include "doc/ImportKinsokuSetsCmd.h"

#include "KedHostIDs.h"
#include "UtilsBoss.h"
#include "doc/Database.h"
#include "doc/KinsokuSetNameRule.h"
#include "doc/StoreCheck.h"
#include "runtime/Boss.h"
#include "runtime/Session.h"
#include "text/KinsokuTableList.h"

namespace {

bool Storable(const KinsokuLists& classes) {
  for (const std::u32string& chars : classes) {
    if (chars.size() > StoreCheck::kMaxListLength) return false;
    for (char32_t c : chars)
      if (!StoreCheck::IsValidChar(c)) return false;
  }
  return true;
}

// The table of list whose classes are classes; 0 when none.
UID SameClasses(Database& db, const KinsokuTableList& list, const KinsokuLists& classes) {
  // The order of characters within a class counts: "、。" and "。、" are different classes. When
  // several tables match, the first in the list is taken.
  for (int32 i = 0; i < list.GetTableCount(); ++i) {
    const UID uid = list.GetNthTableUID(i);
    if (KinsokuTableLists(db, uid) == classes) return uid;
  }
  return kInvalidUID;
}

}  // namespace

KinsokuSetImportOutcome ImportKinsokuSetsCmd::ImportOne(Database& db, KinsokuTableList& list,
                                                        const KinsokuSetValues& set) const {
  KinsokuSetImportOutcome outcome;
  outcome.fName = set.fName;
  const KedString name{WideString(set.fName)};
  // This comes before the tests of storing, so a set whose classes are there already is reported
  // as such even if its name could not be stored.
  if (const UID same = SameClasses(db, list, set.fClasses)) {
    // The name must lead to the very table that has the classes. If table "A" has them and the set
    // is called "B", the outcome is kSameAs with fOther "A".
    const bool sameName = list.GetTableUIDByName(name) == same;
    outcome.fKind = sameName ? KinsokuSetImportOutcome::kAlreadyThere : KinsokuSetImportOutcome::kSameAs;
    outcome.fOther = EncodeUTF8(KinsokuSetValuesOf(db, same).fName);
    return outcome;
  }
  // Stands for all the early returns below; it is replaced only once the table is made and added.
  outcome.fKind = KinsokuSetImportOutcome::kRefused;
  if (!KinsokuSetNameRule::Accepts(set.fName)) {
    outcome.fWhy = "no document can store its name";
    return outcome;
  }
  if (!Storable(set.fClasses)) {
    outcome.fWhy = "no document can store its classes";
    return outcome;
  }
  KedString newName = name;
  if (list.GetTableUIDByName(name) != kInvalidUID) {
    auto* naming = db.GetSession().GetUtilsBoss()->Get<IKinsokuTableUtils>();
    if (!naming) {
      outcome.fWhy = "its name is taken";
      return outcome;
    }
    naming->MakeNewTableName(&list, newName, kFalse);
    // The proposal differs from the name tested above, so it has to pass the rule itself before a
    // record is made with it.
    if (!KinsokuSetNameRule::Accepts(newName.Chars())) {
      outcome.fWhy = "its name is taken, and the name proposed instead would be too long";
      return outcome;
    }
  }
  const UID table = NewKinsokuTableRecord(db, newName.Chars(), set.fClasses, false);
  if (!table) {
    outcome.fWhy = "its table could not be made";
    return outcome;
  }
  list.AddUserTable(table);
  outcome.fKind = newName.Chars() == set.fName ? KinsokuSetImportOutcome::kImported : KinsokuSetImportOutcome::kRenamed;
  outcome.fImportedAs = newName.Chars();
  outcome.fTable = table;
  return outcome;
}

ErrorCode ImportKinsokuSetsCmd::Do(Database& db) {
  fOutcomes.clear();
  KinsokuTableList* list = KinsokuTableList::Of(db.Peek(OwnerUID(db)));
  if (!list) return kFailure;
  bool made = false;
  for (const KinsokuSetValues& set : fSets) {
    fOutcomes.push_back(ImportOne(db, *list, set));
    // A refused set does not stop the others: one table made out of three sets is still a success.
    made = made || fOutcomes.back().fTable != kInvalidUID;
  }
  return made ? kSuccess : kFailure;
}

namespace {

HostRegistration gRegistration([](ClassTable& classes, ImplementationRegistry& registry) {
  classes.Define(kImportKinsokuSetsCmdBoss, "kImportKinsokuSetsCmdBoss", {{IID_ICOMMAND, kImportKinsokuSetsCmdImpl}});
  registry.Install(HostFactory<ImportKinsokuSetsCmd>(kImportKinsokuSetsCmdImpl));
});

}  // namespace
