// Kinsoku tables and their list, as records of a host database.
#pragma once

#include <vector>

#include "IDataBase.h"
#include "KedString.h"

// One kinsoku table: four character lists, numbered 0 to 3 (0 cannot begin a line, 1 cannot end a
// line, 2 hanging punctuation, 3 cannot be broken apart).
class IKinsokuTable : public IKedUnknown {
 public:
  static constexpr PMIID kDefaultIID = IID_IKINSOKUTABLE;
  static constexpr int32 kListCount = 4;
  // list outside 0..3: 0 characters.
  virtual int32 GetCharCount(int32 list) const = 0;
  // 0 when out of range.
  virtual UTF32TextChar GetNthChar(int32 list, int32 index) const = 0;
  // Replaces the whole list. Refused (nothing changes, reported through the assertion channel)
  // for a table that is not editable.
  virtual void SetChars(int32 list, const WideString& chars) = 0;
  // False for the host's built-in sets.
  virtual bool16 IsEditable() const = 0;
  // Call before writing: records the table's state in the open undo step (or in a step of its
  // own when no undo sequence is open), so that the write can be undone.
  virtual void PreDirty() = 0;
};

// A name: of a kinsoku table record, or the new name a command is given.
class ISetNameData : public IKedUnknown {
 public:
  static constexpr PMIID kDefaultIID = IID_ISETNAMEDATA;
  // Built-in tables answer their name key marked translatable; user tables their name unmarked.
  virtual KedString GetName() const = 0;
  virtual void SetName(const KedString& name) = 0;
};

// A table of a list as a pass over many tables sees it (IKinsokuTableList::GetTableSummaries).
struct KinsokuTableSummary {
  UID fUID = 0;               // the table's, or 0 when its record has no name
  bool16 fEditable = kFalse;  // as the table's IsEditable answers (kFalse without a table)
  KedString fName;            // as its ISetNameData::GetName answers ("" without a name)
};

// The kinsoku tables owned by a document or by the defaults.
class IKinsokuTableList : public IKedUnknown {
 public:
  static constexpr PMIID kDefaultIID = IID_IKINSOKUTABLELIST;
  // User-defined tables come first, in creation order, then the built-in ones.
  virtual int32 GetTableCount() const = 0;
  virtual UID GetNthTableUID(int32 index) const = 0;  // 0 out of range
  // A table by exact name (letter case counts); a built-in table is also found by the translation
  // of its name in the user-interface locale. 0 when none.
  virtual UID GetTableUIDByName(const KedString& name) const = 0;
  virtual UID GetDefaultTableUID() const = 0;
  // The database the tables live in; not counted.
  virtual IDataBase* GetDataBase() const = 0;
  // Every table in list order, read in one pass and kept while the database's records and the
  // translations stay as they were: a pass over many tables instantiates no record. Valid until
  // the next write to the database.
  virtual const std::vector<KinsokuTableSummary>& GetTableSummaries() const = 0;
};
