// A host database: records identified by UID, each a boss whose interfaces are instantiated on demand.
#pragma once

#include <vector>

#include "IKedUnknown.h"
#include "KedHostIDs.h"

class IDataBase {
 public:
  virtual ~IDataBase() = default;
  // The interface iid of record uid, counted; nil when there is no such record or interface.
  virtual IKedUnknown* Instantiate(UID uid, PMIID iid) = 0;
  // The UID of the database's root record (a document or the defaults' workspace).
  virtual UID GetRootUID() const = 0;
  virtual bool16 IsValidUID(UID uid) const = 0;
  virtual ClassID GetClass(UID uid) const = 0;
};

// A list of records of one database.
class UIDList {
 public:
  UIDList() = default;
  UIDList(IDataBase* db, UID uid) : fDataBase(db) { fUIDs.push_back(uid); }
  // The record of an object that lives in a database (the host finds its database and UID).
  explicit UIDList(const IKedUnknown* object);
  IDataBase* GetDataBase() const { return fDataBase; }
  int32 Length() const { return int32(fUIDs.size()); }
  UID At(int32 i) const { return i >= 0 && i < Length() ? fUIDs[size_t(i)] : kInvalidUID; }
  void Append(UID uid) { fUIDs.push_back(uid); }

 private:
  IDataBase* fDataBase = nullptr;
  std::vector<UID> fUIDs;
};

// Where a persistent object lives: its database and UID (nil and 0 for objects not in a database).
KED_EXPORT IDataBase* GetDataBase(const IKedUnknown* object);
KED_EXPORT UID GetUID(const IKedUnknown* object);

inline UIDList::UIDList(const IKedUnknown* object) : fDataBase(::GetDataBase(object)) {
  fUIDs.push_back(::GetUID(object));
}
