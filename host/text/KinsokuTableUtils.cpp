// IKinsokuTableUtils on kUtilsBoss: who owns the kinsoku tables now, and the names of new sets.
//
// Choices of this host: the owner is the front document's root record, or, with no document
// open, the defaults' workspace root (made on first use, so there always is one). A proposed name
// is never translatable; its base is translated first only when translate is asked for and the
// name is marked translatable (a user's name that happens to be a key stays as typed); what it adds
// (" copy", " copy 2") is in the user interface's language (TextStrings.h). A storable
// name is one that KinsokuSetNameRule accepts.
#include <string>

#include "IKinsokuTable.h"
#include "UtilsBoss.h"
#include "doc/Documents.h"
#include "doc/KinsokuSetNameRule.h"
#include "runtime/Boss.h"
#include "runtime/Session.h"
#include "runtime/Translations.h"
#include "text/TextStrings.h"

namespace {

class KinsokuTableUtilsImpl : public CKedPart<IKinsokuTableUtils> {
 public:
  using CKedPart::CKedPart;

  IKedUnknown* QueryKinsokuTableOwner() const override {
    Documents& documents = Session_().Service<Documents>();
    DocumentBase* owner = documents.Front();
    if (!owner) owner = &documents.Defaults();
    Boss* root = owner->GetRoot();
    return root ? root->QueryInterface(IID_IKEDUNKNOWN) : nullptr;
  }

  void MakeNewTableName(IKinsokuTableList* list, KedString& name, bool16 translate) const override {
    const Translations& translations = Session_().Service<Translations>();
    KedString base = name;
    if (translate && base.IsTranslatable()) base = KedString(translations.Translate(base.GetUTF8()));
    const std::string copy = translations.Translate(kCopySuffixKey);
    for (int32 n = 1;; ++n) {
      KedString candidate = base;
      candidate.Append(WideString(n == 1 ? copy : copy + " " + std::to_string(n)));
      candidate.SetTranslatable(kFalse);
      if (!list || list->GetTableUIDByName(candidate) == kInvalidUID) {
        name = candidate;
        return;
      }
    }
  }

  bool16 IsStorableTableName(const KedString& name) const override {
    return KinsokuSetNameRule::Accepts(name.Chars()) ? kTrue : kFalse;
  }

 private:
  Session& Session_() const { return Boss::Of(Owner())->GetSession(); }
};

HostRegistration gRegistration([](ClassTable&, ImplementationRegistry& registry) {
  registry.Install(HostFactory<KinsokuTableUtilsImpl>(kKinsokuTableUtilsImpl));
});

}  // namespace
