// The contract of IGraphicsPort and its IDrawOptions, as every graphics port of the host must keep
// it: a typed suite that a test program instantiates once per port, with an observer of what the
// port drew (operations recorded, pixels of an image):
//
//   INSTANTIATE_TYPED_TEST_SUITE_P(Recording, GraphicsPortContract, RecordingPortObserver);
//
// An observer, made afresh for each drawing, offers
//   IGraphicsPort& Port()        a new port (no translation, black, line width 1, no font selected,
//                                drawing option 0) on an empty canvas of kContractCanvas view units
//                                square;
//   void Finish()                ends the drawing; the port may be gone after it;
//   std::optional<RGBColor> ColorAt(PMPoint p) const
//                                the colour last painted at the view point p; nothing where nothing
//                                was painted (the suite paints nothing white);
//   std::optional<PMRect> InkBounds() const
//                                the bounds of all that was painted (text included); nothing when
//                                nothing was;
//   std::string Picture() const  an account of the drawing, equal for equal drawings.
// The suite samples points a quarter unit inside or outside the edges it checks, so that an
// observer of device pixels (two per unit) and one of exact geometry answer alike.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "HostFixture.h"
#include "IFontMgr.h"
#include "IGraphicsPort.h"
#include "InterfacePtr.h"

constexpr PMReal kContractCanvas = 64;

template <class Observer>
class GraphicsPortContract : public HostFixture {
 protected:
  IKedFont* QueryFont(const char* family) { return session().GetApplicationBoss()->Get<IFontMgr>()->QueryFont(family); }

  static bool Near(const RGBColor& a, const RGBColor& b) {
    constexpr PMReal kTolerance = 0.01;  // one step of eight-bit channels, and rounding
    return std::fabs(a.red - b.red) <= kTolerance && std::fabs(a.green - b.green) <= kTolerance &&
           std::fabs(a.blue - b.blue) <= kTolerance;
  }

  // A table of points and what should be painted there (nothing for nullopt).
  struct Expected {
    PMPoint fAt;
    std::optional<RGBColor> fColor;
    const char* fWhat;
  };
  static void ExpectColors(const Observer& observer, std::initializer_list<Expected> cases) {
    for (const Expected& c : cases) {
      SCOPED_TRACE(std::string(c.fWhat) + " at (" + std::to_string(c.fAt.x) + ", " + std::to_string(c.fAt.y) + ")");
      const std::optional<RGBColor> painted = observer.ColorAt(c.fAt);
      ASSERT_EQ(painted.has_value(), c.fColor.has_value()) << (painted ? "painted" : "not painted");
      if (c.fColor) {
        EXPECT_TRUE(Near(*painted, *c.fColor))
            << "rgb(" << painted->red << ", " << painted->green << ", " << painted->blue << ")";
      }
    }
  }

  // The ink of one ideograph shown with its baseline at origin (in view units) at size: within the
  // character's em square standing on the baseline (with the ideographic descent below it and a
  // unit of antialiasing around), and filling at least half of the square each way.
  static void ExpectIdeographInk(const std::optional<PMRect>& ink, PMPoint origin, PMReal size) {
    ASSERT_TRUE(ink) << "nothing drawn";
    EXPECT_GE(ink->left, origin.x - 1);
    EXPECT_LE(ink->right, origin.x + size + 1);
    EXPECT_GE(ink->top, origin.y - size - 1);
    EXPECT_LE(ink->bottom, origin.y + 0.15 * size + 1);
    EXPECT_GE(ink->Width(), size / 2);
    EXPECT_GE(ink->Height(), size / 2);
  }

  static constexpr RGBColor kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1}, kGrey{0.5, 0.5, 0.5};
};

TYPED_TEST_SUITE_P(GraphicsPortContract);

