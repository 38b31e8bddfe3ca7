// The recording port: it keeps the graphics ports' contract (observed from its record), and what a
// view draws is recorded in view coordinates with the state it ran in.
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

#include "GraphicsPortContract.h"
#include "HostFixture.h"
#include "IControlView.h"
#include "IFontMgr.h"
#include "InterfacePtr.h"
#include "KinsokuDlgID.h"
#include "runtime/ResourceData.h"
#include "ui/DialogBuilder.h"
#include "ui/RecordingPort.h"

namespace {

using Kind = RecordingPort::OpKind;

// What the recording port drew, as the graphics ports' contract asks about it: a rectangle's fill
// covers the rectangle; a stroke covers what lies within half the line width of its segments (a
// hairline counts as one unit wide) between their flat ends, and a band of that width along a
// stroked rectangle; a text run covers the em squares of its characters standing on the baseline,
// since the port knows no glyph shapes.
class RecordingPortObserver {
 public:
  IGraphicsPort& Port() { return fPort; }
  // The record is complete after each drawing call, so nothing is left to flush before observing.
  void Finish() {}

  // Each covering mark overwrites the one before it, and marks come in drawing order, so the
  // result is the topmost colour. It is empty when no mark covers the point. The bounds test is
  // needed as well as covers, since covers answers true everywhere for fills and text.
  std::optional<RGBColor> ColorAt(PMPoint p) const {
    std::optional<RGBColor> color;
    ForEachMark([&](const PMRect& bounds, const RGBColor& c, const std::function<bool(PMPoint)>& covers) {
      if (Inside(bounds, p) && covers(p)) color = c;
    });
    return color;
  }

  // Each mark's bounds already enclose what it covers, so their union is enough. The result is
  // empty when nothing was drawn, which differs from a rectangle of zero size.
  std::optional<PMRect> InkBounds() const {
    std::optional<PMRect> ink;
    ForEachMark([&](const PMRect& bounds, const RGBColor&, const std::function<bool(PMPoint)>&) {
      ink = ink ? PMRect{std::min(ink->left, bounds.left), std::min(ink->top, bounds.top),
                         std::max(ink->right, bounds.right), std::max(ink->bottom, bounds.bottom)}
                : bounds;
    });
    return ink;
  }

  std::string Picture() const { return fPort.Describe(); }

 private:
  using Mark = std::function<void(const PMRect&, const RGBColor&, const std::function<bool(PMPoint)>&)>;

  // The left and top edges belong to the rectangle, the right and bottom ones do not, so two
  // rectangles that share an edge never both hold a point on it. In {0, 0, 10, 10}, x = 0 is
  // inside and x = 10 is outside.
  static bool Inside(const PMRect& r, PMPoint p) {
    return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
  }
  // A negative amount shrinks the rectangle. If it shrinks past its own middle, left ends up
  // beyond right and Inside is false everywhere, so a stroke wider than its rectangle covers the
  // whole area.
  static PMRect Grown(const PMRect& r, PMReal by) {
    return PMRect{r.left - by, r.top - by, r.right + by, r.bottom + by};
  }

  // Every mark in the order it was drawn: its bounds, its colour and which points it covers.
  void ForEachMark(const Mark& mark) const {
    // Texts and paints stand in lists of their own, in drawing order, so two counters walk beside
    // the operations and pair each show with its text and each fill or stroke with its paint.
    // Other operations must not move a counter, or later marks would take the wrong entry.
    const auto texts = fPort.Texts();
    size_t paint = 0, text = 0;
    for (const RecordingPort::Op& op : fPort.Ops()) {
      if (op.fKind == RecordingPort::OpKind::kShow) {
        const RecordingPort::Text& t = texts[text++];
        // The square rises from the baseline, as y grows downwards. Three characters of size 8
        // with fOrigin (44, 9) cover x from 44 to 68 and y from 1 to 9. The width counts fChars,
        // so a surrogate pair takes one square, not two.
        const PMRect square{t.fOrigin.x, t.fOrigin.y - t.fSize, t.fOrigin.x + t.fSize * PMReal(t.fChars.size()),
                            t.fOrigin.y};
        mark(square, t.fColor, [](PMPoint) { return true; });
      } else if (op.fKind == RecordingPort::OpKind::kFill || op.fKind == RecordingPort::OpKind::kStroke) {
        MarksOf(fPort.Paints()[paint++], mark);
      }
    }
  }

