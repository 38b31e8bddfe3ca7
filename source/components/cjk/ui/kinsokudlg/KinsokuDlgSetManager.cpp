/*
 * Holds the working copy of one Kinsoku set while the dialog edits it, and carries edits between
 * the widgets and the document. LoadSet copies a table's characters into fClassChars, InsertChars
 * and RemoveChars change that copy, and SaveCurrentSet writes it back. fClassMembers mirrors each
 * class for the duplicate test and must be updated with it. Changes are announced through
 * Broadcast on the owner's subject after the state is in place. Edits can also be parked as
 * pending characters and carried out later by ApplyPending, on whichever class is current at that
 * time.
 */
#include "KinsokuDlgSetManager.h"

#include "CAlert.h"
#include "FactoryRecord.h"
#include "ICommand.h"
#include "IControlView.h"
#include "IKinsokuTable.h"
#include "IPanelControlData.h"
#include "ISubject.h"
#include "ITextAttributeSuite.h"
#include "IWidgetData.h"
#include "InterfacePtr.h"
#include "KedAssert.h"
#include "PlugIn.h"
#include "UsesKinsokuSet.h"
#include "UtilsBoss.h"

namespace {
constexpr const char* kSourceFile = "source/components/cjk/ui/kinsokudlg/KinsokuDlgSetManager";
constexpr int32 kPendingNotRemovalLine = 455;
constexpr int32 kNoTargetTableLine = 708;

// InsertChars result codes.
constexpr int32 kInserted = 1;
// Covers zero, code points above 0xFFFF, white space, 0x1A and control characters the text engine
// does not claim as its own.
constexpr int32 kCannotInsert = 4;
constexpr int32 kAlreadyThere = 8;

// Gives null when there is no database. The cast is valid only because T::kDefaultIID names T's
// own interface. Callers hold the result in an InterfacePtr, which releases it.
template <class T>
T* Instantiate(IDataBase* db, UID uid) {
  return db ? static_cast<T*>(db->Instantiate(uid, T::kDefaultIID)) : nullptr;
}

void ShowInformation(const char* key) {
  KedString message(key);
  message.Translate();
  CAlert::InformationAlert(message);
}
}  // namespace

// ---- State ----

void KinsokuDlgSetManager::SetCurrentClass(int32 classIndex, bool16 notify) {
  // The index is stored unchecked; the methods that use it test it with IsClass. An index outside
  // the classes counts no characters and maps to table 0.
  if (classIndex == fCurrentClass) return;
  fCurrentClass = classIndex;
  if (notify) Broadcast(kKinsokuDlgClassChangedMessage);
}

void KinsokuDlgSetManager::SetModified(bool16 modified) {
  // Sends a message only when the flag flips, so the second of two edits in a row is silent here.
  // NotifyModifiedChanged sends the same message regardless.
  if (modified == fModified) return;
  fModified = modified;
  Broadcast(kKinsokuDlgModifiedChangedMessage);
}

bool16 KinsokuDlgSetManager::IsEmpty() {
  for (const WideString& chars : fClassChars)
    if (!chars.IsEmpty()) return kFalse;
  return kTrue;
}

void KinsokuDlgSetManager::SetEncoding(int32 index) {
  // This early return also ends the round trip with the encoding selector, whose observer calls
  // back with the index just shown.
  if (index == int32(fEncoding)) return;
  fEncoding = int16(index);
  Broadcast(kKinsokuDlgEncodingChangedMessage);
}

UTF32TextChar KinsokuDlgSetManager::GetCharAt(int32 classIndex, int32 index) {
  return IsClass(classIndex) ? fClassChars[classIndex].GetChar(index) : UTF32TextChar(0);
}

int32 KinsokuDlgSetManager::GetCharCount(int32 classIndex) {
  return IsClass(classIndex) ? fClassChars[classIndex].CharCount() : 0;
}

