// The resource data embedded in the built module: what it holds (the plug-in, both dialogs with
// every widget the code looks up, the classes, the menu entry, the string tables), that the loader
// installs its strings, and that damaged modules and blobs give clear errors and never crash.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <set>
#include <sstream>

#include "HostFixture.h"
#include "KedHostIDs.h"
#include "KinsokuDlgID.h"
#include "runtime/ElfSection.h"
#include "runtime/HexID.h"
#include "runtime/PluginLoader.h"
#include "runtime/ResourceData.h"
#include "runtime/ResourceFormat.h"
#include "runtime/Translations.h"
#include "text/CharacterCodes.h"

namespace {

namespace fs = std::filesystem;

std::string ModulePath() { return std::string(KED_PLUGIN_DIR) + "/KinsokuDlg.so"; }

const ResourceData& ModuleResources() {
  static const ResourceData data = [] {
    ResourceData d;
    std::string error;
    EXPECT_TRUE(ReadModuleResources(ModulePath(), &d, &error)) << error;
    return d;
  }();
  return data;
}

void ForEachWidget(const WidgetResource& w, const std::function<void(const WidgetResource&)>& f) {
  f(w);
  for (const auto& c : w.fChildren) ForEachWidget(c, f);
}

const WidgetResource* FindWidget(const WidgetResource& root, const std::function<bool(const WidgetResource&)>& match) {
  const WidgetResource* found = nullptr;
  ForEachWidget(root, [&](const WidgetResource& w) {
    if (!found && match(w)) found = &w;
  });
  return found;
}
const WidgetResource* ByID(const WidgetResource& root, WidgetID id) {
  return FindWidget(root, [&](const WidgetResource& w) { return w.fWidgetID == id; });
}
const WidgetResource* ByName(const WidgetResource& root, const std::string& name) {
  return FindWidget(root, [&](const WidgetResource& w) { return w.fName == name; });
}

const ViewResource& MainView() {
  const ViewResource* v = ModuleResources().FindView(kKinsokuDlgRsrcID, kViewRsrcType);
  if (!v) {
    ADD_FAILURE() << "no view kKinsokuDlgRsrcID";
    static const ViewResource empty;
    return empty;
  }
  return *v;
}
const ViewResource& NewSetView() {
  const ViewResource* v = ModuleResources().FindView(kKinsokuNewSetDlgRsrcID, kViewRsrcType);
  if (!v) {
    ADD_FAILURE() << "no view kKinsokuNewSetDlgRsrcID";
    static const ViewResource empty;
    return empty;
  }
  return *v;
}

bool Overlap(const PMRect& a, const PMRect& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// ---- What the built module holds ----

TEST(ModuleResources, NameThePlugin) {
  EXPECT_EQ(ModuleResources().fPluginID, kKinsokuDlgPluginID);
  EXPECT_EQ(ModuleResources().fPluginName, "KinsokuDlg");
}

TEST(ModuleResources, MainDialogHoldsEveryWidgetTheCodeLooksUp) {
  const ViewResource& view = MainView();
  EXPECT_EQ(view.fType, 0x56494557u);
  EXPECT_EQ(view.fRoot.fClass, kKinsokuDlgBoss);
  struct Expected {
    WidgetID fID;
    ClassID fClass;
  };
  const Expected byID[] = {
      {kKinsokuDlgGraphWindow0WidgetID, kKinsokuGraphWindowBoss}, {kKinsokuDlgGraphWindow1WidgetID, kKinsokuGraphWindowBoss},
      {kKinsokuDlgGraphWindow2WidgetID, kKinsokuGraphWindowBoss}, {kKinsokuDlgGraphWindow3WidgetID, kKinsokuGraphWindowBoss},
      {kKinsokuDlgScrollBar0WidgetID, kScrollBarWidgetBoss},      {kKinsokuDlgScrollBar1WidgetID, kScrollBarWidgetBoss},
      {kKinsokuDlgScrollBar2WidgetID, kScrollBarWidgetBoss},      {kKinsokuDlgScrollBar3WidgetID, kScrollBarWidgetBoss},
      {kKinsokuDlgCharTextEditWidgetID, kKinsokuCharTextEditBoss}, {kKinsokuDlgInClassWidgetID, kStaticTextWidgetBoss},
      {kKinsokuDlgAtEndWidgetID, kStaticTextWidgetBoss},
  };
  for (const Expected& e : byID) {
    SCOPED_TRACE(HexID(e.fID));
    const WidgetResource* w = ByID(view.fRoot, e.fID);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->fClass, e.fClass);
  }
  const std::pair<const char*, ClassID> byName[] = {
      {"SetNameList", kKinsokuSetNameListBoss}, {"NewButton", kKinsokuNewButtonBoss},
      {"SaveButton", kKinsokuSaveButtonBoss},   {"DeleteButton", kKinsokuDelButtonBoss},
      {"AddButton", kKinsokuAddButtonBoss},     {"RemoveButton", kKinsokuRemoveButtonBoss},
      {"EncodingSelector", kKinsokuEncodingBtnBoss}, {"OKButton", kButtonWidgetBoss},
      {"CancelButton", kButtonWidgetBoss},
  };
  for (const auto& [name, cls] : byName) {
    SCOPED_TRACE(name);
    const WidgetResource* w = ByName(view.fRoot, name);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->fClass, cls);
    EXPECT_EQ(w->fWidgetID, 0u) << "the code never looks these up by ID";
  }
  // The dialog opens with the selection on the end cell (and says so).
  EXPECT_FALSE(ByID(view.fRoot, kKinsokuDlgInClassWidgetID)->fVisible);
  EXPECT_TRUE(ByID(view.fRoot, kKinsokuDlgAtEndWidgetID)->fVisible);
}

