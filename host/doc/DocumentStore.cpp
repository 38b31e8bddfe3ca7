/*
 * Turns a live document or workspace into a StoreImage and back, leaving the disk to StoreFile.
 * Saving runs ImageOf and then Write, which hands over the path and clears the modified mark once
 * the write has succeeded. Opening runs Read: StoreFile::Read yields the image, Fill builds a new
 * object from it, and a non-empty list of problems discards that object. Stored UIDs mean nothing
 * in the new database, so FillTables maps stored table UIDs to live ones and the story runs are
 * translated through that map.
 */
#include "doc/DocumentStore.h"

#include <map>

#include "IKinsokuTable.h"
#include "doc/Database.h"
#include "doc/Document.h"
#include "doc/SettingsFile.h"
#include "doc/Workspace.h"
#include "text/BuiltInKinsokuData.h"
#include "text/KinsokuTable.h"
#include "text/KinsokuTableList.h"
#include "text/KinsokuTableRecords.h"
#include "text/SelectionManager.h"
#include "text/StoryList.h"
#include "text/StoryText.h"

namespace {

std::string NameOf(Database& db, UID uid) {
  auto* name = db.Get<ISetNameData>(uid);
  return name ? name->GetName().GetUTF8() : std::string();
}

void AddTables(const DocumentBase& file, StoreImage* image) {
  Database& db = file.GetDatabase();
  KinsokuTableList* list = file.GetTableList();
  if (!list) return;
  for (int32 i = 0; i < list->GetTableCount(); ++i) {
    UID uid = list->GetNthTableUID(i);
    auto* table = db.Get<KinsokuTable>(uid);
    if (!table) continue;
    StoredKinsokuTable t;
    t.fUID = uid;
    t.fName = NameOf(db, uid);
    t.fBuiltIn = !table->IsEditable();
    t.fLists = table->Lists();
    image->fTables.push_back(std::move(t));
  }
  // A default that has left the list is stored as none; on reading, the default that came with the
  // new root then stays.
  UID def = list->GetDefaultTableUID();
  image->fDefaultTable = list->Contains(def) ? def : kInvalidUID;
}

// Maps the file's table UIDs to the records of file (made for user sets, found for built-in ones).
std::map<UID, UID> FillTables(DocumentBase& file, const StoreImage& image, std::vector<std::string>* problems) {
  std::map<UID, UID> uids;
  Database& db = file.GetDatabase();
  KinsokuTableList* list = file.GetTableList();
  if (!list) {
    problems->push_back("the document has no list of kinsoku sets");
    return uids;
  }
  // Built-in sets are matched by name. If the file's built-in set has UID 12 and the live set of
  // that name is record 3, uids[12] becomes 3, and a run stored with 12 is later given set 3.
  std::map<std::string, UID> builtIns;
  for (UID uid : list->BuiltInTables()) builtIns[NameOf(db, uid)] = uid;
  for (const StoredKinsokuTable& t : image.fTables) {
    const std::string what = "kinsoku set " + std::to_string(t.fUID);
    auto builtIn = builtIns.find(t.fName);
    if (t.fBuiltIn) {
      if (builtIn == builtIns.end()) {
        problems->push_back(what + " claims to be the built-in set \"" + t.fName +
                            "\", which this program does not have");
        continue;
      }
      uids[t.fUID] = builtIn->second;
      continue;
    }
    // The name is looked up both among the live records and in the built-in data, so a user set
    // cannot take a built-in key even if this list lacks that set.
    if (builtIn != builtIns.end() || FindBuiltInKinsokuSet(t.fName)) {
      problems->push_back(what + " is a user set with the name of the built-in set \"" + t.fName + "\"");
      continue;
    }
    UID uid = NewKinsokuTableRecord(db, DecodeUTF8(t.fName), t.fLists, false);
    if (!uid) {
      problems->push_back(what + " could not be made");
      continue;
    }
    list->AddUserTable(uid);
    uids[t.fUID] = uid;
  }
  // Resolved last, since the default may be any set mapped above.
  if (image.fDefaultTable != kInvalidUID) {
    auto it = uids.find(image.fDefaultTable);
    if (it != uids.end()) list->SetDefaultTableUID(it->second);
  }
  return uids;
}

void Settle(DocumentBase& file) {
  file.GetDatabase().ClearHistory();
  file.SetModified(false);
}

// Writes image to path; on success file takes the path and is no longer modified.
StoreResult Write(DocumentBase& file, const std::string& path, const StoreImage& image) {
  StoreResult r = StoreFile::Write(path, image);
  // Path and mark change together and only on success: after a failed save the file still has its
  // old path and still counts as modified.
  if (r) {
    file.SetPath(path);
    file.SetModified(false);
  }
  return r;
}

// A new File (a document or a workspace) filled from the file at path, which *image holds then;
// nil on failure, with the message in *result (refused: what became of the file when its data is
// invalid).
template <class File>
std::unique_ptr<File> Read(Session& session, const std::string& path, StoreKind kind, const char* refused,
                           StoreImage* image, StoreResult* result) {
  // Callers may pass no result; the local one then takes the outcome, so the steps below need no
  // null checks.
  StoreResult local;
  StoreResult& r = result ? *result : local;
  r = StoreFile::Read(path, kind, image);
  if (!r) return nullptr;
  auto file = std::make_unique<File>(session);
  std::vector<std::string> problems = DocumentStore::Fill(*file, *image);
  if (!problems.empty()) {
    r = StoreResult::Failure("\"" + path + "\" holds invalid data; " + refused + ".", std::move(problems));
    return nullptr;
  }
  // Set after the fill has passed, so an object that carries this path was read completely.
  file->SetPath(path);
  return file;
}

}  // namespace

