#pragma once
// Small problems for the solver tests: the user's lines from 1 up, nothing else active.

#include "core/ProgramState.h"

#include <initializer_list>
#include <string>

namespace kvo::test {

struct TLine {
  long double A, B, C;
  bool LessThan;
};
inline constexpr bool LE = true;
inline constexpr bool GE = false;

struct TDirection {
  bool Maximize;
  bool Minimize;
};
inline constexpr TDirection MaximizeOnly{true, false};
inline constexpr TDirection MinimizeOnly{false, true};
inline constexpr TDirection BothDirections{true, true};

// Lines 1, 2, ... as given; the options keep their start-up states (lower bounds on).
inline TProgramState MakeState(std::initializer_list<TLine> lines, long double objectiveA, long double objectiveB,
                               TDirection direction) {
  TProgramState state;
  for (auto& line : state.Problem.Constraints) line.Active = false;
  int n = 0;
  for (const TLine& line : lines) state.Problem.Constraints[++n] = {line.A, line.B, line.C, line.LessThan, true};
  state.Problem.ObjectiveFunction = {objectiveA, objectiveB};
  state.Problem.Maximize = direction.Maximize;
  state.Problem.Minimize = direction.Minimize;
  return state;
}

// "(8, 4) 2&1" for each vertex, to compare walks in one message.
inline std::string Describe(const std::vector<TIntersectionPoint>& points) {
  std::string text;
  for (const auto& p : points) {
    if (!text.empty()) text += ", ";
    text += "(" + std::to_string(static_cast<double>(p.X)) + ", " + std::to_string(static_cast<double>(p.Y)) + ") " +
            std::to_string(p.Line1) + "&" + std::to_string(p.Line2);
  }
  return text;
}

}  // namespace kvo::test