TEST(ModuleResources, TablesAreFifteenCellsWideWithTheirScrollBarsBeside) {
  const WidgetResource& root = MainView().fRoot;
  const int rows[] = {7, 3, 3, 3};
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE("table " + std::to_string(k));
    const WidgetResource* table = ByID(root, kKinsokuDlgGraphWindow0WidgetID + k);
    const WidgetResource* bar = ByID(root, kKinsokuDlgScrollBar0WidgetID + k);
    ASSERT_TRUE(table && bar);
    EXPECT_EQ(table->fFrame.Width(), 302);
    EXPECT_EQ(table->fFrame.Height(), rows[k] * 20 + 2);
    EXPECT_EQ(int(table->fFrame.Width()) / 20, 15);
    EXPECT_EQ(bar->fFrame.left, table->fFrame.right);
    EXPECT_EQ(bar->fFrame.top, table->fFrame.top);
    EXPECT_EQ(bar->fFrame.bottom, table->fFrame.bottom);
    EXPECT_EQ(bar->fProperties.at("min"), "0");
    // Ten value units per row of the table's first cell count (105 cells for table 0, 45 for the others).
    EXPECT_EQ(bar->fProperties.at("max"), std::to_string((k == 0 ? 105 : 45) / 15 * 10));
  }
}

TEST(ModuleResources, LayoutsFitTheirDialogsWithoutOverlaps) {
  for (const ViewResource* view : {&MainView(), &NewSetView()}) {
    SCOPED_TRACE(view->fRoot.fName);
    const PMRect dialog = view->fRoot.fFrame;
    const auto& children = view->fRoot.fChildren;
    EXPECT_FALSE(children.empty());
    for (size_t i = 0; i < children.size(); ++i) {
      const WidgetResource& a = children[i];
      SCOPED_TRACE(a.fName);
      EXPECT_GE(a.fFrame.left, 0);
      EXPECT_GE(a.fFrame.top, 0);
      EXPECT_LE(a.fFrame.right, dialog.Width());
      EXPECT_LE(a.fFrame.bottom, dialog.Height());
      EXPECT_GT(a.fFrame.Width(), 0);
      EXPECT_GT(a.fFrame.Height(), 0);
      for (size_t j = i + 1; j < children.size(); ++j) {
        const WidgetResource& b = children[j];
        // The in-class and at-end texts share a place; one of them is shown at a time.
        bool pair = (a.fWidgetID == kKinsokuDlgInClassWidgetID && b.fWidgetID == kKinsokuDlgAtEndWidgetID);
        if (!pair) {
          EXPECT_FALSE(Overlap(a.fFrame, b.fFrame)) << a.fName << " overlaps " << b.fName;
        }
      }
    }
  }
}

TEST(ModuleResources, EncodingSelectorListsTheHostEncodingsInIndexOrder) {
  const WidgetResource* selector = ByName(MainView().fRoot, "EncodingSelector");
  ASSERT_NE(selector, nullptr);
  std::vector<std::string> keys;
  for (const EncodingChoice& choice : EncodingChoices()) keys.push_back(choice.fLabelKey);
  EXPECT_EQ(selector->fItems, keys);
  ASSERT_EQ(selector->fItems.size(), 9u);
  EXPECT_EQ(CharacterCodes::EncodingForIndex(0), kEncodingCharacters);
}

