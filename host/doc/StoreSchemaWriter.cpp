// Writing: the image as the rows of a new database in memory, serialised.
#include <new>

#include "WideString.h"
#include "doc/SettingsFile.h"
#include "doc/SqliteHandles.h"
#include "doc/StoreSchema.h"

namespace {

// The order of tables and stories is kept in position, since uid is the primary key and says
// nothing about order. meta.value has no declared type, so one column takes both integers and
// text. In run the pair (story, start_char) is the key: two runs of one story that start at the
// same character make the second insert fail, and the whole write with it.
const char* const kTables[] = {
    "CREATE TABLE meta(key TEXT PRIMARY KEY NOT NULL, value NOT NULL)",
    "CREATE TABLE kinsoku_table(uid INTEGER PRIMARY KEY, position INTEGER NOT NULL UNIQUE, name TEXT NOT NULL, "
    "built_in INTEGER NOT NULL, list0 TEXT NOT NULL, list1 TEXT NOT NULL, list2 TEXT NOT NULL, list3 TEXT NOT NULL)",
    "CREATE TABLE story(uid INTEGER PRIMARY KEY, position INTEGER NOT NULL UNIQUE, text TEXT NOT NULL)",
    "CREATE TABLE run(story INTEGER NOT NULL, start_char INTEGER NOT NULL, end_char INTEGER NOT NULL, "
    "kinsoku_table INTEGER NOT NULL, PRIMARY KEY(story, start_char))",
    "CREATE TABLE selection(story INTEGER NOT NULL, start_char INTEGER NOT NULL, end_char INTEGER NOT NULL)",
    "CREATE TABLE setting(key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL)",
};

// The rows of image, inside the caller's transaction; answers the SQLite result.
int WriteRows(SqliteConnection& db, const StoreImage& image) {
  int rc = db.Exec("PRAGMA application_id=" + std::to_string(StoreSchema::kApplicationID));
  if (rc == SQLITE_OK) rc = db.Exec("PRAGMA user_version=" + std::to_string(StoreSchema::kFormatVersion));
  // After a failure the remaining statements are skipped and rc keeps the first error.
  for (const char* sql : kTables)
    if (rc == SQLITE_OK) rc = db.Exec(sql);
  if (rc != SQLITE_OK) return rc;
  // A finished INSERT answers SQLITE_DONE, not SQLITE_OK, so DONE leaves rc as it was and any
  // other answer is stored there. Since rc is captured by reference, the callers below can return
  // it as soon as done is false.
  auto done = [&](int stepRC) {
    if (stepRC != SQLITE_DONE) rc = stepRC;
    return rc == SQLITE_OK;
  };
  {
    SqliteStatement meta(db.fDB, "INSERT INTO meta(key, value) VALUES(?1, ?2)");
    if ((rc = meta.PrepareResult()) != SQLITE_OK) return rc;
    // One prepared statement serves every row of meta; both parameters are bound anew before each
    // Run.
    meta.Text(1, "format");
    meta.Int(2, StoreSchema::kFormatVersion);
    if (!done(meta.Run())) return rc;
    meta.Text(1, "kind");
    meta.Text(2, image.fKind == StoreKind::kDefaults ? "defaults" : "document");
    if (!done(meta.Run())) return rc;
    meta.Text(1, "default_table");
    meta.Int(2, image.fDefaultTable);
    if (!done(meta.Run())) return rc;
    // Only a document has a measure row; a store of defaults goes without the key.
    if (image.fKind == StoreKind::kDocument) {
      meta.Text(1, "measure");
      meta.Int(2, image.fMeasure);
      if (!done(meta.Run())) return rc;
    }
  }
  {
    SqliteStatement table(db.fDB,
                          "INSERT INTO kinsoku_table(uid, position, name, built_in, list0, list1, list2, list3) "
                          "VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)");
    if ((rc = table.PrepareResult()) != SQLITE_OK) return rc;
    // Counts from 0 in the order of fTables. The column is UNIQUE, so the number goes up once for
    // each row.
    int64 position = 0;
    for (const StoredKinsokuTable& t : image.fTables) {
      table.Int(1, t.fUID);
      table.Int(2, position++);
      table.Text(3, t.fName);
      table.Int(4, t.fBuiltIn ? 1 : 0);
      // Lists 0 to 3 go to parameters 5 to 8, the columns list0 to list3.
      for (int i = 0; i < 4; ++i) table.Text(5 + i, EncodeUTF8(t.fLists[size_t(i)]));
      if (!done(table.Run())) return rc;
    }
  }
  {
    SqliteStatement story(db.fDB, "INSERT INTO story(uid, position, text) VALUES(?1, ?2, ?3)");
    SqliteStatement run(db.fDB, "INSERT INTO run(story, start_char, end_char, kinsoku_table) VALUES(?1, ?2, ?3, ?4)");
    // The || stops at the first failure, so rc holds the error of the statement that failed first.
    if ((rc = story.PrepareResult()) != SQLITE_OK || (rc = run.PrepareResult()) != SQLITE_OK) return rc;
    int64 position = 0;
    for (const StoredStory& s : image.fStories) {
      story.Int(1, s.fUID);
      story.Int(2, position++);
      story.Text(3, EncodeUTF8(s.fText));
      if (!done(story.Run())) return rc;
      // Runs carry their story's uid, not its position. A story without runs writes its story row
      // alone.
      for (const StoredRun& r : s.fRuns) {
        run.Int(1, s.fUID);
        run.Int(2, r.fStart);
        run.Int(3, r.fEnd);
        run.Int(4, r.fTable);
        if (!done(run.Run())) return rc;
      }
    }
  }
  // A story of 0 stands for no selection, and the selection table then stays empty.
  if (image.fSelection.fStory != 0) {
    SqliteStatement sel(db.fDB, "INSERT INTO selection(story, start_char, end_char) VALUES(?1, ?2, ?3)");
    if ((rc = sel.PrepareResult()) != SQLITE_OK) return rc;
    sel.Int(1, image.fSelection.fStory);
    sel.Int(2, image.fSelection.fStart);
    sel.Int(3, image.fSelection.fEnd);
    if (!done(sel.Run())) return rc;
  }
  {
    SqliteStatement setting(db.fDB, "INSERT INTO setting(key, value) VALUES(?1, ?2)");
    if ((rc = setting.PrepareResult()) != SQLITE_OK) return rc;
    for (const auto& [key, value] : image.fSettings) {
      // A value the reader would refuse is not written: the file stays readable as a whole.
      if (!SettingsFile::IsValidKey(key) || !SettingsFile::IsValidValue(value)) continue;
      setting.Text(1, key);
      setting.Text(2, value);
      if (!done(setting.Run())) return rc;
    }
  }
  return rc;
}

}  // namespace

