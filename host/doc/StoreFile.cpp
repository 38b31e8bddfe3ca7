#include "doc/StoreFile.h"

#include <sqlite3.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <new>
#include <set>

#include "WideString.h"
#include "doc/FileForReading.h"
#include "doc/FileReplacement.h"
#include "doc/SettingsFile.h"

namespace {

// ---- Schema of format version 1 ----
// meta holds "format" (integer), "kind" ("document" or "defaults") and "default_table" (a UID or 0).
const char* const kSchema[] = {
    "CREATE TABLE meta(key TEXT PRIMARY KEY NOT NULL, value NOT NULL)",
    "CREATE TABLE kinsoku_table(uid INTEGER PRIMARY KEY, position INTEGER NOT NULL UNIQUE, name TEXT NOT NULL, "
    "built_in INTEGER NOT NULL, list0 TEXT NOT NULL, list1 TEXT NOT NULL, list2 TEXT NOT NULL, list3 TEXT NOT NULL)",
    "CREATE TABLE story(uid INTEGER PRIMARY KEY, position INTEGER NOT NULL UNIQUE, text TEXT NOT NULL)",
    "CREATE TABLE run(story INTEGER NOT NULL, start_char INTEGER NOT NULL, end_char INTEGER NOT NULL, "
    "kinsoku_table INTEGER NOT NULL, PRIMARY KEY(story, start_char))",
    "CREATE TABLE selection(story INTEGER NOT NULL, start_char INTEGER NOT NULL, end_char INTEGER NOT NULL)",
};

const char* KindName(StoreKind kind) {
  return kind == StoreKind::kDefaults ? "defaults" : "document";
}
std::string Quoted(const std::string& path) {
  return "\"" + path + "\"";
}
std::string Num(int64 v) {
  return std::to_string(v);
}

StoreResult Failure(std::string message, std::vector<std::string> problems = {}) {
  StoreResult r;
  r.fOK = false;
  r.fMessage = std::move(message);
  r.fProblems = std::move(problems);
  return r;
}

// Strict decoding: malformed bytes, surrogates and overlong forms make the text invalid.
bool DecodeStrict(const std::string& bytes, std::u32string* out) {
  *out = DecodeUTF8(bytes);
  return EncodeUTF8(*out) == bytes;
}

// A statement that finalizes itself.
class Statement {
 public:
  Statement(sqlite3* db, const char* sql) { fRC = sqlite3_prepare_v2(db, sql, -1, &fStmt, nullptr); }
  ~Statement() { sqlite3_finalize(fStmt); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  int PrepareResult() const { return fRC; }
  sqlite3_stmt* get() const { return fStmt; }
  void Int(int i, int64 v) { sqlite3_bind_int64(fStmt, i, v); }
  void Text(int i, const std::string& s) { sqlite3_bind_text(fStmt, i, s.data(), int(s.size()), SQLITE_TRANSIENT); }
  // Runs an insert and resets for the next; answers the SQLite result (SQLITE_DONE on success).
  int Run() {
    int rc = sqlite3_step(fStmt);
    sqlite3_reset(fStmt);
    sqlite3_clear_bindings(fStmt);
    return rc;
  }
  int Step() { return sqlite3_step(fStmt); }
  int Type(int col) const { return sqlite3_column_type(fStmt, col); }
  int64 ColumnInt(int col) const { return sqlite3_column_int64(fStmt, col); }
  std::string ColumnBytes(int col) const {
    const void* p = sqlite3_column_blob(fStmt, col);
    return p ? std::string(static_cast<const char*>(p), size_t(sqlite3_column_bytes(fStmt, col))) : std::string();
  }

 private:
  sqlite3_stmt* fStmt = nullptr;
  int fRC = SQLITE_OK;
};

// A database connection that closes itself.
class SqliteConnection {
 public:
  ~SqliteConnection() {
    if (fDB) sqlite3_close_v2(fDB);
  }
  sqlite3* fDB = nullptr;
};

// What went wrong in building the image in memory, in words.
std::string DatabaseProblem(sqlite3* db, int rc) {
  if ((rc & 0xFF) == SQLITE_NOMEM) return "there is not enough memory";
  return db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
}

// ---- Writing ----

int WriteImage(sqlite3* db, const StoreImage& image) {
  int rc = SQLITE_OK;
  auto exec = [&](const std::string& sql) {
    if (rc == SQLITE_OK) rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
  };
  exec("PRAGMA application_id=" + Num(StoreFile::kApplicationID));
  exec("PRAGMA user_version=" + Num(StoreFile::kFormatVersion));
  for (const char* sql : kSchema) exec(sql);
  exec(SettingsFile::TableSchema());
  if (rc != SQLITE_OK) return rc;
  auto done = [&](int stepRC) {
    if (stepRC != SQLITE_DONE) rc = stepRC;
    return rc == SQLITE_OK;
  };
  {
    Statement meta(db, "INSERT INTO meta(key, value) VALUES(?1, ?2)");
    if ((rc = meta.PrepareResult()) != SQLITE_OK) return rc;
    meta.Text(1, "format");
    meta.Int(2, StoreFile::kFormatVersion);
    if (!done(meta.Run())) return rc;
    meta.Text(1, "kind");
    meta.Text(2, KindName(image.fKind));
    if (!done(meta.Run())) return rc;
    meta.Text(1, "default_table");
    meta.Int(2, image.fDefaultTable);
    if (!done(meta.Run())) return rc;
  }
  {
    Statement table(db,
                    "INSERT INTO kinsoku_table(uid, position, name, built_in, list0, list1, list2, list3) "
                    "VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)");
    if ((rc = table.PrepareResult()) != SQLITE_OK) return rc;
    int64 position = 0;
    for (const StoredKinsokuTable& t : image.fTables) {
      table.Int(1, t.fUID);
      table.Int(2, position++);
      table.Text(3, t.fName);
      table.Int(4, t.fBuiltIn ? 1 : 0);
      for (int i = 0; i < 4; ++i) table.Text(5 + i, EncodeUTF8(t.fLists[size_t(i)]));
      if (!done(table.Run())) return rc;
    }
  }
  {
    Statement story(db, "INSERT INTO story(uid, position, text) VALUES(?1, ?2, ?3)");
    Statement run(db, "INSERT INTO run(story, start_char, end_char, kinsoku_table) VALUES(?1, ?2, ?3, ?4)");
    if ((rc = story.PrepareResult()) != SQLITE_OK || (rc = run.PrepareResult()) != SQLITE_OK) return rc;
    int64 position = 0;
    for (const StoredStory& s : image.fStories) {
      story.Int(1, s.fUID);
      story.Int(2, position++);
      story.Text(3, EncodeUTF8(s.fText));
      if (!done(story.Run())) return rc;
      for (const StoredRun& r : s.fRuns) {
        run.Int(1, s.fUID);
        run.Int(2, r.fStart);
        run.Int(3, r.fEnd);
        run.Int(4, r.fTable);
        if (!done(run.Run())) return rc;
      }
    }
  }
  if (image.fSelection.fStory != 0) {
    Statement sel(db, "INSERT INTO selection(story, start_char, end_char) VALUES(?1, ?2, ?3)");
    if ((rc = sel.PrepareResult()) != SQLITE_OK) return rc;
    sel.Int(1, image.fSelection.fStory);
    sel.Int(2, image.fSelection.fStart);
    sel.Int(3, image.fSelection.fEnd);
    if (!done(sel.Run())) return rc;
  }
  return SettingsFile::WriteTable(db, image.fSettings);
}

// ---- Reading ----

uint32 BigEndian32(const unsigned char* p) {
  return (uint32(p[0]) << 24) | (uint32(p[1]) << 16) | (uint32(p[2]) << 8) | uint32(p[3]);
}

bool IsCorruption(int rc) {
  int p = rc & 0xFF;
  return p == SQLITE_CORRUPT || p == SQLITE_NOTADB || p == SQLITE_IOERR || p == SQLITE_FORMAT;
}

class Reader {
 public:
  Reader(sqlite3* db, std::vector<std::string>* problems) : fDB(db), fProblems(problems) {}
  // SQLITE_OK, or the failing result of a query.
  int fRC = SQLITE_OK;

