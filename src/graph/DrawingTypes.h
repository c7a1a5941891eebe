#pragma once
// Colours, pens, brushes and fonts as the graph settings and the canvas know them.

#include <cstdint>
#include <string>

namespace kvo {

// 24-bit RGB in the layout 0x00BBGGRR (red in the low byte): the value files and dialogs use.
using TColor = std::uint32_t;

constexpr TColor RgbColor(unsigned red, unsigned green, unsigned blue) {
  return (red & 0xFFu) | ((green & 0xFFu) << 8) | ((blue & 0xFFu) << 16);
}
constexpr unsigned RedOf(TColor c) { return c & 0xFFu; }
constexpr unsigned GreenOf(TColor c) { return (c >> 8) & 0xFFu; }
constexpr unsigned BlueOf(TColor c) { return (c >> 16) & 0xFFu; }

// Numbered as stored in files and dialogs.
enum class TPenStyle : int { Solid = 0, Dash = 1, Dot = 2, DashDot = 3, DashDotDot = 4, Clear = 5, InsideFrame = 6 };
enum class TPenMode : int { Copy = 0, Xor = 1 };
enum class TBrushStyle : int {
  Solid = 0, Clear = 1, Horizontal = 2, Vertical = 3,
  ForwardDiagonal = 4, BackwardDiagonal = 5, Cross = 6, DiagonalCross = 7
};

struct TPen {
  TColor Color = 0x000000;
  int Width = 1;
  TPenStyle Style = TPenStyle::Solid;
  TPenMode Mode = TPenMode::Copy;
  friend bool operator==(const TPen&, const TPen&) = default;
};

struct TBrush {
  TColor Color = 0xFFFFFF;
  TBrushStyle Style = TBrushStyle::Solid;
  friend bool operator==(const TBrush&, const TBrush&) = default;
};

// The font every graph label uses by default: a sans face that fontconfig resolves
// on any desktop, at the size desktop programs use for their own text.
inline constexpr const char* DefaultFontName = "Sans Serif";
inline constexpr int DefaultFontPointSize = 9;

struct TFont {
  std::string Name = DefaultFontName;
  int PointSize = DefaultFontPointSize;
  TColor Color = 0x000000;
  bool Bold = false;
  bool Italic = false;
  bool Underline = false;
  int RotationTenths = 0;  // counter-clockwise, tenths of a degree
  friend bool operator==(const TFont&, const TFont&) = default;
};

}  // namespace kvo
