// The QPainter port: it keeps the graphics ports' contract (observed on the pixels of an image),
// hairlines are one device pixel wide, the caller's painter is given back as it was, CJK text is
// drawn from the face of the chosen script, and a character that face lacks from the face the font
// manager falls back to.
#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <optional>

#include "GraphicsPortContract.h"
#include "HostFixture.h"
#include "IFontMgr.h"
#include "InterfacePtr.h"
#include "TestFontConfig.h"
#include "qt/QtGraphicsPort.h"

namespace {

constexpr int kScale = 2;

// What the QPainter port drew into a white image at two device pixels per view unit, as the
// graphics ports' contract asks about it: a pixel that is no longer white was painted.
class QPainterObserver {
 public:
  QPainterObserver()
      : fImage(int(kContractCanvas) * kScale, int(kContractCanvas) * kScale, QImage::Format_ARGB32_Premultiplied) {
    fImage.fill(Qt::white);
    fPainter.begin(&fImage);
    fPainter.scale(kScale, kScale);
    fPort.emplace(&fPainter);
  }
  ~QPainterObserver() { Finish(); }

  IGraphicsPort& Port() { return *fPort; }
  void Finish() {
    fPort.reset();
    if (fPainter.isActive()) fPainter.end();
  }

  std::optional<RGBColor> ColorAt(PMPoint p) const {
    const QPoint pixel(int(std::floor(p.x * kScale)), int(std::floor(p.y * kScale)));
    if (!fImage.valid(pixel) || fImage.pixel(pixel) == qRgb(255, 255, 255)) return std::nullopt;
    const QColor c = fImage.pixelColor(pixel);
    return RGBColor{c.redF(), c.greenF(), c.blueF()};
  }

  std::optional<PMRect> InkBounds() const {
    QRect ink;
    for (int y = 0; y < fImage.height(); ++y)
      for (int x = 0; x < fImage.width(); ++x)
        if (fImage.pixel(x, y) != qRgb(255, 255, 255)) ink |= QRect(x, y, 1, 1);
    if (ink.isEmpty()) return std::nullopt;
    return PMRect{PMReal(ink.left()) / kScale, PMReal(ink.top()) / kScale, PMReal(ink.right() + 1) / kScale,
                  PMReal(ink.bottom() + 1) / kScale};
  }

  std::string Picture() const {
    return std::string(reinterpret_cast<const char*>(fImage.constBits()), size_t(fImage.sizeInBytes()));
  }

 private:
  QImage fImage;
  QPainter fPainter;
  std::optional<QtGraphicsPort> fPort;
};

INSTANTIATE_TYPED_TEST_SUITE_P(QPainter, GraphicsPortContract, QPainterObserver);

class QtGraphicsPortTest : public HostFixture {
 protected:
  IKedFont* QueryFont(const char* family) { return session().GetApplicationBoss()->Get<IFontMgr>()->QueryFont(family); }
  FontFace FontFaceOf(const char* family) {
    InterfacePtr<IKedFont> font(QueryFont(family));
    FontFace face;
    EXPECT_TRUE(GetFontFace(font, &face)) << family;
    return face;
  }

  static QImage Blank(int w, int h) {
    QImage image(w * kScale, h * kScale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    return image;
  }

  // One character drawn at size 16 with its baseline at (4, 18) in a 24 x 24 cell.
  QImage Glyph(const char* family, const std::u16string& text, int32 option = 0) {
    return Runs({{family, text, 4}}, 24, option);
  }

  // Texts drawn at size 16 with their baselines at (x, 18), in a cell width units wide.
  struct Run {
    const char* fFamily;
    std::u16string fText;
    PMReal fX;
  };
  QImage Runs(const std::vector<Run>& runs, int width, int32 option = 0) {
    QImage image = Blank(width, 24);
    QPainter painter(&image);
    painter.scale(kScale, kScale);
    {
      QtGraphicsPort port(&painter);
      port.ExchangeDrawOption(option);
      port.setrgbcolor(0, 0, 0);
      for (const Run& run : runs) {
        InterfacePtr<IKedFont> font(QueryFont(run.fFamily));
        port.selectfont(font, 16);
        port.show(run.fX, 18, run.fText);
      }
    }
    return image;
  }

  static int InkPixels(const QImage& image, QRect area = QRect()) {
    if (area.isNull()) area = image.rect();
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
      for (int x = area.left(); x <= area.right(); ++x)
        if (qGray(image.pixel(x, y)) < 128) ++n;
    return n;
  }

  static int DifferentPixels(const QImage& a, const QImage& b) {
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
      for (int x = 0; x < a.width(); ++x)
        if (std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y))) > 64) ++n;
    return n;
  }
};

TEST_F(QtGraphicsPortTest, DrawsCjkTextWithInk) {
  const std::u16string texts[] = {u"A", u"\u3042", u"\uAC00", u"\u6F22", u"\U0002000B"};
  for (const auto& text : texts) {
    SCOPED_TRACE(QString::fromStdU16String(text).toStdString());
    QImage image = Glyph("Noto Sans CJK JP", text);
    // The ink lies in the em box above the baseline: x 4..20, y 2..18 in view units.
    const int inside = InkPixels(image, QRect(4 * kScale, 1 * kScale, 17 * kScale, 18 * kScale));
    EXPECT_GT(inside, 20);
    EXPECT_EQ(InkPixels(image), inside) << "nothing drawn outside the glyph's box";
  }
}