TEST(ModuleResources, NewSetDialogHoldsItsListNameFieldAndButtons) {
  const ViewResource& view = NewSetView();
  EXPECT_EQ(view.fRoot.fClass, kKinsokuNewSetDlgBoss);
  const WidgetResource* list = ByID(view.fRoot, kKinsokuNewSetBaseListWidgetID);
  const WidgetResource* name = ByID(view.fRoot, kKinsokuNewSetNameWidgetID);
  ASSERT_TRUE(list && name);
  EXPECT_EQ(list->fClass, kDropDownListWidgetBoss);
  EXPECT_EQ(name->fClass, kEditBoxWidgetBoss);
  ASSERT_NE(ByName(view.fRoot, "OKButton"), nullptr);
  ASSERT_NE(ByName(view.fRoot, "CancelButton"), nullptr);
  EXPECT_EQ(ByName(view.fRoot, "OKButton")->fLabel, "OK");
  EXPECT_EQ(ByName(view.fRoot, "CancelButton")->fLabel, "Cancel");
}

TEST(ModuleResources, ClassesBindTheImplementations) {
  using Entries = std::vector<std::pair<PMIID, ImplementationID>>;
  struct Expected {
    ClassID fID;
    ClassID fParent;
    Entries fEntries;
  };
  const Expected classes[] = {
      {kKinsokuDlgBoss, kDialogBoss,
       {{IID_IDIALOGCONTROLLER, kKinsokuDlgControllerImpl}, {IID_IKINSOKUDLGSETMANAGER, kKinsokuDlgSetManagerImpl}}},
      {kKinsokuGraphWindowBoss, kHostedWidgetBoss,
       {{IID_ICONTROLVIEW, kGraphWindowViewImpl},
        {IID_IEVENTHANDLER, kGraphWindowEHImpl},
        {IID_IOBSERVER, kGraphWindowObserverImpl},
        {IID_IKINSOKUDLGSELECTDATA, kKinsokuDlgSelectDataImpl},
        {IID_IGRIDSELECTIONRANGE, kGridSelectionRangeImpl}}},
      {kKinsokuSetNameListBoss, kDropDownListWidgetBoss, {{IID_IOBSERVER, kKinsokuSetNameObserverImpl}}},
      {kKinsokuCharTextEditBoss, kEditBoxWidgetBoss,
       {{IID_IEVENTHANDLER, kKinsokuDlgCharTextEditEHImpl}, {IID_IOBSERVER, kKinsokuDlgCharTextEditObsImpl}}},
      {kKinsokuEncodingBtnBoss, kDropDownListWidgetBoss, {{IID_IOBSERVER, kKinsokuDlgEncodingBtnObsImpl}}},
      {kKinsokuNewButtonBoss, kButtonWidgetBoss, {{IID_IOBSERVER, kKinsokuNewButtonObserverImpl}}},
      {kKinsokuSaveButtonBoss, kButtonWidgetBoss, {{IID_IOBSERVER, kKinsokuSaveButtonObserverImpl}}},
      {kKinsokuDelButtonBoss, kButtonWidgetBoss, {{IID_IOBSERVER, kKinsokuDelButtonObserverImpl}}},
      {kKinsokuAddButtonBoss, kButtonWidgetBoss, {{IID_IOBSERVER, kKinsokuAddButtonObsImpl}}},
      {kKinsokuRemoveButtonBoss, kButtonWidgetBoss, {{IID_IOBSERVER, kKinsokuRemoveButtonObsImpl}}},
      {kKinsokuNewSetDlgBoss, kDialogBoss, {{IID_IDIALOGCONTROLLER, kKinsokuNewDialogControllerImpl}}},
      {kKinsokuDlgMenuComponentBoss, kActionComponentBoss, {{IID_IACTIONCOMPONENT, kKinsokuDlgMenuComponentImpl}}},
  };
  const auto& actual = ModuleResources().fClasses;
  EXPECT_EQ(actual.size(), std::size(classes));
  for (const Expected& e : classes) {
    SCOPED_TRACE(HexID(e.fID));
    auto it = std::find_if(actual.begin(), actual.end(), [&](const BossClass& c) { return c.fID == e.fID; });
    ASSERT_NE(it, actual.end());
    EXPECT_EQ(it->fParent, e.fParent);
    EXPECT_EQ(it->fInterfaces, e.fEntries);
    EXPECT_FALSE(it->fName.empty());
  }
}

