#include "text/KinsokuTableList.h"

#include <algorithm>

#include "InterfacePtr.h"
#include "doc/Database.h"
#include "runtime/Boss.h"
#include "runtime/Session.h"
#include "runtime/Translations.h"

namespace {
bool Has(const std::vector<UID>& v, UID uid) {
  return std::find(v.begin(), v.end(), uid) != v.end();
}

void WriteUIDs(RecordWriter& out, const std::vector<UID>& v) {
  out.U32(uint32(v.size()));
  for (UID uid : v) out.U32(uid);
}

std::vector<UID> ReadUIDs(RecordReader& in) {
  std::vector<UID> v;
  uint32 n = in.U32();
  for (uint32 i = 0; i < n && in.Ok(); ++i) v.push_back(in.U32());
  return v;
}
}  // namespace

KinsokuTableList* KinsokuTableList::Of(const Boss* owner) {
  return owner ? dynamic_cast<KinsokuTableList*>(owner->Peek(IID_IKINSOKUTABLELIST)) : nullptr;
}

int32 KinsokuTableList::GetTableCount() const {
  return int32(fUser.size() + fBuiltIn.size());
}

UID KinsokuTableList::GetNthTableUID(int32 index) const {
  if (index < 0 || index >= GetTableCount()) return kInvalidUID;
  auto i = size_t(index);
  return i < fUser.size() ? fUser[i] : fBuiltIn[i - fUser.size()];
}

IDataBase* KinsokuTableList::GetDataBase() const {
  Boss* boss = Boss::Of(Owner());
  return boss ? boss->GetDataBase() : nullptr;
}

UID KinsokuTableList::GetTableUIDByName(const KedString& name) const {
  if (name.IsEmpty()) return kInvalidUID;
  Database* db = Database::From(GetDataBase());
  if (!db) return kInvalidUID;
  auto nameOf = [&](UID uid) {
    auto* data = db->Get<ISetNameData>(uid);
    return data ? data->GetName() : KedString();
  };
  for (int32 i = 0; i < GetTableCount(); ++i) {
    UID uid = GetNthTableUID(i);
    if (nameOf(uid).Chars() == name.Chars()) return uid;
  }
  const Translations& translations = db->GetSession().Service<Translations>();
  const std::string wanted = name.GetUTF8();
  for (UID uid : fBuiltIn)
    if (translations.Translate(nameOf(uid).GetUTF8()) == wanted) return uid;
  return kInvalidUID;
}

void KinsokuTableList::AddUserTable(UID table) {
  if (Contains(table)) return;
  RecordWrite write(this);
  fUser.push_back(table);
}

void KinsokuTableList::AddBuiltInTable(UID table) {
  if (Contains(table)) return;
  RecordWrite write(this);
  fBuiltIn.push_back(table);
}

void KinsokuTableList::RemoveTable(UID table) {
  if (!Contains(table)) return;
  RecordWrite write(this);
  std::erase(fUser, table);
  std::erase(fBuiltIn, table);
  if (fDefault == table) fDefault = fBuiltIn.empty() ? kInvalidUID : fBuiltIn.front();
}

void KinsokuTableList::SetDefaultTableUID(UID table) {
  RecordWrite write(this);
  fDefault = table;
}

bool KinsokuTableList::IsUserTable(UID table) const {
  return table != 0 && Has(fUser, table);
}
bool KinsokuTableList::IsBuiltInTable(UID table) const {
  return table != 0 && Has(fBuiltIn, table);
}

void KinsokuTableList::WriteState(RecordWriter& out) const {
  WriteUIDs(out, fUser);
  WriteUIDs(out, fBuiltIn);
  out.U32(fDefault);
}

bool KinsokuTableList::ReadState(RecordReader& in) {
  auto user = ReadUIDs(in);
  auto builtIn = ReadUIDs(in);
  UID def = in.U32();
  if (!in.Ok()) return false;
  fUser = std::move(user);
  fBuiltIn = std::move(builtIn);
  fDefault = def;
  return true;
}

namespace {
HostRegistration gRegistration([](ClassTable&, ImplementationRegistry& registry) {
  registry.Install(HostFactory<KinsokuTableList>(kKinsokuTableListImpl));
});
}  // namespace
