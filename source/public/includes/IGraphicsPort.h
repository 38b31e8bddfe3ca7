// Drawing: the graphics port of a view, the viewport it is drawn in, colours and fonts.
#pragma once

#include <string>

#include "IKedUnknown.h"
#include "KedHostIDs.h"
#include "KedString.h"

class IKedFont;

// The port's second interface: drawing options the host keeps per port.
class IDrawOptions {
 public:
  virtual ~IDrawOptions() = default;
  // Stores value and answers the previous one. 0x2001: draw text without the port's own
  // anti-aliasing hints (the host's default is 0).
  virtual int32 ExchangeDrawOption(int32 value) = 0;
};

// PostScript-like port: a current path, colour, line width, font and a state stack.
class IGraphicsPort {
 public:
  virtual ~IGraphicsPort() = default;
  virtual void gsave() = 0;
  virtual void grestore() = 0;
  virtual void setrgbcolor(PMReal r, PMReal g, PMReal b) = 0;  // each 0..1
  virtual void newpath() = 0;
  virtual void rectpath(PMReal left, PMReal top, PMReal width, PMReal height) = 0;
  virtual void moveto(PMReal x, PMReal y) = 0;
  virtual void lineto(PMReal x, PMReal y) = 0;
  virtual void fill() = 0;  // fills and clears the path
  virtual void setlinewidth(PMReal width) = 0;  // 0: a hairline
  virtual void stroke() = 0;  // strokes and clears the path
  virtual void translate(PMReal dx, PMReal dy) = 0;
  // font stays the caller's; the port keeps its own reference while selected.
  virtual void selectfont(IKedFont* font, PMReal size) = 0;
  // Shows UTF-16 text with its baseline starting at (x, y).
  virtual void show(PMReal x, PMReal y, const std::u16string& text) = 0;
  virtual IDrawOptions* GetDrawOptions() = 0;
};

// Where a view is drawn; handed to IControlView::Draw by the host.
class IViewPort {
 public:
  virtual ~IViewPort() = default;
  virtual IGraphicsPort* GetGraphicsPort() = 0;
};

// The graphics context of one drawing: the view's port from the viewport and update region.
class GraphicsContext {
 public:
  GraphicsContext(IViewPort* viewPort, struct SysRgn* /*updateRgn*/) : fPort(viewPort ? viewPort->GetGraphicsPort() : nullptr) {}
  IGraphicsPort* GetPort() const { return fPort; }

 private:
  IGraphicsPort* fPort;
};

struct RGBColor {
  PMReal red = 0, green = 0, blue = 0;
};

// User-interface colours by index and the theme's colours; on the application boss.
class IInterfaceColors : public IKedUnknown {
 public:
  static constexpr PMIID kDefaultIID = IID_IINTERFACECOLORS;
  enum UIColor { kUIBackground = 1, kUIHighlight = 2, kUIText = 3, kUIDialogFace = 4, kUIDisabledText = 5 };
  enum ThemeColor { kThemeGridLine = 1, kThemeBorder = 2 };
  virtual RGBColor GetUIColor(int32 index) const = 0;
  virtual RGBColor GetThemeColor(int32 index) const = 0;
};