TEST(ModuleResources, MenuEntryOpensTheEditorFromTheTypeMenu) {
  ASSERT_EQ(ModuleResources().fMenus.size(), 1u);
  const MenuResource& menu = ModuleResources().fMenus[0];
  EXPECT_EQ(menu.fAction, kKinsokuDlgActionID);
  EXPECT_EQ(menu.fComponentClass, kKinsokuDlgMenuComponentBoss);
  EXPECT_EQ(menu.fMenuPath, "Type");
  EXPECT_EQ(menu.fLabel, "Kinsoku Set...");
}

TEST(ModuleResources, StringTablesTranslateEveryTextShownToTheUser) {
  const auto& strings = ModuleResources().fStrings;
  ASSERT_TRUE(strings.count("en_US"));
  ASSERT_TRUE(strings.count("ja_JP"));
  const auto& en = strings.at("en_US");
  const auto& ja = strings.at("ja_JP");
  const std::vector<std::string> alerts = {
      "Kinsoku_Existed",
      "Kinsoku_Cannot_Insert_Char",
      "Kinsoku_Create_Set",
      "Kinsoku_Delete_Confirmation",
      "Kinsoku_Cannot_Delete_Char",
      "Kinsoku set \"^1\" is deleted so that the content is empty.",
      "Kinsoku set \"^1\" is saved so that the content is modified.",
      "Settings not saved do you want to save them?",
      "Please supply a Kinsoku set name.",
      "Kinsoku set name already exists.",
      "Kinsoku set name too long (max 25 char).",
      "Kinsoku set name holds characters that cannot be stored.",
  };
  std::vector<std::string> keys = alerts;
  for (const char* k : {"OK", "Cancel", "Yes", "No", "kHardKinsokuName", "kSoftKinsokuName", "kKoreanKinsokuName",
                        "kSimpChineseKinsokuName", "kTradChineseKinsokuName"})
    keys.push_back(k);
  for (const ViewResource* view : {&MainView(), &NewSetView()}) {
    ForEachWidget(view->fRoot, [&](const WidgetResource& w) {
      if (!w.fLabel.empty()) keys.push_back(w.fLabel);
      for (const auto& item : w.fItems) keys.push_back(item);
    });
  }
  for (const MenuResource& m : ModuleResources().fMenus) {
    keys.push_back(m.fLabel);
    keys.push_back(m.fMenuPath);
  }
  for (const std::string& key : keys) {
    SCOPED_TRACE(key);
    ASSERT_TRUE(en.count(key));
    ASSERT_TRUE(ja.count(key));
    EXPECT_FALSE(en.at(key).empty());
    EXPECT_FALSE(ja.at(key).empty());
  }
  for (const std::string& key : alerts) {
    SCOPED_TRACE(key);
    EXPECT_NE(en.at(key), key) << "the message keys read as sentences only once translated";
    EXPECT_NE(ja.at(key), en.at(key));
    EXPECT_EQ(key.find("^1") != std::string::npos, ja.at(key).find("^1") != std::string::npos);
    EXPECT_EQ(key.find("^1") != std::string::npos, en.at(key).find("^1") != std::string::npos);
  }
  EXPECT_EQ(en.size(), ja.size());
}

// The built-in set names and the encoding names are the host's keys: the plug-in must say what the
// host says, whichever table answers.
TEST(ModuleResources, HostKeysReadAsTheHostTranslatesThem) {
  Session::Options options;  // no plug-ins: only the host's own tables
  Session host(options);
  Translations& translations = host.Service<Translations>();
  int shared = 0;
  for (const auto& [locale, table] : ModuleResources().fStrings) {
    translations.SetLocale(Translations::LocaleFromName(locale));
    for (const auto& [key, text] : table) {
      if (!translations.IsKey(key)) continue;
      ++shared;
      EXPECT_EQ(translations.Translate(key), text) << locale << " " << key;
    }
  }
  EXPECT_GT(shared, 0);
}

// ---- The loader ----

class LoadedResources : public HostFixture {};

