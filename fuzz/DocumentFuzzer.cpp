// The document loader on any bytes: the input is a file that the store opens as a document and,
// failing that, as a defaults file, through its public entry points (the file's checks, SQLite on
// the copy in memory, the checks of every value, the live records).
//
// Beyond not crashing, the loader must keep two promises: what it opens can be saved again (the
// image of the opened document passes the store's own checks), and opening or refusing a file
// leaves no host object alive once the document is gone, and reports no assertion.
#include <cstddef>
#include <cstdint>

#include "FuzzFailure.h"
#include "FuzzFile.h"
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

void RequireSaveable(const StoreImage& image, const char* what) {
  std::vector<std::string> problems = StoreFile::Check(image);
  if (problems.empty()) return;
  std::string list;
  for (const std::string& p : problems) list += "\n  " + p;
  FuzzFailure(std::string("an opened ") + what + " would not save:" + list);
}

void Open(Session& session, const std::string& path) {
  StoreResult result;
  if (std::unique_ptr<Document> doc = DocumentStore::Open(session, path, &result)) {
    RequireSaveable(DocumentStore::ImageOf(*doc), "document");
    return;
  }
  Settings::Map settings;
  if (std::unique_ptr<Workspace> defaults = DocumentStore::OpenDefaults(session, path, &settings, &result))
    RequireSaveable(DocumentStore::ImageOf(*defaults, settings), "defaults file");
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