int32 KinsokuDlgSetManager::GetClassForWidget(WidgetID widget) {
  // Relies on the four table widget IDs being consecutive: the ID of table 0 plus 2 gives class 2.
  // Other widgets fall back to class 0.
  if (widget >= kKinsokuDlgGraphWindow0WidgetID && widget <= kKinsokuDlgGraphWindow3WidgetID)
    return int32(widget - kKinsokuDlgGraphWindow0WidgetID);
  return 0;
}

WidgetID KinsokuDlgSetManager::GetWidgetForClass(int32 classIndex) {
  return IsClass(classIndex) ? kKinsokuDlgGraphWindow0WidgetID + WidgetID(classIndex) : kKinsokuDlgGraphWindow0WidgetID;
}

void KinsokuDlgSetManager::NotifyModifiedChanged() {
  Broadcast(kKinsokuDlgModifiedChangedMessage);
}

void KinsokuDlgSetManager::Broadcast(ClassID theChange) {
  InterfacePtr<ISubject> subject(fOwner, IID_ISUBJECT);
  // The cast to the interface comes before the pointer turns into void*, so a receiver must cast
  // it back to exactly IKinsokuDlgSetManager*.
  if (subject) subject->Change(theChange, IID_IKINSOKUDLGSETMANAGER, static_cast<IKinsokuDlgSetManager*>(this));
}

// The caller receives a counted reference and must release it; the result is null without a panel
// or table. FindWidget's view is used in passing and not released.
IGridSelectionRange* KinsokuDlgSetManager::QueryCurrentRange() {
  InterfacePtr<IPanelControlData> panel(fOwner, IID_IPANELCONTROLDATA);
  if (!panel) return nullptr;
  IControlView* table = panel->FindWidget(GetWidgetForClass(GetCurrentClass()), kAllWidgetLevels);
  if (!table) return nullptr;
  return static_cast<IGridSelectionRange*>(table->QueryInterface(IID_IGRIDSELECTIONRANGE));
}

void KinsokuDlgSetManager::MoveSelectionToEndCell() {
  InterfacePtr<IGridSelectionRange> range(QueryCurrentRange());
  if (!range) return;
  // The end cell is the one after the last character. With 5 characters in cells 0 to 4 the range
  // becomes 5 to 6; with an empty class it is 0 to 1.
  int32 n = GetCharCount(fCurrentClass);
  range->SetRange(n, n + 1, 0);
  Broadcast(kKinsokuDlgSelectionRangeChangedMessage);
}

// ---- The set list ----

IKinsokuTableList* KinsokuDlgSetManager::QueryKinsokuTableList() {
  InterfacePtr<IKedUnknown> owner;
  {
    InterfacePtr<IKinsokuTableUtils> utils(UtilsBoss::QueryUtils<IKinsokuTableUtils>());
    if (!utils) return nullptr;
    // reset takes over the counted owner, which is released once the list interface has been
    // queried from it. The list returned is counted in turn.
    owner.reset(utils->QueryKinsokuTableOwner());
  }
  if (!owner) return nullptr;
  return static_cast<IKinsokuTableList*>(owner->QueryInterface(IID_IKINSOKUTABLELIST));
}

// The checks that can fail come before the first class is cleared, so a failed load leaves the
// current set as it was.
bool16 KinsokuDlgSetManager::LoadSet(const KedString& name, bool16 notify) {
  InterfacePtr<IKinsokuTableList> list(QueryKinsokuTableList());
  if (!list) return kFalse;
  UID uid = list->GetTableUIDByName(name);
  if (uid == kInvalidUID) return kFalse;
  InterfacePtr<IKinsokuTable> table(Instantiate<IKinsokuTable>(list->GetDataBase(), uid));
  if (!table) return kFalse;

  for (int32 i = 0; i < kClassCount; ++i) {
    fClassChars[i].Clear();
    int32 n = table->GetCharCount(i);
    for (int32 k = 0; k < n; ++k) fClassChars[i].Append(table->GetNthChar(i, k));
    // Rebuilt from the finished string, so the duplicate test matches what was loaded.
    fClassMembers[i].Assign(fClassChars[i]);
  }
  fCurrentSetName = name;
  fCurrentSetUID = uid;
  fEditable = table->IsEditable();
  // The state above must be complete before this point, because this call and the next may already
  // broadcast. Passing kFalse for notify suppresses only the loaded message, not these two.
  SetModified(kFalse);
  MoveSelectionToEndCell();
  if (notify) Broadcast(kKinsokuDlgSetLoadedMessage);
  return kTrue;
}

