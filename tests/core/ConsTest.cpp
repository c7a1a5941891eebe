#include "core/Cons.h"

#include <gtest/gtest.h>

namespace kvo {
namespace {

TEST(Cons, DefaultProblem) {
  const TCons p;
  const TConstraint expected[] = {
      {1, 1, 12, true, true}, {2, 1, 20, true, true}, {1, 3, 30, true, true},
  };
  for (int n = 1; n <= 3; ++n) EXPECT_EQ(p.Constraints[n], expected[n - 1]) << "line " << n;
  for (int n = 4; n <= LineCount; ++n) EXPECT_EQ(p.Constraints[n], (TConstraint{1, 1, 1, true, false})) << "line " << n;
  EXPECT_EQ(p.ObjectiveFunction, (TObjectiveFunction{2, 3}));
  EXPECT_TRUE(p.Maximize);
  EXPECT_TRUE(p.Minimize);
  EXPECT_TRUE(p.Intersections.empty());
  EXPECT_TRUE(p.FeasibleVertices.empty());
  EXPECT_TRUE(p.DisplayIntersections.empty());
  EXPECT_TRUE(p.DisplayVertices.empty());
  EXPECT_FALSE(p.FeasibleClosed);
  EXPECT_FALSE(p.DisplayClosed);
}

}  // namespace
}  // namespace kvo
