/*
 * Owns a database of records, creates its root and finds the table list through that root.
 */
#include "text/RecordFile.h"

#include "runtime/Session.h"
#include "text/KinsokuTableList.h"
#include "text/KinsokuTableRecords.h"

RecordFile::RecordFile(Session& session) : fSession(session), fDataBase(std::make_unique<Database>(session)) {}

void RecordFile::SetModified(bool modified) {
  if (modified)
    fDataBase->ForgetSaved();
  else
    fDataBase->MarkSaved();
}

RecordFile::~RecordFile() = default;

Boss* RecordFile::GetRoot() const {
  return fDataBase->Peek(fDataBase->GetRootUID());
}

KinsokuTableList* RecordFile::GetTableList() const {
  return KinsokuTableList::Of(GetRoot());
}

void RecordFile::MakeRoot(ClassID rootClass) {
  fDataBase->BeginSequence();
  fDataBase->NewRoot(rootClass);
  // The list is looked up on the root, so NewRoot has to come first; a root without a list gets no
  // built-in tables.
  if (KinsokuTableList* list = GetTableList()) AddBuiltInKinsokuTables(*fDataBase, *list);
  fDataBase->EndSequence();
}
