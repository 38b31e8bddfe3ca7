// Reading: the file's bytes opened as a database in memory, checked whole, and their rows read
// into an image, with each value that cannot be read noted as a problem.
#include <climits>
#include <cstdint>
#include <cstring>
#include <functional>
#include <map>

#include "doc/SettingsFile.h"
#include "doc/SqliteHandles.h"
#include "doc/StoreCheck.h"
#include "doc/StoreSchema.h"
#include "runtime/StrictUTF8.h"

namespace {

std::string Quoted(const std::string& path) {
  return "\"" + path + "\"";
}

std::string NotOfKind(const std::string& path, StoreKind kind) {
  return Quoted(path) + (kind == StoreKind::kDefaults ? " is not a defaults file" : " is not a kinsoku document");
}

// The casts come before the shifts because a byte of 0x80 or more shifted by 24 would not fit a
// signed int. The bytes 00 00 10 00 give 4096.
uint32 BigEndian32(const unsigned char* p) {
  return (uint32(p[0]) << 24) | (uint32(p[1]) << 16) | (uint32(p[2]) << 8) | uint32(p[3]);
}

// The low byte of an extended SQLite result is its primary code, so SQLITE_CORRUPT_VTAB (267)
// counts as SQLITE_CORRUPT (11). A plain SQLITE_ERROR, as for a missing table, is not corruption.
bool IsCorruption(int rc) {
  int p = rc & 0xFF;
  return p == SQLITE_CORRUPT || p == SQLITE_NOTADB || p == SQLITE_IOERR || p == SQLITE_FORMAT;
}

// The rows of one opened file, read table by table; each read answers a failure when the table
// cannot be read at all.
class SchemaReader {
 public:
  SchemaReader(sqlite3* db, const std::string& path, StoreKind kind, StoreImage* image,
               std::vector<std::string>* problems)
      : fDB(db), fPath(path), fFile(Quoted(path)), fKind(kind), fImage(image), fProblems(problems) {}

  StoreResult Check();
  // meta first: the format version decides how the rest is read.
  StoreResult Meta();
  StoreResult Tables();
  StoreResult Stories();
  StoreResult Selection();
  StoreResult Settings();

 private:
  void Problem(std::string p) { fProblems->push_back(std::move(p)); }
  StoreResult Damaged(int rc) const {
    return StoreResult::Failure(fFile + " is damaged (" + (fDB ? sqlite3_errmsg(fDB) : sqlite3_errstr(rc)) + ").");
  }
  // Why the rows of table could not be read, after Rows failed with fRC.
  StoreResult SchemaFailure(const char* table) const {
    if (IsCorruption(fRC)) return Damaged(fRC);
    return StoreResult::Failure(fFile + " is damaged: its table \"" + table +
                                "\" does not have the form of format version " + std::to_string(fFormat) + " (" +
                                sqlite3_errmsg(fDB) + ").");
  }
  // Calls row for each row of st; false, with fRC or a problem, when they cannot all be read.
  bool Rows(SqliteStatement& st, const std::function<void()>& row);
  // An integer column within lo..hi; records a problem otherwise.
  bool Int(const SqliteStatement& st, int col, int64 lo, int64 hi, const std::string& what, int64* out);
  // Accepts only a value stored as text and does not check its encoding: Chars decodes the bytes
  // itself, and a set's name is left to StoreCheck.
  bool Text(const SqliteStatement& st, int col, const std::string& what, std::string* bytes);
  bool Chars(const SqliteStatement& st, int col, size_t maxLength, const std::string& what, std::u32string* out);

