// The document loader on any bytes: the input is a file that the store opens as a document and,
// failing that, as a defaults file, through its public entry points (the file's checks, SQLite on
// the copy in memory, the checks of every value, the live records).
//
// Beyond not crashing, the loader keeps its promises: what it opens saves again and reads back as
// the same document; and opening, refusing or saving a file leaves no host object alive once the
// document is gone, and reports no assertion.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>

#include "FuzzFailure.h"
#include "FuzzFile.h"
#include "ImageByPosition.h"
#include "doc/Document.h"
#include "doc/DocumentStore.h"
#include "doc/Workspace.h"
#include "runtime/Session.h"

namespace {

Session& TheSession() {
  // No plug-ins: the loader needs only the host's own classes and built-in sets.
  static Session* session = new Session(Session::Options{});
  return *session;
}

// Where the round trip saves: a folder of the target's own (a save writes beside its file),
// removed when the target ends.
class SaveFolder {
 public:
  SaveFolder() : fFolder((std::filesystem::temp_directory_path() / "kedfuzz-XXXXXX").string()) {
    if (!mkdtemp(fFolder.data())) FuzzFailure("cannot make a folder for the saved documents");
  }
  ~SaveFolder() {
    std::error_code ec;
    std::filesystem::remove_all(fFolder, ec);
  }
  std::string File() const { return fFolder + "/saved.kdoc"; }

 private:
  std::string fFolder;
};

std::string SavePath() {
  static const SaveFolder folder;
  return folder.File();
}

void RequireSameAfterSaving(const StoreImage& opened, const StoreImage& reopened, const char* what) {
  if (ImageByPosition(opened) == ImageByPosition(reopened)) return;
  FuzzFailure(std::string("an opened ") + what + " saved and read back is another");
}

void Fail(const char* step, const StoreResult& r) {
  FuzzFailure(std::string(step) + ": " + r.Describe());
}

void RoundTrip(Session& session, Document& doc) {
  const StoreImage image = DocumentStore::ImageOf(doc);
  StoreResult r = DocumentStore::Save(doc, SavePath());
  if (!r) Fail("an opened document does not save", r);
  std::unique_ptr<Document> back = DocumentStore::Open(session, SavePath(), &r);
  if (!back) Fail("a saved document does not open", r);
  RequireSameAfterSaving(image, DocumentStore::ImageOf(*back), "document");
}

void RoundTrip(Session& session, Workspace& defaults, const Settings::Map& settings) {
  const StoreImage image = DocumentStore::ImageOf(defaults, settings);
  StoreResult r = DocumentStore::SaveDefaults(defaults, settings, SavePath());
  if (!r) Fail("opened defaults do not save", r);
  Settings::Map settingsBack;
  std::unique_ptr<Workspace> back = DocumentStore::OpenDefaults(session, SavePath(), &settingsBack, &r);
  if (!back) Fail("saved defaults do not open", r);
  RequireSameAfterSaving(image, DocumentStore::ImageOf(*back, settingsBack), "defaults file");
}

void Open(Session& session, const std::string& path) {
  StoreResult result;
  if (std::unique_ptr<Document> doc = DocumentStore::Open(session, path, &result)) {
    RoundTrip(session, *doc);
    return;
  }
  Settings::Map settings;
  if (std::unique_ptr<Workspace> defaults = DocumentStore::OpenDefaults(session, path, &settings, &result))
    RoundTrip(session, *defaults, settings);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static FuzzFile file;
  Session& session = TheSession();
  const ObjectAccount::Mark mark = session.Account().Current();
  const size_t assertions = session.Assertions().Records().size();
  Open(session, file.Hold(data, size));
  if (session.Assertions().Records().size() != assertions)
    FuzzFailure("opening reported an assertion: " + session.Assertions().Records().back().fMessage);
  if (auto left = session.Account().LeftSince(mark); !left.empty())
    FuzzFailure("opening left objects alive: " + session.Account().Describe(left));
  return 0;
}
