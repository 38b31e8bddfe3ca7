// Reading needs no write access: a document and the defaults open from a truly read-only place,
// and saving there fails with a message that names the cause, leaving everything as it was.
//
// The place is made read-only twice over: by a read-only mount in namespaces of a child process's
// own, where the system allows it (the superuser's file modes would not stop a write), and by a
// disk that refuses every change, which works everywhere. Both must show the same.
#include <unistd.h>

#include <functional>
#include <sstream>

#include "HostFixture.h"
#include "ReadOnlyMount.h"
#include "StoreDisks.h"
#include "StoreTestFiles.h"
#include "doc/DocumentStore.h"
#include "doc/Documents.h"
#include "doc/StoredDefaults.h"
#include "doc/Workspace.h"

using namespace storetest;

namespace {

// What check observed in a child process that sees dir through a read-only mount; empty with
// *refused when the system allows no such mount.
std::string ObservedOnReadOnlyMount(const std::string& dir, const std::function<std::string()>& check,
                                    std::string* refused) {
  int status = 0;
  const std::string message = AnswerOfChild(
      [&] {
        std::string why;
        return MakeReadOnlyForThisProcess(dir, &why) ? "M" + check() : "R" + why;
      },
      &status);
  if (message.empty()) return *refused = "the child reported nothing (status " + std::to_string(status) + ")", "";
  if (message[0] == 'R') return *refused = message.substr(1), "";
  return message.substr(1);
}

class StoreReadOnlyTest : public HostFixture {
 protected:
  ScratchFolder fFolder;
};

TEST_F(StoreReadOnlyTest, DocumentsAndDefaultsOpenFromAReadOnlyPlaceAndSavingThereSaysWhy) {
  const std::string dir = fFolder / "medium";
  ASSERT_EQ(::mkdir(dir.c_str(), 0755), 0);
  const std::string path = dir + "/doc.kdoc";
  const std::string defaults = dir + "/defaults.kdoc";
  Document original(session());
  FillRichDocument(original);
  ASSERT_TRUE(DocumentStore::Save(original, path).fOK);
  {
    Workspace ws(session());
    ws.InitNew();
    AddUserSet(ws, U"Shared", {U"。", U"", U"", U""});
    ASSERT_TRUE(DocumentStore::SaveDefaults(ws, {{"kept", "value"}}, defaults).fOK);
  }
  const std::string expectedDocument = Describe(original);

  auto check = [&] {
    std::ostringstream out;
    StoreResult r;
    auto doc = DocumentStore::Open(session(), path, &r);
    if (!doc) return "open: " + r.Describe();
    out << "open: " << (Describe(*doc) == expectedDocument ? "as saved" : "differs") << "\n";
    doc->Story(0)->SetText(WideString(U"変えた。"));
    out << "save: " << DocumentStore::Save(*doc).fMessage << "\n";
    out << "save as: " << DocumentStore::Save(*doc, dir + "/new.kdoc").fMessage << "\n";
    out << "still modified: " << doc->IsModified() << ", at " << doc->GetPath() << "\n";

    StoredDefaults& stored = session().Service<StoredDefaults>();
    stored.SetPath(defaults);
    r = stored.Load();
    Documents& documents = session().Service<Documents>();
    out << "defaults: " << (r.fOK ? "read" : r.Describe()) << ", Shared "
        << (documents.Defaults().GetTableList()->GetTableUIDByName(KedString("Shared")) ? "there" : "missing") << "\n";
    AddUserSet(documents.Defaults(), U"Later", {U"、", U"", U"", U""});
    out << "defaults save: " << stored.SaveIfChanged().fMessage << "\n";
    stored.SetPath(dir + "/none/defaults.kdoc");
    documents.CloseDefaults();
    return out.str();
  };
  const std::string expected =
      "open: as saved\n"
      "save: Cannot save \"" +
      path +
      "\": the file system is read-only.\n"
      "save as: Cannot save \"" +
      dir +
      "/new.kdoc\": the file system is read-only.\n"
      "still modified: 1, at " +
      path +
      "\n"
      "defaults: read, Shared there\n"
      "defaults save: Cannot save \"" +
      defaults + "\": the file system is read-only.\n";

  const auto before = FolderState(dir);
  std::string refused;
  const std::string onMount = ObservedOnReadOnlyMount(dir, check, &refused);
  if (refused.empty()) {
    EXPECT_EQ(onMount, expected) << "on a read-only mount";
  } else {
    std::cerr << "note: no read-only mount here (" << refused << "); the refusing disk stands for it\n";
    RecordProperty("read_only_mount", "refused: " + refused);
  }
  EXPECT_EQ(FolderState(dir), before);
  {
    ReadOnlyDisk disk;
    EXPECT_EQ(check(), expected) << "on a disk that refuses every change";
  }
  EXPECT_EQ(FolderState(dir), before);
}

}  // namespace