  sqlite3* fDB;
  const std::string fPath;
  const std::string fFile;
  StoreKind fKind;
  StoreImage* fImage;
  std::vector<std::string>* fProblems;
  int fRC = SQLITE_OK;  // the failing result of a query
  // Stays -1 until Meta meets a "format" row; a format that is not an integer becomes 0, which
  // Meta refuses as unknown.
  int64 fFormat = -1;
};

// False has two meanings, told apart by fRC: a failed query sets it, while a table with too many
// rows leaves it at SQLITE_OK and notes a problem. Rows already handed to row stay in the image
// either way.
bool SchemaReader::Rows(SqliteStatement& st, const std::function<void()>& row) {
  if (st.PrepareResult() != SQLITE_OK) {
    fRC = st.PrepareResult();
    return false;
  }
  int rc;
  size_t count = 0;
  while ((rc = st.Step()) == SQLITE_ROW) {
    if (++count > StoreCheck::kMaxRecords) {
      Problem("a table holds more than " + std::to_string(StoreCheck::kMaxRecords) + " rows");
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

bool SchemaReader::Int(const SqliteStatement& st, int col, int64 lo, int64 hi, const std::string& what, int64* out) {
  // The type is tested first because SQLite would convert on reading: the text "12" would come
  // back as 12 and a null as 0.
  if (st.Type(col) != SQLITE_INTEGER) {
    Problem(what + " is not an integer");
    return false;
  }
  *out = st.ColumnInt(col);
  if (*out < lo || *out > hi) {
    Problem(what + " is out of range (" + std::to_string(*out) + ")");
    return false;
  }
  return true;
}

bool SchemaReader::Text(const SqliteStatement& st, int col, const std::string& what, std::string* bytes) {
  if (st.Type(col) != SQLITE_TEXT) {
    Problem(what + " is not text");
    return false;
  }
  *bytes = st.ColumnBytes(col);
  return true;
}

// A character takes at most 4 bytes in UTF-8, hence the factor. The byte bound is loose: a list of
// 70000 ASCII letters is under 65536 * 4 = 262144 bytes and passes here, and StoreCheck then
// refuses it by its character count.
bool SchemaReader::Chars(const SqliteStatement& st, int col, size_t maxLength, const std::string& what,
                         std::u32string* out) {
  std::string bytes;
  if (!Text(st, col, what, &bytes)) return false;
  // Decoding can only shrink the count, so a byte bound first keeps huge values cheap to refuse.
  if (bytes.size() > maxLength * 4 || DecodeUTF8Strictly(bytes, out) != std::string_view::npos) {
    Problem(what + (bytes.size() > maxLength * 4 ? " is too long" : " is not valid UTF-8"));
    return false;
  }
  return true;
}

// Runs before any table is read. The argument 1 stops the check at its first finding, so the one
// row wanted holds either "ok" or that finding; no row at all counts as damage.
StoreResult SchemaReader::Check() {
  SqliteStatement check(fDB, "PRAGMA quick_check(1)");
  if (check.PrepareResult() != SQLITE_OK) return Damaged(check.PrepareResult());
  const int rc = check.Step();
  if (rc != SQLITE_ROW) return Damaged(rc);
  const std::string verdict = check.ColumnBytes(0);
  if (verdict != "ok") return StoreResult::Failure(fFile + " is damaged (" + verdict + ").");
  return StoreResult();
}

StoreResult SchemaReader::Meta() {
  const std::string notOfKind = NotOfKind(fPath, fKind);
  std::string fileKind;
  SqliteStatement meta(fDB, "SELECT key, value FROM meta");
  if (meta.PrepareResult() != SQLITE_OK) return StoreResult::Failure(notOfKind + " (it has no format record).");
  bool hasDefault = false;
  // The answer of Rows is not needed, since fRC is tested below and a row limit is noted as a
  // problem. Keys other than these four are passed over silently.
  Rows(meta, [&] {
    std::string key = meta.ColumnBytes(0);
    if (key == "format") {
      fFormat = meta.Type(1) == SQLITE_INTEGER ? meta.ColumnInt(1) : 0;
    } else if (key == "kind") {
      fileKind = meta.Type(1) == SQLITE_TEXT ? meta.ColumnBytes(1) : "";
    } else if (key == "default_table") {
      int64 v = 0;
      if (Int(meta, 1, 0, StoreCheck::kMaxUID, "the default set", &v)) fImage->fDefaultTable = UID(v);
      // Set even when the value was bad, so that one fault is not reported a second time as a
      // missing record.
      hasDefault = true;
    } else if (key == "measure") {
      int64 v = 0;
      if (Int(meta, 1, Measure::kMin, Measure::kMax, "the measure", &v)) fImage->fMeasure = int32(v);
      if (fKind == StoreKind::kDefaults) Problem("the defaults hold a measure");
    }
  });
  if (fRC != SQLITE_OK) return IsCorruption(fRC) ? Damaged(fRC) : StoreResult::Failure(notOfKind + ".");
  if (fFormat < 0) return StoreResult::Failure(notOfKind + " (it has no format record).");
  // The version is judged before the kind, so a newer file is reported as newer even if its kind
  // is unknown here.
  if (fFormat > StoreSchema::kFormatVersion)
    return StoreResult::Failure(fFile + " was written in format version " + std::to_string(fFormat) +
                                ", which is newer than this program reads (format version " +
                                std::to_string(StoreSchema::kFormatVersion) +
                                "). Open it with a newer version of the program.");
  if (fFormat < 1)
    return StoreResult::Failure(notOfKind + " (its format version " + std::to_string(fFormat) + " is unknown).");
  if (fileKind != "document" && fileKind != "defaults")
    return StoreResult::Failure(notOfKind + " (it does not say what it holds).");
  const bool defaults = fKind == StoreKind::kDefaults;
  if (fileKind != (defaults ? "defaults" : "document"))
    return StoreResult::Failure(fFile + " is a " + (defaults ? "document" : "defaults file") + ", not a " +
                                (defaults ? "defaults file" : "document") + ".");
  // The default set must be recorded, but a missing measure is no problem: the image keeps
  // Measure::kDefault.
  if (!hasDefault) Problem("the default set is not recorded");
  return StoreResult();
}

StoreResult SchemaReader::Tables() {
  SqliteStatement rows(fDB,
                       "SELECT uid, name, built_in, list0, list1, list2, list3 FROM kinsoku_table ORDER BY position");
  bool ok = Rows(rows, [&] {
    StoredKinsokuTable t;
    int64 uid = 0, builtIn = 0;
    // The wide upper bound lets a UID such as 3000000000 through, so that problems in the rest of
    // the row can still name it.
    if (!Int(rows, 0, 0, INT64_MAX, "a kinsoku set's UID", &uid)) return;
    t.fUID = uid > int64(StoreCheck::kMaxUID) ? 0 : UID(uid);  // out of range: StoreCheck names it
    std::string what = "kinsoku set " + std::to_string(uid);
    bool good = Text(rows, 1, what + "'s name", &t.fName);
    // Int stands before "&& good" so that it runs even after an earlier column failed; the other
    // way round, only the first bad column of a row would be reported.
    good = Int(rows, 2, 0, 1, what + "'s built-in flag", &builtIn) && good;
    t.fBuiltIn = builtIn != 0;
    for (int i = 0; i < 4; ++i)
      good =
          Chars(rows, 3 + i, StoreCheck::kMaxListLength, what + ": class " + std::to_string(i), &t.fLists[size_t(i)]) &&
          good;
    // A row with a bad column is left out, so StoreCheck may also report references to this set as
    // naming a missing record.
    if (good) fImage->fTables.push_back(std::move(t));
  });
  // When only the row limit was hit, fRC is still SQLITE_OK and this answers success, so the other
  // tables are read too; StoreFile::Read then refuses the file for the noted problem.
  return ok || fRC == SQLITE_OK ? StoreResult() : SchemaFailure("kinsoku_table");
}

StoreResult SchemaReader::Stories() {
  std::map<UID, size_t> storyIndex;
  SqliteStatement rows(fDB, "SELECT uid, text FROM story ORDER BY position");
  bool ok = Rows(rows, [&] {
    StoredStory s;
    int64 uid = 0;
    if (!Int(rows, 0, 1, StoreCheck::kMaxUID, "a story's UID", &uid)) return;
    s.fUID = UID(uid);
    if (!Chars(rows, 1, StoreCheck::kMaxStoryLength, "story " + std::to_string(uid) + "'s text", &s.fText)) return;
    // An index is kept because a pointer into fStories would not survive the vector's growth. With
    // a repeated UID the later story gets the runs, and StoreCheck reports the repeat.
    storyIndex[s.fUID] = fImage->fStories.size();
    fImage->fStories.push_back(std::move(s));
  });
  if (!ok && fRC != SQLITE_OK) return SchemaFailure("story");
  // StoreCheck expects runs by their start: rows stored as 5 to 8 and then 0 to 3 would otherwise
  // be reported as overlapping.
  SqliteStatement runs(fDB, "SELECT story, start_char, end_char, kinsoku_table FROM run ORDER BY story, start_char");
  ok = Rows(runs, [&] {
    int64 story = 0, start = 0, end = 0, table = 0;
    bool good = Int(runs, 0, 0, INT64_MAX, "a run's story", &story);
    good = Int(runs, 1, 0, INT32_MAX, "a run's start", &start) && good;
    good = Int(runs, 2, 0, INT32_MAX, "a run's end", &end) && good;
    good = Int(runs, 3, 0, INT64_MAX, "a run's kinsoku set", &table) && good;
    if (!good) return;
    // The range is tested before the cast, since narrowing to 32 bits would turn 4294967301 into
    // 5, possibly another story's UID.
    auto it = story > int64(StoreCheck::kMaxUID) ? storyIndex.end() : storyIndex.find(UID(story));
    if (it == storyIndex.end()) {
      Problem("a run names a missing story " + std::to_string(story));
      return;
    }
    // An out-of-range set cannot name a record: 0x80000000 is no UID, so StoreCheck reports it.
    const UID set = table > int64(StoreCheck::kMaxUID) ? StoreCheck::kMaxUID + 1 : UID(table);
    fImage->fStories[it->second].fRuns.push_back({int32(start), int32(end), set});
  });
  return ok || fRC == SQLITE_OK ? StoreResult() : SchemaFailure("run");
}

StoreResult SchemaReader::Selection() {
  SqliteStatement rows(fDB, "SELECT story, start_char, end_char FROM selection");
  int count = 0;
  bool ok = Rows(rows, [&] {
    if (++count > 1) {
      // The first row is kept, the second is reported and later ones are skipped, so many extra
      // rows give one problem. No row at all leaves nothing selected.
      if (count == 2) Problem("the selection is recorded more than once");
      return;
    }
    int64 story = 0, start = 0, end = 0;
    bool good = Int(rows, 0, 1, INT64_MAX, "the selection's story", &story);
    good = Int(rows, 1, 0, INT32_MAX, "the selection's start", &start) && good;
    good = Int(rows, 2, 0, INT32_MAX, "the selection's end", &end) && good;
    const UID uid = story > int64(StoreCheck::kMaxUID) ? StoreCheck::kMaxUID + 1 : UID(story);
    if (good) fImage->fSelection = {uid, int32(start), int32(end)};
  });
  return ok || fRC == SQLITE_OK ? StoreResult() : SchemaFailure("selection");
}

StoreResult SchemaReader::Settings() {
  SqliteStatement rows(fDB, "SELECT key, value FROM setting ORDER BY rowid");
  int row = 0;
  bool ok = Rows(rows, [&] {
    const std::string number = std::to_string(++row);
    if (rows.Type(0) != SQLITE_TEXT || rows.Type(1) != SQLITE_TEXT)
      return Problem("setting " + number + " is not text");
    std::string key = rows.ColumnBytes(0);
    std::string value = rows.ColumnBytes(1);
    if (!SettingsFile::IsValidKey(key)) return Problem("setting " + number + " has an invalid key");
    if (!SettingsFile::IsValidValue(value)) return Problem("setting \"" + key + "\" has an invalid value");
    // emplace keeps the first value of a key, and may have moved from key even when it inserts
    // nothing, so the message gives the row's number.
    if (!fImage->fSettings.emplace(std::move(key), std::move(value)).second)
      Problem("setting " + number + " repeats a key");
  });
  return ok || fRC == SQLITE_OK ? StoreResult() : SchemaFailure("setting");
}

}  // namespace

StoreResult StoreSchema::CheckHeader(const std::string& path, StoreKind kind, const std::string& header, uint64 size) {
  const std::string file = Quoted(path);
  if (size == 0) return StoreResult::Failure(NotOfKind(path, kind) + ": it is empty.");
  // The 16 bytes compared are the 15 characters and the literal's terminating zero, which belongs
  // to SQLite's signature.
  if (header.size() < 16 || std::memcmp(header.data(), "SQLite format 3", 16) != 0)
    return StoreResult::Failure(NotOfKind(path, kind) + " (it is no database file).");
  if (header.size() < 100) return StoreResult::Failure(file + " is truncated: it ends inside its header.");
  const auto* h = reinterpret_cast<const unsigned char*>(header.data());
  if (int32(BigEndian32(h + 68)) != kApplicationID)
    return StoreResult::Failure(NotOfKind(path, kind) + " (it is a database of another program).");
  // The two bytes 10 00 give 4096. A page of 65536 bytes does not fit in them, so SQLite stores it
  // as 1.
  uint32 pageSize = (uint32(h[16]) << 8) | h[17];
  if (pageSize == 1) pageSize = 65536;
  // A power of two shares no bit with the number below it: 4096 & 4095 is 0, while 3000 & 2999 is
  // not. The lower bound also keeps 0 out of the division below.
  if (pageSize < 512 || (pageSize & (pageSize - 1)) != 0)
    return StoreResult::Failure(file + " is damaged: its header is invalid.");
  // The page count is valid only when written by the version that last changed the file.
  const uint64 pages = BigEndian32(h + 28);
  const bool countValid = BigEndian32(h + 24) == BigEndian32(h + 92) && pages > 0;
  // A file of 10000 bytes with 4096-byte pages ends inside its third page; without a valid count
  // the message rounds up, (2 + 1) * 4096 = 12288. Extra whole pages beyond the count are
  // accepted.
  if ((countValid && size < pages * pageSize) || size % pageSize != 0)
    return StoreResult::Failure(file + " is truncated: it holds " + std::to_string(size) + " bytes of the " +
                                std::to_string(countValid ? pages * pageSize : (size / pageSize + 1) * pageSize) +
                                " it should.");
  return StoreResult();
}

StoreResult StoreSchema::Read(const std::string& path, StoreKind kind, const std::string& bytes, StoreImage* image,
                              std::vector<std::string>* problems) {
  SqliteConnection db;
  int rc = db.OpenInMemory(SQLITE_OPEN_READWRITE);
  // Read only: SQLite reads the bytes in place and never writes them.
  auto* data = reinterpret_cast<unsigned char*>(const_cast<char*>(bytes.data()));
  const auto size = sqlite3_int64(bytes.size());
  // SQLite borrows the buffer: without SQLITE_DESERIALIZE_FREEONCLOSE it does not free it, so
  // bytes must outlive db, which closes when this method returns.
  if (rc == SQLITE_OK) rc = sqlite3_deserialize(db.fDB, "main", data, size, size, SQLITE_DESERIALIZE_READONLY);
  if (rc != SQLITE_OK) {
    const std::string why = (rc & 0xFF) == SQLITE_NOMEM ? "there is not enough memory" : db.Problem(rc);
    return StoreResult::Failure("Cannot open " + Quoted(path) + ": " + why + ".");
  }
  // Keeps what SQLite sorts for the ORDER BY queries out of temporary files.
  db.Exec("PRAGMA temp_store=MEMORY");
  image->fKind = kind;
  SchemaReader reader(db.fDB, path, kind, image, problems);
  // The steps stop at the first failure, which may leave *image partly filled. Success alone does
  // not mean that the rows were good: the caller must also look at *problems.
  StoreResult r = reader.Check();
  if (r) r = reader.Meta();
  if (r) r = reader.Tables();
  if (r) r = reader.Stories();
  if (r) r = reader.Selection();
  if (r) r = reader.Settings();
  return r;
}
