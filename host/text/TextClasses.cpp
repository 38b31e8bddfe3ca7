// The boss classes of the text model and their interface tables.
// Declared and extended rather than added whole, so that another area may give these classes
// further interfaces in any order.
#include "KedHostIDs.h"
#include "runtime/Session.h"

namespace {

HostRegistration gRegistration([](ClassTable& classes, ImplementationRegistry&) {
  classes.Define(kKinsokuTableBoss, "kKinsokuTableBoss",
                 {{IID_IRECORDSTATE, kRecordStateImpl},
                  {IID_IKINSOKUTABLE, kKinsokuTableImpl},
                  {IID_ISETNAMEDATA, kKinsokuTableNameImpl}});
  classes.Define(kStoryBoss, "kStoryBoss", {{IID_IRECORDSTATE, kRecordStateImpl}, {IID_ISTORYTEXT, kStoryTextImpl}});
  classes.Define(kKinsokuSetAttrBoss, "kKinsokuSetAttrBoss", {{IID_IUIDDATA, kUIDDataImpl}});
  classes.Define(kSelectionBoss, "kSelectionBoss",
                 {{IID_ISELECTIONMANAGER, kSelectionManagerImpl}, {IID_ITEXTATTRIBUTESUITE, kTextAttributeSuiteImpl}});
  classes.Extend(kUtilsBoss, IID_IKINSOKUTABLEUTILS, kKinsokuTableUtilsImpl);
  classes.Extend(kUtilsBoss, IID_ISELECTIONUTILS, kSelectionUtilsImpl);
});

}  // namespace
