/*
 * Holds a kinsoku table's lists, editable flag and name as record state and guards them: while the
 * flag is off, SetChars and SetName report an assertion and change nothing. The setters open a
 * RecordWrite before they touch a field. ClassTable derives the line breaker's lookup table from
 * the lists on demand, and SetChars and ReadState drop it. The name part has no flag of its own
 * and asks the table on the same boss.
 */
#include "text/KinsokuTable.h"

#include "KedAssert.h"
#include "doc/Database.h"
#include "runtime/Boss.h"
#include "runtime/Session.h"
#include "text/KinsokuClassTable.h"

namespace {
constexpr const char* kSource = "host/text/KinsokuTable";
bool ValidList(int32 list) {
  return list >= 0 && list < IKinsokuTable::kListCount;
}

// A write of a table's lists is a save of the set: its step is called so, unless whoever opened
// the step (a command making the table) named it already.
void NameSave(Database& db, const Boss& table) {
  auto* name = table.Get<ISetNameData>();
  db.NameStep({UndoNames::kSaveSet, name ? name->GetName() : KedString()});
}
}  // namespace

int32 KinsokuTable::GetCharCount(int32 list) const {
  return ValidList(list) ? int32(fLists[size_t(list)].size()) : 0;
}

UTF32TextChar KinsokuTable::GetNthChar(int32 list, int32 index) const {
  if (!ValidList(list) || index < 0 || index >= GetCharCount(list)) return 0;
  return fLists[size_t(list)][size_t(index)];
}

void KinsokuTable::SetChars(int32 list, const WideString& chars) {
  if (!fEditable) {
    KedReportAssertion("SetChars refused: the kinsoku table is built in", kSource, __LINE__);
    return;
  }
  if (!ValidList(list)) {
    KedReportAssertion("SetChars: no such character list", kSource, __LINE__);
    return;
  }
  // Stays open until the function returns, so it spans both the naming of the step and the change
  // of the list.
  RecordWrite write(this);
  if (Boss* boss = Boss::Of(Owner()))
    if (Database* db = Database::From(boss->GetDataBase())) NameSave(*db, *boss);
  fLists[size_t(list)] = chars.Chars();
  // The next ClassTable call builds a new table; whoever still holds the old shared pointer keeps
  // the old contents.
  fClassTable.reset();
}

void KinsokuTable::PreDirty() {
  Boss* boss = Boss::Of(Owner());
  Database* db = boss ? Database::From(boss->GetDataBase()) : nullptr;
  if (!db) return;
  // The return for a missing database comes before this call, so each BeginSequence meets its
  // EndSequence.
  db->BeginSequence();
  NameSave(*db, *boss);
  db->PreDirty(boss->GetUID());
  db->EndSequence();
}

void KinsokuTable::SetEditable(bool editable) {
  RecordWrite write(this);
  fEditable = editable;
}

void KinsokuTable::WriteState(RecordWriter& out) const {
  out.Bool(fEditable);
  for (const auto& list : fLists) out.Chars(list);
}

bool KinsokuTable::ReadState(RecordReader& in) {
  bool editable = in.Bool();
  // Read into locals first, in the order WriteState uses, so that a failed read leaves the current
  // lists and flag as they were.
  std::array<std::u32string, kListCount> lists;
  for (auto& list : lists) list = in.Chars();
  if (!in.Ok()) return false;
  fEditable = editable;
  fLists = std::move(lists);
  fClassTable.reset();
  return true;
}

std::shared_ptr<const KinsokuClassTable> KinsokuTable::ClassTable() const {
  if (!fClassTable) fClassTable = KinsokuClassTable::Make(fLists);
  return fClassTable;
}

// A record without a table counts as not built in, and the lookup is tried again on the next call
// because fTable stays null.
bool KinsokuTableName::IsBuiltIn() const {
  if (!fTable) {
    Boss* boss = Boss::Of(Owner());
    fTable = boss ? boss->Get<IKinsokuTable>() : nullptr;
  }
  return fTable && !fTable->IsEditable();
}

KedString KinsokuTableName::GetName() const {
  KedString name{WideString(fName)};
  name.SetTranslatable(IsBuiltIn() ? kTrue : kFalse);
  return name;
}

void KinsokuTableName::SetName(const KedString& name) {
  if (IsBuiltIn()) {
    KedReportAssertion("SetName refused: the kinsoku table is built in", kSource, __LINE__);
    return;
  }
  RecordWrite write(this);
  fName = name.Chars();
}

void KinsokuTableName::WriteState(RecordWriter& out) const {
  out.Chars(fName);
}

bool KinsokuTableName::ReadState(RecordReader& in) {
  std::u32string name = in.Chars();
  if (!in.Ok()) return false;
  fName = std::move(name);
  return true;
}

namespace {
HostRegistration gRegistration([](ClassTable&, ImplementationRegistry& registry) {
  registry.Install(HostFactory<KinsokuTable>(kKinsokuTableImpl));
  registry.Install(HostFactory<KinsokuTableName>(kKinsokuTableNameImpl));
});
}  // namespace
