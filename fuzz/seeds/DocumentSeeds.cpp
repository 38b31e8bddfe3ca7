#include <sqlite3.h>

#include <filesystem>

#include "SeedFolder.h"
#include "Seeds.h"
#include "UserSets.h"
#include "doc/DocumentStore.h"
#include "doc/Documents.h"
#include "runtime/Settings.h"
#include "text/KinsokuTableList.h"
#include "text/StoryText.h"

namespace {

// The seed name written again with SQLite's smallest pages: the same contents in a fraction of
// the bytes, which the fuzzer mutates faster and more to the point. Answers its path.
std::string WithSmallPages(const SeedFolder& folder, const std::string& name) {
  const std::string small = folder.PathOf("small-pages-" + name);
  std::filesystem::copy_file(folder.PathOf(name), small);
  sqlite3* db = nullptr;
  int rc = sqlite3_open(small.c_str(), &db);
  if (rc == SQLITE_OK) rc = sqlite3_exec(db, "PRAGMA page_size=512; VACUUM", nullptr, nullptr, nullptr);
  sqlite3_close(db);
  if (rc != SQLITE_OK) SeedFailure("cannot write " + small + " with small pages");
  return small;
}

void Save(Document& doc, const SeedFolder& folder, const std::string& name) {
  StoreResult r = DocumentStore::Save(doc, folder.PathOf(name));
  if (!r) SeedFailure(r.Describe());
  if (!DocumentStore::Open(doc.GetSession(), WithSmallPages(folder, name), &r)) SeedFailure(r.Describe());
}

// User sets as a typesetter makes them: CJK and Latin classes, an empty one, a long one, a name
// beyond the BMP; and text whose runs name them.
void AddUserSets(Document& doc) {
  KinsokuTableList* list = doc.GetTableList();
  std::u32string longClass;
  for (char32_t c = U'一'; c < U'一' + 400; ++c) longClass += c;
  const UID mine = AddUserSetTo(list, "Mine", {U"、。」）", U"「（", U"—…", U"‥〳〴"});
  const UID latin = AddUserSetTo(list, "Latin only", {U".,;:!?)]}", U"([{", U"", U""});
  AddUserSetTo(list, "Empty", {U"", U"", U"", U""});
  const UID wide = AddUserSetTo(list, "𠀋 long", {longClass, U"𠀋𡈽", U"", U"〜～"});
  if (!mine || !latin || !wide) SeedFailure("the create command refused a user set");
  doc.AddStory(WideString("「禁則」の例です。Latin, too."), mine);
  if (StoryText* story = doc.Story(doc.StoryCount() - 1)) {
    story->AppendText(WideString("𠀋𡈽の文字。"), wide);
    story->SetSet(5, 9, latin);
  }
  doc.Select(doc.StoryCount() - 1, 2, 6);
}

}  // namespace

void WriteDocumentSeeds(Session& session, const SeedFolder& folder) {
  Documents& documents = session.Service<Documents>();
  Save(documents.OpenSample(), folder, "sample.kdoc");
  Save(documents.NewDocument(), folder, "new.kdoc");
  Document& measured = documents.NewDocument();
  measured.SetMeasure(37);  // the measure row of the meta table, to be mutated too
  Save(measured, folder, "measured.kdoc");

  Document& sets = documents.OpenSample();
  AddUserSets(sets);
  Save(sets, folder, "user-sets.kdoc");

  Document& plain = documents.NewDocument();
  AddUserSets(plain);
  plain.SelectNothing();
  Save(plain, folder, "user-sets-no-selection.kdoc");
  documents.CloseAll();

  Workspace& defaults = documents.Defaults();
  AddUserSetTo(defaults.GetTableList(), "Default of mine", {U"、。", U"「", U"", U""});
  Settings::Map settings = Settings::Defaults();
  settings[Settings::kDefaultFontKey] = "Noto Sans CJK JP";
  StoreResult r = DocumentStore::SaveDefaults(defaults, settings, folder.PathOf("defaults.kdoc"));
  if (!r) SeedFailure(r.Describe());
  if (!DocumentStore::OpenDefaults(session, WithSmallPages(folder, "defaults.kdoc"), nullptr, &r))
    SeedFailure(r.Describe());
  documents.CloseDefaults();
}
