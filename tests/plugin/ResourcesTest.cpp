// The Kinsoku Set module's resource data as built: the plug-in, both dialogs with every widget the
// code looks up, layouts that fit, the classes, the menu entry and the string tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "KedHostIDs.h"
#include "KinsokuDlgID.h"
#include "ModuleResources.h"
#include "runtime/HexID.h"
#include "runtime/ResourceData.h"
#include "runtime/ResourceFormat.h"
#include "runtime/Session.h"
#include "runtime/Translations.h"
#include "text/CharacterCodes.h"
#include "ui/Mnemonic.h"

namespace {

// Checks the built resource data as data, without opening a dialog: two trees of widgets, the
// class table, the menu entry and the string tables. Widgets are looked up by walking a view from
// its root; the first match in the order of the walk wins and no match gives null, so a result has
// to be checked before it is read. The keys found in the views and menus are then looked up in the
// string tables, so a new label without a translation fails. The last test also starts a host
// session, to compare the module's texts with the host's.
const WidgetResource* FindWidget(const WidgetResource& root, const std::function<bool(const WidgetResource&)>& match) {
  const WidgetResource* found = nullptr;
  ForEachWidget(root, [&](const WidgetResource& w) {
    // The walk goes on after a match, so the test of found keeps the first widget and passes over
    // later ones that match as well.
    if (!found && match(w)) found = &w;
  });
  return found;
}
// Not for ID 0, which several widgets of the main dialog share; the answer would be just the first
// of them. Those are found by name.
const WidgetResource* ByID(const WidgetResource& root, WidgetID id) {
  return FindWidget(root, [&](const WidgetResource& w) { return w.fWidgetID == id; });
}
const WidgetResource* ByName(const WidgetResource& root, const std::string& name) {
  return FindWidget(root, [&](const WidgetResource& w) { return w.fName == name; });
}

const ViewResource& MainView() {
  const ViewResource* v = ModuleResources().FindView(kKinsokuDlgRsrcID, kViewRsrcType);
  if (!v) {
    // A fatal ASSERT cannot be used in a function that returns a value. The failure is recorded
    // and an empty view returned instead, so callers always have a valid reference and their own
    // lookups then fail.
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
    // Static, because the caller is given a reference that has to outlive this call.
    static const ViewResource empty;
    return empty;
  }
  return *v;
}

bool Overlap(const PMRect& a, const PMRect& b) {
  // The comparisons are strict, so rectangles that only share an edge do not overlap. A scroll bar
  // that begins at 302, where its table ends, passes because 302 < 302 is false.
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
  // The class matters as much as the ID: it decides which of the module's implementations the
  // widget is given, as the class table further down lists them.
  const Expected byID[] = {
      {kKinsokuDlgGraphWindow0WidgetID, kKinsokuGraphWindowBoss},
      {kKinsokuDlgGraphWindow1WidgetID, kKinsokuGraphWindowBoss},
      {kKinsokuDlgGraphWindow2WidgetID, kKinsokuGraphWindowBoss},
      {kKinsokuDlgGraphWindow3WidgetID, kKinsokuGraphWindowBoss},
      {kKinsokuDlgScrollBar0WidgetID, kScrollBarWidgetBoss},
      {kKinsokuDlgScrollBar1WidgetID, kScrollBarWidgetBoss},
      {kKinsokuDlgScrollBar2WidgetID, kScrollBarWidgetBoss},
      {kKinsokuDlgScrollBar3WidgetID, kScrollBarWidgetBoss},
      {kKinsokuDlgCharTextEditWidgetID, kKinsokuCharTextEditBoss},
      {kKinsokuDlgInClassWidgetID, kStaticTextWidgetBoss},
      {kKinsokuDlgAtEndWidgetID, kStaticTextWidgetBoss},
  };
  for (const Expected& e : byID) {
    SCOPED_TRACE(HexID(e.fID));
    const WidgetResource* w = ByID(view.fRoot, e.fID);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->fClass, e.fClass);
  }
  const std::pair<const char*, ClassID> byName[] = {
      {"SetNameList", kKinsokuSetNameListBoss},      {"NewButton", kKinsokuNewButtonBoss},
      {"SaveButton", kKinsokuSaveButtonBoss},        {"DeleteButton", kKinsokuDelButtonBoss},
      {"AddButton", kKinsokuAddButtonBoss},          {"RemoveButton", kKinsokuRemoveButtonBoss},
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
  // Visible rows of each table: 7 for table 0 and 3 for each of the others.
  const int rows[] = {7, 3, 3, 3};
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE("table " + std::to_string(k));
    // Relies on consecutive IDs: table k has the ID of table 0 plus k, and the scroll bars are
    // numbered in the same way.
    const WidgetResource* table = ByID(root, kKinsokuDlgGraphWindow0WidgetID + k);
    const WidgetResource* bar = ByID(root, kKinsokuDlgScrollBar0WidgetID + k);
    ASSERT_TRUE(table && bar);
    // Fifteen cells of 20 and 2 more: 15 * 20 + 2 = 302. The heights follow the same rule, 142 for
    // 7 rows and 62 for 3.
    EXPECT_EQ(table->fFrame.Width(), 302);
    EXPECT_EQ(table->fFrame.Height(), rows[k] * 20 + 2);
    // Whole division drops the 2 that are not part of a cell: 302 / 20 gives 15 columns.
    EXPECT_EQ(int(table->fFrame.Width()) / 20, 15);
    EXPECT_EQ(bar->fFrame.left, table->fFrame.right);
    EXPECT_EQ(bar->fFrame.top, table->fFrame.top);
    EXPECT_EQ(bar->fFrame.bottom, table->fFrame.bottom);
    // Properties are held as text, and at() throws if one is missing, which fails the test.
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
    // Only the direct children of the root are compared; widgets nested deeper are not reached by
    // these loops.
    for (size_t i = 0; i < children.size(); ++i) {
      const WidgetResource& a = children[i];
      SCOPED_TRACE(a.fName);
      EXPECT_GE(a.fFrame.left, 0);
      EXPECT_GE(a.fFrame.top, 0);
      // A child's frame is measured from the dialog's own corner, so the limits are the dialog's
      // width and height, not its right and bottom.
      EXPECT_LE(a.fFrame.right, dialog.Width());
      EXPECT_LE(a.fFrame.bottom, dialog.Height());
      EXPECT_GT(a.fFrame.Width(), 0);
      EXPECT_GT(a.fFrame.Height(), 0);
      // Starts behind i, so each pair is compared once and no widget with itself.
      for (size_t j = i + 1; j < children.size(); ++j) {
        const WidgetResource& b = children[j];
        // The in-class and at-end texts share a place; one of them is shown at a time.
        bool pair = (a.fWidgetID == kKinsokuDlgInClassWidgetID && b.fWidgetID == kKinsokuDlgAtEndWidgetID);
        // The exception holds in one order only: the in-class text has to come before the at-end
        // text among the children. Swapped in the resource, the two would be reported as
        // overlapping.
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
  // Compared as a sequence, not as a set: the index of an item is what selects the encoding, so
  // two items changing places would each select the other's.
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
  // Labels are keys of the string tables, so these are compared as they stand, in whatever
  // language the dialog is later shown.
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
      {kKinsokuDlgBoss,
       kDialogBoss,
       {{IID_IDIALOGCONTROLLER, kKinsokuDlgControllerImpl}, {IID_IKINSOKUDLGSETMANAGER, kKinsokuDlgSetManagerImpl}}},
      {kKinsokuGraphWindowBoss,
       kHostedWidgetBoss,
       {{IID_ICONTROLVIEW, kGraphWindowViewImpl},
        {IID_IEVENTHANDLER, kGraphWindowEHImpl},
        {IID_IOBSERVER, kGraphWindowObserverImpl},
        {IID_IKINSOKUDLGSELECTDATA, kKinsokuDlgSelectDataImpl},
        {IID_IGRIDSELECTIONRANGE, kGridSelectionRangeImpl}}},
      {kKinsokuSetNameListBoss, kDropDownListWidgetBoss, {{IID_IOBSERVER, kKinsokuSetNameObserverImpl}}},
      {kKinsokuCharTextEditBoss,
       kEditBoxWidgetBoss,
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
  // The equal count, together with finding each of the distinct IDs listed above, leaves no room
  // for a class that is not in the list.
  EXPECT_EQ(actual.size(), std::size(classes));
  for (const Expected& e : classes) {
    SCOPED_TRACE(HexID(e.fID));
    // Classes are looked up by ID, so their order in the resource is free.
    auto it = std::find_if(actual.begin(), actual.end(), [&](const BossClass& c) { return c.fID == e.fID; });
    ASSERT_NE(it, actual.end());
    EXPECT_EQ(it->fParent, e.fParent);
    // The interface entries are compared as a vector, so here the order counts: the entries above
    // have to stand in the order of the resource.
    EXPECT_EQ(it->fInterfaces, e.fEntries);
    EXPECT_FALSE(it->fName.empty());
  }
}

TEST(ModuleResources, MenuEntryOpensTheEditorFromTheTypeMenu) {
  // Fatal, because the next line reads the first menu.
  ASSERT_EQ(ModuleResources().fMenus.size(), 1u);
  const MenuResource& menu = ModuleResources().fMenus[0];
  EXPECT_EQ(menu.fAction, kKinsokuDlgActionID);
  EXPECT_EQ(menu.fComponentClass, kKinsokuDlgMenuComponentBoss);
  EXPECT_EQ(menu.fMenuPath, "Type");
  EXPECT_EQ(menu.fLabel, "Kinsoku Set...");
}

// The keys of every text the plug-in shows: its alerts, the button labels its alerts pass, the
// host's keys it names, and every label, item and menu text of its resource data.
const std::vector<std::string>& AlertKeys() {
  // Kept by hand: an alert text that is not added here goes unseen by the translation tests.
  // Labels, items and menu texts need no entry, as ShownKeys() reads them from the resources.
  static const std::vector<std::string> keys = {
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
  return keys;
}
// A key may come up more than once, such as OK, which is in the fixed list and on a button of each
// dialog. That only repeats a check.
std::vector<std::string> ShownKeys() {
  std::vector<std::string> keys = AlertKeys();
  for (const char* k : {"OK", "Cancel", "Yes", "No", "kHardKinsokuName", "kSoftKinsokuName", "kKoreanKinsokuName",
                        "kSimpChineseKinsokuName", "kTradChineseKinsokuName"})
    keys.push_back(k);
  for (const ViewResource* view : {&MainView(), &NewSetView()}) {
    ForEachWidget(view->fRoot, [&](const WidgetResource& w) {
      // Widgets without a label are passed over, since an empty key is no text to translate.
      if (!w.fLabel.empty()) keys.push_back(w.fLabel);
      for (const auto& item : w.fItems) keys.push_back(item);
    });
  }
  for (const MenuResource& m : ModuleResources().fMenus) {
    keys.push_back(m.fLabel);
    keys.push_back(m.fMenuPath);
  }
  return keys;
}

// Has to name the module's string tables one for one: a table for a further locale fails the count
// in the next test until it is added here.
constexpr const char* kLocales[] = {"en_US", "ja_JP", "ko_KR", "zh_CN", "zh_TW"};

TEST(ModuleResources, StringTablesTranslateEveryTextShownToTheUser) {
  const auto& strings = ModuleResources().fStrings;
  // All locales are checked before any is read, because at() throws for a table that is missing.
  for (const char* locale : kLocales) ASSERT_TRUE(strings.count(locale)) << locale;
  EXPECT_EQ(strings.size(), std::size(kLocales));
  const auto& en = strings.at("en_US");
  for (const char* locale : kLocales) {
    SCOPED_TRACE(locale);
    const auto& table = strings.at(locale);
    for (const std::string& key : ShownKeys()) {
      SCOPED_TRACE(key);
      // Fatal, as the next line reads the entry. The test ends at the first missing key, which the
      // two traces name together with its locale.
      ASSERT_TRUE(table.count(key));
      EXPECT_FALSE(table.at(key).empty());
    }
    for (const std::string& key : AlertKeys()) {
      SCOPED_TRACE(key);
      EXPECT_NE(table.at(key), key) << "the message keys read as sentences only once translated";
      // The English table is left out, as it would only be compared with itself.
      if (table != en) EXPECT_NE(table.at(key), en.at(key));
      // The placeholder has to be in both or in neither: dropped from a translation, it would take
      // the name of the set out of the alert.
      EXPECT_EQ(key.find("^1") != std::string::npos, table.at(key).find("^1") != std::string::npos);
    }
    EXPECT_EQ(table.size(), en.size()) << "every table has the keys of the others";
  }
}

// Climbs from a class to its parent through the module's own class table until it meets the button
// class; kKinsokuNewButtonBoss gets there in one step. A class that the table does not hold, such
// as kDropDownListWidgetBoss, turns into 0 and ends the climb with false. The limit of eight steps
// keeps a circle of parents from looping for ever.
bool IsButtonClass(ClassID cls) {
  for (int depth = 0; cls != 0 && depth < 8; ++depth) {
    if (cls == kButtonWidgetBoss) return true;
    const auto& classes = ModuleResources().fClasses;
    auto it = std::find_if(classes.begin(), classes.end(), [&](const BossClass& c) { return c.fID == cls; });
    cls = it == classes.end() ? 0 : it->fParent;
  }
  return false;
}

// Every button but OK and Cancel (whose keys are Return and Escape), the Type menu and its entry
// have a mnemonic in every table: the English one, once in its dialog; no other text has a marker.
TEST(ModuleResources, ButtonsAndTheMenuHaveTheSameMnemonicInEveryTable) {
  const auto& strings = ModuleResources().fStrings;
  std::vector<std::vector<std::string>> groups;  // the keys that share a keyboard, each with a mnemonic
  std::set<std::string> marked;
  for (const ViewResource* view : {&MainView(), &NewSetView()}) {
    // One group for each dialog, so the same mnemonic may be used in both. The reference is no
    // longer used when the next emplace_back may move the groups.
    std::vector<std::string>& group = groups.emplace_back();
    ForEachWidget(view->fRoot, [&](const WidgetResource& w) {
      if (!IsButtonClass(w.fClass) || w.fLabel == "OK" || w.fLabel == "Cancel") return;
      group.push_back(w.fLabel);
      marked.insert(w.fLabel);
    });
  }
  // The main dialog comes first in the loop above, so its buttons are group 0.
  EXPECT_EQ(groups[0].size(), 5u) << "New, Save, Delete, Add, Remove";
  groups.push_back({"Yes", "No"});  // the buttons of the save questions
  // The menu and its entry are groups of their own, so they are not compared with each other and
  // may share a letter.
  groups.push_back({ModuleResources().fMenus[0].fMenuPath});
  groups.push_back({ModuleResources().fMenus[0].fLabel});
  // Adds the save questions and the menu texts to the dialog buttons already marked, so that the
  // last loop does not expect them to be without a marker.
  for (const auto& group : groups) marked.insert(group.begin(), group.end());
  for (const char* locale : kLocales) {
    SCOPED_TRACE(locale);
    const auto& table = strings.at(locale);
    for (const auto& group : groups) {
      std::set<std::string> seen;
      for (const std::string& key : group) {
        SCOPED_TRACE(key);
        const std::string mnemonic = Mnemonic::Of(table.at(key));
        // The English table is the measure for the others; for English itself this compares a text
        // with itself, and the check for an empty mnemonic is the one that counts.
        EXPECT_EQ(mnemonic, Mnemonic::Of(strings.at("en_US").at(key))) << table.at(key);
        EXPECT_FALSE(mnemonic.empty());
        // insert() reports false for a mnemonic that an earlier key of the same group has already
        // taken.
        EXPECT_TRUE(seen.insert(mnemonic).second) << "twice in one dialog: " << mnemonic;
        // Strip takes the marker out, so an ampersand that is still there would be a second one.
        EXPECT_EQ(Mnemonic::Strip(table.at(key)).find('&'), std::string::npos) << "one marker only";
      }
    }
    // Strip leaves a text without a marker unchanged, so equality means that there was none.
    for (const auto& [key, text] : table)
      if (!marked.count(key)) EXPECT_EQ(Mnemonic::Strip(text), text) << key << ": no marker outside buttons and menus";
  }
}

// The built-in set names and the encoding names are the host's keys: the plug-in must say what the
// host says, whichever table answers.
TEST(ModuleResources, HostKeysReadAsTheHostTranslatesThem) {
  Session::Options options;  // no plug-ins: only the host's own tables
  // With the module loaded, its own tables might answer and the comparison would be of the module
  // with itself.
  Session host(options);
  Translations& translations = host.Service<Translations>();
  int shared = 0;
  for (const auto& [locale, table] : ModuleResources().fStrings) {
    // Comes before the lookups, because Translate answers in the locale that is set.
    translations.SetLocale(Translations::LocaleFromName(locale));
    for (const auto& [key, text] : table) {
      // Keys that only the plug-in has are passed over, as the host has no text to compare them
      // with.
      if (!translations.IsKey(key)) continue;
      ++shared;
      EXPECT_EQ(translations.Translate(key), text) << locale << " " << key;
    }
  }
  // If no key were shared, each one would be skipped and the loops would pass without having
  // compared anything.
  EXPECT_GT(shared, 0);
}

}  // namespace