StoreImage DocumentStore::ImageOf(const Document& doc) {
  StoreImage image;
  image.fKind = StoreKind::kDocument;
  image.fMeasure = doc.GetMeasure();
  AddTables(doc, &image);
  Database& db = doc.GetDatabase();
  KinsokuTableList* list = doc.GetTableList();
  for (int32 i = 0; i < doc.StoryCount(); ++i) {
    StoryText* text = doc.Story(i);
    if (!text) continue;
    StoredStory s;
    s.fUID = doc.StoryUID(i);
    s.fText = text->GetText().Chars();
    for (const StoryRun& r : text->Runs()) {
      // Empty runs cover no characters and are left out of the image.
      if (r.fEnd <= r.fStart) continue;
      // A set that left the list is shown as no set; it is stored so.
      UID set = list && list->Contains(r.fSet) && db.IsValidUID(r.fSet) ? r.fSet : kInvalidUID;
      s.fRuns.push_back({r.fStart, r.fEnd, set});
    }
    image.fStories.push_back(std::move(s));
  }
  const SelectionManager& sel = doc.Selection();
  // Compared with the stories just put into the image, so the stored selection cannot name a story
  // that was skipped above for having no text.
  bool listed = false;
  for (const StoredStory& s : image.fStories) listed = listed || s.fUID == sel.GetStoryUID();
  // A selection in a story that is no longer the document's is no selection.
  if (listed && sel.GetStory()) {
    int32 start = 0, end = 0;
    sel.GetRange(&start, &end);
    image.fSelection = {sel.GetStoryUID(), start, end};
  }
  return image;
}

StoreImage DocumentStore::ImageOf(const Workspace& workspace, const Settings::Map& settings) {
  StoreImage image;
  image.fKind = StoreKind::kDefaults;
  AddTables(workspace, &image);
  image.fSettings = SettingsFile::Storable(settings);
  return image;
}

std::vector<std::string> DocumentStore::Fill(Document& doc, const StoreImage& image) {
  // Problems are gathered without stopping the fill, so one refusal can list them all. The order
  // of steps matters: the root holds the table list, the tables must be mapped before runs can
  // name them, and the stories must exist before one is selected.
  std::vector<std::string> problems;
  // One sequence around the whole fill: each record's state is noted once, not at every write.
  doc.GetDatabase().BeginSequence();
  doc.InitRoot();
  doc.SetMeasure(image.fMeasure);
  std::map<UID, UID> tables = FillTables(doc, image, &problems);
  // A stored UID without a live table gives kInvalidUID, and the run is then left as AddStory made
  // it, with no set.
  auto table = [&](UID stored) {
    auto it = tables.find(stored);
    return it == tables.end() ? kInvalidUID : it->second;
  };
  int32 selected = -1;
  for (const StoredStory& s : image.fStories) {
    UID uid = doc.AddStory(WideString(s.fText));
    StoryText* text = uid ? doc.GetDatabase().Get<StoryText>(uid) : nullptr;
    if (!text) {
      problems.push_back("story " + std::to_string(s.fUID) + " could not be made");
      continue;
    }
    for (const StoredRun& r : s.fRuns)
      if (UID set = table(r.fTable)) text->SetSet(r.fStart, r.fEnd, set);
    // AddStory appends, so the story just made is the last: when it is the third, StoryCount() is
    // 3 and its index 2. Taking the index from the live document keeps it right when an earlier
    // story could not be made.
    if (s.fUID == image.fSelection.fStory) selected = doc.StoryCount() - 1;
  }
  if (selected >= 0)
    doc.Select(selected, image.fSelection.fStart, image.fSelection.fEnd);
  else
    doc.SelectNothing();
  doc.GetDatabase().EndSequence();
  // Comes after the sequence has ended, so what the fill recorded is dropped with the history and
  // opening a file leaves nothing to undo.
  Settle(doc);
  return problems;
}

std::vector<std::string> DocumentStore::Fill(Workspace& workspace, const StoreImage& image) {
  std::vector<std::string> problems;
  // FillTables needs a root with a table list, which InitNew makes. The image's settings are not
  // used here; OpenDefaults hands them on.
  workspace.InitNew();
  workspace.GetDatabase().BeginSequence();
  FillTables(workspace, image, &problems);
  workspace.GetDatabase().EndSequence();
  Settle(workspace);
  return problems;
}

StoreResult DocumentStore::Save(Document& doc, const std::string& path) {
  const std::string target = path.empty() ? doc.GetPath() : path;
  if (target.empty()) return StoreResult::Failure("Cannot save the document: it has no file yet.");
  return Write(doc, target, ImageOf(doc));
}

std::unique_ptr<Document> DocumentStore::Open(Session& session, const std::string& path, StoreResult* result) {
  StoreImage image;
  return Read<Document>(session, path, StoreKind::kDocument, "it was not opened", &image, result);
}

StoreResult DocumentStore::SaveDefaults(Workspace& workspace, const Settings::Map& settings, const std::string& path) {
  return Write(workspace, path, ImageOf(workspace, settings));
}

std::unique_ptr<Workspace> DocumentStore::OpenDefaults(Session& session, const std::string& path,
                                                       Settings::Map* settings, StoreResult* result) {
  StoreImage image;
  auto workspace = Read<Workspace>(session, path, StoreKind::kDefaults, "the defaults were not read", &image, result);
  // The settings are replaced only once the workspace has been read, so a failure leaves the
  // caller's map as it was.
  if (workspace && settings) *settings = std::move(image.fSettings);
  return workspace;
}
