/*
 * Paints one character table from state held elsewhere: the characters and the current class come
 * from the dialog's set manager, the selection from the widget's own range, the scroll position
 * from a scroll bar found through the panel. Draw paints the grid first, then walks the cells from
 * the first visible one, filling the highlight of a selected cell before its glyph or code label.
 * The scroll value has to be read before the cells are drawn, because DrawHighlight derives its
 * position from the same field. Besides painting, Draw stores the class length and can change the
 * current class.
 */
#include "GraphWindowView.h"

#include <algorithm>

#include "FactoryRecord.h"
#include "IEvent.h"
#include "IFontMgr.h"
#include "IKinsokuDlgSelectData.h"
#include "IKinsokuDlgSetManager.h"
#include "IPanelControlData.h"
#include "ISession.h"
#include "IWidgetData.h"
#include "InterfacePtr.h"
#include "KinsokuDlgID.h"
#include "LocaleSetting.h"
#include "UtilsBoss.h"

using namespace GraphWindowGeometry;

namespace {

constexpr int32 kTextDrawOption = 0x2001;
// Also the base of the code labels, which are drawn at half this size so that two lines fit in one
// cell.
constexpr PMReal kGlyphSize = 16;

// The application's service iid, or the session's when the application does not carry it.
IKedUnknown* QueryHostService(PMIID iid) {
  // The result is counted, and the callers put it straight into an InterfacePtr, which releases
  // it. Without a session it is nil, so callers have to test it.
  ISession* session = GetExecutionContextSession();
  if (!session) return nullptr;
  InterfacePtr<IApplication> application(session->QueryApplication());
  IKedUnknown* service = application ? application->QueryInterface(iid) : nullptr;
  return service ? service : session->QueryInterface(iid);
}

void SetColor(IGraphicsPort* port, const RGBColor& c) {
  port->setrgbcolor(c.red, c.green, c.blue);
}

void AddRect(IGraphicsPort* port, const PMRect& r) {
  port->rectpath(r.left, r.top, r.Width(), r.Height());
}

// The display font by the set shown and the user-interface script; the first matching row wins.
KedString ChooseFontFamily(IKinsokuDlgSetManager* setManager, IFontMgr* fontMgr) {
  // A built-in Korean, Simplified or Traditional Chinese set gets its own font whatever the
  // interface script is, while an editable set follows that script. Thus an editable set under a
  // Korean interface takes the Korean font, and under a script not tested here the default font.
  KedString name = setManager->GetCurrentSetName();
  bool editable = setManager->IsCurrentSetEditable() != kFalse;
  int32 script = WLocaleSetting::GetUIScript();
  if (name == KedString("kKoreanKinsokuName") || (editable && script == kKoreanScript))
    return GetDisplayFontSetting(DisplayFontScript::kKorean);
  if (name == KedString("kSimpChineseKinsokuName") || (editable && script == kSimpChineseScript))
    return GetDisplayFontSetting(DisplayFontScript::kSimplifiedChinese);
  if (name == KedString("kTradChineseKinsokuName") || (editable && script == kTradChineseScript))
    return GetDisplayFontSetting(DisplayFontScript::kTraditionalChinese);
  return fontMgr ? fontMgr->GetDefaultFontName() : KedString();
}

// Four capital hex digits up to U+FFFF; above, the host's code text of encoding 7 without spaces.
std::u32string CodeLabel(UTF32TextChar ch, InterfacePtr<ICharacterCodeUtils>& codeUtils) {
  if (ch <= 0xFFFF) {
    static const char kDigits[] = "0123456789ABCDEF";
    std::u32string label;
    // Takes the highest four bits first: for U+00A2 the shifts 12, 8, 4 and 0 give 0, 0, A and 2,
    // so leading zeros are kept.
    for (int shift = 12; shift >= 0; shift -= 4) label.push_back(char32_t(kDigits[(ch >> shift) & 0xF]));
    return label;
  }
  // Fetched at the first character that needs it and kept in the caller's pointer, so one Draw can
  // reuse it for later cells. If it can't be had, the label stays empty and the cell blank.
  if (!codeUtils) codeUtils.reset(UtilsBoss::QueryUtils<ICharacterCodeUtils>());
  std::u32string label;
  if (!codeUtils) return label;
  KedString code = codeUtils->CharToCode(ch, kEncodingUTF32Label);
  for (char32_t c : code.Chars())
    if (!UnicodeClass::IsWhiteSpace(c)) label.push_back(c);
  return label;
}

}  // namespace

