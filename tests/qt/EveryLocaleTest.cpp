// What the plug-in shows in each of its five locales: the editor and the New Set dialog as the
// dialog renderer draws them, the entries of their lists, and the plug-in's alerts. Every text the
// renderer draws for one of the plug-in's widgets (the character tables aside: they show the set's
// characters), every list entry and every alert text and button reads otherwise than in English,
// unless it is a name that is the same in every language; and none shows a mnemonic marker.
#include <gtest/gtest.h>

#include <QPainter>
#include <cctype>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "HostFixture.h"
#include "IKinsokuDlgSetManager.h"
#include "IWidgetData.h"
#include "KinsokuDlgID.h"
#include "TextRecorder.h"
#include "doc/Document.h"
#include "doc/Documents.h"
#include "qt/DialogRenderer.h"
#include "qt/QtWidgetSupport.h"
#include "runtime/Translations.h"
#include "ui/DialogStack.h"
#include "ui/EventDispatcher.h"
#include "ui/KeyFocus.h"
#include "ui/Menus.h"
#include "ui/Mnemonic.h"
#include "ui/Presenter.h"
#include "ui/WidgetTree.h"

namespace {

// What one locale shows: the texts by where they are ("editor/NewButton", "alert 2/button 1"), and
// whether any of them kept a marker or had to be cut short.
struct Seen {
  std::map<std::string, std::string> fTexts;
  std::vector<std::string> fMarked;
  std::vector<std::string> fCut;  // drawn elided: the translation does not fit its frame
};

// The English words of a text: its runs of three Latin letters or more.
std::set<std::string> Words(const std::string& text) {
  std::set<std::string> words;
  std::string word;
  for (char c : text + " ") {
    if (std::isalpha(static_cast<unsigned char>(c))) {
      word.push_back(c);
      continue;
    }
    if (word.size() >= 3) words.insert(word);
    word.clear();
  }
  return words;
}

class EveryLocaleTest : public HostFixture {
 protected:
  void SetUp() override {
    HostFixture::SetUp();
    fDocument = &session().Service<Documents>().OpenSample();
  }
  void TearDown() override {
    session().Service<DialogStack>().CloseAll();
    session().Service<Documents>().CloseAll();
    session().Service<Documents>().CloseDefaults();
    HostFixture::TearDown();
  }

  Boss* Front() { return session().Service<DialogStack>().Front(); }
  Boss* Named(const char* name) { return WidgetTree::FindNamed(Front(), name); }
  ScriptedPresenter& Answers() { return *session().Service<Alerts>().GetScripted(); }
  void Keep(Seen& seen, const std::string& where, const std::string& text) {
    seen.fTexts[where] += text;
    if (text.find('&') != std::string::npos) seen.fMarked.push_back(where + ": " + text);
    if (text.find("\u2026") != std::string::npos) seen.fCut.push_back(where + ": " + text);
  }

  // The front dialog rendered: the texts drawn for each widget, and the entries of its lists.
  void Render(Seen& seen, const std::string& state) {
    Boss* dialog = Front();
    TextRecorder device;
    {
      QPainter painter(&device);
      DialogRenderer(1).Paint(painter, dialog);
    }
    for (const auto& drawn : device.Texts()) {
      Boss* widget = EventDispatcher::HitTest(dialog, PMPoint{drawn.fAt.x(), drawn.fAt.y()});
      ASSERT_NE(widget, nullptr) << drawn.fText.toStdString();
      if (session().Classes().IsA(widget->GetClass(), kHostedWidgetBoss)) continue;  // a table's characters
      Keep(seen, state + "/" + widget->GetName(), drawn.fText.toStdString());
    }
    Keep(seen, state + "/title", QtWidgetSupport::LabelOf(dialog).toStdString());
    WidgetTree::ForEach(dialog, [&](Boss* w) {
      auto* list = w->Get<IStringListControlData>();
      for (int32 i = 0; list && i < list->Length(); ++i)
        Keep(seen, state + "/" + w->GetName() + "[" + std::to_string(i) + "]",
             QtWidgetSupport::Shown(list->GetString(i)).toStdString());
    });
  }
  // Gives the widget the key focus and presses key, as the script driver's "key" does.
  void Key(const char* widget, VirtualKey key) {
    ASSERT_TRUE(KeyFocus::Request(Named(widget)->Get<IEventHandler>()));
    EventDispatcher(session()).Key(nullptr, key);
  }
  void Enter(const char* field, const char* text) {
    Named(field)->Get<ITextControlData>()->SetString(KedString(text), kTrue, kFalse, kFalse);
  }
  void Press(const char* button) { Named(button)->Get<IButtonState>()->Press(); }