TYPED_TEST_P(GraphicsPortContract, FillPaintsThePathsRectanglesInTheColourAtTheFill) {
  TypeParam o;
  IGraphicsPort& port = o.Port();
  port.translate(1, 1);
  port.newpath();
  port.rectpath(2, 2, 19, 19);  // view (3, 3) to (22, 22)
  port.setrgbcolor(0, 0, 1);    // the colour when the path is painted counts
  port.fill();
  port.setrgbcolor(1, 0, 0);
  port.fill();  // the fill used the path up: nothing more to paint
  // Two overlapping rectangles in one path fill all of both, the overlap too.
  port.translate(10, 0);
  port.setrgbcolor(0.5, 0.5, 0.5);
  port.rectpath(20, 2, 10, 10);  // view (31, 3) to (41, 13)
  port.rectpath(25, 7, 10, 10);  // view (36, 8) to (46, 18)
  port.fill();
  o.Finish();
  this->ExpectColors(o, {
                            {{3.25, 3.25}, TestFixture::kBlue, "the top left corner"},
                            {{21.75, 21.75}, TestFixture::kBlue, "the bottom right corner"},
                            {{2.75, 10}, std::nullopt, "left of the rectangle"},
                            {{22.25, 10}, std::nullopt, "right of it"},
                            {{10, 2.75}, std::nullopt, "above it"},
                            {{10, 22.25}, std::nullopt, "below it"},
                            {{31.25, 3.25}, TestFixture::kGrey, "the first of two rectangles"},
                            {{38.5, 10.5}, TestFixture::kGrey, "where they overlap"},
                            {{45.75, 17.75}, TestFixture::kGrey, "the second"},
                            {{43, 5}, std::nullopt, "beside both"},
                        });
}

TYPED_TEST_P(GraphicsPortContract, StrokePaintsAlongThePathAtTheLineWidth) {
  TypeParam o;
  IGraphicsPort& port = o.Port();
  port.setrgbcolor(1, 0, 0);
  port.moveto(10, 4);
  port.lineto(10, 40);   // a vertical line at x 10 ...
  port.setlinewidth(4);  // ... 4 wide: the width when the path is painted counts
  port.stroke();
  port.setrgbcolor(0, 0, 1);
  port.setlinewidth(2);
  port.rectpath(20, 10, 20, 20);  // a frame 2 wide around (20, 10) to (40, 30)
  port.stroke();
  port.setrgbcolor(0, 1, 0);
  port.setlinewidth(0);  // a hairline
  port.moveto(50, 4);
  port.lineto(50, 40);
  port.stroke();
  port.stroke();  // used up: nothing more
  o.Finish();
  this->ExpectColors(o, {
                            {{8.25, 20}, TestFixture::kRed, "the line's left edge"},
                            {{11.75, 20}, TestFixture::kRed, "its right edge"},
                            {{7.75, 20}, std::nullopt, "left of the line"},
                            {{12.25, 20}, std::nullopt, "right of it"},
                            {{10, 4.25}, TestFixture::kRed, "its start"},
                            {{10, 3.75}, std::nullopt, "before its start: the ends are flat"},
                            {{10, 40.25}, std::nullopt, "after its end"},
                            {{19.25, 20}, TestFixture::kBlue, "the frame's left side, outside the path"},
                            {{20.75, 20}, TestFixture::kBlue, "and inside it"},
                            {{18.75, 20}, std::nullopt, "left of the frame"},
                            {{21.25, 20}, std::nullopt, "inside the frame"},
                            {{30, 20}, std::nullopt, "the frame's middle"},
                            {{19.25, 9.25}, TestFixture::kBlue, "its top left corner: the sides meet"},
                            {{40.75, 30.75}, TestFixture::kBlue, "its bottom right corner"},
                            {{50.25, 20}, TestFixture::kGreen, "the hairline"},
                            {{48.75, 20}, std::nullopt, "left of the hairline"},
                            {{51.25, 20}, std::nullopt, "right of it"},
                        });
}

TYPED_TEST_P(GraphicsPortContract, APathHoldsOnlyWhatWasAddedSinceItLastEnded) {
  TypeParam o;
  IGraphicsPort& port = o.Port();
  port.setrgbcolor(0, 0, 1);
  port.rectpath(0, 0, 30, 30);
  port.moveto(0, 0);
  port.newpath();  // drops both
  port.rectpath(2, 2, 4, 4);
  port.fill();
  port.lineto(10, 30);  // without a current point: sets one and draws nothing
  port.lineto(30, 30);
  port.setlinewidth(2);
  port.stroke();
  o.Finish();
  this->ExpectColors(o, {
                            {{2.25, 2.25}, TestFixture::kBlue, "the rectangle after newpath"},
                            {{10, 10}, std::nullopt, "what newpath dropped"},
                            {{20, 30}, TestFixture::kBlue, "the segment from the first point"},
                            {{10, 20}, std::nullopt, "nothing led to the first point"},
                        });
}

