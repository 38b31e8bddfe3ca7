// Commands: undoable changes of a database, made through CmdUtils.
#pragma once

#include "IDataBase.h"
#include "KedString.h"

class ICommand : public IKedUnknown {
 public:
  static constexpr PMIID kDefaultIID = IID_ICOMMAND;
  // The records the command works on (for the kinsoku-table commands: the table list's owner).
  virtual void SetItemList(const UIDList& items) = 0;
  virtual const UIDList& GetItemList() const = 0;
  virtual ClassID GetCommandID() const = 0;
};

// A database and a UID: data of a command.
class IUIDRefData : public IKedUnknown {
 public:
  static constexpr PMIID kDefaultIID = IID_IUIDREFDATA;
  virtual void Set(IDataBase* db, UID uid) = 0;
  virtual IDataBase* GetDataBase() const = 0;
  virtual UID GetUID() const = 0;
};

// A UID value: the kinsoku set a text attribute names.
class IUIDData : public IKedUnknown {
 public:
  static constexpr PMIID kDefaultIID = IID_IUIDDATA;
  virtual void Set(UID uid) = 0;
  virtual UID GetUID() const = 0;
};

class KED_EXPORT CmdUtils {
 public:
  // A new command of the class cmdClass (kCreateKinsokuTableCmdBoss, kDeleteKinsokuTableCmdBoss),
  // counted; nil for an unknown class.
  static ICommand* CreateCommand(ClassID cmdClass);
  // Does the command and records it for undo (inside the open undo sequence, if any). After it
  // the host broadcasts the command's ID on the item list's owner. kFailure when it could not be
  // done (nothing changed).
  static ErrorCode ProcessCommand(ICommand* cmd);

  // Groups every change of a database made while it lives into one undo step.
  class KED_EXPORT AutoUndoSequencePtr {
   public:
    explicit AutoUndoSequencePtr(IDataBase* db);
    ~AutoUndoSequencePtr();
    AutoUndoSequencePtr(const AutoUndoSequencePtr&) = delete;
    AutoUndoSequencePtr& operator=(const AutoUndoSequencePtr&) = delete;

   private:
    IDataBase* fDataBase;
  };
};

// Makes a new host object of class cls and answers its interface iid, counted.
KED_EXPORT IKedUnknown* CreateObject(ClassID cls, PMIID iid);
