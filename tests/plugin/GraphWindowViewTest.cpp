// The character table's drawing, recorded through the host's recording port: the grid, the
// highlight of the current table's range, glyphs and code labels on their cells, the display font
// of each script, scrolling by rows and the key-focus step.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>

#include "DialogFixture.h"
#include "IEvent.h"
#include "IFontMgr.h"
#include "IGraphicsPort.h"
#include "IKinsokuDlgSelectData.h"
#include "IWidgetData.h"
#include "InterfacePtr.h"
#include "KinsokuDlgID.h"
#include "LocaleSetting.h"
#include "TestFontConfig.h"
#include "UtilsBoss.h"
#include "runtime/Settings.h"
#include "runtime/Translations.h"
#include "ui/Invalidations.h"
#include "ui/RecordingPort.h"
#include "ui/ValueStream.h"

namespace {

// Tests that make this family the default font can tell from a run's family or face whether the
// display font or a fallback drew it.
constexpr const char* kTestFamily = "Ked Test Font";

// Relies on the four table widgets having consecutive IDs from table 0 on. The scroll bars are
// numbered the same way, so one index i names a table, its class and its scroll bar.
WidgetID TableID(int32 i) {
  return kKinsokuDlgGraphWindow0WidgetID + WidgetID(i);
}

PMRect Rect(PMReal left, PMReal top, PMReal right, PMReal bottom) {
  return PMRect{left, top, right, bottom};
}
// The highlight of cell (column, row) of the visible grid.
PMRect CellHighlight(int32 column, int32 row) {
  // Cells are 20 units apart and the grid lines lie at 2 + 20 × i, so a highlight starts one unit
  // past its cell's left and top lines and ends at the coordinate of the next ones. Cell (3, 0)
  // gives (63,3)-(82,22).
  return Rect(3 + 20 * column, 3 + 20 * row, 22 + 20 * column, 22 + 20 * row);
}
// Used for failure messages only. Coordinates are cut to whole units here, while the comparisons
// themselves use the exact values.
std::string Describe(const std::vector<PMRect>& rects) {
  std::string out;
  for (const PMRect& r : rects)
    out += "(" + std::to_string(int(r.left)) + "," + std::to_string(int(r.top)) + ")-(" + std::to_string(int(r.right)) +
           "," + std::to_string(int(r.bottom)) + ") ";
  return out;
}
std::u16string U16(std::u32string_view s) {
  return EncodeUTF16(s);
}

// Opens the main dialog and draws single tables into a recording port, so that the tests check
// recorded operations instead of pixels. The expected colours are read from the host in SetUp,
// because the filters for fills and highlights work by colour.
class GraphWindowViewTest : public DialogFixture {
 protected:
  void SetUp() override {
    DialogFixture::SetUp();
    fDialog = OpenMainDialog();
    ASSERT_NE(fDialog, nullptr);
    InterfacePtr<IInterfaceColors> colors(session().GetApplicationBoss(), IID_IINTERFACECOLORS);
    ASSERT_TRUE(colors);
    fBackground = colors->GetUIColor(IInterfaceColors::kUIBackground);
    fGridLine = colors->GetThemeColor(IInterfaceColors::kThemeGridLine);
    fHighlight = colors->GetUIColor(IInterfaceColors::kUIHighlight);
    fText = colors->GetUIColor(IInterfaceColors::kUIText);
  }

  Boss* Table(int32 i) { return Boss::Of(Widget(TableID(i))); }
  IGridSelectionRange* Range(int32 i) { return Table(i)->Get<IGridSelectionRange>(); }
  IKinsokuDlgSelectData* Data(int32 i) { return Table(i)->Get<IKinsokuDlgSelectData>(); }
  IScrollBarData* Bar(int32 i) {
    return Boss::Of(Widget(kKinsokuDlgScrollBar0WidgetID + WidgetID(i)))->Get<IScrollBarData>();
  }
  // Every call records into a fresh port, so operations of an earlier drawing never mix with the
  // new ones. The balance checks are EXPECTs because a gtest ASSERT cannot be used in a function
  // that returns a value; the port is returned even when one of them fails.
  std::unique_ptr<RecordingPort> Draw(int32 i) {
    auto port = std::make_unique<RecordingPort>();
    Widget(TableID(i))->Draw(port.get(), nullptr);
    EXPECT_EQ(port->Depth(), 0) << "every saved state is restored";
    EXPECT_EQ(port->UnbalancedRestores(), 0);
    EXPECT_EQ(port->Current().fDrawOption, 0) << "the drawing option is given back";
    return port;
  }
  // Loads a new user set whose class k holds classes[k].
  void LoadSet(const std::string& name, const std::array<std::u32string, 4>& classes) {
    // The set has to be in place before the manager can load it by name. A failed ASSERT leaves
    // only this helper, and the calling test goes on.
    AddUserSet(name, classes);
    ASSERT_TRUE(SetManager()->LoadSet(KedString(name), kTrue));
  }
  // Highlights are recognised by their fill colour alone and come back in drawing order, so the
  // expected lists must name the cells in ascending order.
  std::vector<PMRect> Highlights(const RecordingPort& port) { return port.FilledRectsOf(fHighlight); }
  // The family the host's font manager answers for a family name.
  std::string FamilyOf(const KedString& family) {
    // Expected names go through the same font manager lookup as a setting's value, since the
    // family it answers need not be spelled like the one asked for. No font gives an empty string.
    InterfacePtr<IFontMgr> mgr(session().GetApplicationBoss(), IID_IFONTMGR);
    InterfacePtr<IKedFont> font(mgr->QueryFont(family));
    return font ? font->GetFamilyName().GetUTF8() : std::string();
  }
  // Asks the manager again at each call, so a test that changes the default font setting gets the
  // new family from the next call on.
  std::string DefaultFamily() {
    InterfacePtr<IFontMgr> mgr(session().GetApplicationBoss(), IID_IFONTMGR);
    return FamilyOf(mgr->GetDefaultFontName());
  }
  // Acts on the whole session and not only on the dialog. Tests that switch the locale set English
  // again at their end.
  void SetLocale(LocaleID locale) { session().Service<Translations>().SetLocale(locale); }
  IKeyFocusHandler* KeyFocus() { return Boss::Of(DialogBoss())->Get<IKeyFocusHandler>(); }