  void Problem(std::string p) { fProblems->push_back(std::move(p)); }

  bool Rows(Statement& st, const std::function<void()>& row) {
    if (st.PrepareResult() != SQLITE_OK) {
      fRC = st.PrepareResult();
      return false;
    }
    int rc;
    size_t count = 0;
    while ((rc = st.Step()) == SQLITE_ROW) {
      if (++count > StoreFile::kMaxRecords) {
        Problem("a table holds more than " + Num(int64(StoreFile::kMaxRecords)) + " rows");
        return false;
      }
      row();
    }
    if (rc != SQLITE_DONE) {
      fRC = rc;
      return false;
    }
    return true;
  }

  // An integer column within lo..hi; records a problem otherwise.
  bool Int(const Statement& st, int col, int64 lo, int64 hi, const std::string& what, int64* out) {
    if (st.Type(col) != SQLITE_INTEGER) {
      Problem(what + " is not an integer");
      return false;
    }
    *out = st.ColumnInt(col);
    if (*out < lo || *out > hi) {
      Problem(what + " is out of range (" + Num(*out) + ")");
      return false;
    }
    return true;
  }
  bool Text(const Statement& st, int col, const std::string& what, std::string* bytes) {
    if (st.Type(col) != SQLITE_TEXT) {
      Problem(what + " is not text");
      return false;
    }
    *bytes = st.ColumnBytes(col);
    return true;
  }
  bool Chars(const Statement& st, int col, size_t maxLength, const std::string& what, std::u32string* out) {
    std::string bytes;
    if (!Text(st, col, what, &bytes)) return false;
    // Decoding can only shrink the count, so a byte bound first keeps huge values cheap to refuse.
    if (bytes.size() > maxLength * 4 || !DecodeStrict(bytes, out)) {
      Problem(what + (bytes.size() > maxLength * 4 ? " is too long" : " is not valid UTF-8"));
      return false;
    }
    return true;
  }