KedString KinsokuDlgSetManager::GetSetName(int32 index, UID* uid) {
  // Set first, so that each failing path leaves the caller with an invalid UID beside the empty
  // name.
  if (uid) *uid = kInvalidUID;
  InterfacePtr<IKinsokuTableList> list(QueryKinsokuTableList());
  if (!list || index < 0 || index >= list->GetTableCount()) return kEmptyKedString;
  UID tableUID = list->GetNthTableUID(index);
  InterfacePtr<ISetNameData> nameData(Instantiate<ISetNameData>(list->GetDataBase(), tableUID));
  if (!nameData) return kEmptyKedString;
  if (uid) *uid = tableUID;
  return nameData->GetName();
}

KedString KinsokuDlgSetManager::GetSetNameByUID(UID uid) {
  InterfacePtr<IKinsokuTableList> list(QueryKinsokuTableList());
  if (!list) return kEmptyKedString;
  InterfacePtr<ISetNameData> nameData(Instantiate<ISetNameData>(list->GetDataBase(), uid));
  return nameData ? nameData->GetName() : kEmptyKedString;
}

int32 KinsokuDlgSetManager::GetSetCount() {
  InterfacePtr<IKinsokuTableList> list(QueryKinsokuTableList());
  return list ? list->GetTableCount() : 0;
}

bool16 KinsokuDlgSetManager::IsSetEditable(int32 index) {
  InterfacePtr<IKinsokuTableList> list(QueryKinsokuTableList());
  // Valid indexes run from 0 to the table count minus one; others are answered as not editable,
  // without touching the list.
  if (!list || index < 0 || index >= list->GetTableCount()) return kFalse;
  InterfacePtr<IKinsokuTable> table(Instantiate<IKinsokuTable>(list->GetDataBase(), list->GetNthTableUID(index)));
  return table ? table->IsEditable() : kFalse;
}

UID KinsokuDlgSetManager::GetDefaultSetUID() {
  InterfacePtr<IKinsokuTableList> list(QueryKinsokuTableList());
  return list ? list->GetDefaultTableUID() : kInvalidUID;
}

// ---- Character editing ----

