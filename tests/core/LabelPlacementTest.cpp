/*
 * Checks where PlaceLabel puts the top-left corner of a point's label for each code stored in
 * TPlacementCodes, and how LabelPosition clamps corners at the pixel range. A code's tens digit
 * picks one of eight directions, counterclockwise from east. Its units digit is how many character
 * widths or heights the label moves. Any other code leaves the corner on the point.
 */
#include "core/LabelPlacement.h"
#include "graph/RecordingCanvas.h"

#include <gtest/gtest.h>

#include <string>

namespace kvo {
namespace {

// The recording canvas: "X" is 7 wide, "(" 13 high, and "(8, 4)" 42 by 13 (half height 6).
constexpr TPoint Point{100, 200};
constexpr int W = 42;
constexpr int HalfH = 6;

TEST(LabelPlacement, EveryDirectionAndStretch) {
  const struct {
    std::int32_t code;
    const char* what;
    TPoint corner;
  } cases[] = {
      {11, "east", {100 + 7, 200 - HalfH}},
      {21, "north-east", {100 + 7, 200 - HalfH - 13}},
      {31, "north", {100 - W / 2, 200 - HalfH - 13}},
      {41, "north-west", {100 - 7 - W, 200 - HalfH - 13}},
      {51, "west", {100 - 7 - W, 200 - HalfH}},
      {61, "south-west", {100 - 7 - W, 200 - HalfH + 13}},
      {71, "south", {100 - W / 2, 200 - HalfH + 13}},
      {81, "south-east", {100 + 7, 200 - HalfH + 13}},
      {23, "north-east, stretch 3", {100 + 21, 200 - HalfH - 39}},
      {59, "west, stretch 9", {100 - 63 - W, 200 - HalfH}},
      {20, "north-east, stretch 0: centred on the row, left on the point", {100, 200 - HalfH}},
      {0, "no direction", Point},
      {9, "direction 0", Point},
      {95, "direction 9", Point},
      {-21, "negative code", Point},
      {2147483647, "huge code", Point},
  };
  TPlacementCodes codes;
  for (const auto& c : cases) {
    TRecordingCanvas canvas;
    // SetCode accepts every code here, even negative and huge ones. One codes object is reused, so
    // each case overwrites the code of the pair (2, 1).
    ASSERT_TRUE(codes.SetCode(2, 1, c.code));
    const TPoint corner = PlaceLabel(canvas, codes, Point, 2, 1, "(8, 4)");
    EXPECT_EQ(corner, c.corner) << c.what << " (code " << c.code << ")";
  }
}

TEST(LabelPlacement, ThePairIsLookedUpInEitherOrder) {
  TPlacementCodes codes;
  ASSERT_TRUE(codes.SetCode(3, 13, 51));
  TRecordingCanvas canvas;
  // Code 51 is west, stretch 1: the corner sits 7 plus the 42 width left of the point, vertically
  // centred on its row.
  const TPoint expected{100 - 7 - W, 200 - HalfH};
  EXPECT_EQ(PlaceLabel(canvas, codes, Point, 13, 3, "(8, 4)"), expected);
  EXPECT_EQ(PlaceLabel(canvas, codes, Point, 3, 13, "(8, 4)"), expected);
  // The untouched pairs keep the start-up code: one "X" right, one "(" above centre.
  EXPECT_EQ(PlaceLabel(canvas, codes, Point, 2, 1, "(8, 4)"), (TPoint{107, 181}));
}

TEST(LabelPlacement, AnInvalidPairPutsTheCornerOnThePoint) {
  TPlacementCodes codes;
  TRecordingCanvas canvas;
  // The pairs (0, 1) and (4, 4) have no code, so the corner is the point itself.
  EXPECT_EQ(PlaceLabel(canvas, codes, Point, 0, 1, "(8, 4)"), Point);
  EXPECT_EQ(PlaceLabel(canvas, codes, Point, 4, 4, "(8, 4)"), Point);
}

TEST(LabelPlacement, PositionsAtTheEdgeOfThePixelRangeDoNotOverflow) {
  const TLabelUnits huge{2000000000, 2000000000};
  const TPoint far{PixelLimit, -PixelLimit};
  // Code 19 is east, stretch 9. PixelLimit plus nine 2000000000 widths is clamped to the int32
  // maximum, while y is the point less half of the 2000000000 height.
  EXPECT_EQ(LabelPosition(far, 19, huge, 2000000000, 2000000000), (TPoint{2147483647, -PixelLimit - 1000000000}));
  // Code 69, south-west with stretch 9, pushes x below and y above the int32 range, and both come
  // back clamped rather than wrapped.
  EXPECT_EQ(LabelPosition(far, 69, huge, 2000000000, 2000000000), (TPoint{-2147483647 - 1, 2147483647}));
}

}  // namespace
}  // namespace kvo
