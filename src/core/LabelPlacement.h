#pragma once
// Where the coordinate label of an intersection point goes: its pair of lines' placement
// code gives a compass direction and a stretch, in units of the label font's "X" width
// and "(" height.

#include "core/PlacementCodes.h"
#include "graph/Canvas.h"

#include <cstdint>
#include <string_view>

namespace kvo {

// The two steps of the stretch, measured in the current font.
struct TLabelUnits {
  std::int32_t XWidth = 0;       // width of "X": one step sideways
  std::int32_t ParenHeight = 0;  // height of "(": one step up or down
};

TLabelUnits LabelUnits(TCanvas& canvas);

// Top-left corner of a text of the given size placed by `code` around `point`. A code
// whose direction is not 1..8 puts the text's corner on the point itself.
TPoint LabelPosition(TPoint point, std::int32_t code, TLabelUnits units, std::int32_t textWidth,
                     std::int32_t textHeight);

// The same for the label `text` of the point where lines line1 and line2 meet, measured
// in the canvas's current font; an invalid pair counts as having no direction.
TPoint PlaceLabel(TCanvas& canvas, const TPlacementCodes& codes, TPoint point, int line1, int line2,
                  std::string_view text);

}  // namespace kvo
