#pragma once
// The points, lines with arrowheads and text labels the user places on the graph, in
// world coordinates and independent of the problem: 20 of each, and one master switch.

#include "core/OneBased.h"

#include <cstdint>
#include <string>

namespace kvo {

inline constexpr int ExtraItemCount = 20;

// Colours are 0x00BBGGRR values kept in 64 bits, as the files write them.
using TExtraColor = std::int64_t;
inline constexpr TExtraColor ExtraBlack = 0;
inline constexpr TExtraColor ExtraWhite = 16777215;

struct TExtraPoint {
  bool Active = false;
  long double X = 0.0L;
  long double Y = 0.0L;
  TExtraColor EdgeColor = ExtraBlack;
  TExtraColor FillColor = ExtraBlack;
  std::int32_t PixelSize = 15;  // 1..100, diameter or side
  std::int32_t EdgeSize = 1;    // 1..15
  std::int32_t ShapeIndex = 0;  // 0 circle, 1 square
  friend bool operator==(const TExtraPoint&, const TExtraPoint&) = default;
};

struct TExtraLine {
  bool Active = false;
  long double X1 = 0.0L;
  long double Y1 = 0.0L;
  long double X2 = 1.0L;
  long double Y2 = 1.0L;
  bool ArrowStart = false;
  bool ArrowEnd = false;
  TExtraColor Color = ExtraBlack;
  std::int32_t Thickness = 1;   // 1..25 pixels
  std::int32_t StyleIndex = 0;  // solid, dash, dot, dash-dot, dash-dot-dot
  friend bool operator==(const TExtraLine&, const TExtraLine&) = default;
};

struct TExtraLabel {
  bool Active = false;
  long double X = 0.0L;  // the text's top-left corner
  long double Y = 0.0L;
  std::int32_t RotationAngle = 0;  // 0..360 degrees, counter-clockwise
  std::string FontName = "Times New Roman";
  std::int32_t FontPointSize = 10;  // 6..76
  TExtraColor FontColor = ExtraBlack;
  TExtraColor BackgroundColor = ExtraWhite;
  bool FontBold = false;
  bool FontItalic = false;
  bool FontUnderline = false;
  std::string TextMessage = "Label Text";
  friend bool operator==(const TExtraLabel&, const TExtraLabel&) = default;
};

struct TDrawingExtras {
  OneBased<TExtraPoint, ExtraItemCount> ExtraPoints;
  OneBased<TExtraLine, ExtraItemCount> ExtraLines;
  OneBased<TExtraLabel, ExtraItemCount> ExtraLabels;
  bool ExtrasEnabled = true;
  friend bool operator==(const TDrawingExtras&, const TDrawingExtras&) = default;
};

}  // namespace kvo
