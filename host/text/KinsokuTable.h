// One kinsoku table record (kKinsokuTableBoss): its four character lists, its editable flag and
// its name. A built-in table (not editable) refuses every change of its lists and of its name, and
// its name is a translation key.
#pragma once

#include <array>
#include <string>

#include "IKinsokuTable.h"
#include "doc/RecordState.h"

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

  void WriteState(RecordWriter& out) const override;
  bool ReadState(RecordReader& in) override;

 private:
  std::array<std::u32string, kListCount> fLists;
  bool fEditable = true;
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
};