TEST_F(LoadedResources, LoaderInstallsTheStringTablesAndClasses) {
  Translations& translations = session().Service<Translations>();
  LocaleID saved = translations.GetLocale();
  translations.SetLocale(kJapaneseLocale);
  EXPECT_EQ(translations.Translate("Cancel"), "キャンセル");
  EXPECT_EQ(translations.Translate("Kinsoku_Delete_Confirmation"), ModuleResources().fStrings.at("ja_JP").at("Kinsoku_Delete_Confirmation"));
  translations.SetLocale(kEnglishLocale);
  EXPECT_EQ(translations.Translate("Kinsoku_Existed"), ModuleResources().fStrings.at("en_US").at("Kinsoku_Existed"));
  EXPECT_EQ(translations.Translate("Yes"), "Yes");
  translations.SetLocale(saved);

  const BossClass* dialog = session().Classes().Find(kKinsokuDlgBoss);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->fParent, kDialogBoss);
  const LoadedPlugin* plugin = session().Plugins().Find(kKinsokuDlgPluginID);
  ASSERT_NE(plugin, nullptr);
  EXPECT_EQ(plugin->fResources.fPluginName, "KinsokuDlg");
}

// ---- Damaged modules ----

std::vector<uint8_t> ReadBytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  std::string b = s.str();
  return {b.begin(), b.end()};
}

void WriteBytes(const fs::path& p, const std::vector<uint8_t>& bytes) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

void Put32(std::vector<uint8_t>* b, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) (*b)[at + i] = uint8_t(v >> (8 * i));
}
void Put64(std::vector<uint8_t>* b, size_t at, uint64_t v) {
  for (int i = 0; i < 8; ++i) (*b)[at + i] = uint8_t(v >> (8 * i));
}

// Finds what the damage cases need in the module's bytes: the blob and the section's header.
struct ModuleImage {
  std::vector<uint8_t> fBytes;
  size_t fBlob = 0;           // offset of the blob (its magic)
  size_t fSectionHeader = 0;  // offset of the .kedrsrc section header
  std::vector<size_t> fNameOffsets;  // every ".kedrsrc\0" in the file

  explicit ModuleImage(const std::vector<uint8_t>& bytes) : fBytes(bytes) {
    std::string all(bytes.begin(), bytes.end());
    const std::string name(".kedrsrc\0", 9);
    for (size_t at = all.find(name); at != std::string::npos; at = all.find(name, at + 1)) fNameOffsets.push_back(at);
    // The magic may recur in debug information (the array's value); the blob is the copy that a
    // section starts with.
    const std::string magic(kedrsrc::kMagic, 8);
    uint64_t shoff = kedrsrc::GetU64(&bytes[0x28]);
    uint16_t shentsize = kedrsrc::GetU16(&bytes[0x3A]);
    uint16_t shnum = kedrsrc::GetU16(&bytes[0x3C]);
    for (size_t at = all.find(magic); at != std::string::npos && !fSectionHeader; at = all.find(magic, at + 1)) {
      for (uint16_t i = 0; i < shnum; ++i) {
        size_t h = size_t(shoff + uint64_t(i) * shentsize);
        if (kedrsrc::GetU64(&bytes[h + 24]) == at) {
          fSectionHeader = h;
          fBlob = at;
        }
      }
    }
    EXPECT_NE(fSectionHeader, 0u) << "no section starts with the blob";
  }
  size_t Payload() const { return fBlob + kedrsrc::kHeaderSize; }
  uint32_t PayloadLength() const { return kedrsrc::GetU32(&fBytes[fBlob + 12]); }
  void Reseal(std::vector<uint8_t>* b) const {
    Put32(b, fBlob + 16, kedrsrc::Crc32(&(*b)[Payload()], PayloadLength()));
  }
};

class DamagedModule : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    fDir = fs::temp_directory_path() / ("ked-rsrc-" + std::to_string(getpid()) + "-" + info->name());
    fs::remove_all(fDir);
    fs::create_directories(fDir);
  }
  void TearDown() override { fs::remove_all(fDir); }

  // Reads path; the read must fail with a message holding `message`, and leave the output as it was.
  void ExpectFailure(const fs::path& path, const std::string& message) {
    ResourceData out;
    out.fPluginID = 0x1234;
    std::string error;
    EXPECT_FALSE(ReadModuleResources(path.string(), &out, &error));
    EXPECT_NE(error.find(message), std::string::npos) << "expected \"" << message << "\" in: " << error;
    EXPECT_NE(error.find(path.string()), std::string::npos) << "names the file: " << error;
    EXPECT_EQ(out.fPluginID, 0x1234u);
  }

  fs::path fDir;
};