  IDialog* fDialog = nullptr;
  RGBColor fBackground, fGridLine, fHighlight, fText;
};

TEST_F(GraphWindowViewTest, DrawsTheGridOfItsFrame) {
  struct Case {
    int32 table;
    int32 rows;
  };
  for (Case c : {Case{0, 7}, Case{1, 3}}) {
    SCOPED_TRACE(testing::Message() << "table " << c.table);
    const PMRect frame = Widget(TableID(c.table))->GetFrame();
    const PMReal w = frame.Width(), h = frame.Height();
    // The visible grid follows from the frame by whole division: table 0 is 142 high, and 142 / 20
    // gives 7 rows.
    ASSERT_EQ(int32(w) / 20, 15);
    ASSERT_EQ(int32(h) / 20, c.rows);
    // The comparison of operations below expects the grid and then the cell setup, and a highlight
    // would add fills of its own.
    SetManager()->SetCurrentClass(3, kTrue);  // no highlight in tables 0 and 1
    auto port = Draw(c.table);

    // The grid is inset by 2 units on each side of the frame; the line positions below start from
    // the same 2.
    const PMRect grid = Rect(2, 2, w - 2, h - 2);
    EXPECT_EQ(port->FilledRectsOf(fBackground), std::vector<PMRect>{grid});
    auto border = port->StrokedRects();
    ASSERT_EQ(border.size(), 1u);
    EXPECT_EQ(border[0].fRect, grid);
    EXPECT_TRUE(RecordingPort::SameColor(border[0].fColor, fGridLine));
    EXPECT_EQ(border[0].fWidth, 0);

    // Sets make the check independent of the order in which the lines are drawn. Only inner lines
    // are expected, 14 vertical ones and rows − 1 horizontal ones, because the outer edge is
    // stroked as a rectangle.
    std::set<std::tuple<PMReal, PMReal, PMReal, PMReal>> expected, drawn;
    for (int32 i = 1; i < 15; ++i) expected.insert({2 + 20 * i, 2, 2 + 20 * i, h - 2});
    for (int32 j = 1; j < c.rows; ++j) expected.insert({2, 2 + 20 * j, w - 2, 2 + 20 * j});
    for (const auto& line : port->StrokedLines()) {
      drawn.insert({line.fFrom.x, line.fFrom.y, line.fTo.x, line.fTo.y});
      EXPECT_TRUE(RecordingPort::SameColor(line.fColor, fGridLine));
      EXPECT_EQ(line.fWidth, 0) << "hairlines";
    }
    EXPECT_EQ(drawn, expected);

    // The grid comes first and keeps its own state; the cells are drawn in the translated origin.
    using K = RecordingPort::OpKind;
    // The exact opening of a drawing. The second saved state encloses the grid and is restored
    // before the origin is moved, so the grid's colours and line widths do not reach the cells.
    std::vector<K> head{K::kGSave, K::kGSave, K::kSetRGBColor, K::kRectPath, K::kFill, K::kSetRGBColor};
    // One move and one line for each inner line, all in a single path that is stroked once: 14 + 6
    // = 20 pairs for table 0 and 14 + 2 = 16 for table 1.
    for (int32 i = 0; i < 14 + c.rows - 1; ++i) {
      head.push_back(K::kMoveTo);
      head.push_back(K::kLineTo);
    }
    for (K k : {K::kSetLineWidth, K::kStroke, K::kSetRGBColor, K::kRectPath, K::kSetLineWidth, K::kStroke, K::kGRestore,
                K::kTranslate, K::kExchangeDrawOption, K::kSetRGBColor})
      head.push_back(k);
    auto kinds = port->Kinds();
    ASSERT_GE(kinds.size(), head.size()) << port->Describe();
    // Only the beginning is compared, because the operations for the characters follow it and
    // depend on the set. The size check before it keeps the iterator range valid.
    EXPECT_EQ(std::vector<K>(kinds.begin(), kinds.begin() + long(head.size())), head) << port->Describe();
    // Counted from the end of the expected opening, whose last three entries are the translation,
    // the drawing option and the text colour. The index therefore holds for any number of rows.
    const auto& translate = port->Ops()[head.size() - 3];
    EXPECT_EQ(translate.fArgs, (std::vector<PMReal>{1, 1}));
    EXPECT_EQ(port->Ops()[head.size() - 2].fArgs, std::vector<PMReal>{0x2001});
    // The drawing option is exchanged back just before the outermost state is restored, so these
    // two operations close the drawing in this order.
    EXPECT_EQ(kinds.back(), K::kGRestore);
    EXPECT_EQ(kinds[kinds.size() - 2], K::kExchangeDrawOption);
  }
}

TEST_F(GraphWindowViewTest, HighlightsTheRangeOnlyWhileItsClassIsCurrent) {
  LoadSet("Ten", {U"あいうえおかきくけこ", U"", U"", U""});
  // The end of a range is exclusive: 3 to 6 covers the cells 3, 4 and 5.
  Range(0)->SetRange(3, 6, 0);
  auto port = Draw(0);
  EXPECT_EQ(Highlights(*port), (std::vector<PMRect>{CellHighlight(3, 0), CellHighlight(4, 0), CellHighlight(5, 0)}))
      << Describe(Highlights(*port));
  SetManager()->SetCurrentClass(1, kTrue);
  port = Draw(0);
  EXPECT_TRUE(Highlights(*port).empty()) << Describe(Highlights(*port));
  EXPECT_EQ(port->Texts().size(), 10u) << "the characters are drawn all the same";
}

// The end cell is the empty cell right behind the last character, with the class length as its
// index. A range that lies beyond the class is shown there, but only while the table's class is
// current.
TEST_F(GraphWindowViewTest, ARangeBehindTheClassShowsAsTheEndCell) {
  struct Case {
    const char* what;
    std::u32string chars;
    bool current;
    std::vector<PMRect> highlights;
  };
  const std::u32string fifteen = U"あいうえおかきくけこさしすせそ";
  const Case cases[] = {
      {"empty class, current: cell 0", U"", true, {CellHighlight(0, 0)}},
      {"empty class, not current: only the grid", U"", false, {}},
      {"fifteen characters: the end cell opens the second row", fifteen, true, {CellHighlight(0, 1)}},
      {"two characters", U"、。", true, {CellHighlight(2, 0)}},
  };
  // Gives each case a set name of its own, so that no case loads the characters of an earlier one.
  int32 serial = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A load moves the current table's range; table 0's here, so that table 1 keeps its own.
    SetManager()->SetCurrentClass(0, kTrue);
    LoadSet("EndCell" + std::to_string(serial++), {U"x", c.chars, U"", U""});
    // Table 1 still has the range that its view gave it at creation, far behind any class.
    ASSERT_EQ(Range(1)->GetStart(), 2147483631);
    ASSERT_EQ(Range(1)->GetEnd(), 2147483632);
    // Class 2 stands for "not current" here; table 1 must then show its characters without any
    // highlight.
    SetManager()->SetCurrentClass(c.current ? 1 : 2, kTrue);
    auto port = Draw(1);
    EXPECT_EQ(Highlights(*port), c.highlights) << Describe(Highlights(*port));
    // One text run for each character. The end cell adds none, so an empty class records no text
    // at all.
    EXPECT_EQ(port->Texts().size(), c.chars.size());
    EXPECT_EQ(Data(1)->GetClassLength(), int32(c.chars.size())) << "the drawing stores the class length";
  }
}