  // Turns one fill or stroke into marks: one for each rectangle and, when stroking, one for each
  // line segment. Lines in a filled path give no mark.
  static void MarksOf(const RecordingPort::Paint& paint, const Mark& mark) {
    const RGBColor& color = paint.fState.fColor;
    // Width 3 gives 1.5 to each side; width 0 gives 0.5, which makes the hairline one unit wide.
    const PMReal half = paint.fState.fLineWidth > 0 ? paint.fState.fLineWidth / 2 : 0.5;
    // The current point. It is empty at the start and again after a rectangle, so a line that
    // follows a rectangle directly paints nothing and only sets the point.
    std::optional<PMPoint> at;
    for (const RecordingPort::PathElement& e : paint.fPath) {
      if (e.fKind == RecordingPort::PathElement::kRect) {
        at.reset();
        if (!paint.fStroke) {
          mark(e.fRect, color, [](PMPoint) { return true; });
        } else {
          // The stroke is a ring between two rectangles. A hairline along {0, 0, 30, 20} lies
          // between {-0.5, -0.5, 30.5, 20.5} and {0.5, 0.5, 29.5, 19.5}: (0, 10) is covered, (15,
          // 10) is not.
          const PMRect inner = Grown(e.fRect, -half);
          mark(Grown(e.fRect, half), color, [inner](PMPoint p) { return !Inside(inner, p); });
        }
      } else if (e.fKind == RecordingPort::PathElement::kLine && at && paint.fStroke) {
        const PMPoint from = *at, to = e.fPoint;
        const PMReal dx = to.x - from.x, dy = to.y - from.y, length = std::hypot(dx, dy);
        // A segment whose ends coincide has no direction, and the divisions by length below would
        // fail. It gives no mark, but its end still becomes the current point.
        if (length > 0) {
          // The band's corners: the ends moved half the width to either side.
          const PMReal nx = -dy / length * half, ny = dx / length * half;
          // A line from (0, 0) to (10, 0) with half = 1 has nx = 0 and ny = 1, which gives the
          // bounds {0, -1, 10, 1}: wider across the line, not longer along it.
          const PMRect bounds{std::min(from.x, to.x) - std::fabs(nx), std::min(from.y, to.y) - std::fabs(ny),
                              std::max(from.x, to.x) + std::fabs(nx), std::max(from.y, to.y) + std::fabs(ny)};
          // The bounds of a slanted line hold points beside its band, so the position is worked
          // out here. along is the fraction of the way from start to end, across the distance from
          // the line. For (0, 0) to (10, 0) with half = 0.5, the point (5, 0.4) gives 0.5 and 0.4
          // and is covered; (11, 0) gives along = 1.1 and is not.
          mark(bounds, color, [from, dx, dy, length, half](PMPoint p) {
            const PMReal along = ((p.x - from.x) * dx + (p.y - from.y) * dy) / (length * length);  // flat ends
            const PMReal across = std::fabs((p.x - from.x) * dy - (p.y - from.y) * dx) / length;
            return along >= 0 && along <= 1 && across <= half;
          });
        }
        at = e.fPoint;
      } else {
        at = e.fPoint;  // a move, or a line without a current point, which only sets one
      }
    }
  }

