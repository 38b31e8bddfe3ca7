// The host's interface colours: served on the application boss, one colour per role, and text
// that stays legible on the background and on the highlight.
#include <gtest/gtest.h>

#include <cmath>

#include "HostFixture.h"
#include "IGraphicsPort.h"
#include "InterfacePtr.h"

namespace {

// Relative luminance and contrast ratio, as accessibility guidelines measure legibility.
double Luminance(const RGBColor& c) {
  auto lin = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
  return 0.2126 * lin(c.red) + 0.7152 * lin(c.green) + 0.0722 * lin(c.blue);
}
double Contrast(const RGBColor& a, const RGBColor& b) {
  double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

class InterfaceColorsTest : public HostFixture {};

TEST_F(InterfaceColorsTest, RolesAreDistinctAndTextIsLegible) {
  InterfacePtr<IInterfaceColors> colors(session().GetApplicationBoss(), IID_IINTERFACECOLORS);
  ASSERT_TRUE(colors);
  const RGBColor background = colors->GetUIColor(IInterfaceColors::kUIBackground);
  const RGBColor highlight = colors->GetUIColor(IInterfaceColors::kUIHighlight);
  const RGBColor text = colors->GetUIColor(IInterfaceColors::kUIText);
  const RGBColor face = colors->GetUIColor(IInterfaceColors::kUIDialogFace);
  const RGBColor disabled = colors->GetUIColor(IInterfaceColors::kUIDisabledText);
  const RGBColor grid = colors->GetThemeColor(IInterfaceColors::kThemeGridLine);

  for (const RGBColor* c : {&background, &highlight, &text, &face, &disabled, &grid}) {
    for (double v : {c->red, c->green, c->blue}) {
      EXPECT_GE(v, 0);
      EXPECT_LE(v, 1);
    }
  }
  EXPECT_GT(Luminance(background), 0.8) << "a light background";
  EXPECT_GE(Contrast(text, background), 7.0);
  EXPECT_GE(Contrast(text, highlight), 7.0) << "highlighted characters stay legible";
  EXPECT_GE(Contrast(highlight, background), 1.3) << "the highlight stands out of the background";
  EXPECT_GE(Contrast(grid, background), 1.8) << "grid lines are seen";
  EXPECT_LT(Contrast(grid, background), Contrast(text, background)) << "and stay quieter than the text";
  EXPECT_LT(Contrast(disabled, face), Contrast(text, face));
  // An index the theme does not know still gives a visible colour: the text colour.
  const RGBColor unknown = colors->GetUIColor(999);
  EXPECT_EQ(unknown.red, text.red);
  EXPECT_EQ(colors->GetThemeColor(999).green, text.green);
}

}  // namespace