// Cell i lies in column i % 15 and row i / 15, and its glyph starts at (4 + 20 × column, 18 + 20 ×
// row). The character at index 16 is thus drawn at (24, 38), the second cell of the second row.
TEST_F(GraphWindowViewTest, GlyphsStartOnTheirCellsBaseline) {
  std::u32string chars;
  for (char32_t c = 0x4E00; c < 0x4E00 + 16; ++c) chars.push_back(c);
  chars.push_back(0x2000B);  // above U+FFFF: one cell, drawn as a surrogate pair
  LoadSet("Seventeen", {chars, U"", U"", U""});
  auto port = Draw(0);
  auto texts = port->Texts();
  ASSERT_EQ(texts.size(), chars.size()) << port->Describe();
  for (size_t i = 0; i < chars.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(texts[i].fChars, std::u32string(1, chars[i]));
    EXPECT_EQ(texts[i].fText, U16(std::u32string(1, chars[i])));
    EXPECT_EQ(texts[i].fOrigin.x, 4 + 20 * PMReal(i % 15));
    EXPECT_EQ(texts[i].fOrigin.y, 18 + 20 * PMReal(i / 15));
    EXPECT_EQ(texts[i].fSize, 16);
    EXPECT_EQ(texts[i].fFamily, DefaultFamily());
    EXPECT_TRUE(RecordingPort::SameColor(texts[i].fColor, fText));
    EXPECT_EQ(texts[i].fDrawOption, 0x2001);
  }
  // The character above U+FFFF takes two UTF-16 units in the text handed to the port, yet it fills
  // one cell and counts as one character.
  EXPECT_EQ(texts[16].fText.size(), 2u);
  // The end cell, cell 17, is highlighted and holds nothing.
  EXPECT_EQ(Highlights(*port), std::vector<PMRect>{CellHighlight(2, 1)});
}