  RecordingPort fPort;
};

// Runs the contract's typed tests with the observer above as the type that supplies the port and
// answers for what was drawn.
INSTANTIATE_TYPED_TEST_SUITE_P(Recording, GraphicsPortContract, RecordingPortObserver);

class RecordingPortTest : public HostFixture {
 protected:
  IKedFont* QueryFont(const char* family) { return session().GetApplicationBoss()->Get<IFontMgr>()->QueryFont(family); }
};

bool SameRect(const PMRect& a, const PMRect& b) {
  return a == b;
}

TEST_F(RecordingPortTest, IsItsOwnViewPortAndDrawOptions) {
  RecordingPort port;
  IViewPort* viewPort = &port;
  GraphicsContext gc(viewPort, nullptr);
  EXPECT_EQ(gc.GetPort(), static_cast<IGraphicsPort*>(&port));
  EXPECT_EQ(port.GetDrawOptions(), static_cast<IDrawOptions*>(&port));
  // The call returns the option it replaces: first 0, then 0x2001 as 0 is put back. Both calls are
  // recorded, the one that resets the option included.
  EXPECT_EQ(port.ExchangeDrawOption(0x2001), 0);
  EXPECT_EQ(port.ExchangeDrawOption(0), 0x2001);
  EXPECT_EQ(port.Kinds(), (std::vector<Kind>{Kind::kExchangeDrawOption, Kind::kExchangeDrawOption}));
}

// Translations add up: (1, 1) and then (10, 0) put the origin at (11, 1), so the line from (0, 0)
// to (0, 40) is recorded from (11, 1) to (11, 41). rectpath takes a corner and a size: 2, 2, 19,
// 19 at origin (1, 1) becomes {3, 3, 22, 22}.
TEST_F(RecordingPortTest, GeometryIsRecordedInViewCoordinates) {
  RecordingPort port;
  port.translate(1, 1);
  port.setrgbcolor(0, 0, 1);
  port.newpath();
  port.rectpath(2, 2, 19, 19);
  port.fill();
  port.translate(10, 0);
  port.setrgbcolor(0.5, 0.5, 0.5);
  // No newpath comes before this move. The fill has consumed its rectangle, or the first stroke
  // would paint it too and StrokedRects below would find two.
  port.moveto(0, 0);
  port.lineto(0, 40);
  port.moveto(5, 5);
  port.lineto(25, 5);
  // The width is set after the lines are on the path, and both still take it: a paint carries the
  // state at the stroke, not the state in which its path was built.
  port.setlinewidth(0);
  port.stroke();
  port.rectpath(0, 0, 30, 20);
  port.stroke();

  auto filled = port.FilledRects();
  ASSERT_EQ(filled.size(), 1u);
  EXPECT_TRUE(SameRect(filled[0].fRect, PMRect{3, 3, 22, 22}));
  EXPECT_TRUE(RecordingPort::SameColor(filled[0].fColor, RGBColor{0, 0, 1}));
  EXPECT_EQ(port.FilledRectsOf(RGBColor{0, 0, 1}).size(), 1u);
  EXPECT_TRUE(port.FilledRectsOf(RGBColor{0.5, 0.5, 0.5}).empty());

  auto lines = port.StrokedLines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].fFrom.x, 11);
  EXPECT_EQ(lines[0].fFrom.y, 1);
  EXPECT_EQ(lines[0].fTo.x, 11);
  EXPECT_EQ(lines[0].fTo.y, 41);
  EXPECT_EQ(lines[1].fFrom.x, 16);
  EXPECT_EQ(lines[1].fTo.x, 36);
  EXPECT_EQ(lines[1].fTo.y, 6);
  EXPECT_EQ(lines[0].fWidth, 0) << "a hairline";
  EXPECT_TRUE(RecordingPort::SameColor(lines[1].fColor, RGBColor{0.5, 0.5, 0.5}));

  // stroke consumed the lines: the second stroke paints only the rectangle
  auto rects = port.StrokedRects();
  ASSERT_EQ(rects.size(), 1u);
  EXPECT_TRUE(SameRect(rects[0].fRect, PMRect{11, 1, 41, 21}));
  // One fill and two strokes make three paints, and the last path holds a single element, the
  // rectangle.
  ASSERT_EQ(port.Paints().size(), 3u);
  EXPECT_EQ(port.Paints()[2].fPath.size(), 1u);

  // every operation carries the state it ran in
  const auto& ops = port.Ops();
  // Operations are indexed in call order: translate, setrgbcolor, newpath, rectpath, fill. The
  // fill's state keeps the origin (1, 1) although the port has moved on since.
  ASSERT_EQ(ops[4].fKind, Kind::kFill);
  EXPECT_EQ(ops[4].fState.fOrigin.x, 1);
  EXPECT_EQ(ops[3].fArgs, (std::vector<PMReal>{2, 2, 19, 19})) << "arguments stay as passed";
}

