// The Kinsoku Set dialog's working model: the current set, its four classes, the shared dialog
// state and the broadcasts of its changes (protocol IID_IKINSOKUDLGSETMANAGER, on the dialog).
#pragma once

#include "IKedUnknown.h"
#include "KedString.h"
#include "KinsokuDlgID.h"

class IKinsokuTableList;

// Slot order is part of the contract.
class IKinsokuDlgSetManager : public IKedUnknown {
 public:
  static constexpr PMIID kDefaultIID = IID_IKINSOKUDLGSETMANAGER;
  // The host's kinsoku-table list, counted (the caller releases it); nil when none.
  virtual IKinsokuTableList* QueryKinsokuTableList() = 0;
  virtual KedString GetCurrentSetName() = 0;
  virtual void SetCurrentSetName(const KedString& name) = 0;
  virtual UID GetCurrentSetUID() = 0;
  virtual int32 GetCurrentClass() = 0;
  virtual void SetCurrentClass(int32 classIndex, bool16 notify) = 0;
  virtual bool16 IsCurrentSetEditable() = 0;
  virtual void SetCurrentSetEditable(bool16 editable) = 0;
  virtual bool16 IsModified() = 0;
  virtual void SetModified(bool16 modified) = 0;
  virtual bool16 IsEmpty() = 0;
  virtual int32 GetEncoding() = 0;
  virtual void SetEncoding(int32 index) = 0;
  // 0 outside the class or for a class outside 0..3.
  virtual UTF32TextChar GetCharAt(int32 classIndex, int32 index) = 0;
  // 1 appended; 4 a character may not enter a class; 8 a duplicate (in the input or the class).
  virtual int32 InsertChars(WideString chars, bool16 notify) = 0;
  // 1 removed (or nothing pending); 0 nothing removed.
  virtual int32 RemoveChars(bool16 fromPending, bool16 notify) = 0;
  virtual int32 GetCharCount(int32 classIndex) = 0;
  virtual bool16 LoadSet(const KedString& name, bool16 notify) = 0;
  virtual KedString GetSetName(int32 index, UID* uid) = 0;
  virtual KedString GetSetNameByUID(UID uid) = 0;
  virtual int32 GetSetCount() = 0;
  virtual bool16 IsSetEditable(int32 index) = 0;
  virtual UID GetSelectedTextSetUID() = 0;
  virtual bool16 ApplyCurrentSetToSelectedText() = 0;
  virtual UID GetDefaultSetUID() = 0;
  virtual void SaveCurrentSet() = 0;
  virtual void CreateSet(KedString baseName, KedString newName) = 0;
  virtual void DeleteSet(KedString name) = 0;
  virtual bool16 ConfirmCreateSet() = 0;
  virtual int32 GetClassForWidget(WidgetID widget) = 0;
  virtual WidgetID GetWidgetForClass(int32 classIndex) = 0;
  virtual void NotifyModifiedChanged() = 0;
  virtual void SetPendingInsert(WideString chars) = 0;
  virtual void SetPendingRemoval() = 0;
  virtual void ClearPending() = 0;
  virtual void ApplyPending() = 0;
  // Readers of the pending edit, for the host's state reports: its characters, and whether it
  // is a removal.
  virtual WideString GetPendingChars() = 0;
  virtual bool16 IsPendingRemoval() = 0;
};