int32 KinsokuDlgSetManager::InsertChars(WideString chars, bool16 notify) {
  // Insertion is all or nothing: the whole input is checked before anything is appended. If the
  // class holds "AB" and the input is "CA", C passes, A is found, and neither is added.
  WideString seen;
  int32 result = kInserted;
  for (int32 k = 0; k < chars.CharCount() && result == kInserted; ++k) {
    UTF32TextChar c = chars.GetChar(k);
    // Catches repeats within the input itself, which the class test below cannot see because
    // nothing has been added yet. For "CC" the second C gives kAlreadyThere.
    if (seen.Contains(c)) {
      result = kAlreadyThere;
      break;
    }
    seen.Append(c);
    // Only single 16-bit code points can be entered; 0x1F600, for example, is refused.
    if (c == 0 || c > 0xFFFF) {
      result = kCannotInsert;
    } else if (c < 0x20 && !TextChar::IsVornSpecificChar(c)) {
      result = kCannotInsert;
    } else if (UnicodeClass::IsWhiteSpace(c)) {
      result = kCannotInsert;
    } else if (c == 0x1A) {
      // Reserved for the text engine even though it counts as one of its own characters.
      result = kCannotInsert;
    } else if (IsClass(fCurrentClass) && fClassMembers[fCurrentClass].Contains(c)) {
      result = kAlreadyThere;
    }
  }
  if (result != kInserted) {
    ShowInformation(result == kAlreadyThere ? "Kinsoku_Existed" : "Kinsoku_Cannot_Insert_Char");
    return result;
  }

  if (IsClass(fCurrentClass)) {
    fClassChars[fCurrentClass].Append(chars);
    fClassMembers[fCurrentClass].Add(chars);
  }
  {
    InterfacePtr<IGridSelectionRange> range(QueryCurrentRange());
    if (range) {
      // Read again after the append: 5 characters plus 2 new ones give a range of 7 to 8, so the
      // next entry adds after them.
      int32 n = GetCharCount(fCurrentClass);
      range->SetRange(n, n + 1, 0);
    }
  }
  // May broadcast even when notify is kFalse; that argument governs just the message below.
  SetModified(kTrue);
  if (notify) Broadcast(kKinsokuDlgCharsAddedMessage);
  return kInserted;
}

// Removes either the pending characters, matched by value wherever they stand in the class, or the
// cells of the current selection, matched by position. Returns 1 after a removal or when nothing
// is pending, and 0 when no character was taken out.
int32 KinsokuDlgSetManager::RemoveChars(bool16 fromPending, bool16 notify) {
  const int32 count = GetCharCount(fCurrentClass);
  InterfacePtr<IGridSelectionRange> range(QueryCurrentRange());
  int32 span = 1;
  if (fromPending) {
    // Only reports; the removal goes on with whatever characters are pending.
    if (!fIsDeleteChar) KedReportAssertion("fIsDeleteChar", kSourceFile, kPendingNotRemovalLine);
    if (fPendingChars.IsEmpty()) return 1;
  } else {
    // Without a table there is no selection to remove.
    if (!range) return 0;
    span = range->GetEnd() - range->GetStart();
  }
  if (!IsClass(fCurrentClass) || count == 0) return 0;

  WideString& chars = fClassChars[fCurrentClass];
  bool removed = false;
  // Runs from the back so that removing a character does not shift the positions still to be
  // visited.
  for (int32 i = count - 1; i >= 0; --i) {
    if (fromPending) {
      if (fPendingChars.Contains(chars.GetChar(i))) {
        chars.Remove(i, 1);
        // Records the change, since the count was read before the loop and is not updated.
        removed = true;
      }
    } else if (i == range->GetStart() && span > 0) {
      // An empty or reversed range selects no cell, so it removes nothing.
      chars.Remove(i, span);
      // The start is met at most once. For a range of 2 to 4 in a class of 5, cells 2 and 3 go
      // when i is 2. A selection on the end cell starts at 5, is never met, and removes nothing.
      removed = true;
    }
  }
  if (!removed) return 0;
  // A removed character may stand in the class once more; only the class itself tells.
  fClassMembers[fCurrentClass].Assign(chars);

  if (range) {
    // The selection steps back to the cell before its old start: a start of 2 becomes the range 1
    // to 2.
    int32 s = range->GetStart();
    if (s > 0) {
      // A pending removal may take characters from before the selection; the selection then
      // stops at the end cell rather than pointing past it.
      int32 start = s - 1 < chars.CharCount() ? s - 1 : chars.CharCount();
      // Example of the limit: the start was 5 and a pending removal left 2 characters. Cell 4 no
      // longer holds one, so the range becomes 2 to 3.
      range->SetRange(start, start + 1, 0);
    } else {
      range->SetRange(0, 1, 0);
    }
  }
  SetModified(kTrue);
  if (notify) Broadcast(kKinsokuDlgCharsRemovedMessage);
  return 1;
}