TEST_F(QtGraphicsPortTest, CjkGlyphsComeFromTheChosenScriptsFace) {
  const char* const faces[] = {"Noto Sans CJK JP", "Noto Sans CJK KR", "Noto Sans CJK SC", "Noto Sans CJK TC"};
  // U+8FF0 has a shape of its own in each of the four faces; U+9AA8 in all but the Korean one,
  // which shares the Japanese shape.
  struct Case {
    std::u16string fText;
    bool fKoreanAsJapanese;
  };
  const Case cases[] = {{u"\u8FF0", false}, {u"\u9AA8", true}};
  for (const Case& c : cases) {
    QImage images[4];
    for (int i = 0; i < 4; ++i) images[i] = Glyph(faces[i], c.fText);
    EXPECT_EQ(DifferentPixels(images[0], Glyph(faces[0], c.fText)), 0) << "drawing is repeatable";
    for (int i = 0; i < 4; ++i) {
      for (int j = i + 1; j < 4; ++j) {
        SCOPED_TRACE(std::string(faces[i]) + " / " + faces[j]);
        if (i == 0 && j == 1 && c.fKoreanAsJapanese)
          EXPECT_EQ(DifferentPixels(images[i], images[j]), 0);
        else
          EXPECT_GT(DifferentPixels(images[i], images[j]), 10);
      }
    }
  }
  // Latin letters are the same design in every face of the collection.
  EXPECT_EQ(DifferentPixels(Glyph("Noto Sans CJK JP", u"H"), Glyph("Noto Sans CJK KR", u"H")), 0);
}

TEST_F(QtGraphicsPortTest, ACharacterTheFaceLacksIsDrawnWithTheFaceThatHasIt) {
  // No installed face has U+2985: a font of the test draws it as a square.
  TestFontConfig brackets({{"Ked Test Brackets", {0x2985, 0x2986}}}, TestFontConfig::SystemFonts::kIncluded);
  struct Case {
    const char* fDisplay;
    std::u16string fText;
    const char* fDrawnBy;  // the family that has it
  };
  const Case cases[] = {
      {"Noto Sans CJK JP", u"\u2985", "Ked Test Brackets"},
      {"Noto Sans CJK JP", u"\u2053", "DejaVu Sans"},        // swung dash
      {"Noto Serif CJK KR", u"\u9FEB", "Noto Sans CJK KR"},  // an ideograph only the sans-serif faces have
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.fDisplay) + " / " + c.fDrawnBy);
    const QImage direct = Glyph(c.fDrawnBy, c.fText);
    EXPECT_GT(InkPixels(direct), 40);
    EXPECT_EQ(DifferentPixels(Glyph(c.fDisplay, c.fText), direct), 0);
    // The display face alone draws something else: its missing glyph.
    QImage alone = Blank(24, 24);
    QPainter painter(&alone);
    painter.scale(kScale, kScale);
    painter.setFont(QtGraphicsPort::FontForFace(FontFaceOf(c.fDisplay), 16));
    painter.drawText(QPointF(4, 18), QString::fromStdU16String(c.fText));
    painter.end();
    EXPECT_GT(DifferentPixels(alone, direct), 10);
  }

  // In one text, each character comes from its own face, one after the other.
  const QFont latin = QtGraphicsPort::FontForFace(FontFaceOf("Noto Sans CJK JP"), 16);
  QImage image = Blank(48, 24);
  const PMReal advance = QFontMetricsF(latin, &image).horizontalAdvance(QStringLiteral("A"));
  const QImage mixed = Runs({{"Noto Sans CJK JP", u"A\u2985", 4}}, 48);
  const QImage apart = Runs({{"Noto Sans CJK JP", u"A", 4}, {"Ked Test Brackets", u"\u2985", 4 + advance}}, 48);
  EXPECT_GT(InkPixels(mixed), InkPixels(Glyph("Ked Test Brackets", u"\u2985")));
  EXPECT_EQ(DifferentPixels(mixed, apart), 0);
}

TEST_F(QtGraphicsPortTest, AHairlineIsOneDevicePixelWide) {
  QImage image = Blank(40, 40);
  QPainter painter(&image);
  painter.scale(kScale, kScale);
  {
    QtGraphicsPort port(&painter);
    port.translate(1, 1);
    port.setrgbcolor(1, 0, 0);
    port.moveto(29, 1);  // a vertical hairline at view x = 30
    port.lineto(29, 39);
    port.setlinewidth(0);
    port.stroke();
  }
  painter.end();
  int red = 0;
  for (int x = 0; x < image.width(); ++x)
    if (image.pixel(x, 20 * kScale) == qRgb(255, 0, 0)) ++red;
  EXPECT_EQ(red, 1);
  EXPECT_EQ(image.pixel(30 * kScale, 20 * kScale), qRgb(255, 0, 0));
}

TEST_F(QtGraphicsPortTest, TheCallersPainterIsGivenBackAsItWas) {
  QImage image = Blank(20, 20);
  QPainter painter(&image);
  painter.setPen(Qt::blue);
  {
    QtGraphicsPort port(&painter);
    port.grestore();  // nothing saved: the painter's own state is not the port's to undo
    port.gsave();     // left saved when the port goes
    port.translate(3, 3);
    port.setrgbcolor(0, 1, 0);
    port.rectpath(0, 0, 5, 5);
    port.fill();
  }
  EXPECT_TRUE(painter.transform().isIdentity());
  EXPECT_EQ(painter.pen().color(), QColor(Qt::blue));
  painter.end();
  EXPECT_EQ(image.pixel(4, 4), qRgb(0, 255, 0));
}

TEST_F(QtGraphicsPortTest, UnhintedTextOptionStillDraws) {
  QImage hinted = Glyph("Noto Sans CJK JP", u"\u6F22", 0);
  QImage unhinted = Glyph("Noto Sans CJK JP", u"\u6F22", 0x2001);
  EXPECT_GT(InkPixels(unhinted), 20);
  EXPECT_NEAR(InkPixels(unhinted), InkPixels(hinted), InkPixels(hinted) / 4);
}

}  // namespace