  // Opens the editor on the sample's first sentence (a built-in set) and goes where the plug-in
  // has something to say, answering each alert; the New Set dialog included.
  Seen Look(LocaleID locale) {
    Seen seen;
    const size_t before = session().Service<Alerts>().History().size();
    session().Service<Translations>().SetLocale(locale);
    fDocument->Select(0, 0, 3);
    EXPECT_TRUE(session().Service<Menus>().Perform(kKinsokuDlgActionID));
    Boss* editor = Front();
    Render(seen, "editor");
    EventDispatcher(session()).Click(nullptr, [&] {
      const PMRect table = WidgetTree::FrameInWindow(Named("Table0"));
      return PMPoint{table.left + 11, table.top + 11};
    }());
    Render(seen, "editor, a character chosen");
    // An edit of a built-in set asks for a new set: the New Set dialog, whose name checks refuse.
    Answers().QueueAnswer(1);
    Enter("CharTextEdit", "\u4E00");
    Key("CharTextEdit", kVirtualReturnKey);
    EXPECT_NE(Front(), editor) << "the New Set dialog";
    Render(seen, "new set");
    for (const char* name :
         {"", "Newspaper", "A name far too long for a kinsoku set: it goes on and on, and on and on", "Tab\there"}) {
      Enter("SetName", name);
      Answers().QueueAnswer(1);
      Key("SetName", kVirtualReturnKey);
    }
    Press("CancelButton");
    EXPECT_EQ(Front(), editor);
    // The sample's own set may be edited: a character it has, one no class takes, leaving it
    // changed, deleting it, and OK with changes.
    auto* sets = Named("SetNameList")->Get<IDropDownListController>();
    sets->Select(0, kTrue, kTrue);
    auto* manager = editor->Get<IKinsokuDlgSetManager>();
    Enter("CharTextEdit", EncodeUTF8(std::u32string(1, manager->GetCharAt(0, 0))).c_str());
    Answers().QueueAnswer(1);
    Key("CharTextEdit", kVirtualReturnKey);
    Enter("CharTextEdit", " ");
    Answers().QueueAnswer(1);
    Key("CharTextEdit", kVirtualReturnKey);
    Enter("CharTextEdit", "\u4E00");
    Key("CharTextEdit", kVirtualReturnKey);
    Answers().QueueAnswer(2);  // No: leave it unsaved
    sets->Select(2, kTrue, kTrue);
    sets->Select(0, kTrue, kTrue);
    Answers().QueueAnswer(2);  // Cancel: keep it
    Press("DeleteButton");
    Enter("CharTextEdit", "\u4E00");
    Key("CharTextEdit", kVirtualReturnKey);
    Answers().QueueAnswer(3);  // Cancel: stay
    Press("OKButton");
    Press("CancelButton");
    EXPECT_EQ(Front(), nullptr);
    EXPECT_TRUE(Answers().Unanswered().empty());
    EXPECT_EQ(Answers().Pending(), 0u);
    const auto& alerts = session().Service<Alerts>().History();
    for (size_t i = before; i < alerts.size(); ++i) {
      const AlertRequest& r = alerts[i].fRequest;
      const std::string where = "alert " + std::to_string(i - before);
      Keep(seen, where, r.fMessage);
      for (size_t b = 0; b < r.fButtons.size(); ++b)
        Keep(seen, where + "/button " + std::to_string(b + 1), Mnemonic::Strip(r.fButtons[b]));
    }
    return seen;
  }

  Document* fDocument = nullptr;
};

TEST_F(EveryLocaleTest, NoEnglishIsLeftInThePluginsDialogsAndAlerts) {
  const Seen english = Look(kEnglishLocale);
  ASSERT_GT(english.fTexts.size(), 40u);
  EXPECT_TRUE(english.fMarked.empty()) << english.fMarked.front();
  EXPECT_TRUE(english.fCut.empty()) << english.fCut.front();
  EXPECT_TRUE(english.fTexts.count("editor/NewButton"));
  EXPECT_TRUE(english.fTexts.count("editor, a character chosen/InClassText"));
  // The names that every language writes alike, and what is the user's data, not the plug-in's
  // words: the sample's own set, the codes and characters in the entry field, the separator.
  const std::set<std::string> same = {"Unicode", "JIS",       "Shift JIS", "EUC-JP",    "GB 18030",
                                      "Big5",    "KS X 1001", "OK",        "Newspaper", "-"};
  std::set<std::string> sameWords = {"FFFF"};  // "U+FFFF"
  for (const std::string& name : same) sameWords.merge(Words(name));
  for (LocaleID locale : {kJapaneseLocale, kKoreanLocale, kSimplifiedChineseLocale, kTraditionalChineseLocale}) {
    SCOPED_TRACE(Translations::LocaleName(locale));
    const Seen seen = Look(locale);
    EXPECT_TRUE(seen.fMarked.empty()) << seen.fMarked.front();
    EXPECT_TRUE(seen.fCut.empty()) << seen.fCut.front();
    for (const auto& [where, text] : english.fTexts) {
      SCOPED_TRACE(where);
      auto it = seen.fTexts.find(where);
      ASSERT_NE(it, seen.fTexts.end()) << "shown in English only";
      if (same.count(text) || where.find("/CharTextEdit") != std::string::npos) continue;
      EXPECT_NE(it->second, text) << "English left";
      for (const std::string& word : Words(text))
        if (!sameWords.count(word)) EXPECT_FALSE(Words(it->second).count(word)) << "English left: " << it->second;
    }
    EXPECT_EQ(seen.fTexts.size(), english.fTexts.size());
  }
}

}  // namespace
