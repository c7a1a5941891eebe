#pragma once
// The one linear programming problem the program shows.

#include "core/OneBased.h"
#include "graph/WorldGraph.h"

#include <cstdint>
#include <vector>

namespace kvo {

inline constexpr int LineCount = 14;     // lines 1..10 the user's, 11..14 the automatic bounds
inline constexpr int UserLineCount = 10;
inline constexpr int UpperBoundYLine = 11;  // y <= value
inline constexpr int UpperBoundXLine = 12;  // x <= value
inline constexpr int LowerBoundXLine = 13;  // x >= value
inline constexpr int LowerBoundYLine = 14;  // y >= value

// A·x + B·y <= C when LessThan, else A·x + B·y >= C.
struct TConstraint {
  long double A = 1.0L;
  long double B = 1.0L;
  long double C = 1.0L;
  bool LessThan = true;
  bool Active = false;
  friend bool operator==(const TConstraint&, const TConstraint&) = default;
};

struct TIntersectionPoint {
  long double X = 0.0L;
  long double Y = 0.0L;
  std::int32_t Line1 = 0;  // the higher-numbered line
  std::int32_t Line2 = 0;  // the lower-numbered line
  bool Feasible = false;
  bool Used = false;
  friend bool operator==(const TIntersectionPoint&, const TIntersectionPoint&) = default;
};

struct TObjectiveFunction {
  long double A = 2.0L;
  long double B = 3.0L;
  friend bool operator==(const TObjectiveFunction&, const TObjectiveFunction&) = default;
};

using TConstraintLines = OneBased<TConstraint, LineCount>;

class TCons {
 public:
  // The default problem: x + y <= 12, 2x + y <= 20, x + 3y <= 30; maximise and minimise 2x + 3y.
  TCons();

  TConstraintLines Constraints;
  TObjectiveFunction ObjectiveFunction;
  bool Maximize = true;
  bool Minimize = true;
  std::vector<TIntersectionPoint> FeasibleVertices;
  std::vector<TIntersectionPoint> Intersections;
  bool FeasibleClosed = false;
  TConstraintLines DisplayConstraints;
  std::vector<TIntersectionPoint> DisplayVertices;
  std::vector<TIntersectionPoint> DisplayIntersections;
  bool DisplayClosed = false;
  TWorldGraph WorldGraph;
};

}  // namespace kvo
