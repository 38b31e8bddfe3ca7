// Making kinsoku table records: the user's tables (commands, sample and test documents) and the
// built-in ones that every document and the defaults carry.
#pragma once

#include <array>
#include <string>

#include "IKinsokuTable.h"

class Database;
class KinsokuTableList;

using KinsokuLists = std::array<std::u32string, IKinsokuTable::kListCount>;

// A new table record named name with the four lists; editable unless builtIn (then the name is a
// translation key). Undoable like every record change. 0 when it could not be made.
UID NewKinsokuTableRecord(Database& db, const std::u32string& name, const KinsokuLists& lists, bool builtIn);

// The four lists of a table record (empty ones for a UID that names no table).
KinsokuLists KinsokuTableLists(Database& db, UID table);

// Adds the five built-in tables to list, in the built-in data's order, and makes Japanese hard
// the default.
void AddBuiltInKinsokuTables(Database& db, KinsokuTableList& list);