// Draw clamps a start beyond the class to the class length. With 40 characters, 40 < 2147483631
// holds, so the range is shown as 40 to 41, which is the end cell.
GraphWindowView::GraphWindowView(IKedUnknown* owner) : CHostedWidgetView(owner) {
  InterfacePtr<IGridSelectionRange> range(this, IID_IGRIDSELECTIONRANGE);
  if (range) range->SetRange(2147483631, 2147483632, 0);
}

GridSize GraphWindowView::GetGridSize() const {
  return GridSizeOf(GetFrame());
}

// Draws only the lines between cells, then the border as a rectangle: 15 columns need 14 vertical
// lines, at 20 to 280 units from the left edge. The area is inset once more here, so the lines lie
// one unit further in than the origin Draw uses for its cells.
void GraphWindowView::DrawGrid(IGraphicsPort* port, const GridSize& size, const PMRect& area,
                               const RGBColor& background, const RGBColor& gridLine) {
  port->gsave();
  PMRect grid = area;
  grid.Inset(1, 1);
  SetColor(port, background);
  AddRect(port, grid);
  port->fill();

  SetColor(port, gridLine);
  for (int32 i = 1; i < size.fColumns; ++i) {
    port->moveto(grid.left + kCellSize * i, grid.top);
    port->lineto(grid.left + kCellSize * i, grid.bottom);
  }
  for (int32 j = 1; j < size.fRows; ++j) {
    port->moveto(grid.left, grid.top + kCellSize * j);
    port->lineto(grid.right, grid.top + kCellSize * j);
  }
  port->setlinewidth(0);
  port->stroke();

  SetColor(port, gridLine);
  AddRect(port, grid);
  port->setlinewidth(0);
  port->stroke();
  port->grestore();
}

// Expects the port as Draw has translated it. With first = 30, cell 47 gives p = 17, so column 2
// and row 1, and left = 1 + 1 + 40 = 42. That is one unit past the grid line on its left, and the
// width of 19 ends at the next line.
void GraphWindowView::DrawHighlight(IGraphicsPort* port, int32 cell, const RGBColor& highlight) {
  PMRect area = GetFrame();
  area.MoveTo(0, 0);
  area.Inset(1, 1);
  if (cell < 0) return;
  int32 first = FirstVisibleCell(fScrollValue, GetGridSize().fColumns);
  if (cell < first) return;
  // Rows of the highlight are always 15 cells, as in the hit test.
  int32 p = cell - first;
  int32 column = p % kCellsPerRow, row = p / kCellsPerRow;
  PMReal left = area.left + 1 + kCellSize * column, top = area.top + 1 + kCellSize * row;

  port->gsave();
  SetColor(port, highlight);
  port->newpath();
  port->rectpath(left, top, kCellSize - 1, kCellSize - 1);
  port->fill();
  port->grestore();
}