// False comes with a sentence in *why, and bytes then keeps what it held: it is assigned only
// after the commit and a successful serialise.
bool StoreSchema::Write(const StoreImage& image, std::string* bytes, std::string* why) {
  SqliteConnection db;
  int rc = db.OpenInMemory(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
  if (rc == SQLITE_OK) rc = db.Exec("PRAGMA temp_store=MEMORY");
  // All rows go in as one transaction. On an error the function returns before serialising, so a
  // half-filled database never reaches bytes.
  if (rc == SQLITE_OK) rc = db.Exec("BEGIN");
  if (rc == SQLITE_OK) rc = WriteRows(db, image);
  if (rc == SQLITE_OK) rc = db.Exec("COMMIT");
  // An extended result code keeps its primary code in the low byte, hence the mask: 2067 (a UNIQUE
  // constraint) is 8 * 256 + 19 and gives 19, which is not SQLITE_NOMEM.
  if (rc != SQLITE_OK) {
    *why = (rc & 0xFF) == SQLITE_NOMEM ? "there is not enough memory" : db.Problem(rc);
    return false;
  }
  sqlite3_int64 size = 0;
  // With flags 0 SQLite hands over a copy that this function owns, or null when it cannot allocate
  // one.
  unsigned char* data = sqlite3_serialize(db.fDB, "main", &size, 0);
  bool copied = data != nullptr;
  try {
    // The assignment can throw. It is caught here so that data is still freed below; sqlite3_free
    // accepts null as well.
    if (copied) bytes->assign(reinterpret_cast<const char*>(data), size_t(size));
  } catch (const std::bad_alloc&) {
    copied = false;
  }
  sqlite3_free(data);
  if (!copied) *why = "there is not enough memory";
  return copied;
}
