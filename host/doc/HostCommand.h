// Base of the host's commands: the item list, the command ID (the command boss's class), the name
// of its undo step and the change itself, which CmdUtils::ProcessCommand runs inside an undo
// sequence of the database.
#pragma once

#include "ICommand.h"
#include "doc/UndoName.h"

class Database;
class Boss;

class HostCommand : public CKedPart<ICommand> {
 public:
  using CKedPart::CKedPart;
  void SetItemList(const UIDList& items) override { fItems = items; }
  const UIDList& GetItemList() const override { return fItems; }
  ClassID GetCommandID() const override;

  // The database the command changes: its item list's, else its UID-reference data's. Nil when
  // neither is one of the host's.
  Database* TargetDataBase() const;
  // The record that owns what the command changes (the first item, else the root); its subject
  // hears the command after it was done.
  UID OwnerUID(const Database& db) const;
  // What the command's undo step is called, read before the change is made (a deleted set's name
  // is gone after it). Empty: a step without a name, for which the Edit menu says only "Undo".
  virtual UndoName StepName(const Database&) const { return UndoName(); }
  // Makes the change; kFailure when it cannot be made, having changed nothing.
  virtual ErrorCode Do(Database& db) = 0;

 private:
  UIDList fItems;
};
