// Makes a user kinsoku set with given classes through the host's create command, as a typesetter's
// New and Save would: one undo step. Shared by the test fixtures and the benchmarks (no GoogleTest).
#pragma once

#include <array>
#include <string>

#include "ICommand.h"
#include "IKinsokuTable.h"
#include "InterfacePtr.h"

// The new set's UID in list; 0 when the command refused it (an empty or taken name).
inline UID AddUserSetTo(IKinsokuTableList* list, const std::string& name,
                        const std::array<std::u32string, 4>& classes) {
  if (!list) return kInvalidUID;
  CmdUtils::AutoUndoSequencePtr sequence(list->GetDataBase());
  InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kCreateKinsokuTableCmdBoss));
  if (!cmd) return kInvalidUID;
  cmd->SetItemList(UIDList(list));
  InterfacePtr<IUIDRefData> ref(cmd, IID_IUIDREFDATA);
  InterfacePtr<ISetNameData> nameData(cmd, IID_ISETNAMEDATA);
  if (!ref || !nameData) return kInvalidUID;
  ref->Set(list->GetDataBase(), kInvalidUID);
  nameData->SetName(KedString(name));
  if (CmdUtils::ProcessCommand(cmd) != kSuccess) return kInvalidUID;
  const UID uid = list->GetTableUIDByName(KedString(name));
  InterfacePtr<IKinsokuTable> table(
      static_cast<IKinsokuTable*>(list->GetDataBase()->Instantiate(uid, IID_IKINSOKUTABLE)));
  if (!table) return kInvalidUID;
  table->PreDirty();
  for (int32 i = 0; i < IKinsokuTable::kListCount; ++i) table->SetChars(i, WideString(classes[size_t(i)]));
  return uid;
}
