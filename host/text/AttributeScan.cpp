// IAttributeScan of a root record: hands the checker a kinsoku-set attribute object for every run
// of every story of the document that names a set (runs naming no set carry no attribute).
//
// Choices of this host: option 1 asks for the recomposition of every story with a matching run
// (StoryText::RequestRecompose, once per story and scan); other options only count. The
// limit stops the scan after so many matches; 0 means no limit. The defaults have no stories.
#include "ICommand.h"
#include "ITextAttributeSuite.h"
#include "InterfacePtr.h"
#include "doc/Database.h"
#include "runtime/Boss.h"
#include "runtime/Session.h"
#include "text/StoryList.h"
#include "text/StoryText.h"

AttributeChecker::~AttributeChecker() = default;

namespace {

class AttributeScanImpl : public CKedPart<IAttributeScan> {
 public:
  using CKedPart::CKedPart;

  int32 ScanAttributes(AttributeChecker* checker, int32 limit) override {
    Boss* root = Boss::Of(Owner());
    Database* db = Database::From(root->GetDataBase());
    StoryList* stories = StoryList::Of(root);
    if (!checker || !db || !stories) return 0;
    InterfacePtr<IUIDData> attribute(static_cast<IUIDData*>(CreateObject(kKinsokuSetAttrBoss, IID_IUIDDATA)));
    if (!attribute) return 0;
    int32 matches = 0;
    for (UID uid : stories->Stories()) {
      auto* story = db->Get<StoryText>(uid);
      if (!story) continue;
      bool matched = false;
      for (const StoryRun& run : story->Runs()) {
        if (run.fSet == kInvalidUID) continue;
        attribute->Set(run.fSet);
        if (!checker->Check(attribute)) continue;
        matched = true;
        if (++matches == limit) break;
      }
      if (matched && checker->GetOption() == 1) story->RequestRecompose();
      if (limit > 0 && matches >= limit) break;
    }
    return matches;
  }
};

HostRegistration gRegistration([](ClassTable&, ImplementationRegistry& registry) {
  registry.Install(HostFactory<AttributeScanImpl>(kAttributeScanImpl));
});

}  // namespace
