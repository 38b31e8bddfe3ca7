// Helpers shared by the tests of the text model: the test document of DocumentFixture, driven
// through the host interfaces that the plug-in uses.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "DocumentFixture.h"
#include "ICommand.h"
#include "ITextAttributeSuite.h"
#include "InterfacePtr.h"
#include "LocaleSetting.h"
#include "UtilsBoss.h"
#include "doc/Database.h"
#include "doc/Document.h"
#include "doc/Documents.h"
#include "runtime/Translations.h"
#include "text/StoryText.h"

class TextModelTest : public DocumentFixture {
 protected:
  // English, whatever the environment says, unless a test chooses otherwise.
  void SetUp() override {
    DocumentFixture::SetUp();
    session().Service<Translations>().SetLocale(kEnglishLocale);
  }
  Database& DB() { return Owner().GetDatabase(); }
  Documents& Docs() { return session().Service<Documents>(); }

  // The names of the list's tables in list order, as stored (built-ins: their keys).
  std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (int32 i = 0; i < List()->GetTableCount(); ++i) names.push_back(NameOf(List()->GetNthTableUID(i)));
    return names;
  }
  std::vector<std::string> FirstNames(size_t n) {
    auto names = Names();
    names.resize(std::min(n, names.size()));
    return names;
  }
  std::string NameOf(UID table) {
    InterfacePtr<ISetNameData> name(static_cast<ISetNameData*>(DB().Instantiate(table, IID_ISETNAMEDATA)));
    return name ? name->GetName().GetUTF8() : std::string();
  }

  // A kinsoku-table command as the set manager makes it: item list = the list's record.
  InterfacePtr<ICommand> MakeTableCommand(ClassID cls, UID uid, const std::string& name = std::string()) {
    InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(cls));
    if (!cmd) return cmd;
    cmd->SetItemList(UIDList(List()));
    InterfacePtr<IUIDRefData> ref(cmd, IID_IUIDREFDATA);
    InterfacePtr<ISetNameData> nameData(cmd, IID_ISETNAMEDATA);
    ref->Set(List()->GetDataBase(), uid);
    nameData->SetName(KedString(name));
    return cmd;
  }
  ErrorCode CreateTable(UID base, const std::string& name) {
    auto cmd = MakeTableCommand(kCreateKinsokuTableCmdBoss, base, name);
    return CmdUtils::ProcessCommand(cmd);
  }
  ErrorCode DeleteTable(UID table) {
    auto cmd = MakeTableCommand(kDeleteKinsokuTableCmdBoss, table);
    return CmdUtils::ProcessCommand(cmd);
  }

  // The active selection's text-attribute suite, as the plug-in reaches it.
  InterfacePtr<ITextAttributeSuite> Suite() {
    InterfacePtr<ISelectionUtils> utils(UtilsBoss::QueryUtils<ISelectionUtils>());
    if (!utils) return InterfacePtr<ITextAttributeSuite>();
    InterfacePtr<IKedUnknown> selection(utils->QueryActiveSelection());
    return InterfacePtr<ITextAttributeSuite>(selection, IID_ITEXTATTRIBUTESUITE);
  }
  // The UIDs of the selection's kinsoku-set values, in the suite's order (0: none).
  std::vector<UID> SelectedSets() {
    std::vector<UID> sets;
    auto suite = Suite();
    int32 n = suite->CountAttributes(kKinsokuSetAttrBoss);
    for (int32 i = 0; i < n; ++i) {
      InterfacePtr<IKedUnknown> attr(suite->QueryAttributeAt(kKinsokuSetAttrBoss, i));
      InterfacePtr<IUIDData> data(attr, IID_IUIDDATA);
      sets.push_back(data ? data->GetUID() : kInvalidUID);
    }
    return sets;
  }
  // A new kinsoku-set attribute object naming table, as the plug-in makes it.
  InterfacePtr<IUIDData> Attribute(UID table) {
    InterfacePtr<IUIDData> attr(static_cast<IUIDData*>(CreateObject(kKinsokuSetAttrBoss, IID_IUIDDATA)));
    if (attr) attr->Set(table);
    return attr;
  }
  std::vector<StoryRun> Runs(int32 story) { return Doc().Story(story)->Runs(); }
};
