#include "doc/StoreFile.h"

#include <new>

#include "doc/FileForReading.h"
#include "doc/FileReplacement.h"
#include "doc/StoreCheck.h"
#include "doc/StoreSchema.h"

namespace {

std::string Quoted(const std::string& path) {
  return "\"" + path + "\"";
}

}  // namespace

StoreResult StoreFile::Write(const std::string& path, const StoreImage& image) {
  const std::string cannot = "Cannot save " + Quoted(path) + ": ";
  std::vector<std::string> problems = StoreCheck::Problems(image);
  if (!problems.empty()) return StoreResult::Failure(cannot + "it holds invalid data.", std::move(problems));

  // The file is made before the image, so that a place it cannot go is named before any work.
  FileReplacement file;
  std::string why;
  if (file.Begin(path, &why)) {
    std::string bytes;
    if (StoreSchema::Write(image, &bytes, &why) && file.Commit(bytes.data(), bytes.size(), &why)) return StoreResult();
  }
  const bool unchanged = file.Replaces() && !file.Refused();
  return StoreResult::Failure(cannot + why + "." + (unchanged ? " The previous file is unchanged." : ""));
}

StoreResult StoreFile::Read(const std::string& path, StoreKind kind, StoreImage* out) {
  // The whole file is read into memory and SQLite works on that copy: nothing is written, no
  // write access is needed, and no path reaches SQLite's file layer.
  FileForReading input;
  std::string message;
  std::string header;
  if (!input.Open(path, &message) || !input.ReadAt(0, 100, &header, &message)) return StoreResult::Failure(message);
  const uint64 size = input.Size();
  if (StoreResult r = StoreSchema::CheckHeader(path, kind, header, size); !r) return r;
  std::string bytes;
  try {
    if (!input.ReadAt(0, size_t(size), &bytes, &message)) return StoreResult::Failure(message);
  } catch (const std::bad_alloc&) {
    return StoreResult::Failure("Cannot read " + Quoted(path) + ": there is not enough memory.");
  }
  if (bytes.size() != size)
    return StoreResult::Failure("Cannot read " + Quoted(path) + ": it changed while it was read.");

  StoreImage image;
  std::vector<std::string> problems;
  if (StoreResult r = StoreSchema::Read(path, kind, bytes, &image, &problems); !r) return r;
  for (std::string& p : StoreCheck::Problems(image)) problems.push_back(std::move(p));
  if (!problems.empty())
    return StoreResult::Failure(Quoted(path) + " holds invalid data; it was not opened.", std::move(problems));
  *out = std::move(image);
  return StoreResult();
}
