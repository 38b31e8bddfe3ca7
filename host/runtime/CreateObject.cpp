// CreateObject: a new object of a boss class, reached through one of its interfaces.
#include "ICommand.h"
#include "runtime/Boss.h"
#include "runtime/Session.h"

IKedUnknown* CreateObject(ClassID cls, PMIID iid) {
  Session* session = Session::Current();
  if (!session) return nullptr;
  Boss* boss = Boss::Create(*session, cls);
  if (!boss) return nullptr;
  IKedUnknown* answer = boss->QueryInterface(iid);
  boss->Release();  // the answer holds the object, or nothing does
  return answer;
}