TEST_F(RecordingPortTest, ReportsTheStateItIsInAndRestoresWithoutASave) {
  RecordingPort port;
  InterfacePtr<IKedFont> font(QueryFont("Noto Sans CJK SC"));
  ASSERT_TRUE(font);
  port.setrgbcolor(1, 0, 0);
  port.selectfont(font, 16);
  port.gsave();
  EXPECT_EQ(port.Depth(), 1);
  port.translate(5, 7);
  // A null font is accepted and leaves an empty family name, which the grestore below has to turn
  // back into the selected font.
  port.selectfont(nullptr, 8);
  EXPECT_EQ(port.Current().fFontFamily, "");
  port.ExchangeDrawOption(0x2001);
  port.grestore();
  EXPECT_EQ(port.Depth(), 0);
  const auto& s = port.Current();
  EXPECT_EQ(s.fOrigin.x, 0);
  EXPECT_EQ(s.fOrigin.y, 0);
  EXPECT_TRUE(RecordingPort::SameColor(s.fColor, RGBColor{1, 0, 0}));
  EXPECT_EQ(s.fFontFamily, "Noto Sans CJK SC");
  EXPECT_EQ(s.fFontSize, 16);
  EXPECT_EQ(s.fDrawOption, 0x2001) << "the drawing option is the port's, not the state's";

  EXPECT_EQ(port.UnbalancedRestores(), 0);
  // A grestore with nothing saved is counted and leaves the state as it was, so the colour is
  // still red.
  port.grestore();
  EXPECT_EQ(port.UnbalancedRestores(), 1);
  EXPECT_TRUE(RecordingPort::SameColor(port.Current().fColor, RGBColor{1, 0, 0}));
  // Index 2 is the gsave, after setrgbcolor and selectfont.
  EXPECT_EQ(port.Ops()[2].fState.fDepth, 1) << "gsave records the depth after saving";
}

TEST_F(RecordingPortTest, TextRunsCarryOriginFontFacesAndColour) {
  RecordingPort port;
  InterfacePtr<IKedFont> kr(QueryFont("Noto Sans CJK KR"));
  InterfacePtr<IKedFont> jp(QueryFont("Noto Sans CJK JP"));
  ASSERT_TRUE(kr && jp);
  port.translate(1, 1);
  port.setrgbcolor(0.1, 0.1, 0.1);
  port.selectfont(kr, 16);
  port.show(3, 17, u"\uAC00");
  port.selectfont(jp, 8);
  port.show(24, 9, u"\U0002000B");
  // Its own face, a Latin face for the swung dash, its own face again for what no face has.
  port.show(44, 9, u"A\u2053\U00020000");

  auto texts = port.Texts();
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[0].fText, u"\uAC00");
  EXPECT_EQ(texts[0].fOrigin.x, 4);
  EXPECT_EQ(texts[0].fOrigin.y, 18);
  EXPECT_EQ(texts[0].fFamily, "Noto Sans CJK KR");
  EXPECT_EQ(texts[0].fFace.fIndex, 1);
  EXPECT_EQ(texts[0].fSize, 16);
  EXPECT_TRUE(RecordingPort::SameColor(texts[0].fColor, RGBColor{0.1, 0.1, 0.1}));
  // U+2000B takes two UTF-16 units, so fText has length 2 while fChars has length 1. Faces are
  // counted by character as well.
  EXPECT_EQ(texts[1].fChars, std::u32string(U"\U0002000B")) << "a surrogate pair is one character";
  EXPECT_EQ(texts[1].fText.size(), 2u);
  EXPECT_EQ(texts[1].fFamily, "Noto Sans CJK JP");
  EXPECT_EQ(texts[1].fSize, 8);
  ASSERT_EQ(texts[1].fGlyphFaces.size(), 1u);
  EXPECT_TRUE(SameFace(texts[1].fGlyphFaces[0], texts[1].fFace));
  std::vector<std::string> families;
  // One face for each character, in order: three entries for a run of four UTF-16 units. The
  // fallback face shows up only here, while fFamily keeps the selected font.
  for (const FontFace& face : texts[2].fGlyphFaces) families.push_back(face.fFamily);
  EXPECT_EQ(families, (std::vector<std::string>{"Noto Sans CJK JP", "DejaVu Sans", "Noto Sans CJK JP"}));
  EXPECT_EQ(texts[2].fFamily, "Noto Sans CJK JP") << "the selected font stays";
  EXPECT_THAT(port.Describe(), testing::HasSubstr("[DejaVu Sans]"));

  // The run shown at 24, 9 is found at (25, 10) because of the translation. (3, 17) is what the
  // first show was given, not where it landed, so nothing is found there. Describe prints the
  // arguments as they were passed.
  auto at = port.TextAt(PMPoint{25, 10});
  ASSERT_TRUE(at);
  EXPECT_EQ(at->fChars, std::u32string(U"\U0002000B"));
  EXPECT_FALSE(port.TextAt(PMPoint{3, 17})) << "origins are in view coordinates";
  EXPECT_THAT(port.Describe(), testing::HasSubstr("show 3 17"));

  port.ClearRecord();
  EXPECT_TRUE(port.Ops().empty());
  EXPECT_EQ(port.Current().fFontFamily, "Noto Sans CJK JP") << "clearing the record keeps the state";

  // Without a font the run is still recorded, with one face entry for its one character, but that
  // entry names no file.
  port.selectfont(nullptr, 8);
  port.show(4, 9, u"\u2053");
  ASSERT_EQ(port.Texts().size(), 1u);
  ASSERT_EQ(port.Texts()[0].fGlyphFaces.size(), 1u);
  EXPECT_TRUE(port.Texts()[0].fGlyphFaces[0].fFile.empty()) << "no font, no face";
}

