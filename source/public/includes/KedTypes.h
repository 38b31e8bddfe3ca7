// Basic value types shared by the host and its plug-ins.
#pragma once

#include <cstddef>
#include <cstdint>

using int16 = std::int16_t;
using int32 = std::int32_t;
using int64 = std::int64_t;
using uint16 = std::uint16_t;
using uint32 = std::uint32_t;
using uint64 = std::uint64_t;

// The host's 16-bit boolean: true 1, false 0.
using bool16 = std::int16_t;
constexpr bool16 kTrue = 1;
constexpr bool16 kFalse = 0;

// Identifier spaces. One value may stand in several spaces at once; never compare across them.
using PMIID = uint32;             // interface IDs, also the protocols of broadcasts
using ImplementationID = uint32;  // implementations made by factories
using ClassID = uint32;           // boss classes, change messages, command IDs
using WidgetID = uint32;          // widgets inside a panel
using PluginID = uint32;
using ActionID = uint32;
using RsrcID = int32;
using RsrcType = uint32;

// Record identifier in a host database; 0 means none.
using UID = uint32;
constexpr UID kInvalidUID = 0;

// One Unicode code point.
using UTF32TextChar = char32_t;

using ErrorCode = int32;
constexpr ErrorCode kSuccess = 0;
constexpr ErrorCode kFailure = 1;

using PMReal = double;

struct PMPoint {
  PMReal x = 0;
  PMReal y = 0;
};

struct PMRect {
  PMReal left = 0;
  PMReal top = 0;
  PMReal right = 0;
  PMReal bottom = 0;
  PMReal Width() const { return right - left; }
  PMReal Height() const { return bottom - top; }
  void Inset(PMReal dx, PMReal dy) {
    left += dx;
    top += dy;
    right -= dx;
    bottom -= dy;
  }
  void MoveTo(PMReal x, PMReal y) {
    right += x - left;
    bottom += y - top;
    left = x;
    top = y;
  }
  void MoveBy(PMReal dx, PMReal dy) {
    left += dx;
    right += dx;
    top += dy;
    bottom += dy;
  }
  bool Contains(PMPoint p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
  friend bool operator==(const PMRect&, const PMRect&) = default;
};

// Four-character resource type code.
constexpr RsrcType MakeFourCC(char a, char b, char c, char d) {
  return (uint32(uint8_t(a)) << 24) | (uint32(uint8_t(b)) << 16) | (uint32(uint8_t(c)) << 8) | uint32(uint8_t(d));
}
constexpr RsrcType kViewRsrcType = MakeFourCC('V', 'I', 'E', 'W');  // 0x56494557

#if defined(_WIN32)
#define KED_EXPORT __declspec(dllexport)
#else
#define KED_EXPORT __attribute__((visibility("default")))
#endif