// Follows the steps taken for a character that the fonts lack: U+00A2 may appear as its full-width
// form if a glyph for that exists, and the others appear as hexadecimal code in small type, split
// over two lines.
TEST_F(GraphWindowViewTest, CharactersWithoutAGlyphShowTheirCode) {
  // The only font: U+FFE0 and nothing else (no U+00A2, U+00A3, U+FFE1 or ideograph), so that no
  // face falls back for the others.
  TestFontConfig onlyFont({{kTestFamily, {0xFFE0}}}, TestFontConfig::SystemFonts::kLeftOut);
  // A user set in the English locale is drawn in the font manager's default font, so this setting
  // is what makes the test font the display font.
  session().Service<Settings>().SetString(Settings::kDefaultFontKey, kTestFamily);
  ASSERT_EQ(DefaultFamily(), kTestFamily);
  LoadSet("Codes", {U"\u4E00\u00A2\u00A3\U00020000\u3042", U"", U"", U""});

  InterfacePtr<ICharacterCodeUtils> codes(UtilsBoss::QueryUtils<ICharacterCodeUtils>());
  ASSERT_TRUE(codes);
  // The code text comes from the host's utility and is stripped of white space. For U+20000 that
  // leaves five digits, split after the third: "200" above "00".
  std::u32string above;
  const KedString code = codes->CharToCode(0x20000, kEncodingUTF32Label);
  for (char32_t c : code.Chars())
    if (!UnicodeClass::IsWhiteSpace(c)) above.push_back(c);
  ASSERT_EQ(above, U"20000");

  struct Expected {
    PMPoint origin;
    std::u32string text;
    PMReal size;
  };
  // Five characters give nine runs, as a code takes two and a glyph one. A glyph starts at x = 4 +
  // 20 × cell with size 16, a code line at 5 + 20 × cell with size 8 and y = 10 or 18. Cell 4,
  // U+3042, therefore has "30" at (85, 10) and "42" at (85, 18).
  const Expected expected[] = {
      {{5, 10}, U"4E", 8},
      {{5, 18}, U"00", 8},        // U+4E00: two lines of two digits
      {{24, 18}, U"\uFFE0", 16},  // U+00A2 shown as its full-width form
      {{45, 10}, U"00", 8},
      {{45, 18}, U"A3", 8},  // U+00A3: no U+FFE1 either
      {{65, 10}, above.substr(0, 3), 8},
      {{65, 18}, above.substr(3), 8},  // the host's code text
      {{85, 10}, U"30", 8},
      {{85, 18}, U"42", 8},
  };
  auto port = Draw(0);
  auto texts = port->Texts();
  ASSERT_EQ(texts.size(), std::size(expected)) << port->Describe();
  for (size_t i = 0; i < texts.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(texts[i].fOrigin.x, expected[i].origin.x);
    EXPECT_EQ(texts[i].fOrigin.y, expected[i].origin.y);
    EXPECT_EQ(texts[i].fChars, expected[i].text);
    EXPECT_EQ(texts[i].fSize, expected[i].size);
    EXPECT_EQ(texts[i].fFamily, kTestFamily);
  }
  EXPECT_EQ(texts[5].fChars, U"200");
  EXPECT_EQ(texts[6].fChars, U"00");
}

TEST_F(GraphWindowViewTest, FontsThatHaveTheCharactersShowThemAsTheyAre) {
  // The installed CJK faces have U+00A2 and U+00A3 themselves: no substitute.
  LoadSet("Cents", {U"\u00A2\u00A3", U"", U"", U""});
  auto port = Draw(0);
  auto texts = port->Texts();
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].fChars, U"\u00A2");
  EXPECT_EQ(texts[1].fChars, U"\u00A3");
  EXPECT_EQ(texts[1].fOrigin.x, 24);
}

// What one text run of a drawing should be: where, what, at which size, from which face family.
struct ExpectedRun {
  PMPoint fOrigin;
  std::u32string fChars;
  PMReal fSize;
  std::string fFace;  // the family of the face that draws every character of the run
};

