/*
 * Turns a pair of lines' placement code into a label's top-left corner. The code's direction picks
 * one of eight positions around the point. Its stretch multiplies steps measured in the canvas's
 * current font.
 */
#include "core/LabelPlacement.h"

#include "graph/PixelRounding.h"

namespace kvo {

TLabelUnits LabelUnits(TCanvas& canvas) { return {canvas.TextWidth("X"), canvas.TextHeight("(")}; }

TPoint LabelPosition(TPoint point, std::int32_t code, TLabelUnits units, std::int32_t textWidth,
                     std::int32_t textHeight) {
  const std::int32_t direction = PlacementDirection(code);
  if (direction < 1 || direction > 8) return point;
  // Directions 1..8 come only from codes 10..89, so the stretch is a digit 0..9.
  const std::int64_t s = PlacementStretch(code);
  const std::int64_t px = point.X;
  const std::int64_t py = point.Y;
  // Products and sums are done in 64 bits, so large coordinates or stretches cannot overflow
  // before ClampToInt32 brings the result back into range.
  const std::int64_t sideways = std::int64_t{units.XWidth} * s;
  const std::int64_t upDown = std::int64_t{units.ParenHeight} * s;
  const std::int64_t centredTop = py - textHeight / 2;
  const std::int64_t east = px + sideways;
  const std::int64_t west = px - sideways - textWidth;
  const std::int64_t middle = px - textWidth / 2;
  std::int64_t left = px;
  std::int64_t top = py;
  switch (direction) {
    // Direction 1 is east and vertically centred; the count then goes anticlockwise on screen
    // through north-east, north and so on to south-east. Example: point (100, 50), units 8 by 12,
    // stretch 2, text 40 by 10 and direction 2 give left 116 and top 45 - 24 = 21.
    case 1: left = east; top = centredTop; break;
    case 2: left = east; top = centredTop - upDown; break;
    case 3: left = middle; top = centredTop - upDown; break;
    case 4: left = west; top = centredTop - upDown; break;
    case 5: left = west; top = centredTop; break;
    case 6: left = west; top = centredTop + upDown; break;
    case 7: left = middle; top = centredTop + upDown; break;
    case 8: left = east; top = centredTop + upDown; break;
  }
  return {ClampToInt32(left), ClampToInt32(top)};
}

TPoint PlaceLabel(TCanvas& canvas, const TPlacementCodes& codes, TPoint point, int line1, int line2,
                  std::string_view text) {
  const std::int32_t code = codes.Code(line1, line2).value_or(0);
  return LabelPosition(point, code, LabelUnits(canvas), canvas.TextWidth(text), canvas.TextHeight(text));
}

}  // namespace kvo
