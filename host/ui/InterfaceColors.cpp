// The host's user-interface colours (IInterfaceColors on the application boss): one calm, light
// theme shared by the desktop shell, the dialog renderer and the views that draw themselves.
#include "IGraphicsPort.h"
#include "runtime/Boss.h"
#include "runtime/Session.h"

namespace {

constexpr RGBColor Rgb(int r, int g, int b) { return RGBColor{r / 255.0, g / 255.0, b / 255.0}; }

// Text stays legible on the highlight: dark text on a light blue, not white on a saturated one.
// An index the theme does not know answers the text colour, so that nothing drawn vanishes.
class InterfaceColors : public CKedPart<IInterfaceColors> {
 public:
  using CKedPart::CKedPart;
  RGBColor GetUIColor(int32 index) const override {
    switch (index) {
      case kUIBackground: return Rgb(0xFF, 0xFF, 0xFF);
      case kUIHighlight: return Rgb(0xB4, 0xD5, 0xFE);
      case kUIText: return Rgb(0x1F, 0x23, 0x28);
      case kUIDialogFace: return Rgb(0xF2, 0xF2, 0xF0);
      case kUIDisabledText: return Rgb(0x9A, 0x9C, 0xA0);
      default: return Rgb(0x1F, 0x23, 0x28);
    }
  }
  RGBColor GetThemeColor(int32 index) const override {
    switch (index) {
      case kThemeGridLine: return Rgb(0xA8, 0xAB, 0xB0);
      case kThemeBorder: return Rgb(0x8A, 0x8D, 0x93);
      default: return Rgb(0x1F, 0x23, 0x28);
    }
  }
};

HostRegistration gRegistration([](ClassTable& classes, ImplementationRegistry& registry) {
  registry.Install(HostFactory<InterfaceColors>(kInterfaceColorsImpl));
  classes.Extend(kApplicationBoss, IID_IINTERFACECOLORS, kInterfaceColorsImpl);
});

}  // namespace
