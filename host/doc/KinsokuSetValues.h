// One kinsoku set as plain values, apart from any document: what travels between documents and
// people (imported from another document, written to and read from a set file).
#pragma once

#include <string>

#include "KedTypes.h"
#include "text/KinsokuTableRecords.h"

class Database;

struct KinsokuSetValues {
  std::u32string fName;   // as the user sees it
  KinsokuLists fClasses;  // classes 0 to 3, in the table's order
  friend bool operator==(const KinsokuSetValues&, const KinsokuSetValues&) = default;
};

// The set of table record uid of db: its name as the user sees it (a built-in set's name
// translated in the user-interface locale) and its four classes. An empty set for a UID that
// names no table.
KinsokuSetValues KinsokuSetValuesOf(Database& db, UID uid);
