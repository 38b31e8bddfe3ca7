// Bringing kinsoku sets in from outside, and telling the user what came of it: the user sets of
// another document file, a set file's set, the import itself (ImportKinsokuSetsCmd: one undo step)
// and the one alert that lists what was imported, what was renamed and what was left out.
#pragma once

#include <string>
#include <vector>

#include "doc/ImportKinsokuSetsCmd.h"
#include "doc/KinsokuSetValues.h"
#include "doc/StoreResult.h"

class DocumentBase;
class Session;
class Translations;

namespace KinsokuSetImport {

// What takes imported sets when the caller names nothing else: the owner of the kinsoku tables
// (IKinsokuTableUtils::QueryKinsokuTableOwner), the front document, else the defaults' workspace.
DocumentBase& TableOwner(Session& session);

// The user sets of the document file at path, in its order, into *sets (built-in sets are the
// host's own and never travel). The file is checked as File → Open checks it (DocumentStore::Open:
// a damaged, foreign or newer file is refused with its message) and nothing of it stays open.
StoreResult ReadDocumentSets(Session& session, const std::string& path, std::vector<KinsokuSetValues>* sets);

// Imports sets into target's list in one undo step (ImportKinsokuSetsCmd); answers what became of
// each set, in order.
std::vector<KinsokuSetImportOutcome> Import(DocumentBase& target, std::vector<KinsokuSetValues> sets);

// The alert's text in the user-interface locale (KinsokuSetStrings.cpp): a first line naming
// source ("Kinsoku sets from "a.kdoc":"), then one line per set, in order ("Imported: "Mine".",
// "Imported as "Mine copy" (the name "Mine" is taken).", "Not imported: "Old", which has the same
// classes as "Japanese Hard".").
std::string Summary(const Translations& translations, const std::vector<KinsokuSetImportOutcome>& outcomes,
                    const std::string& source);

// Import, then Summary in an information alert. source names where the sets came from (a path:
// the alert shows its file name).
std::vector<KinsokuSetImportOutcome> ImportAndTell(DocumentBase& target, std::vector<KinsokuSetValues> sets,
                                                   const std::string& source);

// Reads the set file at path (KinsokuSetFile::Read) and imports its set into target as
// ImportAndTell does. A file that is refused imports nothing and shows no alert: the result says
// why, for the caller to show.
StoreResult ImportSetFile(DocumentBase& target, const std::string& path);

}  // namespace KinsokuSetImport
