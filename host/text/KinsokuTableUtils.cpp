// IKinsokuTableUtils on kUtilsBoss: who owns the kinsoku tables now, and the names of new sets.
//
// Choices of this host: the owner is the front document's root record, or, with no document
// open, the defaults' workspace root (made on first use, so there always is one). A proposed name
// reads as a copy is named in the user-interface locale ("Newspaper copy 2", "Newspaper のコピー
// 2"; TextStrings.cpp) and is never translatable; its base is translated first only when translate is asked for and the
// name is marked translatable (a user's name that happens to be a key stays as typed). A storable
// name is one that KinsokuSetNameRule accepts.
#include <string>

#include "IKinsokuTable.h"
#include "UtilsBoss.h"
#include "doc/Documents.h"
#include "doc/KinsokuSetNameRule.h"
#include "runtime/Boss.h"
#include "runtime/Session.h"
#include "runtime/Translations.h"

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
    KedString base = name;
    const Translations& translations = Session_().Service<Translations>();
    if (translate && base.IsTranslatable()) base = KedString(translations.Translate(base.GetUTF8()));
    for (int32 n = 1;; ++n) {
      KedString candidate(translations.Translate(n == 1 ? "^1 copy" : "^1 copy ^2"));
      ReplaceStringParameters(&candidate, base, KedString(std::to_string(n)));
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
