/*
 * Keeps the UIDs of user and built-in kinsoku tables in two lists that callers index as one, the
 * user's first. fKinds mirrors both lists for lookups by UID: adding and removing update it beside
 * them, and ReadState rebuilds it, since only the lists and the default are written. Searches by
 * name and the summaries are passed to fNames together with the database.
 */
#include "text/KinsokuTableList.h"

#include "doc/Database.h"
#include "runtime/Boss.h"
#include "runtime/Session.h"

namespace {
void WriteUIDs(RecordWriter& out, const std::vector<UID>& v) {
  out.U32(uint32(v.size()));
  for (UID uid : v) out.U32(uid);
}

std::vector<UID> ReadUIDs(RecordReader& in) {
  std::vector<UID> v;
  uint32 n = in.U32();
  // Checking the reader each time ends the loop at the first failed read, so a damaged count
  // cannot keep it running.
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
  const auto i = size_t(index);  // a negative index becomes one past every list
  if (i < fUser.size()) return fUser[i];
  // With two user and five built-in tables, index 3 gives fBuiltIn[1], and index 7 gives
  // kInvalidUID.
  return i - fUser.size() < fBuiltIn.size() ? fBuiltIn[i - fUser.size()] : kInvalidUID;
}

IDataBase* KinsokuTableList::GetDataBase() const {
  Boss* boss = Boss::Of(Owner());
  return boss ? boss->GetDataBase() : nullptr;
}

UID KinsokuTableList::GetTableUIDByName(const KedString& name) const {
  if (name.IsEmpty()) return kInvalidUID;
  Database* db = Database::From(GetDataBase());
  return db ? fNames.Find(*this, *db, name) : kInvalidUID;
}

const std::vector<KinsokuTableSummary>& KinsokuTableList::GetTableSummaries() const {
  static const std::vector<KinsokuTableSummary> kNone;
  Database* db = Database::From(GetDataBase());
  return db ? fNames.Summaries(*this, *db) : kNone;
}

void KinsokuTableList::AddUserTable(UID table) {
  if (Contains(table)) return;
  RecordWrite write(this);
  fUser.push_back(table);
  fKinds[table] = Kind::kUser;
}

void KinsokuTableList::AddBuiltInTable(UID table) {
  if (Contains(table)) return;
  RecordWrite write(this);
  fBuiltIn.push_back(table);
  fKinds[table] = Kind::kBuiltIn;
}

void KinsokuTableList::RemoveTable(UID table) {
  if (!Contains(table)) return;
  RecordWrite write(this);
  std::erase(fUser, table);
  std::erase(fBuiltIn, table);
  fKinds.erase(table);
  // Must follow the erasing: otherwise a removed built-in table at the front would be chosen as
  // its own replacement.
  if (fDefault == table) fDefault = fBuiltIn.empty() ? kInvalidUID : fBuiltIn.front();
}

void KinsokuTableList::SetDefaultTableUID(UID table) {
  RecordWrite write(this);
  fDefault = table;
}

bool KinsokuTableList::IsUserTable(UID table) const {
  auto it = table != 0 ? fKinds.find(table) : fKinds.end();
  return it != fKinds.end() && it->second == Kind::kUser;
}
bool KinsokuTableList::IsBuiltInTable(UID table) const {
  auto it = table != 0 ? fKinds.find(table) : fKinds.end();
  return it != fKinds.end() && it->second == Kind::kBuiltIn;
}

// emplace keeps the first entry, so a UID found in both lists would count as a user table.
void KinsokuTableList::IndexKinds() {
  fKinds.clear();
  for (UID uid : fUser) fKinds.emplace(uid, Kind::kUser);
  for (UID uid : fBuiltIn) fKinds.emplace(uid, Kind::kBuiltIn);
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
  // Has to run after both lists are in place, or Contains and the kind tests would answer for the
  // previous state.
  IndexKinds();
  return true;
}

namespace {
HostRegistration gRegistration([](ClassTable&, ImplementationRegistry& registry) {
  registry.Install(HostFactory<KinsokuTableList>(kKinsokuTableListImpl));
});
}  // namespace