TEST_F(DamagedModule, GivesAClearErrorForEachKindOfDamage) {
  const ModuleImage image(ReadBytes(ModulePath()));
  ASSERT_FALSE(image.fBytes.empty());
  struct Damage {
    const char* fWhat;
    std::function<void(std::vector<uint8_t>*)> fApply;
    const char* fMessage;
  };
  const Damage cases[] = {
      {"a text file", [](auto* b) { *b = {'h', 'e', 'l', 'l', 'o', '\n'}; }, "not an ELF file"},
      {"an empty file", [](auto* b) { b->clear(); }, "not an ELF file"},
      {"a broken ELF magic", [](auto* b) { (*b)[1] = 'X'; }, "not an ELF file"},
      {"a 32-bit ELF file", [](auto* b) { (*b)[4] = 1; }, "not a 64-bit ELF file"},
      {"a big-endian ELF file", [](auto* b) { (*b)[5] = 2; }, "not a little-endian ELF file"},
      {"cut after its first 4096 bytes", [](auto* b) { b->resize(4096); }, "truncated"},
      {"section headers beyond the end", [](auto* b) { Put64(b, 0x28, uint64_t(b->size()) + 64); }, "truncated"},
      {"a section past the end",
       [&](auto* b) { Put64(b, image.fSectionHeader + 32, uint64_t(b->size())); }, "truncated: section .kedrsrc"},
      {"no resource section",
       [&](auto* b) {
         for (size_t at : image.fNameOffsets) (*b)[at + 4] = 'X';
       },
       "no .kedrsrc section"},
      {"a section shorter than its header",
       [&](auto* b) { Put64(b, image.fSectionHeader + 32, 7); }, "resource data truncated: 7 bytes"},
      {"a blob longer than its section",
       [&](auto* b) { Put32(b, image.fBlob + 12, image.PayloadLength() + 4096); }, "resource data truncated"},
      {"a damaged payload", [&](auto* b) { (*b)[image.Payload() + 40] ^= 0x5A; }, "bad checksum"},
      {"a damaged blob magic", [&](auto* b) { (*b)[image.fBlob] = 'X'; }, "bad magic"},
      {"a later format version", [&](auto* b) { Put32(b, image.fBlob + 8, 2); }, "version 2"},
      {"an unknown record kind",
       [&](auto* b) {
         (*b)[image.Payload()] = 99;
         (*b)[image.Payload() + 1] = 0;
         image.Reseal(b);
       },
       "unknown record kind 99 at offset 0"},
  };
  for (const Damage& d : cases) {
    SCOPED_TRACE(d.fWhat);
    std::vector<uint8_t> bytes = image.fBytes;
    d.fApply(&bytes);
    fs::path copy = fDir / "KinsokuDlg.so";
    WriteBytes(copy, bytes);
    ExpectFailure(copy, d.fMessage);
  }
  ExpectFailure(fDir / "absent.so", "cannot open");
  ExpectFailure(fDir, "not a regular file");
}

// ---- Damaged blobs ----

using kedrsrc::FieldWriter;

FieldWriter PluginRecord() {
  FieldWriter p;
  p.U32(kedrsrc::kPluginID, 0xC201);
  p.String(kedrsrc::kPluginName, "P");
  return p;
}

FieldWriter FramedWidget(ClassID cls = kButtonWidgetBoss) {
  FieldWriter w;
  w.U32(kedrsrc::kWidgetClass, cls);
  w.Doubles(kedrsrc::kWidgetFrame, {0, 0, 10, 10});
  return w;
}

std::vector<uint8_t> BlobWithView(const FieldWriter& root) {
  FieldWriter view;
  view.U32(kedrsrc::kViewID, 1020);
  view.U32(kedrsrc::kViewType, kViewRsrcType);
  view.Nested(kedrsrc::kViewRoot, root);
  FieldWriter records;
  records.Nested(kedrsrc::kPluginRecord, PluginRecord());
  records.Nested(kedrsrc::kViewRecord, view);
  return kedrsrc::Seal(records.Data());
}

