// One kinsoku table record (kKinsokuTableBoss): its four character lists, its editable flag and
// its name. A built-in table (not editable) refuses every change of its lists and of its name, and
// its name is a translation key.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "IKinsokuTable.h"
#include "doc/RecordState.h"

class KinsokuClassTable;

class KinsokuTable : public CKedPart<IKinsokuTable>, public RecordPart {
 public:
  using CKedPart::CKedPart;
  int32 GetCharCount(int32 list) const override;
  UTF32TextChar GetNthChar(int32 list, int32 index) const override;
  void SetChars(int32 list, const WideString& chars) override;
  bool16 IsEditable() const override { return fEditable ? kTrue : kFalse; }
  void PreDirty() override;

  // Host side: making a table built in (a write of the record; there is no way back).
  void SetEditable(bool editable);
  const std::array<std::u32string, kListCount>& Lists() const { return fLists; }
  // The lists as the line breaker reads them: made on first use, kept until the lists change
  // (a save, the undo or redo of one, a load), so that composing never reads the lists through.
  std::shared_ptr<const KinsokuClassTable> ClassTable() const;

  void WriteState(RecordWriter& out) const override;
  bool ReadState(RecordReader& in) override;

 private:
  std::array<std::u32string, kListCount> fLists;
  bool fEditable = true;
  mutable std::shared_ptr<const KinsokuClassTable> fClassTable;  // of fLists; dropped when they change
};

// The name of a kinsoku table record. Built-in tables answer their key marked translatable.
class KinsokuTableName : public CKedPart<ISetNameData>, public RecordPart {
 public:
  using CKedPart::CKedPart;
  KedString GetName() const override;
  // Refused (reported) for a built-in table; the name is kept unmarked.
  void SetName(const KedString& name) override;
  const std::u32string& Chars() const { return fName; }

  void WriteState(RecordWriter& out) const override;
  bool ReadState(RecordReader& in) override;

 private:
  bool IsBuiltIn() const;
  std::u32string fName;
  // The table of the same record, found on first use: it lives as long as this part does.
  mutable const IKinsokuTable* fTable = nullptr;
};
