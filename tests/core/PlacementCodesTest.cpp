/*
 * Checks TPlacementCodes, which holds one label placement code per unordered pair of lines, and
 * the helpers that split a code into a compass direction and a stretch. PairIndex numbers the
 * pairs row by row. Code and SetCode accept the two indices in either order and refuse equal
 * indices or indices outside 1..LineCount.
 */
#include "core/PlacementCodes.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace kvo {
namespace {

TEST(PlacementCodes, PairIndexNumbersThePairsInOrder) {
  struct Case {
    int i, j, k;
  };
  // Row i holds the pairs (i, i+1) up to (i, 14), so row 1 takes 1..13 and (2, 3) follows at 14;
  // swapped indices give the same number.
  const Case cases[] = {{1, 2, 1}, {1, 3, 2}, {1, 14, 13}, {2, 3, 14}, {2, 14, 25}, {3, 4, 26}, {13, 14, 91},
                        {2, 1, 1}, {14, 13, 91}};
  for (const auto& c : cases)
    EXPECT_EQ(TPlacementCodes::PairIndex(c.i, c.j), c.k) << "(" << c.i << "," << c.j << ")";

  // Walking the pairs in order gives 1, 2, ..., 91 with no gap and no repeat.
  int expected = 0;
  std::set<int> seen;
  for (int i = 1; i <= LineCount; ++i)
    for (int j = i + 1; j <= LineCount; ++j) {
      const auto k = TPlacementCodes::PairIndex(i, j);
      ASSERT_TRUE(k.has_value()) << "(" << i << "," << j << ")";
      EXPECT_EQ(*k, ++expected) << "(" << i << "," << j << ")";
      seen.insert(*k);
    }
  // Each index is distinct, so counting them gives PlacementPairCount.
  EXPECT_EQ(seen.size(), static_cast<std::size_t>(PlacementPairCount));
}

TEST(PlacementCodes, InvalidPairsAreRefused) {
  struct Case {
    int i, j;
  };
  const Case cases[] = {{1, 1}, {14, 14}, {0, 1}, {1, 0}, {1, 15}, {15, 1}, {-3, 2}, {100, 200}};
  TPlacementCodes codes;
  // A second default object lets the final comparison show that the refused SetCode calls changed
  // no stored code.
  const TPlacementCodes untouched;
  for (const auto& c : cases) {
    const std::string pair = "(" + std::to_string(c.i) + "," + std::to_string(c.j) + ")";
    EXPECT_FALSE(TPlacementCodes::PairIndex(c.i, c.j).has_value()) << pair;
    EXPECT_FALSE(codes.Code(c.i, c.j).has_value()) << pair;
    EXPECT_FALSE(codes.SetCode(c.i, c.j, 57)) << pair;
  }
  EXPECT_EQ(codes, untouched);
}

TEST(PlacementCodes, EitherOrderAddressesOneCode) {
  TPlacementCodes codes;
  for (int i = 1; i <= LineCount; ++i)
    for (int j = 1; j <= LineCount; ++j)
      if (i != j) {
        EXPECT_EQ(codes.Code(i, j), DefaultPlacementCode) << "(" << i << "," << j << ")";
      }

  // Codes set with the indices reversed are read back in the other order.
  EXPECT_TRUE(codes.SetCode(14, 13, 73));
  EXPECT_TRUE(codes.SetCode(2, 5, 42));
  EXPECT_EQ(codes.Code(13, 14), 73);
  EXPECT_EQ(codes.Code(5, 2), 42);
  EXPECT_EQ(codes.Code(12, 14), DefaultPlacementCode);
  EXPECT_EQ(codes.Code(2, 6), DefaultPlacementCode);

  codes.SetAll(55);
  for (int i = 1; i <= LineCount; ++i)
    for (int j = i + 1; j <= LineCount; ++j) EXPECT_EQ(codes.Code(j, i), 55) << "(" << j << "," << i << ")";
}

TEST(PlacementCodes, DirectionNamesAndCodeParts) {
  const char* names[] = {"East", "North-East", "North", "North-West", "West", "South-West", "South", "South-East"};
  // Directions 1 to 8 run anticlockwise from East; 0 and 9 have no name.
  for (int d = 1; d <= 8; ++d) EXPECT_EQ(PlacementDirectionName(d), names[d - 1]) << d;
  EXPECT_FALSE(PlacementDirectionName(0).has_value());
  EXPECT_FALSE(PlacementDirectionName(9).has_value());
  EXPECT_EQ(PlacementDirection(DefaultPlacementCode), 2);
  EXPECT_EQ(PlacementStretch(DefaultPlacementCode), 1);
  // A code is direction times ten plus stretch: 85 is direction 8, South-East, with stretch 5.
  EXPECT_EQ(PlacementDirection(85), 8);
  EXPECT_EQ(PlacementStretch(85), 5);
}

}  // namespace
}  // namespace kvo