  sqlite3* fDB;
  std::vector<std::string>* fProblems;
};

}  // namespace

std::string StoreResult::Describe() const {
  std::string out = fMessage;
  for (const std::string& p : fProblems) out += "\n  " + p;
  return out;
}

bool StoreFile::IsValidChar(char32_t c) {
  return c != 0 && c <= 0x10FFFF && !(c >= 0xD800 && c <= 0xDFFF);
}

bool StoreFile::IsValidName(const std::string& utf8) {
  return KinsokuSetNameRule::AcceptsUTF8(utf8);
}

std::vector<std::string> StoreFile::Check(const StoreImage& image) {
  std::vector<std::string> problems;
  std::set<UID> uids;
  std::set<UID> tables;
  std::set<std::string> names;
  auto uidOK = [&](UID uid, const std::string& what) {
    if (uid == 0 || uid > kMaxUID) {
      problems.push_back(what + " has an invalid UID " + Num(uid));
      return false;
    }
    if (!uids.insert(uid).second) {
      problems.push_back(what + " repeats UID " + Num(uid));
      return false;
    }
    return true;
  };
  if (image.fTables.size() > kMaxRecords) problems.push_back("too many kinsoku sets");
  for (const StoredKinsokuTable& t : image.fTables) {
    std::string what = "kinsoku set " + Num(t.fUID);
    if (uidOK(t.fUID, what)) tables.insert(t.fUID);
    if (!IsValidName(t.fName))
      problems.push_back(what + " has an invalid name (empty, longer than " + Num(int64(kMaxNameLength)) +
                         " characters, or holding control characters, line or paragraph separators or surrogates)");
    else if (!names.insert(t.fName).second)
      problems.push_back(what + " repeats the name \"" + t.fName + "\"");
    for (size_t i = 0; i < 4; ++i) {
      const std::u32string& list = t.fLists[i];
      if (list.size() > kMaxListLength) problems.push_back(what + ": class " + Num(int64(i)) + " is too long");
      for (char32_t c : list) {
        if (!IsValidChar(c)) {
          problems.push_back(what + ": class " + Num(int64(i)) + " holds an invalid character");
          break;
        }
      }
    }
  }
  if (image.fDefaultTable != 0 && tables.count(image.fDefaultTable) == 0)
    problems.push_back("the default set names a missing record " + Num(image.fDefaultTable));
  if (image.fKind == StoreKind::kDefaults && !image.fStories.empty()) problems.push_back("the defaults hold stories");
  if (image.fKind == StoreKind::kDocument && !image.fSettings.empty())
    problems.push_back("the document holds settings");
  std::map<UID, size_t> storyLength;
  for (const StoredStory& s : image.fStories) {
    std::string what = "story " + Num(s.fUID);
    uidOK(s.fUID, what);
    storyLength[s.fUID] = s.fText.size();
    if (s.fText.size() > kMaxStoryLength) problems.push_back(what + " is too long");
    for (char32_t c : s.fText) {
      if (!IsValidChar(c)) {
        problems.push_back(what + " holds an invalid character");
        break;
      }
    }
    int64 previousEnd = 0;
    for (size_t i = 0; i < s.fRuns.size(); ++i) {
      const StoredRun& r = s.fRuns[i];
      std::string run = "run " + Num(int64(i)) + " of " + what;
      if (r.fStart < previousEnd || r.fStart >= r.fEnd || size_t(r.fEnd) > s.fText.size())
        problems.push_back(run + " covers characters " + Num(r.fStart) + " to " + Num(r.fEnd) +
                           ", outside the story's " + Num(int64(s.fText.size())) + " or overlapping the run before");
      if (r.fTable != 0 && tables.count(r.fTable) == 0)
        problems.push_back(run + " names a missing record " + Num(r.fTable));
      previousEnd = std::max<int64>(previousEnd, r.fEnd);
    }
  }
  const StoredSelection& sel = image.fSelection;
  if (sel.fStory != 0) {
    auto it = storyLength.find(sel.fStory);
    if (it == storyLength.end())
      problems.push_back("the selection names a missing record " + Num(sel.fStory));
    else if (sel.fStart < 0 || sel.fStart > sel.fEnd || size_t(sel.fEnd) > it->second)
      problems.push_back("the selection covers characters " + Num(sel.fStart) + " to " + Num(sel.fEnd) +
                         ", outside its story of " + Num(int64(it->second)));
  }
  for (const auto& [key, value] : image.fSettings)
    if (!SettingsFile::IsValidKey(key)) problems.push_back("a setting has an invalid key");
  return problems;
}

StoreResult StoreFile::Write(const std::string& path, const StoreImage& image) {
  const std::string cannot = "Cannot save " + Quoted(path) + ": ";
  std::vector<std::string> problems = Check(image);
  if (!problems.empty()) return Failure(cannot + "it holds invalid data.", std::move(problems));

  // The file is made before the image, so that a place it cannot go is named before any work.
  FileReplacement file;
  std::string why;
  auto fail = [&](const std::string& reason) {
    const bool unchanged = file.Replaces() && !file.Refused();
    return Failure(cannot + reason + "." + (unchanged ? " The previous file is unchanged." : ""));
  };
  if (!file.Begin(path, &why)) return fail(why);
  // SQLite builds the file in memory, in one transaction; the store writes its bytes itself, so
  // that SQLite's file layer, which limits the length of paths, never sees the path.
  SqliteConnection db;
  int rc = sqlite3_open_v2(":memory:", &db.fDB, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc == SQLITE_OK) rc = sqlite3_exec(db.fDB, "PRAGMA temp_store=MEMORY", nullptr, nullptr, nullptr);
  if (rc == SQLITE_OK) rc = sqlite3_exec(db.fDB, "BEGIN", nullptr, nullptr, nullptr);
  if (rc == SQLITE_OK) rc = WriteImage(db.fDB, image);
  if (rc == SQLITE_OK) rc = sqlite3_exec(db.fDB, "COMMIT", nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) return fail(DatabaseProblem(db.fDB, rc));
  sqlite3_int64 size = 0;
  unsigned char* bytes = sqlite3_serialize(db.fDB, "main", &size, 0);
  if (!bytes) return fail("there is not enough memory");
  const bool written = file.Commit(bytes, size_t(size), &why);
  sqlite3_free(bytes);
  if (!written) return fail(why);
  return StoreResult();
}

StoreResult StoreFile::Read(const std::string& path, StoreKind kind, StoreImage* out) {
  const std::string file = Quoted(path);
  const std::string notDocument =
      file + (kind == StoreKind::kDefaults ? " is not a defaults file" : " is not a kinsoku document");
  // The whole file is read into memory and SQLite works on that copy: nothing is written, no
  // write access is needed, and no path reaches SQLite's file layer.
  FileForReading input;
  std::string message;
  if (!input.Open(path, &message)) return Failure(message);
  std::string header;
  if (!input.ReadAt(0, 100, &header, &message)) return Failure(message);
  const uint64 size = input.Size();
  if (size == 0) return Failure(notDocument + ": it is empty.");
  if (header.size() < 16 || std::memcmp(header.data(), "SQLite format 3", 16) != 0)
    return Failure(notDocument + " (it is no database file).");
  if (header.size() < 100) return Failure(file + " is truncated: it ends inside its header.");
  const auto* h = reinterpret_cast<const unsigned char*>(header.data());
  if (int32(BigEndian32(h + 68)) != kApplicationID)
    return Failure(notDocument + " (it is a database of another program).");
  uint32 pageSize = (uint32(h[16]) << 8) | h[17];
  if (pageSize == 1) pageSize = 65536;
  if (pageSize < 512 || (pageSize & (pageSize - 1)) != 0) return Failure(file + " is damaged: its header is invalid.");
  uint64 pages = BigEndian32(h + 28);
  bool countValid = BigEndian32(h + 24) == BigEndian32(h + 92) && pages > 0;
  if ((countValid && size < pages * pageSize) || size % pageSize != 0)
    return Failure(file + " is truncated: it holds " + Num(int64(size)) + " bytes of the " +
                   Num(int64(countValid ? pages * pageSize : (size / pageSize + 1) * pageSize)) + " it should.");
  // Outlives the database below, which reads it in place.
  std::string bytes;
  try {
    if (!input.ReadAt(0, size_t(size), &bytes, &message)) return Failure(message);
  } catch (const std::bad_alloc&) {
    return Failure("Cannot read " + file + ": there is not enough memory.");
  }
  if (bytes.size() != size) return Failure("Cannot read " + file + ": it changed while it was read.");

  SqliteConnection db;
  int rc = sqlite3_open_v2(":memory:", &db.fDB, SQLITE_OPEN_READWRITE, nullptr);
  if (rc == SQLITE_OK)
    rc = sqlite3_deserialize(db.fDB, "main", reinterpret_cast<unsigned char*>(bytes.data()), sqlite3_int64(size),
                             sqlite3_int64(size), SQLITE_DESERIALIZE_READONLY);
  if (rc != SQLITE_OK) return Failure("Cannot open " + file + ": " + DatabaseProblem(db.fDB, rc) + ".");
  sqlite3_exec(db.fDB, "PRAGMA temp_store=MEMORY", nullptr, nullptr, nullptr);
  auto damaged = [&](int code) {
    return Failure(file + " is damaged (" + (db.fDB ? sqlite3_errmsg(db.fDB) : sqlite3_errstr(code)) + ").");
  };
  {
    Statement check(db.fDB, "PRAGMA quick_check(1)");
    if (check.PrepareResult() != SQLITE_OK) return damaged(check.PrepareResult());
    rc = check.Step();
    if (rc != SQLITE_ROW) return damaged(rc);
    std::string verdict = check.ColumnBytes(0);
    if (verdict != "ok") return Failure(file + " is damaged (" + verdict + ").");
  }

  std::vector<std::string> problems;
  Reader reader(db.fDB, &problems);
  StoreImage image;
  image.fKind = kind;
  // meta first: the format version decides how the rest is read.
  int64 format = -1;
  std::string fileKind;
  {
    Statement meta(db.fDB, "SELECT key, value FROM meta");
    if (meta.PrepareResult() != SQLITE_OK) return Failure(notDocument + " (it has no format record).");
    bool hasDefault = false;
    reader.Rows(meta, [&] {
      std::string key = meta.ColumnBytes(0);
      if (key == "format") {
        format = meta.Type(1) == SQLITE_INTEGER ? meta.ColumnInt(1) : 0;
      } else if (key == "kind") {
        fileKind = meta.Type(1) == SQLITE_TEXT ? meta.ColumnBytes(1) : "";
      } else if (key == "default_table") {
        int64 v = 0;
        if (reader.Int(meta, 1, 0, kMaxUID, "the default set", &v)) image.fDefaultTable = UID(v);
        hasDefault = true;
      }
    });
    if (reader.fRC != SQLITE_OK) return IsCorruption(reader.fRC) ? damaged(reader.fRC) : Failure(notDocument + ".");
    if (format < 0) return Failure(notDocument + " (it has no format record).");
    if (format > kFormatVersion)
      return Failure(file + " was written in format version " + Num(format) +
                     ", which is newer than this program reads (format version " + Num(kFormatVersion) +
                     "). Open it with a newer version of the program.");
    if (format < 1) return Failure(notDocument + " (its format version " + Num(format) + " is unknown).");
    if (fileKind != "document" && fileKind != "defaults")
      return Failure(notDocument + " (it does not say what it holds).");
    if (fileKind != KindName(kind))
      return Failure(file + " is a " + (fileKind == "defaults" ? "defaults file" : "document") + ", not a " +
                     (kind == StoreKind::kDefaults ? "defaults file" : "document") + ".");
    if (!hasDefault) problems.push_back("the default set is not recorded");
  }
  auto schemaFailure = [&](const char* table) {
    if (IsCorruption(reader.fRC)) return damaged(reader.fRC);
    return Failure(file + " is damaged: its table \"" + table + "\" does not have the form of format version " +
                   Num(format) + " (" + sqlite3_errmsg(db.fDB) + ").");
  };
  {
    Statement rows(db.fDB,
                   "SELECT uid, name, built_in, list0, list1, list2, list3 FROM kinsoku_table ORDER BY position");
    bool ok = reader.Rows(rows, [&] {
      StoredKinsokuTable t;
      int64 uid = 0, builtIn = 0;
      if (!reader.Int(rows, 0, 0, INT64_MAX, "a kinsoku set's UID", &uid)) return;
      t.fUID = uid > int64(kMaxUID) ? 0 : UID(uid);  // out of range: Check names it
      std::string what = "kinsoku set " + Num(uid);
      bool good = reader.Text(rows, 1, what + "'s name", &t.fName);
      good = reader.Int(rows, 2, 0, 1, what + "'s built-in flag", &builtIn) && good;
      t.fBuiltIn = builtIn != 0;
      for (int i = 0; i < 4; ++i)
        good = reader.Chars(rows, 3 + i, kMaxListLength, what + ": class " + Num(i), &t.fLists[size_t(i)]) && good;
      if (good) image.fTables.push_back(std::move(t));
    });
    if (!ok && reader.fRC != SQLITE_OK) return schemaFailure("kinsoku_table");
  }
  {
    std::map<UID, size_t> storyIndex;
    Statement rows(db.fDB, "SELECT uid, text FROM story ORDER BY position");
    bool ok = reader.Rows(rows, [&] {
      StoredStory s;
      int64 uid = 0;
      if (!reader.Int(rows, 0, 1, kMaxUID, "a story's UID", &uid)) return;
      s.fUID = UID(uid);
      if (!reader.Chars(rows, 1, kMaxStoryLength, "story " + Num(uid) + "'s text", &s.fText)) return;
      storyIndex[s.fUID] = image.fStories.size();
      image.fStories.push_back(std::move(s));
    });
    if (!ok && reader.fRC != SQLITE_OK) return schemaFailure("story");
    Statement runs(db.fDB, "SELECT story, start_char, end_char, kinsoku_table FROM run ORDER BY story, start_char");
    ok = reader.Rows(runs, [&] {
      int64 story = 0, start = 0, end = 0, table = 0;
      bool good = reader.Int(runs, 0, 0, INT64_MAX, "a run's story", &story);
      good = reader.Int(runs, 1, 0, INT32_MAX, "a run's start", &start) && good;
      good = reader.Int(runs, 2, 0, INT32_MAX, "a run's end", &end) && good;
      good = reader.Int(runs, 3, 0, INT64_MAX, "a run's kinsoku set", &table) && good;
      if (!good) return;
      auto it = story > int64(kMaxUID) ? storyIndex.end() : storyIndex.find(UID(story));
      if (it == storyIndex.end()) {
        problems.push_back("a run names a missing story " + Num(story));
        return;
      }
      // An out-of-range set cannot name a record: 0x80000000 is no UID, so Check reports it.
      image.fStories[it->second].fRuns.push_back(
          {int32(start), int32(end), table > int64(kMaxUID) ? UID(kMaxUID) + 1 : UID(table)});
    });
    if (!ok && reader.fRC != SQLITE_OK) return schemaFailure("run");
  }
  {
    Statement rows(db.fDB, "SELECT story, start_char, end_char FROM selection");
    int count = 0;
    bool ok = reader.Rows(rows, [&] {
      if (++count > 1) {
        if (count == 2) problems.push_back("the selection is recorded more than once");
        return;
      }
      int64 story = 0, start = 0, end = 0;
      bool good = reader.Int(rows, 0, 1, INT64_MAX, "the selection's story", &story);
      good = reader.Int(rows, 1, 0, INT32_MAX, "the selection's start", &start) && good;
      good = reader.Int(rows, 2, 0, INT32_MAX, "the selection's end", &end) && good;
      if (good) image.fSelection = {story > int64(kMaxUID) ? UID(kMaxUID) + 1 : UID(story), int32(start), int32(end)};
    });
    if (!ok && reader.fRC != SQLITE_OK) return schemaFailure("selection");
  }
  {
    rc = SettingsFile::ReadTable(db.fDB, &image.fSettings, &problems);
    if (rc != SQLITE_OK) {
      reader.fRC = rc;
      return schemaFailure("setting");
    }
  }
  for (std::string& p : Check(image)) problems.push_back(std::move(p));
  if (!problems.empty()) {
    size_t total = problems.size();
    if (total > kMaxProblems) {
      problems.resize(kMaxProblems);
      problems.push_back("… and " + Num(int64(total - kMaxProblems)) + " more");
    }
    return Failure(file + " holds invalid data; it was not opened.", std::move(problems));
  }
  *out = std::move(image);
  return StoreResult();
}
