// Fonts: the font manager, fonts by family and font instances that answer glyph tests.
#pragma once

#include "IKedUnknown.h"
#include "KedHostIDs.h"
#include "KedString.h"

// A font face; counted, made by the font manager.
class IKedFont : public IKedUnknown {
 public:
  static constexpr PMIID kDefaultIID = IID_IKEDFONT;
  virtual KedString GetFamilyName() const = 0;
};

// A font at one size (a 2-by-3 scaling matrix); counted.
class IFontInstance : public IKedUnknown {
 public:
  static constexpr PMIID kDefaultIID = IID_IFONTINSTANCE;
  // Whether the host can draw c in this font: with the font's own face, or with the installed face
  // it falls back to for c, which the graphics port then draws c with.
  virtual bool16 HasGlyph(UTF32TextChar c) const = 0;
};

struct PMMatrix {
  PMReal a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
};

// On the application boss.
class IFontMgr : public IKedUnknown {
 public:
  static constexpr PMIID kDefaultIID = IID_IFONTMGR;
  virtual KedString GetDefaultFontName() const = 0;
  // The font of family; the default font when the family is not installed. Counted.
  virtual IKedFont* QueryFont(const KedString& family) const = 0;
  // Counted; nil for a nil font.
  virtual IFontInstance* QueryFontInstance(IKedFont* font, const PMMatrix& matrix) const = 0;
};

// The display-font settings of the character tables, one per script (family names).
enum class DisplayFontScript { kKorean, kSimplifiedChinese, kTraditionalChinese };
KED_EXPORT KedString GetDisplayFontSetting(DisplayFontScript script);
