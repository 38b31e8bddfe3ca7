// The boss classes of documents, the defaults' workspace and the kinsoku-table commands, and their
// interface tables.
// Declared and extended rather than added whole, so that another area may give these classes
// further interfaces in any order.
#include "KedHostIDs.h"
#include "runtime/Session.h"

namespace {

HostRegistration gRegistration([](ClassTable& classes, ImplementationRegistry&) {
  classes.Define(kDocumentBoss, "kDocumentBoss",
                 {{IID_IRECORDSTATE, kRecordStateImpl},
                  {IID_IKINSOKUTABLELIST, kKinsokuTableListImpl},
                  {IID_ISTORYLIST, kStoryListImpl},
                  {IID_IATTRIBUTESCAN, kAttributeScanImpl},
                  {IID_ISUBJECT, kSubjectImpl}});
  classes.Define(kWorkspaceBoss, "kWorkspaceBoss",
                 {{IID_IRECORDSTATE, kRecordStateImpl},
                  {IID_IKINSOKUTABLELIST, kKinsokuTableListImpl},
                  {IID_IATTRIBUTESCAN, kAttributeScanImpl},
                  {IID_ISUBJECT, kSubjectImpl}});
  classes.Define(kCreateKinsokuTableCmdBoss, "kCreateKinsokuTableCmdBoss",
                 {{IID_ICOMMAND, kCreateKinsokuTableCmdImpl},
                  {IID_IUIDREFDATA, kUIDRefDataImpl},
                  {IID_ISETNAMEDATA, kSetNameDataImpl}});
  classes.Define(kDeleteKinsokuTableCmdBoss, "kDeleteKinsokuTableCmdBoss",
                 {{IID_ICOMMAND, kDeleteKinsokuTableCmdImpl},
                  {IID_IUIDREFDATA, kUIDRefDataImpl},
                  {IID_ISETNAMEDATA, kSetNameDataImpl}});
});

}  // namespace