bool16 KinsokuDlgSetManager::ConfirmCreateSet() {
  KedString message("Kinsoku_Create_Set");
  message.Translate();
  // Answers are numbered from 1 in button order, so just "OK" gives kTrue. Nothing is created
  // here.
  return CAlert::ModalAlert(message, KedString("OK"), KedString("Cancel"), KedString(), 1, 2) == 1 ? kTrue : kFalse;
}

void KinsokuDlgSetManager::SetPendingInsert(WideString chars) {
  fIsDeleteChar = kFalse;
  // Replaces what was pending. The characters are not checked until ApplyPending passes them to
  // InsertChars.
  fPendingChars = chars;
}

void KinsokuDlgSetManager::SetPendingRemoval() {
  fIsDeleteChar = kTrue;
  InterfacePtr<IGridSelectionRange> range(QueryCurrentRange());
  if (!range) return;
  // Copies the characters themselves, not their positions, so the selection may move before
  // ApplyPending. The end of the range is exclusive, and a zero from GetCharAt is skipped.
  for (int32 i = range->GetStart(); i < range->GetEnd(); ++i) {
    UTF32TextChar c = GetCharAt(GetCurrentClass(), i);
    if (c != 0) fPendingChars.Append(c);
  }
}

void KinsokuDlgSetManager::ClearPending() {
  fPendingChars.Clear();
  fIsDeleteChar = kFalse;
}

void KinsokuDlgSetManager::ApplyPending() {
  // With nothing pending the flag is left alone and no message is sent.
  if (fPendingChars.IsEmpty()) return;
  if (fIsDeleteChar)
    RemoveChars(kTrue, kFalse);
  else
    InsertChars(fPendingChars, kFalse);
  // Must come last, because RemoveChars reads fPendingChars directly. The pending characters are
  // dropped even if InsertChars refused them, so the same alert is not raised again by a second
  // call.
  ClearPending();
}

// ---- Writing to the host ----

void KinsokuDlgSetManager::SaveCurrentSet() {
  InterfacePtr<IKinsokuTableList> list(QueryKinsokuTableList());
  if (!list) return;
  // The name must still lead to the table that was loaded. If it now leads elsewhere, nothing is
  // written and the modified flag stays as it is.
  if (list->GetTableUIDByName(fCurrentSetName) != fCurrentSetUID) {
    KedReportAssertion("No target KinsokuTable.", kSourceFile, kNoTargetTableLine);
    return;
  }
  IDataBase* db = list->GetDataBase();
  InterfacePtr<IKinsokuTable> table(Instantiate<IKinsokuTable>(db, fCurrentSetUID));
  if (!table) return;
  if (!table->IsEditable()) return;

  // One undo step for the writes and the recomposition they cause.
  CmdUtils::AutoUndoSequencePtr sequence(db);
  // The table is marked for change before the first write to it.
  table->PreDirty();
  for (int32 i = 0; i < kClassCount; ++i) table->SetChars(i, fClassChars[i]);
  {
    InterfacePtr<IAttributeScan> scan(Instantiate<IAttributeScan>(db, db->GetRootUID()));
    if (scan) {
      UsesKinsokuSet checker(fCurrentSetUID);
      checker.SetOption(1);
      scan->ScanAttributes(&checker, 0);
    }
  }
  fEditable = table->IsEditable();
  // Reached only after the writes; the early returns above leave the set marked as modified.
  SetModified(kFalse);
}

