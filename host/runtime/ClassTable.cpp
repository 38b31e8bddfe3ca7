/*
 * Keeps boss classes by ID and flattens their inheritance into one interface table. Declare and
 * Extend each create a missing record, so either may come first, while Add replaces a whole
 * record, including what Extend put there. Resolve walks the parents anew at each call, so a later
 * change shows in the next result.
 */
#include "ClassTable.h"

#include <algorithm>
#include <cstdio>
#include <utility>

void ClassTable::Add(BossClass cls) {
  fClasses[cls.fID] = std::move(cls);
}

void ClassTable::Extend(ClassID id, PMIID iid, ImplementationID implID) {
  auto& cls = fClasses[id];
  cls.fID = id;
  for (auto& e : cls.fInterfaces) {
    if (e.first == iid) {
      e.second = implID;
      return;
    }
  }
  cls.fInterfaces.emplace_back(iid, implID);
}

void ClassTable::Define(ClassID id, std::string name,
                        const std::vector<std::pair<PMIID, ImplementationID>>& interfaces) {
  Declare(id, 0, std::move(name));
  for (const auto& [iid, impl] : interfaces) Extend(id, iid, impl);
}

void ClassTable::Declare(ClassID id, ClassID parent, std::string name) {
  auto& cls = fClasses[id];
  cls.fID = id;
  cls.fParent = parent;
  cls.fName = std::move(name);
}

const BossClass* ClassTable::Find(ClassID id) const {
  auto it = fClasses.find(id);
  return it == fClasses.end() ? nullptr : &it->second;
}

std::vector<std::pair<PMIID, ImplementationID>> ClassTable::Resolve(ClassID id, bool* ok) const {
  std::vector<const BossClass*> chain;
  for (ClassID c = id; c != 0;) {
    const BossClass* cls = Find(c);
    // A loop never reaches parent 0, so the walk gives up when a 66th class would join the chain.
    if (!cls || chain.size() > 64) {
      if (ok) *ok = false;
      return {};
    }
    chain.push_back(cls);
    c = cls->fParent;
  }
  if (chain.empty()) {
    if (ok) *ok = false;
    return {};
  }
  std::vector<std::pair<PMIID, ImplementationID>> table;
  // Walks from the root down: a parent with A=1, B=2 and a class with B=3, C=4 give A=1, B=3, C=4.
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    for (const auto& entry : (*it)->fInterfaces) {
      auto found = std::find_if(table.begin(), table.end(), [&](const auto& e) { return e.first == entry.first; });
      if (found != table.end())
        found->second = entry.second;
      else
        table.push_back(entry);
    }
  }
  if (ok) *ok = true;
  return table;
}

std::string ClassTable::NameOf(ClassID id) const {
  if (const BossClass* cls = Find(id); cls && !cls->fName.empty()) return cls->fName;
  char buf[32];
  std::snprintf(buf, sizeof buf, "class 0x%X", unsigned(id));
  return buf;
}

bool ClassTable::IsA(ClassID id, ClassID cls) const {
  for (int guard = 0; id != 0 && guard < 64; ++guard) {
    // Compared before the lookup, so a nonzero ID counts as itself even when the table does not
    // know it.
    if (id == cls) return true;
    const BossClass* c = Find(id);
    if (!c) return false;
    id = c->fParent;
  }
  return false;
}
