/*
 * Answers what a command changes from its item list first. Without a usable list, the boss that
 * owns the command supplies the database, and the database's root record stands in as the owner.
 */
#include "doc/HostCommand.h"

#include "doc/Database.h"
#include "runtime/Boss.h"

ClassID HostCommand::GetCommandID() const {
  Boss* boss = Boss::Of(Owner());
  return boss ? boss->GetClass() : kInvalidClass;
}

Database* HostCommand::TargetDataBase() const {
  if (Database* db = Database::From(fItems.GetDataBase())) return db;
  Boss* boss = Boss::Of(Owner());
  auto* ref = boss ? boss->Get<IUIDRefData>() : nullptr;
  return ref ? Database::From(ref->GetDataBase()) : nullptr;
}

UID HostCommand::OwnerUID(const Database& db) const {
  // A UID has meaning only within its own database, so a list of another one falls back to the
  // root.
  bool own = fItems.GetDataBase() == &db && fItems.At(0) != kInvalidUID;
  return own ? fItems.At(0) : db.GetRootUID();
}
