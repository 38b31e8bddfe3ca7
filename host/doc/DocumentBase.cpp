/*
 * Reaches the records through the database: the root is looked up by UID on each call and the
 * table list through that root, so neither is held here.
 */
#include "doc/DocumentBase.h"

#include "runtime/Session.h"
#include "text/KinsokuTableList.h"
#include "text/KinsokuTableRecords.h"

DocumentBase::DocumentBase(Session& session) : fSession(session), fDataBase(std::make_unique<Database>(session)) {}

void DocumentBase::SetModified(bool modified) {
  if (modified)
    fDataBase->ForgetSaved();
  else
    fDataBase->MarkSaved();
}

DocumentBase::~DocumentBase() = default;

Boss* DocumentBase::GetRoot() const {
  return fDataBase->Peek(fDataBase->GetRootUID());
}

KinsokuTableList* DocumentBase::GetTableList() const {
  return KinsokuTableList::Of(GetRoot());
}

void DocumentBase::MakeRoot(ClassID rootClass) {
  // The built-in tables go into the root's own list, so the root comes first.
  fDataBase->BeginSequence();
  fDataBase->NewRoot(rootClass);
  if (KinsokuTableList* list = GetTableList()) AddBuiltInKinsokuTables(*fDataBase, *list);
  fDataBase->EndSequence();
}
