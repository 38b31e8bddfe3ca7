#include "doc/KinsokuSetImport.h"

#include <filesystem>

#include "CAlert.h"
#include "InterfacePtr.h"
#include "doc/Document.h"
#include "doc/DocumentStore.h"
#include "doc/Documents.h"
#include "doc/KinsokuSetFile.h"
#include "text/KinsokuTableList.h"

namespace KinsokuSetImport {

namespace {

std::string Quoted(const std::u32string& name) {
  return "\"" + EncodeUTF8(name) + "\"";
}

std::string Quoted(const std::string& text) {
  return "\"" + text + "\"";
}

// One line of the summary for each kind of outcome, in the order of KinsokuSetImportOutcome::Kind.
using LineMaker = std::string (*)(const KinsokuSetImportOutcome&);
constexpr LineMaker kLines[] = {
    [](const KinsokuSetImportOutcome& o) { return "Imported: " + Quoted(o.fName) + "."; },
    [](const KinsokuSetImportOutcome& o) {
      return "Imported as " + Quoted(o.fImportedAs) + " (the name " + Quoted(o.fName) + " is taken).";
    },
    [](const KinsokuSetImportOutcome& o) { return "Not imported: " + Quoted(o.fName) + ", which is there already."; },
    [](const KinsokuSetImportOutcome& o) {
      return "Not imported: " + Quoted(o.fName) + ", which has the same classes as " + Quoted(o.fOther) + ".";
    },
    [](const KinsokuSetImportOutcome& o) { return "Not imported: " + Quoted(o.fName) + ", since " + o.fWhy + "."; },
};

}  // namespace

DocumentBase& TableOwner(Session& session) {
  Documents& documents = session.Service<Documents>();
  if (Document* front = documents.Front()) return *front;
  return documents.Defaults();
}

StoreResult ReadDocumentSets(Session& session, const std::string& path, std::vector<KinsokuSetValues>* sets) {
  StoreResult result;
  std::unique_ptr<Document> source = DocumentStore::Open(session, path, &result);
  if (!source) return result;
  std::vector<KinsokuSetValues> found;
  if (KinsokuTableList* list = source->GetTableList())
    for (UID uid : list->UserTables()) found.push_back(KinsokuSetValuesOf(source->GetDatabase(), uid));
  *sets = std::move(found);
  return result;
}

std::vector<KinsokuSetImportOutcome> Import(DocumentBase& target, std::vector<KinsokuSetValues> sets) {
  Boss* root = target.GetRoot();
  InterfacePtr<ICommand> command(CmdUtils::CreateCommand(kImportKinsokuSetsCmdBoss));
  auto* import = dynamic_cast<ImportKinsokuSetsCmd*>(command.get());
  if (!root || !import) return {};
  import->SetItemList(UIDList(&target.GetDatabase(), target.GetDatabase().GetRootUID()));
  import->SetSets(std::move(sets));
  CmdUtils::ProcessCommand(import);
  return import->Outcomes();
}

std::string Summary(const std::vector<KinsokuSetImportOutcome>& outcomes, const std::string& source) {
  std::string text = "Kinsoku sets from " + Quoted(std::filesystem::path(source).filename().string()) + ":";
  for (const KinsokuSetImportOutcome& o : outcomes) text += "\n" + kLines[o.fKind](o);
  return text;
}

std::vector<KinsokuSetImportOutcome> ImportAndTell(DocumentBase& target, std::vector<KinsokuSetValues> sets,
                                                   const std::string& source) {
  std::vector<KinsokuSetImportOutcome> outcomes = Import(target, std::move(sets));
  CAlert::InformationAlert(KedString(Summary(outcomes, source)));
  return outcomes;
}

StoreResult ImportSetFile(DocumentBase& target, const std::string& path) {
  KinsokuSetValues set;
  StoreResult result = KinsokuSetFile::Read(path, &set);
  if (result) ImportAndTell(target, {std::move(set)}, path);
  return result;
}

}  // namespace KinsokuSetImport