// Checks the face behind each character separately from the selected font: a run keeps the display
// font's family in fFamily even when its glyphs come from another face.
void ExpectRuns(const RecordingPort& port, const std::vector<ExpectedRun>& expected) {
  const auto texts = port.Texts();
  ASSERT_EQ(texts.size(), expected.size()) << port.Describe();
  for (size_t i = 0; i < texts.size(); ++i) {
    SCOPED_TRACE(testing::Message() << "run " << i << " " << EncodeUTF8(expected[i].fChars));
    EXPECT_EQ(texts[i].fOrigin.x, expected[i].fOrigin.x);
    EXPECT_EQ(texts[i].fOrigin.y, expected[i].fOrigin.y);
    EXPECT_EQ(texts[i].fChars, expected[i].fChars);
    EXPECT_EQ(texts[i].fSize, expected[i].fSize);
    // Without this check an empty list of faces would pass the loop below unnoticed.
    ASSERT_EQ(texts[i].fGlyphFaces.size(), texts[i].fChars.size());
    for (const FontFace& face : texts[i].fGlyphFaces) EXPECT_EQ(face.fFamily, expected[i].fFace);
  }
}

TEST_F(GraphWindowViewTest, CharactersTheDisplayFontLacksAreDrawnFromAFaceThatHasThem) {
  // No installed face has U+2985 or U+2986: a font of the test gives them.
  TestFontConfig brackets({{"Ked Test Brackets", {0x2985, 0x2986}}}, TestFontConfig::SystemFonts::kIncluded);
  LoadSet("Brackets", {U"\u2985\u2986\U00020000\u4E00", U"", U"", U""});
  // Remembered so that the run's selected family can be compared as well: fallback replaces the
  // face of a character, not the font selected on the port.
  const std::string display = DefaultFamily();
  auto port = Draw(0);
  ExpectRuns(*port, {
                        {{4, 18}, U"\u2985", 16, "Ked Test Brackets"},
                        {{24, 18}, U"\u2986", 16, "Ked Test Brackets"},
                        {{45, 10}, U"200", 8, display},  // no face has U+20000: its code
                        {{45, 18}, U"00", 8, display},
                        {{64, 18}, U"\u4E00", 16, display},
                    });
  for (const auto& t : port->Texts()) EXPECT_EQ(t.fFamily, display) << "the display font stays selected";
}

TEST_F(GraphWindowViewTest, ADisplayFontFallsBackToTheFacesOfItsScriptFirst) {
  // The serif faces lack a few ideographs that the sans-serif ones have (U+9FEB); neither has the
  // swung dash U+2053, which a Latin face has.
  session().Service<Settings>().SetString(Settings::DisplayFontKey(DisplayFontScript::kKorean), "Noto Serif CJK KR");
  SetLocale(kKoreanLocale);
  LoadSet("Korean", {U"\u9FEB\u2053\uAC00", U"", U"", U""});
  auto port = Draw(0);
  ExpectRuns(*port, {
                        {{4, 18}, U"\u9FEB", 16, "Noto Sans CJK KR"},
                        {{24, 18}, U"\u2053", 16, "DejaVu Sans"},
                        {{44, 18}, U"\uAC00", 16, "Noto Serif CJK KR"},
                    });
  EXPECT_EQ(port->Texts()[0].fGlyphFaces[0].fIndex, 1) << "the Korean face of the collection";
  SetLocale(kEnglishLocale);
}

TEST_F(GraphWindowViewTest, ACentSignFromAFallbackFaceIsNoFullWidthCentSign) {
  // The display font has U+FFE0 and no U+00A2: an installed face that has U+00A2 shows it, so
  // that U+00A2 and U+FFE0 stay apart; U+FFE0 comes from the display font itself.
  TestFontConfig fullWidth({{kTestFamily, {0xFFE0}}}, TestFontConfig::SystemFonts::kIncluded);
  session().Service<Settings>().SetString(Settings::kDefaultFontKey, kTestFamily);
  ASSERT_EQ(DefaultFamily(), kTestFamily);
  LoadSet("Cents", {U"\u00A2\uFFE0", U"", U"", U""});
  auto port = Draw(0);
  auto texts = port->Texts();
  ASSERT_EQ(texts.size(), 2u) << port->Describe();
  EXPECT_EQ(texts[0].fChars, U"\u00A2");
  // The fallback face is not named, as it depends on the installed fonts. It is enough that it is
  // not the test font and that it does have U+00A2.
  EXPECT_NE(texts[0].fGlyphFaces[0].fFamily, kTestFamily);
  EXPECT_TRUE(FontManager::Of(session())->HasGlyph(texts[0].fGlyphFaces[0], 0x00A2));
  EXPECT_EQ(texts[1].fChars, U"\uFFE0");
  EXPECT_EQ(texts[1].fGlyphFaces[0].fFamily, kTestFamily);
}

