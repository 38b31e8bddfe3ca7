// kImportKinsokuSetsCmdBoss: kinsoku sets brought in from outside (another document, a set file)
// as new user tables of a list, after the user's other tables, all in the command's one undo step.
// Its item list is the list's owner, as for the create command; the sets are given with SetSets.
//
// Each set is taken in turn, against the list as the sets before it left it:
// - a set whose four classes, in order, equal those of a table of the list (a user or a built-in
//   one, whatever its name) is there already, and is not imported again;
// - a set whose name the list finds (its lookup by name, translated built-in names too) is imported
//   under the name the naming service proposes (IKinsokuTableUtils::MakeNewTableName);
// - a set whose name or characters no document can store (KinsokuSetNameRule, StoreCheck) is not
//   imported.
// Do answers kSuccess when it made at least one table; kFailure, having changed nothing, otherwise
// (then nothing is broadcast and no undo step is left).
#pragma once

#include <string>
#include <vector>

#include "doc/HostCommand.h"
#include "doc/KinsokuSetValues.h"

class KinsokuTableList;

// What became of one set.
struct KinsokuSetImportOutcome {
  enum Kind {
    kImported,      // under its own name
    kRenamed,       // under fImportedAs, its own name being taken
    kAlreadyThere,  // a table of the same name has the same classes
    kSameAs,        // the table fOther (another name) has the same classes
    kRefused,       // fWhy says what a document could not store
  };
  Kind fKind = kImported;
  std::u32string fName;        // as given
  std::u32string fImportedAs;  // the new table's name (kImported, kRenamed)
  std::string fOther;          // kSameAs: the other table's name as the user sees it
  std::string fWhy;            // kRefused: in English, a key of the string tables (KinsokuSetStrings.cpp)
  UID fTable = kInvalidUID;    // the new table (kImported, kRenamed)
};

class ImportKinsokuSetsCmd : public HostCommand {
 public:
  using HostCommand::HostCommand;
  void SetSets(std::vector<KinsokuSetValues> sets) { fSets = std::move(sets); }
  // One per set, in the sets' order, once the command was processed.
  const std::vector<KinsokuSetImportOutcome>& Outcomes() const { return fOutcomes; }
  ErrorCode Do(Database& db) override;

 private:
  KinsokuSetImportOutcome ImportOne(Database& db, KinsokuTableList& list, const KinsokuSetValues& set) const;

  std::vector<KinsokuSetValues> fSets;
  std::vector<KinsokuSetImportOutcome> fOutcomes;
};