TYPED_TEST_P(GraphicsPortContract, TranslationsAddUpAndPointsStayWhereTheyWereAdded) {
  TypeParam o;
  IGraphicsPort& port = o.Port();
  port.setrgbcolor(0, 1, 0);
  port.translate(10, 10);
  port.translate(5, 0);
  port.rectpath(0, 0, 5, 5);  // view (15, 10) to (20, 15)
  port.translate(20, 20);     // moves what comes after, not the rectangle
  port.fill();
  port.rectpath(0, 0, 5, 5);  // view (35, 30) to (40, 35)
  port.fill();
  o.Finish();
  this->ExpectColors(o, {
                            {{15.25, 10.25}, TestFixture::kGreen, "the first rectangle"},
                            {{14.75, 12}, std::nullopt, "left of it"},
                            {{36, 31}, TestFixture::kGreen, "the second"},
                            {{3, 3}, std::nullopt, "the untranslated place"},
                        });
  EXPECT_EQ(o.InkBounds(), (PMRect{15, 10, 40, 35}));
}

TYPED_TEST_P(GraphicsPortContract, RestoreBringsBackTheSavedState) {
  TypeParam o;
  IGraphicsPort& port = o.Port();
  port.setrgbcolor(1, 0, 0);
  port.setlinewidth(4);
  port.gsave();
  port.translate(5, 7);
  port.setrgbcolor(0, 1, 0);
  port.setlinewidth(0);
  port.rectpath(0, 0, 4, 4);  // view (5, 7) to (9, 11)
  port.fill();
  port.gsave();
  port.translate(100, 100);
  port.grestore();
  port.rectpath(10, 0, 4, 4);  // translated by (5, 7) again: view (15, 7) to (19, 11)
  port.fill();
  port.moveto(0, 20);  // a path of the saved-over state: dropped by the restore
  port.lineto(30, 20);
  port.grestore();
  port.moveto(40, 4);  // red, 4 wide, untranslated
  port.lineto(40, 40);
  port.stroke();
  port.grestore();  // nothing saved: the state stays
  port.rectpath(50, 50, 4, 4);
  port.fill();
  o.Finish();
  this->ExpectColors(o, {
                            {{5.25, 7.25}, TestFixture::kGreen, "the rectangle of the saved-over state"},
                            {{15.25, 7.25}, TestFixture::kGreen, "the one after an inner save and restore"},
                            {{20, 27}, std::nullopt, "where the dropped path would have been stroked"},
                            {{38.25, 20}, TestFixture::kRed, "the restored width's left edge"},
                            {{41.75, 20}, TestFixture::kRed, "and its right edge"},
                            {{52, 52}, TestFixture::kRed, "after a restore with nothing saved"},
                        });
}

TYPED_TEST_P(GraphicsPortContract, TextStandsOnItsBaselineAtTheSelectedSize) {
  std::optional<PMRect> inks[2];
  const PMReal sizes[2] = {16, 32};
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE("size " + std::to_string(sizes[i]));
    TypeParam o;
    IGraphicsPort& port = o.Port();
    InterfacePtr<IKedFont> font(this->QueryFont("Noto Sans CJK JP"));
    ASSERT_TRUE(font);
    port.translate(2, 2);
    port.selectfont(font, sizes[i]);
    port.show(4, 40, u"\u6F22");  // 漢, its baseline at view (6, 42)
    o.Finish();
    inks[i] = o.InkBounds();
    this->ExpectIdeographInk(inks[i], PMPoint{6, 42}, sizes[i]);
  }
  ASSERT_TRUE(inks[0] && inks[1]);
  EXPECT_NEAR(inks[1]->Height() / inks[0]->Height(), 2, 0.4) << "twice the size, twice as tall";
}