// For a user set the interface locale picks the font: Korean, Simplified and Traditional Chinese
// have a setting each, and English and Japanese use the default. Built-in sets ignore the locale,
// so the Traditional Chinese set keeps its font under a Korean interface.
TEST_F(GraphWindowViewTest, ChoosesTheDisplayFontByTheSetAndTheInterfaceScript) {
  const KedString korean = GetDisplayFontSetting(DisplayFontScript::kKorean);
  const KedString simplified = GetDisplayFontSetting(DisplayFontScript::kSimplifiedChinese);
  const KedString traditional = GetDisplayFontSetting(DisplayFontScript::kTraditionalChinese);
  // The font pointers refer to the local strings above, which must outlive the table of cases.
  struct Case {
    LocaleID locale;
    const char* set;
    const KedString* font;  // nil: the font manager's default
  };
  const Case cases[] = {
      {kKoreanLocale, "Mine", &korean},
      {kSimplifiedChineseLocale, "Mine", &simplified},
      {kTraditionalChineseLocale, "Mine", &traditional},
      {kEnglishLocale, "Mine", nullptr},
      {kJapaneseLocale, "Mine", nullptr},
      {kEnglishLocale, "kTradChineseKinsokuName", &traditional},
      {kKoreanLocale, "kTradChineseKinsokuName", &traditional},
      {kEnglishLocale, "kKoreanKinsokuName", &korean},
      {kTraditionalChineseLocale, "kSimpChineseKinsokuName", &simplified},
      {kKoreanLocale, "kHardKinsokuName", nullptr},  // built in: the script does not count
  };
  // The families differ, or the table would prove nothing.
  ASSERT_NE(FamilyOf(korean), FamilyOf(simplified));
  ASSERT_NE(FamilyOf(simplified), FamilyOf(traditional));
  ASSERT_NE(FamilyOf(traditional), DefaultFamily());
  ASSERT_NE(FamilyOf(korean), DefaultFamily());
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.set << " in locale " << c.locale);
    SetLocale(c.locale);
    ASSERT_TRUE(SetManager()->LoadSet(c.set, kTrue));
    auto port = Draw(0);
    auto texts = port->Texts();
    // A drawing without text would let the loop over the runs pass without checking anything.
    ASSERT_FALSE(texts.empty()) << "class 0 of " << c.set << " has characters";
    const std::string family = c.font ? FamilyOf(*c.font) : DefaultFamily();
    for (const auto& t : texts) EXPECT_EQ(t.fFamily, family);
  }

  // Nothing is kept between drawings: a changed setting shows at the next one.
  SetLocale(kKoreanLocale);
  ASSERT_TRUE(SetManager()->LoadSet("Mine", kTrue));
  // The set is already loaded and is not loaded again, so the new family can only appear if the
  // view reads the setting while drawing.
  session().Service<Settings>().SetString(Settings::DisplayFontKey(DisplayFontScript::kKorean), "Noto Sans CJK TC");
  auto port = Draw(0);
  ASSERT_FALSE(port->Texts().empty());
  EXPECT_EQ(port->Texts()[0].fFamily, FamilyOf("Noto Sans CJK TC"));
  SetLocale(kEnglishLocale);
}

// One row of 15 cells corresponds to 10 units of the scroll bar, and a value between two rows
// counts as the lower one: 19 / 10 = 1 row, so cell 15 comes first, and 20 gives cell 30.
TEST_F(GraphWindowViewTest, ScrollsByWholeRows) {
  std::u32string chars;
  for (char32_t c = 0x4E00; c < 0x4E00 + 40; ++c) chars.push_back(c);
  LoadSet("Forty", {chars, U"", U"", U""});
  // Set before any value, so that the range has room for the values used below; the check after
  // SetValue confirms that each one was taken unchanged.
  Bar(0)->SetMaximum(100);
  struct Case {
    int32 value;
    int32 first;  // the cell drawn on the first visible cell
    int32 start, end;
    std::vector<PMRect> highlights;
  };
  const Case cases[] = {
      {0, 0, 16, 17, {CellHighlight(1, 1)}},
      {10, 15, 16, 17, {CellHighlight(1, 0)}},
      {19, 15, 3, 6, {}},  // cells above the first visible row are not highlighted
      {20, 30, 2147483631, 2147483632, {CellHighlight(10, 0)}},  // the end cell, 40
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "value " << c.value);
    Bar(0)->SetValue(c.value, kTrue, kTrue);
    ASSERT_EQ(Bar(0)->GetValue(), c.value);
    Range(0)->SetRange(c.start, c.end, 0);
    auto port = Draw(0);
    auto texts = port->Texts();
    // All the characters from the first visible cell on fit into the table's rows, so 40, 25, 25
    // and 10 runs are expected.
    ASSERT_EQ(texts.size(), size_t(40 - c.first));
    EXPECT_EQ(texts[0].fChars, std::u32string(1, chars[size_t(c.first)]));
    EXPECT_EQ(texts[0].fOrigin.x, 4);
    EXPECT_EQ(texts[0].fOrigin.y, 18);
    EXPECT_EQ(Highlights(*port), c.highlights) << Describe(Highlights(*port));
  }
}

