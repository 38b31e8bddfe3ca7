// The boss classes of the text model and their interface tables. Declared and extended rather than
// added whole, so that another area may give these classes further interfaces in any order.
#include <initializer_list>
#include <utility>

#include "KedHostIDs.h"
#include "runtime/Session.h"

namespace {

void Define(ClassTable& classes, ClassID id, const char* name,
            std::initializer_list<std::pair<PMIID, ImplementationID>> interfaces) {
  classes.Declare(id, 0, name);
  for (const auto& [iid, impl] : interfaces) classes.Extend(id, iid, impl);
}

HostRegistration gRegistration([](ClassTable& classes, ImplementationRegistry&) {
  Define(classes, kDocumentBoss, "kDocumentBoss",
         {{IID_IRECORDSTATE, kRecordStateImpl},
          {IID_IKINSOKUTABLELIST, kKinsokuTableListImpl},
          {IID_ISTORYLIST, kStoryListImpl},
          {IID_IATTRIBUTESCAN, kAttributeScanImpl},
          {IID_ISUBJECT, kSubjectImpl}});
  Define(classes, kWorkspaceBoss, "kWorkspaceBoss",
         {{IID_IRECORDSTATE, kRecordStateImpl},
          {IID_IKINSOKUTABLELIST, kKinsokuTableListImpl},
          {IID_IATTRIBUTESCAN, kAttributeScanImpl},
          {IID_ISUBJECT, kSubjectImpl}});
  Define(classes, kKinsokuTableBoss, "kKinsokuTableBoss",
         {{IID_IRECORDSTATE, kRecordStateImpl},
          {IID_IKINSOKUTABLE, kKinsokuTableImpl},
          {IID_ISETNAMEDATA, kKinsokuTableNameImpl}});
  Define(classes, kStoryBoss, "kStoryBoss", {{IID_IRECORDSTATE, kRecordStateImpl}, {IID_ISTORYTEXT, kStoryTextImpl}});
  Define(classes, kKinsokuSetAttrBoss, "kKinsokuSetAttrBoss", {{IID_IUIDDATA, kUIDDataImpl}});
  Define(classes, kSelectionBoss, "kSelectionBoss",
         {{IID_ISELECTIONMANAGER, kSelectionManagerImpl}, {IID_ITEXTATTRIBUTESUITE, kTextAttributeSuiteImpl}});
  Define(classes, kCreateKinsokuTableCmdBoss, "kCreateKinsokuTableCmdBoss",
         {{IID_ICOMMAND, kCreateKinsokuTableCmdImpl},
          {IID_IUIDREFDATA, kUIDRefDataImpl},
          {IID_ISETNAMEDATA, kSetNameDataImpl}});
  Define(classes, kDeleteKinsokuTableCmdBoss, "kDeleteKinsokuTableCmdBoss",
         {{IID_ICOMMAND, kDeleteKinsokuTableCmdImpl},
          {IID_IUIDREFDATA, kUIDRefDataImpl},
          {IID_ISETNAMEDATA, kSetNameDataImpl}});
  classes.Extend(kUtilsBoss, IID_IKINSOKUTABLEUTILS, kKinsokuTableUtilsImpl);
  classes.Extend(kUtilsBoss, IID_ISELECTIONUTILS, kSelectionUtilsImpl);
});

}  // namespace
