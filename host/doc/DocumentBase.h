// What a document and the defaults have in common: a database with its root record and undo
// history, a modified mark and the path of the file it is stored in (empty: never stored). The
// mark follows the history: every change sets it, and undoing or redoing back to the state last
// saved (or made or read) clears it again.
#pragma once

#include <memory>
#include <string>

#include "doc/Database.h"

class Boss;
class KinsokuTableList;
class Session;

class DocumentBase {
 public:
  explicit DocumentBase(Session& session);
  virtual ~DocumentBase();
  DocumentBase(const DocumentBase&) = delete;
  DocumentBase& operator=(const DocumentBase&) = delete;

  Session& GetSession() const { return fSession; }
  Database& GetDatabase() const { return *fDataBase; }
  // The root record (kDocumentBoss or kWorkspaceBoss), not counted; nil before it is made.
  Boss* GetRoot() const;
  KinsokuTableList* GetTableList() const;

  bool Undo() { return fDataBase->Undo(); }
  bool Redo() { return fDataBase->Redo(); }
  int32 UndoDepth() const { return fDataBase->UndoDepth(); }
  int32 RedoDepth() const { return fDataBase->RedoDepth(); }

  virtual bool IsModified() const { return !fDataBase->IsAtSaved(); }
  // false: the records as they are now are the saved state; true: no state is saved any more.
  virtual void SetModified(bool modified);
  const std::string& GetPath() const { return fPath; }
  void SetPath(std::string path) { fPath = std::move(path); }

 protected:
  // Makes the root record with the five built-in tables (the default: Japanese hard).
  void MakeRoot(ClassID rootClass);

 private:
  Session& fSession;
  std::unique_ptr<Database> fDataBase;
  std::string fPath;
};