void GraphWindowView::Draw(IViewPort* viewPort, SysRgn* updateRgn) {
  GraphicsContext context(viewPort, updateRgn);
  IGraphicsPort* port = context.GetPort();
  if (!port) return;
  InterfacePtr<IInterfaceColors> colors(static_cast<IInterfaceColors*>(QueryHostService(IID_IINTERFACECOLORS)));
  RGBColor background, gridLine, highlight, text;
  if (colors) {
    background = colors->GetUIColor(IInterfaceColors::kUIBackground);
    gridLine = colors->GetThemeColor(IInterfaceColors::kThemeGridLine);
    highlight = colors->GetUIColor(IInterfaceColors::kUIHighlight);
    text = colors->GetUIColor(IInterfaceColors::kUIText);
  }

  // Moving the frame to the origin makes the drawing independent of where the widget lies in its
  // parent.
  PMRect area = GetFrame();
  area.MoveTo(0, 0);
  area.Inset(1, 1);
  port->gsave();

  const GridSize grid = GetGridSize();
  const int32 columns = grid.fColumns;
  DrawGrid(port, grid, area, background, gridLine);

  // From here on a cell's top-left corner is (20c, 20r).
  port->translate(area.left, area.top);
  IDrawOptions* options = port->GetDrawOptions();
  int32 previousOption = options ? options->ExchangeDrawOption(kTextDrawOption) : 0;
  SetColor(port, text);

  InterfacePtr<IWidgetParent> parent(this, IID_IWIDGETPARENT);
  InterfacePtr<IPanelControlData> panel(
      parent ? static_cast<IPanelControlData*>(parent->QueryParentFor(IID_IPANELCONTROLDATA)) : nullptr);
  InterfacePtr<IKinsokuDlgSetManager> setManager(
      parent ? static_cast<IKinsokuDlgSetManager*>(parent->QueryParentFor(IID_IKINSOKUDLGSETMANAGER)) : nullptr);
  InterfacePtr<IKinsokuDlgSelectData> selectData(this, IID_IKINSOKUDLGSELECTDATA);
  if (!setManager || !selectData) {
    // Outside the main dialog there is nothing to show but the grid.
    port->grestore();
    return;
  }

  InterfacePtr<IFontMgr> fontMgr(static_cast<IFontMgr*>(QueryHostService(IID_IFONTMGR)));
  KedString family = ChooseFontFamily(setManager, fontMgr);
  InterfacePtr<IKedFont> font(fontMgr ? fontMgr->QueryFont(family) : nullptr);
  PMMatrix glyphMatrix{kGlyphSize, 0, 0, kGlyphSize, 0, 0};
  // Without a font instance no glyph is ever found below, and the cells fall back to their code
  // labels.
  InterfacePtr<IFontInstance> fontInstance(fontMgr && font ? fontMgr->QueryFontInstance(font, glyphMatrix) : nullptr);

  int32 s = -1, e = -1;
  InterfacePtr<IGridSelectionRange> range(this, IID_IGRIDSELECTIONRANGE);
  if (range) range->GetRange(&s, &e);

  // A table that got the key focus without a click becomes current here.
  InterfacePtr<IKeyFocusHandler> keyFocus(
      parent ? static_cast<IKeyFocusHandler*>(parent->QueryParentFor(IID_IKEYFOCUSHANDLER)) : nullptr);
  InterfacePtr<IEventHandler> focused(keyFocus ? keyFocus->QueryKeyFocus() : nullptr);
  InterfacePtr<IKinsokuDlgSelectData> focusedData(focused.get(), IID_IKINSOKUDLGSELECTDATA);
  if (focusedData && focusedData->GetClassIndex() != setManager->GetCurrentClass()) {
    // The old table has to be looked up before SetCurrentClass, while GetCurrentClass still names
    // it. Invalidating it makes it redraw without its highlight. The focused table need not be the
    // one being drawn here.
    InterfacePtr<IPanelControlData> dialogPanel(setManager.get(), IID_IPANELCONTROLDATA);
    IControlView* previous =
        dialogPanel
            ? dialogPanel->FindWidget(setManager->GetWidgetForClass(setManager->GetCurrentClass()), kAllWidgetLevels)
            : nullptr;
    if (previous) previous->Invalidate();
    setManager->SetCurrentClass(focusedData->GetClassIndex(), kTrue);
  }

  int32 current = setManager->GetCurrentClass();
  int32 shown = selectData->GetClassIndex();
  int32 n = setManager->GetCharCount(shown);
  selectData->SetClassLength(n);
  // Only the local copies are clamped; the stored range keeps its values.
  if (n < s) {
    s = n;
    e = n + 1;
  }

  IControlView* scrollBar = panel ? panel->FindWidget(selectData->GetScrollBarWidgetID(), kAllWidgetLevels) : nullptr;
  InterfacePtr<IScrollBarData> scrollData(scrollBar, IID_ISCROLLBARDATA);
  // DrawHighlight computes its first cell from this field too, so both must see the same value or
  // the highlight would miss its glyph. Without a scroll bar the last value read stays in use.
  if (scrollData) fScrollValue = scrollData->GetValue();
  int32 first = FirstVisibleCell(fScrollValue, columns);
  if (n < 0) n = 0;

  InterfacePtr<ICharacterCodeUtils> codeUtils;
  // A frame narrower than one cell has no rows to advance through.
  if (columns > 0 && first <= n) {
    // Only cells that can show in the frame are drawn. Glyphs go columns to a row and highlights
    // 15 (the frame makes the two equal); the rows are filled for either.
    const int32 end = first + RowsReachingInto(GetFrame().Height()) * std::max(columns, kCellsPerRow);
    PMReal x = 0, y = 0;
    for (int32 i = first; i < end; ++i) {
      // The range is half open, so cell e is not highlighted. The fill comes before the glyph,
      // which it would otherwise cover, and before the end test, so that cell n can show as
      // selected although it holds no character.
      if (shown == current && s <= i && i < e) DrawHighlight(port, i, highlight);
      SetColor(port, text);
      if (i == n) break;

      UTF32TextChar ch = setManager->GetCharAt(shown, i);
      // Zero stands for no glyph found. The cent and pound signs may borrow their fullwidth forms
      // before the code label is used.
      UTF32TextChar glyph = 0;
      if (fontInstance && fontInstance->HasGlyph(ch))
        glyph = ch;
      else if (ch == 0x00A2 && fontInstance && fontInstance->HasGlyph(0xFFE0))
        glyph = 0xFFE0;
      else if (ch == 0x00A3 && fontInstance && fontInstance->HasGlyph(0xFFE1))
        glyph = 0xFFE1;

      if (glyph != 0) {
        port->selectfont(font, kGlyphSize);
        port->show(x + 3, y + kGlyphBaseline, EncodeUTF16(std::u32string(1, glyph)));
      } else {
        port->selectfont(font, kGlyphSize * 0.5);
        std::u32string label = CodeLabel(ch, codeUtils);
        // "20AC" splits into "20" above "AC". A label of one or two characters gives split = 0 and
        // appears on the lower line alone.
        size_t split = label.size() > 2 ? label.size() - 2 : 0;
        // Line 1 carries all but the last two characters, line 2 those two.
        if (split > 0) port->show(x + 4, y + 9, EncodeUTF16(std::u32string_view(label).substr(0, split)));
        if (split < label.size()) port->show(x + 4, y + 17, EncodeUTF16(std::u32string_view(label).substr(split)));
      }

      x += kCellSize;
      // The test uses the absolute index, so with 15 columns the row ends after cells 14, 29 and
      // 44. It therefore relies on first being the start of a row, since x begins at 0.
      if (i % columns == columns - 1) {
        x = 0;
        y += kCellSize;
      }
    }
  }

  if (options) options->ExchangeDrawOption(previousOption);
  port->grestore();
}

namespace {
// The qualified call runs the base class's ReadWrite directly. The scroll value isn't streamed, as
// Draw reads it again from the scroll bar.
void ReadWriteGraphWindowView(IKedUnknown* impl, IKedStream* stream, ImplementationID implID) {
  static_cast<GraphWindowView*>(impl)->CHostedWidgetView::ReadWrite(stream, implID);
}

FactoryRecord gGraphWindowViewFactory(kGraphWindowViewImpl, CreateImpl<GraphWindowView>, DestroyImpl<GraphWindowView>,
                                      SizeImpl<GraphWindowView>, ReadWriteGraphWindowView);
}  // namespace
