// The Kinsoku Set dialog's working model: a copy of the current set, the dialog state that its
// widgets share, and the broadcasts of every change. Lives on the dialog's object and forwards its
// identity there.
#pragma once

#include "IKinsokuDlgSetManager.h"
#include "KinsokuClassMembership.h"
#include "WideString.h"

class IGridSelectionRange;

class KinsokuDlgSetManager : public IKinsokuDlgSetManager {
 public:
  explicit KinsokuDlgSetManager(IKedUnknown* owner) : fOwner(owner) {}
  ~KinsokuDlgSetManager() override = default;

  IKedUnknown* QueryInterface(PMIID iid) const override { return fOwner->QueryInterface(iid); }
  void AddRef() const override { fOwner->AddRef(); }
  void Release() const override { fOwner->Release(); }

  IKinsokuTableList* QueryKinsokuTableList() override;
  KedString GetCurrentSetName() override { return fCurrentSetName; }
  void SetCurrentSetName(const KedString& name) override { fCurrentSetName = name; }
  UID GetCurrentSetUID() override { return fCurrentSetUID; }
  int32 GetCurrentClass() override { return fCurrentClass; }
  void SetCurrentClass(int32 classIndex, bool16 notify) override;
  bool16 IsCurrentSetEditable() override { return fEditable; }
  void SetCurrentSetEditable(bool16 editable) override { fEditable = editable; }
  bool16 IsModified() override { return fModified; }
  void SetModified(bool16 modified) override;
  bool16 IsEmpty() override;
  int32 GetEncoding() override { return int32(fEncoding); }
  void SetEncoding(int32 index) override;
  UTF32TextChar GetCharAt(int32 classIndex, int32 index) override;
  int32 InsertChars(WideString chars, bool16 notify) override;
  int32 RemoveChars(bool16 fromPending, bool16 notify) override;
  int32 GetCharCount(int32 classIndex) override;
  bool16 LoadSet(const KedString& name, bool16 notify) override;
  KedString GetSetName(int32 index, UID* uid) override;
  KedString GetSetNameByUID(UID uid) override;
  int32 GetSetCount() override;
  bool16 IsSetEditable(int32 index) override;
  UID GetSelectedTextSetUID() override;
  bool16 ApplyCurrentSetToSelectedText() override;
  UID GetDefaultSetUID() override;
  void SaveCurrentSet() override;
  void CreateSet(KedString baseName, KedString newName) override;
  void DeleteSet(KedString name) override;
  bool16 ConfirmCreateSet() override;
  int32 GetClassForWidget(WidgetID widget) override;
  WidgetID GetWidgetForClass(int32 classIndex) override;
  void NotifyModifiedChanged() override;
  void SetPendingInsert(WideString chars) override;
  void SetPendingRemoval() override;
  void ClearPending() override;
  void ApplyPending() override;
  WideString GetPendingChars() override { return fPendingChars; }
  bool16 IsPendingRemoval() override { return fIsDeleteChar; }

 private:
  static constexpr int32 kClassCount = 4;
  static bool IsClass(int32 classIndex) { return classIndex >= 0 && classIndex < kClassCount; }

  // The grid selection range of the current class's table, counted; nil when the table or its
  // range is missing.
  IGridSelectionRange* QueryCurrentRange();
  // Selects the end cell of the current table (the empty cell after the last character) and says so.
  void MoveSelectionToEndCell();
  // Broadcasts theChange on the owner's subject under IID_IKINSOKUDLGSETMANAGER; skipped when the
  // owner has no subject.
  void Broadcast(ClassID theChange);

  UID fCurrentSetUID = 0;
  KedString fCurrentSetName;
  bool16 fEditable = kTrue;
  bool16 fModified = kFalse;
  int32 fCurrentClass = 0;
  int16 fEncoding = 0;
  WideString fPendingChars;
  bool16 fIsDeleteChar = kFalse;
  WideString fClassChars[kClassCount];
  KinsokuClassMembership fClassMembers[kClassCount];  // in step with fClassChars
  IKedUnknown* fOwner;                                // the dialog's object; not owned
};
