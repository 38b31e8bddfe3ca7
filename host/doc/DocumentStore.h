// Documents and the defaults' workspace as store files (see StoreFile.h for the file and its
// guarantees): the image of a live document, and a new document filled from a file.
//
// Choices of this host:
// - Built-in sets are stored too, under their name keys, so that a file names everything its
//   runs use. On reading, the host's built-in sets are authoritative: a stored built-in set is
//   matched to the host's set of the same name key and stands for it; its stored classes are
//   ignored, so a file can neither change a built-in set nor make it editable. A stored built-in
//   set whose key the host does not know, and a user set named like a built-in key, refuse the file.
// - The user's sets keep their order; the built-in ones follow in the host's order.
// - UIDs in a file only tie its rows together: a document read from a file gets new UIDs.
// - A run that names a set that is no longer in the document's list is stored as naming no set,
//   as it is shown.
// - Reading refuses the whole file on any problem; nothing is half loaded.
#pragma once

#include <memory>
#include <string>

#include "doc/StoreFile.h"
#include "runtime/Settings.h"

class Document;
class DocumentBase;
class Session;
class Workspace;

class DocumentStore {
 public:
  // ---- Documents ----
  // Writes doc to path (its own path when path is empty). On success the document takes the path
  // and is no longer modified; on failure nothing about it changes.
  static StoreResult Save(Document& doc, const std::string& path = std::string());
  // A new document read from path (not the front document: the caller decides where it goes);
  // nil on failure, with the message in *result.
  static std::unique_ptr<Document> Open(Session& session, const std::string& path, StoreResult* result);

  // ---- The defaults ----
  // Writes the workspace's sets and the settings to path.
  static StoreResult SaveDefaults(Workspace& workspace, const Settings::Map& settings, const std::string& path);
  // Reads path into a new workspace and *settings; nil on failure.
  static std::unique_ptr<Workspace> OpenDefaults(Session& session, const std::string& path, Settings::Map* settings,
                                                 StoreResult* result);

  // ---- Images ----
  static StoreImage ImageOf(const Document& doc);
  static StoreImage ImageOf(const Workspace& workspace, const Settings::Map& settings);
  // Fills a document (or workspace) that has no root yet from an image that passed
  // StoreCheck; answers the problems that only the live model can find (built-in keys).
  static std::vector<std::string> Fill(Document& doc, const StoreImage& image);
  static std::vector<std::string> Fill(Workspace& workspace, const StoreImage& image);
};
