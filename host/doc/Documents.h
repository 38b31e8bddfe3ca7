// The session's open documents, the front one, and the defaults' workspace.
//
// Choices of this host: the front document is the one opened, adopted or brought to the front
// last; closing it makes the most recent of the others the front one. The defaults' workspace is
// made (with the built-in sets only) the first time it is asked for, unless storage gave one.
#pragma once

#include <memory>
#include <vector>

#include "doc/Document.h"
#include "doc/Workspace.h"
#include "runtime/Session.h"

class IDataBase;

class Documents : public SessionService {
 public:
  explicit Documents(Session& session) : fSession(session) {}
  // Closes every document and the workspace.
  ~Documents() override;

  // A new document (built-in sets, no user sets, one empty story), now the front one.
  Document& NewDocument();
  // The built-in sample document: Japanese, Chinese and Korean stories whose runs use several
  // sets, and the user set "Newspaper" made from Japanese hard. Now the front one.
  Document& OpenSample();
  // Takes a document made elsewhere (read from a file); it becomes the front one.
  Document& Adopt(std::unique_ptr<Document> document);

  Document* Front() const { return fOpen.empty() ? nullptr : fOpen.back().get(); }
  void BringToFront(Document& document);
  int32 Count() const { return int32(fOpen.size()); }
  // In opening order, front last; nil out of range.
  Document* At(int32 index) const;
  Document* FindByDataBase(const IDataBase* db) const;
  // Releases everything the document holds. A document that is not open is left alone.
  void Close(Document& document);
  void CloseAll();

  Workspace& Defaults();
  Workspace* FindDefaults() const { return fDefaults.get(); }
  // Replaces the workspace (defaults read from their file).
  void SetDefaults(std::unique_ptr<Workspace> workspace) { fDefaults = std::move(workspace); }
  // Releases the workspace; the next Defaults() makes a fresh one.
  void CloseDefaults() { fDefaults.reset(); }

 private:
  Session& fSession;
  std::vector<std::unique_ptr<Document>> fOpen;
  std::unique_ptr<Workspace> fDefaults;
};