TYPED_TEST_P(GraphicsPortContract, RestoreBringsBackTheFontAndColourOfText) {
  TypeParam o;
  IGraphicsPort& port = o.Port();
  InterfacePtr<IKedFont> font(this->QueryFont("Noto Sans CJK JP"));
  ASSERT_TRUE(font);
  port.selectfont(font, 40);
  port.setrgbcolor(0, 0, 1);
  port.gsave();
  port.selectfont(font, 8);
  port.setrgbcolor(1, 0, 0);
  port.grestore();
  port.show(10, 50, u"\u25A0");  // ■, a square solid at its middle
  o.Finish();
  this->ExpectIdeographInk(o.InkBounds(), PMPoint{10, 50}, 40);
  this->ExpectColors(o, {{{30, 50 - 0.38 * 40}, TestFixture::kBlue, "the middle of the square"}});
}

TYPED_TEST_P(GraphicsPortContract, TheSelectedFaceDecidesTheDrawing) {
  auto draw = [this](const char* family) {
    TypeParam o;
    InterfacePtr<IKedFont> font(this->QueryFont(family));
    EXPECT_TRUE(font) << family;
    o.Port().selectfont(font, 32);
    o.Port().show(8, 40, u"\u8FF0");  // 述: each face of the collection has its own shape
    o.Finish();
    return o.Picture();
  };
  EXPECT_EQ(draw("Noto Sans CJK JP"), draw("Noto Sans CJK JP")) << "the same drawing twice";
  EXPECT_NE(draw("Noto Sans CJK JP"), draw("Noto Sans CJK KR"));
}

TYPED_TEST_P(GraphicsPortContract, TheDrawOptionIsThePortsAndTextDrawsUnderIt) {
  TypeParam o;
  IGraphicsPort& port = o.Port();
  IDrawOptions* options = port.GetDrawOptions();
  ASSERT_NE(options, nullptr);
  EXPECT_EQ(port.GetDrawOptions(), options);
  EXPECT_EQ(options->ExchangeDrawOption(0x2001), 0) << "the host's default";
  EXPECT_EQ(options->ExchangeDrawOption(0x2001), 0x2001);
  port.gsave();
  EXPECT_EQ(options->ExchangeDrawOption(0), 0x2001);
  port.grestore();
  EXPECT_EQ(options->ExchangeDrawOption(0x2001), 0) << "not part of the saved state";
  InterfacePtr<IKedFont> font(this->QueryFont("Noto Sans CJK JP"));
  ASSERT_TRUE(font);
  port.selectfont(font, 32);
  port.show(8, 40, u"\u6F22");
  o.Finish();
  this->ExpectIdeographInk(o.InkBounds(), PMPoint{8, 40}, 32);
}

TYPED_TEST_P(GraphicsPortContract, ASelectedFontIsHeldUntilReplacedRestoredOrThePortGoes) {
  const size_t before = this->session().Account().LiveBossCount();
  {
    TypeParam o;
    IGraphicsPort& port = o.Port();
    {
      InterfacePtr<IKedFont> font(this->QueryFont("Noto Sans CJK SC"));
      ASSERT_TRUE(font);
      port.selectfont(font, 16);
      port.gsave();  // the saved state holds it too
    }
    EXPECT_EQ(this->session().Account().LiveBossCount(), before + 1) << "the port keeps the selected font";
    port.selectfont(nullptr, 8);
    EXPECT_EQ(this->session().Account().LiveBossCount(), before + 1) << "still held by the saved state";
    port.grestore();
    port.gsave();  // left saved: the port's end lets go of both
    o.Finish();
  }
  EXPECT_EQ(this->session().Account().LiveBossCount(), before) << "the port released every font it held";
}

REGISTER_TYPED_TEST_SUITE_P(GraphicsPortContract, FillPaintsThePathsRectanglesInTheColourAtTheFill,
                            StrokePaintsAlongThePathAtTheLineWidth, APathHoldsOnlyWhatWasAddedSinceItLastEnded,
                            TranslationsAddUpAndPointsStayWhereTheyWereAdded, RestoreBringsBackTheSavedState,
                            TextStandsOnItsBaselineAtTheSelectedSize, RestoreBringsBackTheFontAndColourOfText,
                            TheSelectedFaceDecidesTheDrawing, TheDrawOptionIsThePortsAndTextDrawsUnderIt,
                            ASelectedFontIsHeldUntilReplacedRestoredOrThePortGoes);
