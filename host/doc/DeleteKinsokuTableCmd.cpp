// kDeleteKinsokuTableCmdBoss: removes a user table from its list and its database. The text runs
// of every story that named it fall back to no set, in the same undo step, so that undo brings
// the table and the runs' references back together.
//
// Fails (kFailure, nothing changes) for a built-in table, a UID that is no table of the list and
// an owner without a table list.
#include "KedHostIDs.h"
#include "doc/Database.h"
#include "doc/HostCommand.h"
#include "runtime/Boss.h"
#include "runtime/Session.h"
#include "text/KinsokuTableList.h"
#include "text/StoryText.h"

namespace {

class DeleteKinsokuTableCmd : public HostCommand {
 public:
  using HostCommand::HostCommand;

  UndoName StepName(const Database& db) const override {
    auto* ref = Boss::Of(Owner())->Get<IUIDRefData>();
    auto* name = ref ? db.Get<ISetNameData>(ref->GetUID()) : nullptr;
    return {UndoNames::kDeleteSet, name ? name->GetName() : KedString()};
  }

  ErrorCode Do(Database& db) override {
    Boss* self = Boss::Of(Owner());
    auto* ref = self->Get<IUIDRefData>();
    KinsokuTableList* list = KinsokuTableList::Of(db.Peek(OwnerUID(db)));
    if (!ref || !list) return kFailure;
    UID table = ref->GetUID();
    if (!list->IsUserTable(table)) return kFailure;
    for (UID story : db.RecordsOfClass(kStoryBoss))
      if (auto* text = db.Get<StoryText>(story)) text->ReplaceSet(table, kInvalidUID);
    list->RemoveTable(table);
    db.DeleteRecord(table);
    return kSuccess;
  }
};

HostRegistration gRegistration([](ClassTable&, ImplementationRegistry& registry) {
  registry.Install(HostFactory<DeleteKinsokuTableCmd>(kDeleteKinsokuTableCmdImpl));
});

}  // namespace
