// A connection and a statement of SQLite that release themselves, for the store's schema.
#pragma once

#include <sqlite3.h>

#include <string>

#include "KedTypes.h"

class SqliteConnection {
 public:
  SqliteConnection() = default;
  SqliteConnection(const SqliteConnection&) = delete;
  SqliteConnection& operator=(const SqliteConnection&) = delete;
  ~SqliteConnection() {
    if (fDB) sqlite3_close_v2(fDB);
  }
  // Opens a database in memory; answers the SQLite result.
  int OpenInMemory(int flags) { return sqlite3_open_v2(":memory:", &fDB, flags, nullptr); }
  // Runs sql (no rows wanted); answers the SQLite result.
  int Exec(const std::string& sql) { return sqlite3_exec(fDB, sql.c_str(), nullptr, nullptr, nullptr); }
  // What the last failure with result rc means, in words.
  std::string Problem(int rc) const { return fDB ? sqlite3_errmsg(fDB) : sqlite3_errstr(rc); }

  sqlite3* fDB = nullptr;
};

class SqliteStatement {
 public:
  SqliteStatement(sqlite3* db, const char* sql) { fRC = sqlite3_prepare_v2(db, sql, -1, &fStmt, nullptr); }
  ~SqliteStatement() { sqlite3_finalize(fStmt); }
  SqliteStatement(const SqliteStatement&) = delete;
  SqliteStatement& operator=(const SqliteStatement&) = delete;
  int PrepareResult() const { return fRC; }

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
