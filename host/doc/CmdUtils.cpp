// Commands and undo sequences of the host's databases.
//
// Choices of this host: a command is processed inside an undo sequence of its database, so it is
// one step of its own, named after the command, or joins the sequence already open (whose name,
// if it has one, stays). Only a command that succeeded is
// broadcast: its ID, on the subject of its owner record, under protocol IID_ICOMMAND, with the
// command as changedBy, after its step was closed.
#include "ICommand.h"
#include "ISubject.h"
#include "KedAssert.h"
#include "doc/Database.h"
#include "doc/HostCommand.h"
#include "runtime/Boss.h"
#include "runtime/Session.h"

namespace {
constexpr const char* kSource = "host/doc/CmdUtils";
}

ICommand* CmdUtils::CreateCommand(ClassID cmdClass) {
  Session* session = Session::Current();
  if (!session || !session->Classes().Has(cmdClass)) return nullptr;
  bool ok = false;
  auto table = session->Classes().Resolve(cmdClass, &ok);
  bool isCommand = false;
  for (const auto& entry : table) isCommand = isCommand || entry.first == IID_ICOMMAND;
  if (!ok || !isCommand) return nullptr;
  Boss* boss = Boss::Create(*session, cmdClass);
  if (!boss) return nullptr;
  auto* cmd = static_cast<ICommand*>(boss->QueryInterface(IID_ICOMMAND));
  boss->Release();
  return cmd;
}

ErrorCode CmdUtils::ProcessCommand(ICommand* cmd) {
  auto* command = dynamic_cast<HostCommand*>(cmd);
  if (!command) {
    if (cmd) KedReportAssertion("ProcessCommand: not a command of the host", kSource, __LINE__);
    return kFailure;
  }
  Database* db = command->TargetDataBase();
  if (!db) return kFailure;
  cmd->AddRef();  // an observer may drop the caller's last reference
  db->BeginSequence();
  db->NameStep(command->StepName(*db));
  ErrorCode result = command->Do(*db);
  db->EndSequence();
  if (result == kSuccess) {
    if (Boss* owner = db->Peek(command->OwnerUID(*db)))
      if (auto* subject = owner->Get<ISubject>()) subject->Change(cmd->GetCommandID(), IID_ICOMMAND, cmd);
  }
  cmd->Release();
  return result;
}

CmdUtils::AutoUndoSequencePtr::AutoUndoSequencePtr(IDataBase* db) : fDataBase(db) {
  if (Database* host = Database::From(fDataBase)) host->BeginSequence();
}

CmdUtils::AutoUndoSequencePtr::~AutoUndoSequencePtr() {
  if (Database* host = Database::From(fDataBase)) host->EndSequence();
}
