#pragma once
// The scaled coordinate system of the graph and every appearance setting of it.

#include "graph/DrawingTypes.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kvo {

// Numeric display format kinds. Files may also carry 3 (number) and 4 (currency).
enum TFormatKind : int { FormatGeneral = 0, FormatScientific = 1, FormatFixed = 2, FormatNumber = 3, FormatCurrency = 4 };

// Pixel results of the mapping never leave this range, so they fit any drawing surface.
inline constexpr std::int32_t PixelLimit = 32766;

class TWorldGraph {
 public:
  TWorldGraph();

  long double WorldXMinimum = -2.0L;
  long double WorldXMaximum = 21.1L;
  long double WorldYMinimum = -1.5L;
  long double WorldYMaximum = 15.0L;
  std::int32_t ViewLeft = 0;
  std::int32_t ViewTop = 0;
  std::int32_t ViewWidth = 100;
  std::int32_t ViewHeight = 100;
  long double WorldXScale = 1.0L;   // < 0: no X axis; 0: X axis without marks
  bool PrintXScaleValues = true;
  long double WorldYScale = 1.0L;
  bool PrintYScaleValues = true;
  long double WorldOriginX = 0.0L;
  long double WorldOriginY = 0.0L;
  bool ZeroBasedScales = true;
  bool ZeroBasedGrid = true;
  long double HorizontalGridSpacing = 1.0L;
  long double VerticalGridSpacing = 1.0L;
  bool AuxGridFlag = false;
  bool RectangularAxes = true;
  bool HorzVertGrid = true;
  bool TrueAspect = true;
  std::int32_t BorderThickness = 2;
  long double XPixelsPerUnit = 0.0L;  // derived by SetViewport
  long double YPixelsPerUnit = 0.0L;
  TColor BackgroundColor = 0xFFFFFF;
  TPen CurvePen{0x000000, 1, TPenStyle::Solid, TPenMode::Copy};
  bool ConnectedCurve = true;
  TPen XYAxesPen{0xFF0000, 2, TPenStyle::Solid, TPenMode::Copy};
  TPen HorzVertGridPen{0xFFFF00, 1, TPenStyle::Dot, TPenMode::Copy};
  TPen MarkerPen{0xFFFF00, 1, TPenStyle::Solid, TPenMode::Xor};
  TColor FeasibleInteriorColor = 0x00FF00;
  TBrushStyle FeasibleBrushStyle = TBrushStyle::Solid;
  TColor LineLabelColor = 0x00FFFF;
  TColor LineBorderColor = 0x0000FF;
  std::int32_t SignificantDigits = 5;
  std::int32_t DecimalPlaces = 5;
  std::int32_t NumericFormat = FormatGeneral;
  std::int32_t ScaleSignificantDigits = 3;
  std::int32_t ScaleDecimalPlaces = 1;
  std::int32_t ScaleNumericFormat = FormatGeneral;
  TFont GraphFont;
  bool PrintXYExtentValues = false;
  bool SavedExtentFlag = false;
  long double DefaultXMinimum = -2.0L;
  long double DefaultXMaximum = 21.1L;
  long double DefaultYMinimum = -1.5L;
  long double DefaultYMaximum = 15.0L;

  void SetViewport(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height);
  std::int32_t WorldToPixelX(long double x) const;
  std::int32_t WorldToPixelY(long double y) const;
  long double PixelToWorldX(std::int32_t px) const;
  long double PixelToWorldY(std::int32_t py) const;

  int GetGridIndex() const;
  void SetGridIndex(std::int32_t code);
  void CycleGridIndex();

  void ForceExtentLabels();
  void RestoreExtentLabels();

  // Calculated results and graph labels, each in its own format settings.
  std::string FormatResult(long double value) const;
  std::string FormatScale(long double value) const;
};

// The sixteen standard colours, in the order dialogs show them.
struct TNamedColor {
  std::string_view Name;
  TColor Color;
};
extern const std::array<TNamedColor, 16> StandardColors;

std::optional<TColor> ColorIndexToColor(int index);
std::optional<int> ColorToColorIndex(TColor color);
// Name lookup ignores ASCII case, as files are read upper-cased.
std::optional<TColor> ColorFromName(std::string_view name);
std::optional<std::string_view> ColorName(TColor color);

}  // namespace kvo