// Draws the long class and the same class cut off at the bottom of the frame. Equal results show
// that characters below the frame add no operations and that those in view are not disturbed.
TEST_F(GraphWindowViewTest, ALongClassDrawsOnlyTheRowsItsFrameShows) {
  // Table 0 shows 7 whole rows and 1 unit of an eighth (142 high), table 1 3 and 1 unit (62).
  struct Case {
    int32 table;
    int32 value;
    int32 start, end;
  };
  const Case cases[] = {
      {0, 0, 3, 6},     {0, 150, 230, 233},
      {0, 150, 20, 22},  // scrolled out: no highlight
      {1, 0, 40, 50},   {1, 20, 2147483631, 2147483632},
  };
  const std::u32string chars = [] {
    std::u32string out;
    for (char32_t c = 0x4E00; c < 0x4E00 + 1000; ++c) out.push_back(c);
    return out;
  }();
  AddUserSet("Long", {chars, chars, U"", U""});
  int32 serial = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "table " << c.table << " at value " << c.value);
    const PMReal height = Widget(TableID(c.table))->GetFrame().Height();
    // A row that shows only in part counts as well: (142 − 1) / 20 = 7.05 gives 8 rows for table
    // 0, and (62 − 1) / 20 = 3.05 gives 4 for table 1.
    const int32 rows = int32(std::ceil((height - 1) / 20));  // whole or in part
    // Value 150 stands for 15 rows, so cell 225 is the first one shown. The range 230 to 233 then
    // lies in columns 5 to 7 of the top row.
    const int32 first = c.value / 10 * 15;
    // The same class cut after the last cell the frame shows: its drawing is whole.
    const std::string cut = "Cut" + std::to_string(serial++);
    // Classes 0 and 1 get the same characters, so one set serves whichever table the case draws.
    // For table 1 at value 20 the cut keeps 30 + 60 = 90 characters, and the end cell, 90, falls
    // just below the rows shown.
    AddUserSet(cut, {chars.substr(0, size_t(first + 15 * rows)), chars.substr(0, size_t(first + 15 * rows)), U"", U""});

    // The order matters. Loading a set moves the current table's range, scrolls the tables to the
    // top and fits their scroll ranges, so the maximum, the value and the range are set after it,
    // and the maximum before the value that needs it.
    auto draw = [&](const std::string& set) {
      SetManager()->SetCurrentClass(c.table, kTrue);
      EXPECT_TRUE(SetManager()->LoadSet(KedString(set), kTrue));
      Bar(c.table)->SetMaximum(10000);
      Bar(c.table)->SetValue(c.value, kTrue, kTrue);
      Range(c.table)->SetRange(c.start, c.end, 0);
      return Draw(c.table);
    };
    auto longPort = draw("Long");
    auto cutPort = draw(cut);
    auto texts = longPort->Texts(), cutTexts = cutPort->Texts();
    // Every visible row is full: 120 runs for table 0 and 60 for table 1, out of 1,000 characters.
    ASSERT_EQ(texts.size(), size_t(15 * rows));
    ASSERT_EQ(texts.size(), cutTexts.size());
    for (size_t i = 0; i < texts.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(texts[i].fChars, std::u32string(1, chars[size_t(first) + i]));
      EXPECT_EQ(texts[i].fChars, cutTexts[i].fChars);
      EXPECT_EQ(texts[i].fOrigin.x, 4 + 20 * PMReal(i % 15));
      EXPECT_EQ(texts[i].fOrigin.y, 18 + 20 * PMReal(i / 15));
      EXPECT_EQ(texts[i].fOrigin.y, cutTexts[i].fOrigin.y);
      EXPECT_EQ(texts[i].fSize, cutTexts[i].fSize);
    }
    EXPECT_EQ(Highlights(*longPort), Highlights(*cutPort)) << Describe(Highlights(*longPort));
  }
}

// The view compares the key focus with the current class while it draws and makes the focused
// table's class current, even if another table is the one being drawn.
TEST_F(GraphWindowViewTest, ATableGivenTheKeyFocusBecomesCurrentAtTheNextDrawing) {
  // The dialog opened with the key focus in the entry field: drawing changes nothing.
  auto port = Draw(1);
  EXPECT_EQ(SetManager()->GetCurrentClass(), 0);

  ASSERT_TRUE(KeyFocus()->RequestFocus(Table(2)->Get<IEventHandler>(), kTrue));
  // Takes away the redraws that are already pending, so that the one found on table 0 below can
  // only come from the drawing. The recorder is cleared for the same reason.
  session().Service<Invalidations>().Take(Boss::Of(DialogBoss()));
  Recorder().Clear();
  port = Draw(1);  // any table's drawing does it
  EXPECT_EQ(SetManager()->GetCurrentClass(), 2);
  EXPECT_TRUE(session().Service<Invalidations>().IsPending(Table(0))) << "the old current table is redrawn";
  auto changes = Recorder().Changes();
  // Exactly one message: the class change must not be repeated within the drawing that causes it.
  EXPECT_EQ(std::count(changes.begin(), changes.end(), kKinsokuDlgClassChangedMessage), 1);
  EXPECT_TRUE(Highlights(*Draw(0)).empty()) << "table 0 no longer shows its range";
  EXPECT_FALSE(Highlights(*Draw(2)).empty());

  // Drawing again changes nothing more.
  Recorder().Clear();
  // Focus and current class agree by now, so a further drawing sends no message. Otherwise each
  // redraw could set off the next.
  Draw(1);
  EXPECT_TRUE(Recorder().Changes().empty());
}

