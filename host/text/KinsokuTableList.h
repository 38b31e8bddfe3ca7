// The kinsoku tables of a document or of the defaults (on kDocumentBoss and kWorkspaceBoss).
//
// Choices of this host:
// - Order: the user's tables in creation order, then the built-in ones in the order of the
//   built-in data (Japanese hard, Japanese soft, Korean, simplified Chinese, traditional Chinese).
// - Lookup by name: first an exact match (letter case counts) over the whole list in list order,
//   then a built-in table whose key translates, in the current user-interface locale, to the name.
//   An empty name names nothing. The names are kept in an index (KinsokuTableNameIndex), so a
//   lookup does not read the list.
// - A table is in the list at most once; adding one it holds does nothing, at no cost that grows
//   with the list.
// - The default table is Japanese hard; should the default ever be removed, the first built-in
//   table takes its place.
#pragma once

#include <unordered_map>
#include <vector>

#include "IKinsokuTable.h"
#include "doc/RecordState.h"
#include "text/KinsokuTableNameIndex.h"

class Boss;

class KinsokuTableList : public CKedPart<IKinsokuTableList>, public RecordPart {
 public:
  using CKedPart::CKedPart;
  int32 GetTableCount() const override;
  UID GetNthTableUID(int32 index) const override;
  UID GetTableUIDByName(const KedString& name) const override;
  UID GetDefaultTableUID() const override { return fDefault; }
  IDataBase* GetDataBase() const override;
  const std::vector<KinsokuTableSummary>& GetTableSummaries() const override;

  // The host's list of a root record (nil when the boss has none of ours).
  static KinsokuTableList* Of(const Boss* owner);

  // Host side; each is an undoable write of the owning record.
  void AddUserTable(UID table);
  void AddBuiltInTable(UID table);
  void RemoveTable(UID table);
  void SetDefaultTableUID(UID table);
  bool IsUserTable(UID table) const;
  bool IsBuiltInTable(UID table) const;
  bool Contains(UID table) const { return table != 0 && fKinds.count(table) != 0; }
  const std::vector<UID>& UserTables() const { return fUser; }
  const std::vector<UID>& BuiltInTables() const { return fBuiltIn; }

  void WriteState(RecordWriter& out) const override;
  bool ReadState(RecordReader& in) override;

 private:
  enum class Kind { kUser, kBuiltIn };
  // fKinds from fUser and fBuiltIn.
  void IndexKinds();

  std::vector<UID> fUser;
  std::vector<UID> fBuiltIn;
  std::unordered_map<UID, Kind> fKinds;  // every table of fUser and fBuiltIn
  UID fDefault = 0;
  mutable KinsokuTableNameIndex fNames;
};
