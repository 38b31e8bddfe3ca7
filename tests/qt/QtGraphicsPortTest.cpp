// The QPainter port: the geometry of fills and hairlines lands on the expected device pixels,
// the state stack behaves, and CJK text is drawn from the face of the chosen script.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "HostFixture.h"
#include "IFontMgr.h"
#include "InterfacePtr.h"
#include "qt/QtGraphicsPort.h"

namespace {

constexpr int kScale = 2;

class QtGraphicsPortTest : public HostFixture {
 protected:
  IKedFont* QueryFont(const char* family) {
    return session().GetApplicationBoss()->Get<IFontMgr>()->QueryFont(family);
  }

  static QImage Blank(int w, int h) {
    QImage image(w * kScale, h * kScale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    return image;
  }

  // One character drawn at size 16 with its baseline at (4, 18) in a 24 x 24 cell.
  QImage Glyph(const char* family, const std::u16string& text, int32 option = 0) {
    QImage image = Blank(24, 24);
    QPainter painter(&image);
    painter.scale(kScale, kScale);
    InterfacePtr<IKedFont> font(QueryFont(family));
    {
      QtGraphicsPort port(&painter);
      port.ExchangeDrawOption(option);
      port.setrgbcolor(0, 0, 0);
      port.selectfont(font, 16);
      port.show(4, 18, text);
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

TEST_F(QtGraphicsPortTest, FillsAndHairlinesLandOnTheirPixels) {
  QImage image = Blank(40, 40);
  QPainter painter(&image);
  painter.scale(kScale, kScale);
  {
    QtGraphicsPort port(&painter);
    port.translate(1, 1);
    port.setrgbcolor(0, 0, 1);
    port.newpath();
    port.rectpath(2, 2, 19, 19);  // view (3, 3) to (22, 22)
    port.fill();
    port.setrgbcolor(1, 0, 0);
    port.moveto(29, 1);  // a vertical hairline at view x = 30
    port.lineto(29, 39);
    port.setlinewidth(0);
    port.stroke();
  }
  painter.end();
  EXPECT_EQ(image.pixel(3 * kScale, 3 * kScale), qRgb(0, 0, 255));
  EXPECT_EQ(image.pixel(22 * kScale - 1, 22 * kScale - 1), qRgb(0, 0, 255));
  EXPECT_EQ(image.pixel(3 * kScale - 1, 10 * kScale), qRgb(255, 255, 255));
  EXPECT_EQ(image.pixel(22 * kScale, 10 * kScale), qRgb(255, 255, 255));
  int red = 0;
  for (int x = 0; x < image.width(); ++x)
    if (image.pixel(x, 20 * kScale) == qRgb(255, 0, 0)) ++red;
  EXPECT_EQ(red, 1) << "a hairline is one device pixel wide";
  EXPECT_EQ(image.pixel(30 * kScale, 20 * kScale), qRgb(255, 0, 0));
}

TEST_F(QtGraphicsPortTest, SaveAndRestoreAndTheCallersPainter) {
  QImage image = Blank(20, 20);
  QPainter painter(&image);
  InterfacePtr<IKedFont> font(QueryFont("Noto Sans CJK KR"));
  const size_t bosses = session().Account().LiveBossCount();
  {
    QtGraphicsPort port(&painter);
    port.setrgbcolor(0, 1, 0);
    port.gsave();
    port.translate(10, 10);
    port.setrgbcolor(1, 0, 0);
    port.selectfont(font, 8);
    port.grestore();
    port.rectpath(0, 0, 5, 5);  // green, untranslated
    port.fill();
    port.grestore();  // unbalanced: ignored
    port.gsave();
    port.translate(3, 3);
    port.selectfont(font, 8);
    font.reset();
    EXPECT_EQ(session().Account().LiveBossCount(), bosses) << "the port holds the selected font";
  }
  EXPECT_EQ(session().Account().LiveBossCount(), bosses - 1) << "and lets it go with the port";
  EXPECT_TRUE(painter.transform().isIdentity()) << "the painter is given back as it was";
  painter.end();
  EXPECT_EQ(image.pixel(2, 2), qRgb(0, 255, 0));
  EXPECT_EQ(image.pixel(12, 12), qRgb(255, 255, 255));
}

TEST_F(QtGraphicsPortTest, UnhintedTextOptionStillDraws) {
  QImage hinted = Glyph("Noto Sans CJK JP", u"\u6F22", 0);
  QImage unhinted = Glyph("Noto Sans CJK JP", u"\u6F22", 0x2001);
  EXPECT_GT(InkPixels(unhinted), 20);
  EXPECT_NEAR(InkPixels(unhinted), InkPixels(hinted), InkPixels(hinted) / 4);
}

}  // namespace