void KinsokuDlgSetManager::CreateSet(KedString baseName, KedString newName) {
  InterfacePtr<IKinsokuTableList> list(QueryKinsokuTableList());
  if (!list) return;
  UID baseUID = list->GetTableUIDByName(baseName);
  {
    // The inner block releases the command and its data before LoadSet looks the new set up.
    InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kCreateKinsokuTableCmdBoss));
    if (cmd) {
      cmd->SetItemList(UIDList(list.get()));
      InterfacePtr<IUIDRefData> ref(cmd, IID_IUIDREFDATA);
      // The new set's base travels as a UID reference on the command, and its name as separate
      // name data.
      if (ref) ref->Set(list->GetDataBase(), baseUID);
      InterfacePtr<ISetNameData> nameData(cmd, IID_ISETNAMEDATA);
      if (nameData) nameData->SetName(newName);
      CmdUtils::ProcessCommand(cmd);
    }
  }
  // The loaded message goes out before the created one, so receivers of the latter find the new
  // set's name and characters here.
  LoadSet(newName, kTrue);
  Broadcast(kKinsokuDlgSetCreatedMessage);
}

void KinsokuDlgSetManager::DeleteSet(KedString name) {
  InterfacePtr<IKinsokuTableList> list(QueryKinsokuTableList());
  if (!list) return;
  UID uid = list->GetTableUIDByName(name);
  {
    InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kDeleteKinsokuTableCmdBoss));
    if (cmd) {
      cmd->SetItemList(UIDList(list.get()));
      InterfacePtr<IUIDRefData> ref(cmd, IID_IUIDREFDATA);
      if (ref) ref->Set(list->GetDataBase(), uid);
      CmdUtils::ProcessCommand(cmd);
    }
  }
  // The working copy, its name and its UID are not cleared by the deletion, and no other set is
  // loaded in its place.
  Broadcast(kKinsokuDlgSetDeletedMessage);
}

// ---- The selected text ----

namespace {
// The text-attribute suite of the active selection, counted; nil when there is none.
ITextAttributeSuite* QuerySelectionSuite() {
  InterfacePtr<IKedUnknown> selection;
  {
    InterfacePtr<ISelectionUtils> utils(UtilsBoss::QueryUtils<ISelectionUtils>());
    if (!utils) return nullptr;
    selection.reset(utils->QueryActiveSelection());
  }
  if (!selection) return nullptr;
  return static_cast<ITextAttributeSuite*>(selection->QueryInterface(IID_ITEXTATTRIBUTESUITE));
}
}  // namespace

UID KinsokuDlgSetManager::GetSelectedTextSetUID() {
  InterfacePtr<ITextAttributeSuite> suite(QuerySelectionSuite());
  if (!suite || !suite->CanApplyAttributes()) return kInvalidUID;
  // The answer is a single set or none: text that mixes two sets counts 2 and gives kInvalidUID,
  // as does text without the attribute. The dialog controller then starts with the default set.
  if (suite->CountAttributes(kKinsokuSetAttrBoss) != 1) return kInvalidUID;
  InterfacePtr<IKedUnknown> attribute(suite->QueryAttributeAt(kKinsokuSetAttrBoss, 0));
  InterfacePtr<IUIDData> uidData(attribute.get(), IID_IUIDDATA);
  return uidData ? uidData->GetUID() : kInvalidUID;
}

bool16 KinsokuDlgSetManager::ApplyCurrentSetToSelectedText() {
  InterfacePtr<ITextAttributeSuite> suite(QuerySelectionSuite());
  if (!suite || !suite->CanApplyAttributes()) return kFalse;
  InterfacePtr<IUIDData> attribute(static_cast<IUIDData*>(CreateObject(kKinsokuSetAttrBoss, IID_IUIDDATA)));
  if (!attribute) return kFalse;
  // The text receives a reference to the set, not its characters, so edits in the working copy
  // reach it only through SaveCurrentSet.
  attribute->Set(fCurrentSetUID);
  suite->ApplyAttribute(attribute);
  // Means the attribute was handed to the suite; ApplyAttribute's own outcome is not examined.
  return kTrue;
}

namespace {
FactoryRecord gSetManagerFactory(kKinsokuDlgSetManagerImpl, CreateImpl<KinsokuDlgSetManager>,
                                 DestroyImplDirect<KinsokuDlgSetManager>, SizeImpl<KinsokuDlgSetManager>);
}  // namespace