TEST_F(RecordingPortTest, RecordsTheGridOfAPlugInViewDrawnOnItsOwn) {
  // The plug-in's character table outside its dialog draws only its grid, which the port must
  // give back in view coordinates.
  WidgetResource table;
  table.fClass = kKinsokuGraphWindowBoss;
  table.fFrame = PMRect{0, 0, 302, 62};
  Boss* widget = DialogBuilder::BuildWidget(session(), table, "recording port test");
  ASSERT_NE(widget, nullptr);
  {
    // The port lives in a scope of its own, so it and its record are gone before the widget is
    // released.
    RecordingPort port;
    widget->Get<IControlView>()->Draw(&port, nullptr);
    EXPECT_EQ(port.Depth(), 0) << port.Describe();
    EXPECT_EQ(port.UnbalancedRestores(), 0);
    auto fills = port.FilledRects();
    ASSERT_FALSE(fills.empty());
    // The table's frame of 302 by 62 leaves a margin of 2 on each side.
    EXPECT_TRUE(SameRect(fills[0].fRect, PMRect{2, 2, 300, 60}));
    std::vector<PMReal> verticals, horizontals;
    for (const auto& line : port.StrokedLines()) {
      EXPECT_EQ(line.fWidth, 0);
      // Equal x at both ends marks a vertical line. The positions are collected in drawing order,
      // so the comparisons below check the order as well as the values.
      if (line.fFrom.x == line.fTo.x) {
        verticals.push_back(line.fFrom.x);
        EXPECT_EQ(line.fFrom.y, 2);
        EXPECT_EQ(line.fTo.y, 60);
      } else {
        horizontals.push_back(line.fFrom.y);
        EXPECT_EQ(line.fFrom.x, 2);
        EXPECT_EQ(line.fTo.x, 300);
      }
    }
    std::vector<PMReal> expected;
    // The 14 inner lines stand at 22, 42 and so on up to 282, which makes 15 columns; the next
    // step, 302, would pass the right edge at 300. The outer edges are not among these lines but
    // come from the one stroked rectangle.
    for (int i = 1; i < 15; ++i) expected.push_back(2 + 20 * i);
    EXPECT_EQ(verticals, expected);
    EXPECT_EQ(horizontals, (std::vector<PMReal>{22, 42}));
    ASSERT_EQ(port.StrokedRects().size(), 1u);
    EXPECT_TRUE(SameRect(port.StrokedRects()[0].fRect, PMRect{2, 2, 300, 60}));
    EXPECT_TRUE(port.Texts().empty());
  }
  // The widget was built on its own, without a dialog to let go of it, so the test releases it.
  widget->Release();
}

}  // namespace
