// The boss classes known to a session: the host's own and those of every plug-in's resource data.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "KedTypes.h"

struct BossClass {
  ClassID fID = 0;
  ClassID fParent = 0;  // 0: none; the class inherits the parent's interfaces
  std::string fName;
  std::vector<std::pair<PMIID, ImplementationID>> fInterfaces;  // own entries; replace the parent's by IID
};

class ClassTable {
 public:
  // A second class with the same ID replaces the first (resource data may redefine a class).
  void Add(BossClass cls);
  // Adds (or replaces) one interface of a class already known; lets a host area give a class
  // defined elsewhere the interface it implements.
  void Extend(ClassID id, PMIID iid, ImplementationID implID);
  // Makes a class known (or sets its parent and name) without touching its interfaces, so that
  // areas may declare and extend a class in any order.
  void Declare(ClassID id, ClassID parent, std::string name);
  // Declares a class without parent and extends it by each entry, in order.
  void Define(ClassID id, std::string name, const std::vector<std::pair<PMIID, ImplementationID>>& interfaces);
  bool Has(ClassID id) const { return fClasses.count(id) != 0; }
  const BossClass* Find(ClassID id) const;
  // The interface table with inheritance resolved: the parent's entries first, in their order,
  // then the class's new ones; an entry of the class replaces the parent's entry for that IID.
  // Empty with *ok false when the class or an ancestor is unknown or the chain loops.
  std::vector<std::pair<PMIID, ImplementationID>> Resolve(ClassID id, bool* ok = nullptr) const;
  std::string NameOf(ClassID id) const;
  // Whether id is cls or inherits it.
  bool IsA(ClassID id, ClassID cls) const;

 private:
  std::map<ClassID, BossClass> fClasses;
};
