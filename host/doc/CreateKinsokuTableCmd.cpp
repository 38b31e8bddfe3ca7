// kCreateKinsokuTableCmdBoss: a new user table, a copy of a base table's four lists under a new
// name, added after the user's other tables.
//
// Fails (kFailure, nothing changes) when the owner has no table list, the name is one that a
// document cannot store (KinsokuSetNameRule: empty, too long, control characters, line breaks…)
// or names a table already (as the list's lookup finds it, translated built-in names included),
// or the base UID is neither 0 (an empty table) nor a table of the list.
#include "KedHostIDs.h"
#include "doc/Database.h"
#include "doc/HostCommand.h"
#include "doc/KinsokuSetNameRule.h"
#include "runtime/Boss.h"
#include "runtime/Session.h"
#include "text/KinsokuTableList.h"
#include "text/KinsokuTableRecords.h"

namespace {

class CreateKinsokuTableCmd : public HostCommand {
 public:
  using HostCommand::HostCommand;

  UndoName StepName(const Database&) const override {
    auto* nameData = Boss::Of(Owner())->Get<ISetNameData>();
    return {UndoNames::kCreateSet, nameData ? nameData->GetName() : KedString()};
  }

  ErrorCode Do(Database& db) override {
    Boss* self = Boss::Of(Owner());
    auto* ref = self->Get<IUIDRefData>();
    auto* nameData = self->Get<ISetNameData>();
    KinsokuTableList* list = KinsokuTableList::Of(db.Peek(OwnerUID(db)));
    if (!ref || !nameData || !list) return kFailure;
    KedString name = nameData->GetName();
    if (!KinsokuSetNameRule::Accepts(name.Chars()) || list->GetTableUIDByName(name) != kInvalidUID) return kFailure;
    UID base = ref->GetUID();
    if (base != kInvalidUID && !list->Contains(base)) return kFailure;
    KinsokuLists lists = base ? KinsokuTableLists(db, base) : KinsokuLists{};
    UID table = NewKinsokuTableRecord(db, name.Chars(), lists, false);
    if (!table) return kFailure;
    list->AddUserTable(table);
    return kSuccess;
  }
};

HostRegistration gRegistration([](ClassTable&, ImplementationRegistry& registry) {
  registry.Install(HostFactory<CreateKinsokuTableCmd>(kCreateKinsokuTableCmdImpl));
});

}  // namespace