// A table view outside any dialog: its own selection data and range, no set manager.
constexpr ClassID kLoneTableBoss = 0x0F51;

// Builds an object from the view, its selection data and its range only. It has no dialog around
// it, which shows what the view does by itself.
class LoneGraphWindowViewTest : public HostFixture {
 protected:
  void SetUp() override {
    HostFixture::SetUp();
    // The class must be registered before Boss::Create can build an object of it.
    session().Classes().Add(BossClass{kLoneTableBoss,
                                      0,
                                      "kLoneTableBoss",
                                      {{IID_ICONTROLVIEW, kGraphWindowViewImpl},
                                       {IID_IKINSOKUDLGSELECTDATA, kKinsokuDlgSelectDataImpl},
                                       {IID_IGRIDSELECTIONRANGE, kGridSelectionRangeImpl}}});
    fTable = Boss::Create(session(), kLoneTableBoss);
    ASSERT_NE(fTable, nullptr);
  }
  void TearDown() override {
    // gtest runs TearDown even after a fatal failure in SetUp, so the table may still be null. It
    // is released before the host fixture is torn down.
    if (fTable) fTable->Release();
    HostFixture::TearDown();
  }
  Boss* fTable = nullptr;
};

TEST_F(LoneGraphWindowViewTest, StartsWithItsRangeFarBehindAnyClass) {
  // The flag starts as −1 so that the 0 expected below must have been written by GetRange.
  int32 start = 0, end = 0, flag = -1;
  fTable->Get<IGridSelectionRange>()->GetRange(&start, &end, &flag);
  // The same numbers as 2147483631 and 2147483632 in the tests above: a range of one cell that the
  // view sets when it is created, before any drawing.
  EXPECT_EQ(start, 0x7FFFFFEF);
  EXPECT_EQ(end, 0x7FFFFFF0);
  EXPECT_EQ(flag, 0);
}

TEST_F(LoneGraphWindowViewTest, WithoutASetManagerOnlyTheGridIsDrawn) {
  IControlView* view = fTable->Get<IControlView>();
  view->SetFrame(Rect(0, 0, 302, 62));
  RecordingPort port;
  view->Draw(&port, nullptr);
  using K = RecordingPort::OpKind;
  auto kinds = port.Kinds();
  ASSERT_GE(kinds.size(), 5u);
  // The grid's state is restored and the cells are set up, then the drawing ends at once: no text
  // and no highlight come before the closing restore.
  EXPECT_EQ(std::vector<K>(kinds.end() - 5, kinds.end()),
            (std::vector<K>{K::kGRestore, K::kTranslate, K::kExchangeDrawOption, K::kSetRGBColor, K::kGRestore}))
      << port.Describe();
  EXPECT_TRUE(port.Texts().empty());
  EXPECT_EQ(port.FilledRects().size(), 1u) << "the background only";
  // The 302 × 62 frame holds 15 columns and 3 rows, hence 14 inner vertical and 2 inner horizontal
  // lines.
  EXPECT_EQ(port.StrokedLines().size(), 14u + 2u);
  EXPECT_EQ(port.Depth(), 0);
}

TEST_F(LoneGraphWindowViewTest, PersistsThroughTheBaseViewsState) {
  const ImplementationFactory* factory = session().Registry().Find(kGraphWindowViewImpl);
  ASSERT_NE(factory, nullptr);
  ASSERT_NE(factory->fReadWrite, nullptr);
  IControlView* view = fTable->Get<IControlView>();
  view->SetFrame(Rect(12, 66, 314, 208));
  view->SetWidgetID(kKinsokuDlgGraphWindow0WidgetID);

  ValueStream stream;
  // The same function writes and reads, depending on the mode of the stream. It writes here and,
  // after StartReading, fills the second object below.
  factory->fReadWrite(view, &stream, kGraphWindowViewImpl);
  EXPECT_FALSE(stream.Values().empty());

  Boss* other = Boss::Create(session(), kLoneTableBoss);
  ASSERT_NE(other, nullptr);
  stream.StartReading();
  factory->fReadWrite(other->Get<IControlView>(), &stream, kGraphWindowViewImpl);
  // Reading must consume exactly what was written; values left over would mean that the two
  // directions disagree about the layout.
  EXPECT_TRUE(stream.AtEnd());
  EXPECT_FALSE(stream.Failed());
  EXPECT_EQ(other->Get<IControlView>()->GetFrame(), Rect(12, 66, 314, 208));
  EXPECT_EQ(other->Get<IControlView>()->GetWidgetID(), kKinsokuDlgGraphWindow0WidgetID);
  other->Release();
}

}  // namespace