TEST(DamagedBlob, NamesTheRecordAndFieldAtFault) {
  struct Case {
    const char* fWhat;
    std::function<std::vector<uint8_t>()> fBlob;
    const char* fMessage;
  };
  const Case cases[] = {
      {"a sound blob decodes", [] { return BlobWithView(FramedWidget()); }, ""},
      {"a view without a root",
       [] {
         FieldWriter view;
         view.U32(kedrsrc::kViewID, 1020);
         view.U32(kedrsrc::kViewType, kViewRsrcType);
         FieldWriter records;
         records.Nested(kedrsrc::kPluginRecord, PluginRecord());
         records.Nested(kedrsrc::kViewRecord, view);
         return kedrsrc::Seal(records.Data());
       },
       "view 1020: view has no root widget"},
      {"a view without an ID",
       [] {
         FieldWriter view;
         view.U32(kedrsrc::kViewType, kViewRsrcType);
         view.Nested(kedrsrc::kViewRoot, FramedWidget());
         FieldWriter records;
         records.Nested(kedrsrc::kPluginRecord, PluginRecord());
         records.Nested(kedrsrc::kViewRecord, view);
         return kedrsrc::Seal(records.Data());
       },
       "view record 0: view has no ID"},
      {"a widget without a frame",
       [] {
         FieldWriter root = FramedWidget(kDialogBoss);
         FieldWriter child;
         child.U32(kedrsrc::kWidgetClass, kButtonWidgetBoss);
         child.String(kedrsrc::kWidgetName, "OKButton");
         root.Nested(kedrsrc::kWidgetChild, child);
         return BlobWithView(root);
       },
       "view 1020: root > child 0 (\"OKButton\"): widget has no frame"},
      {"a widget without a class",
       [] {
         FieldWriter w;
         w.U32(kedrsrc::kWidgetID, 0xC204);
         w.Doubles(kedrsrc::kWidgetFrame, {0, 0, 1, 1});
         return BlobWithView(w);
       },
       "root (widget 0xC204): widget has no class"},
      {"an ID of three bytes",
       [] {
         FieldWriter w = FramedWidget();
         w.Bytes(kedrsrc::kWidgetID, "abc", 3);
         return BlobWithView(w);
       },
       "the widget ID has 3 bytes, expected 4"},
      {"a field given twice",
       [] {
         FieldWriter w = FramedWidget();
         w.U32(kedrsrc::kWidgetClass, kButtonWidgetBoss);
         return BlobWithView(w);
       },
       "the class is given twice"},
      {"an unknown widget field",
       [] {
         FieldWriter w = FramedWidget();
         w.U32(77, 1);
         return BlobWithView(w);
       },
       "unknown field 77"},
      {"a frame that is no number",
       [] {
         FieldWriter w;
         w.U32(kedrsrc::kWidgetClass, kButtonWidgetBoss);
         w.Doubles(kedrsrc::kWidgetFrame, {0, 0, std::nan(""), 1});
         return BlobWithView(w);
       },
       "not a finite number"},
      {"a frame turned inside out",
       [] {
         FieldWriter w;
         w.U32(kedrsrc::kWidgetClass, kButtonWidgetBoss);
         w.Doubles(kedrsrc::kWidgetFrame, {10, 0, 0, 1});
         return BlobWithView(w);
       },
       "negative width or height"},
      {"a label that is not UTF-8",
       [] {
         FieldWriter w = FramedWidget();
         w.String(kedrsrc::kWidgetLabel, "\xC3(");
         return BlobWithView(w);
       },
       "the label is not valid UTF-8"},
      {"a visible flag of 2",
       [] {
         FieldWriter w = FramedWidget();
         uint8_t two = 2;
         w.Bytes(kedrsrc::kWidgetVisible, &two, 1);
         return BlobWithView(w);
       },
       "the visible flag is not a boolean"},
      {"a property without a value",
       [] {
         FieldWriter w = FramedWidget();
         FieldWriter prop;
         prop.String(kedrsrc::kPairKey, "max");
         w.Nested(kedrsrc::kWidgetProperty, prop);
         return BlobWithView(w);
       },
       "a property \"max\" has no value"},
      {"widgets nested without end",
       [] {
         FieldWriter w = FramedWidget();
         for (int i = 0; i < 200; ++i) {
           FieldWriter outer = FramedWidget();
           outer.Nested(kedrsrc::kWidgetChild, w);
           w = outer;
         }
         return BlobWithView(w);
       },
       "widgets nested deeper than 32 levels"},
      {"a field longer than its record",
       [] {
         FieldWriter records;
         records.Nested(kedrsrc::kPluginRecord, PluginRecord());
         std::vector<uint8_t> payload = records.Data();
         Put32(&payload, 2, uint32_t(payload.size()));  // the record claims more than the payload holds
         return kedrsrc::Seal(payload);
       },
       "only"},
      {"a half field header",
       [] {
         FieldWriter records;
         records.Nested(kedrsrc::kPluginRecord, PluginRecord());
         std::vector<uint8_t> payload = records.Data();
         payload.push_back(1);
         payload.push_back(0);
         payload.push_back(0);
         return kedrsrc::Seal(payload);
       },
       "truncated field header"},
      {"no plug-in record", [] { return kedrsrc::Seal({}); }, "no plug-in record"},
      {"a plug-in without a name",
       [] {
         FieldWriter p;
         p.U32(kedrsrc::kPluginID, 1);
         FieldWriter records;
         records.Nested(kedrsrc::kPluginRecord, p);
         return kedrsrc::Seal(records.Data());
       },
       "plug-in record: no name"},
      {"a menu entry without an action",
       [] {
         FieldWriter m;
         m.U32(kedrsrc::kMenuComponent, 1);
         m.String(kedrsrc::kMenuLabel, "L");
         FieldWriter records;
         records.Nested(kedrsrc::kPluginRecord, PluginRecord());
         records.Nested(kedrsrc::kMenuRecord, m);
         return kedrsrc::Seal(records.Data());
       },
       "menu record 0: menu entry has no action"},
      {"a class interface entry without an implementation",
       [] {
         FieldWriter e;
         e.U32(kedrsrc::kInterfaceIID, IID_IOBSERVER);
         FieldWriter c;
         c.U32(kedrsrc::kClassID, 0xC201);
         c.Nested(kedrsrc::kClassInterface, e);
         FieldWriter records;
         records.Nested(kedrsrc::kPluginRecord, PluginRecord());
         records.Nested(kedrsrc::kClassRecord, c);
         return kedrsrc::Seal(records.Data());
       },
       "class 0xC201: interface entry 0x105 has no implementation ID"},
      {"a string table without a locale",
       [] {
         FieldWriter s;
         FieldWriter records;
         records.Nested(kedrsrc::kPluginRecord, PluginRecord());
         records.Nested(kedrsrc::kStringsRecord, s);
         return kedrsrc::Seal(records.Data());
       },
       "string table has no locale"},
      {"a header only", [] { return std::vector<uint8_t>(kedrsrc::kMagic, kedrsrc::kMagic + 8); },
       "resource data truncated: 8 bytes"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fWhat);
    std::vector<uint8_t> blob = c.fBlob();
    ResourceData out;
    std::string error;
    bool ok = DecodeResourceData(blob.data(), blob.size(), &out, &error);
    if (std::string(c.fMessage).empty()) {
      EXPECT_TRUE(ok) << error;
    } else {
      EXPECT_FALSE(ok);
      EXPECT_NE(error.find(c.fMessage), std::string::npos) << "expected \"" << c.fMessage << "\" in: " << error;
    }
  }
}

