// UtilsBoss::QueryUtils: the host's utilities are interfaces of the session's kUtilsBoss, which
// each area extends with its own (ClassTable::Extend).
#include "UtilsBoss.h"

#include "runtime/Boss.h"
#include "runtime/Session.h"

IKedUnknown* UtilsBoss::QueryUtilsInterface(PMIID iid) {
  Session* session = Session::Current();
  Boss* utils = session ? session->GetUtilsBoss() : nullptr;
  return utils ? utils->QueryInterface(iid) : nullptr;
}
