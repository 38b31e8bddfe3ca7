#include "SeedFolder.h"
#include "Seeds.h"
#include "UserSets.h"
#include "doc/DocumentStore.h"
#include "doc/Documents.h"
#include "runtime/Settings.h"
#include "text/KinsokuTableList.h"
#include "text/StoryText.h"

namespace {

void Save(Document& doc, const SeedFolder& folder, const std::string& name) {
  StoreResult r = DocumentStore::Save(doc, folder.PathOf(name));
  if (!r) SeedFailure(r.Describe());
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
  documents.CloseDefaults();
}
