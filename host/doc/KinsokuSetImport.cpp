/*
 * Brings sets from a document or a set file into the table list of a target and tells the user
 * what became of each. Reading only yields values; Import alone runs the command that changes the
 * target, and Summary puts its outcomes into words. ImportAndTell joins these two and shows the
 * alert, and ImportSetFile puts the reading of a file before them. A source that cannot be read
 * comes back as a failed StoreResult without an alert from here, while a set that is turned down
 * appears only in the summary.
 */
#include "doc/KinsokuSetImport.h"

#include <filesystem>

#include "CAlert.h"
#include "InterfacePtr.h"
#include "doc/Document.h"
#include "doc/DocumentStore.h"
#include "doc/Documents.h"
#include "doc/KinsokuSetFile.h"
#include "runtime/Translations.h"
#include "text/KinsokuTableList.h"

namespace KinsokuSetImport {

namespace {

// The translation of pattern with ^1 and ^2 replaced by the names given, as they are.
std::string Line(const Translations& translations, const char* pattern, const std::string& first,
                 const std::string& second = std::string()) {
  // The pattern is translated with its placeholders still in it, so a translation may put the
  // names in another order.
  KedString text(translations.Translate(pattern));
  ReplaceStringParameters(&text, KedString(first), KedString(second));
  return text.GetUTF8();
}

// One line of the summary for each kind of outcome, in the order of KinsokuSetImportOutcome::Kind.
using LineMaker = std::string (*)(const Translations&, const KinsokuSetImportOutcome&);
// Summary uses the outcome's kind as an index without a check, so a new kind needs its line at the
// matching place.
constexpr LineMaker kLines[] = {
    [](const Translations& t, const KinsokuSetImportOutcome& o) {
      return Line(t, "Imported: \"^1\".", EncodeUTF8(o.fName));
    },
    [](const Translations& t, const KinsokuSetImportOutcome& o) {
      return Line(t, "Imported as \"^1\" (the name \"^2\" is taken).", EncodeUTF8(o.fImportedAs), EncodeUTF8(o.fName));
    },
    [](const Translations& t, const KinsokuSetImportOutcome& o) {
      return Line(t, "Not imported: \"^1\", which is there already.", EncodeUTF8(o.fName));
    },
    [](const Translations& t, const KinsokuSetImportOutcome& o) {
      return Line(t, "Not imported: \"^1\", which has the same classes as \"^2\".", EncodeUTF8(o.fName), o.fOther);
    },
    [](const Translations& t, const KinsokuSetImportOutcome& o) {
      // The reason is itself a key of the string tables and is translated before it goes into the
      // line.
      return Line(t, "Not imported: \"^1\", since ^2.", EncodeUTF8(o.fName), t.Translate(o.fWhy));
    },
};

}  // namespace

// The front document, or the defaults when no document is open at the front.
DocumentBase& TableOwner(Session& session) {
  Documents& documents = session.Service<Documents>();
  if (Document* front = documents.Front()) return *front;
  return documents.Defaults();
}

StoreResult ReadDocumentSets(Session& session, const std::string& path, std::vector<KinsokuSetValues>* sets) {
  StoreResult result;
  // The source document lives only as long as this function, so its sets are handed on as values
  // and not as UIDs.
  std::unique_ptr<Document> source = DocumentStore::Open(session, path, &result);
  if (!source) return result;
  std::vector<KinsokuSetValues> found;
  // Only user tables are taken. A document without a list, or without user tables, gives no sets
  // and still succeeds.
  if (KinsokuTableList* list = source->GetTableList())
    for (UID uid : list->UserTables()) found.push_back(KinsokuSetValuesOf(source->GetDatabase(), uid));
  *sets = std::move(found);
  return result;
}

std::vector<KinsokuSetImportOutcome> Import(DocumentBase& target, std::vector<KinsokuSetValues> sets) {
  Boss* root = target.GetRoot();
  InterfacePtr<ICommand> command(CmdUtils::CreateCommand(kImportKinsokuSetsCmdBoss));
  // The concrete class is needed for SetSets and Outcomes, which ICommand does not offer. If the
  // cast fails, nothing is processed and no outcomes come back.
  auto* import = dynamic_cast<ImportKinsokuSetsCmd*>(command.get());
  if (!root || !import) return {};
  import->SetItemList(UIDList(&target.GetDatabase(), target.GetDatabase().GetRootUID()));
  import->SetSets(std::move(sets));
  // The returned code is left aside: a failure also covers sets that were all there already, and
  // the outcomes tell such cases apart.
  CmdUtils::ProcessCommand(import);
  return import->Outcomes();
}

std::string Summary(const Translations& translations, const std::vector<KinsokuSetImportOutcome>& outcomes,
                    const std::string& source) {
  // Only the last part of the path is shown: "sets/News.txt" becomes "News.txt".
  std::string text = Line(translations, "Kinsoku sets from \"^1\":", std::filesystem::path(source).filename().string());
  for (const KinsokuSetImportOutcome& o : outcomes) text += "\n" + kLines[o.fKind](translations, o);
  return text;
}

std::vector<KinsokuSetImportOutcome> ImportAndTell(DocumentBase& target, std::vector<KinsokuSetValues> sets,
                                                   const std::string& source) {
  std::vector<KinsokuSetImportOutcome> outcomes = Import(target, std::move(sets));
  CAlert::InformationAlert(KedString(Summary(target.GetSession().Service<Translations>(), outcomes, source)));
  return outcomes;
}

StoreResult ImportSetFile(DocumentBase& target, const std::string& path) {
  KinsokuSetValues set;
  StoreResult result = KinsokuSetFile::Read(path, &set);
  // The result speaks of the reading alone and stays a success even when the set was not imported.
  if (result) ImportAndTell(target, {std::move(set)}, path);
  return result;
}

}  // namespace KinsokuSetImport
