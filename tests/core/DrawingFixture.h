#pragma once
// The drawing area the problem drawing tests use: the default extent drawn into 928 × 664
// with the default border 2, so the viewport is (2, 2, 924, 660) at 40 pixels per unit
// both ways.

#include "core/ProgramState.h"
#include "graph/RecordingCanvas.h"

#include <cmath>
#include <vector>

namespace kvo::test {

inline constexpr int DrawWidth = 928;
inline constexpr int DrawHeight = 664;
inline int Column(long double x) { return static_cast<int>(std::lround(2 + (x + 2) * 40)); }
inline int Row(long double y) { return static_cast<int>(std::lround(2 + (15 - y) * 40)); }
inline TPoint Pixel(long double x, long double y) { return {Column(x), Row(y)}; }

// Only the given lines active, numbered from 1.
inline TProgramState StateWithLines(std::initializer_list<TConstraint> lines) {
  TProgramState state;
  for (auto& line : state.Problem.Constraints) line.Active = false;
  int n = 0;
  for (const TConstraint& line : lines) state.Problem.Constraints[++n] = line;
  return state;
}

inline std::vector<TCanvasCall> CallsWhere(const TRecordingCanvas& canvas, TCanvasCallKind kind,
                                           const auto& predicate) {
  std::vector<TCanvasCall> calls;
  for (const TCanvasCall& call : canvas.Calls)
    if (call.Kind == kind && predicate(call)) calls.push_back(call);
  return calls;
}

}  // namespace kvo::test
