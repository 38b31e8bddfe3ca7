/*
 * Keeps the open documents in one vector whose order is their recency: the last entry is the front
 * document, so adopting appends, bringing forward moves an entry to the end, and closing the last
 * uncovers the one before it.
 */
#include "doc/Documents.h"

#include <algorithm>

#include "doc/SampleDocument.h"

Documents::~Documents() {
  CloseAll();
  fDefaults.reset();
}

Document& Documents::NewDocument() {
  auto document = std::make_unique<Document>(fSession);
  document->InitNew();
  return Adopt(std::move(document));
}

Document& Documents::OpenSample() {
  auto document = std::make_unique<Document>(fSession);
  FillSampleDocument(*document);
  return Adopt(std::move(document));
}

Document& Documents::Adopt(std::unique_ptr<Document> document) {
  fOpen.push_back(std::move(document));
  return *fOpen.back();
}

void Documents::BringToFront(Document& document) {
  auto it = std::find_if(fOpen.begin(), fOpen.end(), [&](const auto& d) { return d.get() == &document; });
  if (it == fOpen.end()) return;
  // Moves the entry to the end and keeps the others in order: A, B, C with A brought forward
  // becomes B, C, A.
  std::rotate(it, it + 1, fOpen.end());
}

Document* Documents::At(int32 index) const {
  return index >= 0 && index < Count() ? fOpen[size_t(index)].get() : nullptr;
}

Document* Documents::FindByDataBase(const IDataBase* db) const {
  for (const auto& d : fOpen)
    if (&d->GetDatabase() == db) return d.get();
  return nullptr;
}

void Documents::Close(Document& document) {
  auto it = std::find_if(fOpen.begin(), fOpen.end(), [&](const auto& d) { return d.get() == &document; });
  if (it == fOpen.end()) return;
  // Taken out of the vector first and destroyed on return, so its destructor runs when fOpen no
  // longer lists it.
  std::unique_ptr<Document> closing = std::move(*it);
  fOpen.erase(it);
}

void Documents::CloseAll() {
  while (!fOpen.empty()) Close(*fOpen.back());
}

Workspace& Documents::Defaults() {
  if (!fDefaults) {
    fDefaults = std::make_unique<Workspace>(fSession);
    fDefaults->InitNew();
  }
  return *fDefaults;
}