// Whatever the bytes, decoding answers (true or false with a message) and never reads outside them.
// The sanitizer build runs this too.
TEST(DamagedBlob, SurvivesEveryCutAndRandomDamage) {
  std::vector<uint8_t> section;
  std::string error;
  ASSERT_TRUE(ReadElfSection(ModulePath(), kedrsrc::kSectionName, &section, &error)) << error;
  const uint32_t length = kedrsrc::GetU32(&section[12]);
  const std::vector<uint8_t> payload(section.begin() + kedrsrc::kHeaderSize,
                                     section.begin() + kedrsrc::kHeaderSize + length);
  auto decode = [](const std::vector<uint8_t>& blob) {
    ResourceData out;
    std::string why;
    bool ok = DecodeResourceData(blob.data(), blob.size(), &out, &why);
    EXPECT_TRUE(ok || !why.empty());
    return ok;
  };
  // Every cut of the payload, resealed so that the records themselves are cut.
  int refused = 0;
  for (size_t cut = 0; cut < payload.size(); ++cut) {
    std::vector<uint8_t> shorter(payload.begin(), payload.begin() + cut);
    if (!decode(kedrsrc::Seal(shorter))) ++refused;
  }
  EXPECT_GT(refused, 0);
  // Random damage to the payload, resealed so that the damage reaches the decoder.
  std::mt19937 random(20261223);
  for (int round = 0; round < 3000; ++round) {
    std::vector<uint8_t> damaged = payload;
    int hits = 1 + int(random() % 4);
    for (int h = 0; h < hits; ++h) damaged[random() % damaged.size()] = uint8_t(random());
    decode(kedrsrc::Seal(damaged));
  }
  // Raw damage without resealing is always caught by the checksum.
  for (int round = 0; round < 200; ++round) {
    std::vector<uint8_t> damaged = section;
    size_t at = kedrsrc::kHeaderSize + random() % length;
    damaged[at] ^= uint8_t(1 + random() % 255);
    ResourceData out;
    std::string why;
    EXPECT_FALSE(DecodeResourceData(damaged.data(), damaged.size(), &out, &why));
    EXPECT_NE(why.find("bad checksum"), std::string::npos) << why;
  }
}

}  // namespace
