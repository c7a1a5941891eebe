// Every edit of the problem recomputes it and repaints the graph, and panning repaints
// at every mouse move: both must stay far below a frame even with all fourteen lines.
#include "core/CapturedMessages.h"
#include "core/PaintGraph.h"
#include "core/ProgramState.h"
#include "core/Recompute.h"
#include "graph/RecordingCanvas.h"

#include <benchmark/benchmark.h>

namespace {

// Ten user lines around a decagon, all four bounds on: 91 intersections, a closed region.
kvo::TProgramState FullProblem() {
  kvo::TProgramState state;
  state.Options.AutoUpperBounds = true;
  state.Options.UpperXBoundText = state.Options.UpperYBoundText = "20";
  for (int n = 1; n <= kvo::UserLineCount; ++n)
    state.Problem.Constraints[n] = {static_cast<long double>(n), static_cast<long double>(11 - n),
                                    static_cast<long double>(10 * n + 7), true, true};
  return state;
}

void BM_RecomputeDefaultProblem(benchmark::State& bench) {
  kvo::TProgramState state;
  kvo::TCapturedMessages messages;
  for (auto _ : bench) {
    kvo::RecomputeProblem(state, messages);
    benchmark::DoNotOptimize(state.Problem.FeasibleVertices.data());
  }
}
BENCHMARK(BM_RecomputeDefaultProblem);

void BM_RecomputeFourteenLines(benchmark::State& bench) {
  kvo::TProgramState state = FullProblem();
  kvo::TCapturedMessages messages;
  for (auto _ : bench) {
    kvo::RecomputeProblem(state, messages);
    benchmark::DoNotOptimize(state.Problem.FeasibleVertices.data());
  }
}
BENCHMARK(BM_RecomputeFourteenLines);

void BM_PaintFourteenLines(benchmark::State& bench) {
  kvo::TProgramState state = FullProblem();
  kvo::TCapturedMessages messages;
  kvo::RecomputeProblem(state, messages);
  for (auto _ : bench) {
    kvo::TRecordingCanvas canvas;
    kvo::PaintGraph(canvas, 1200, 860, state, messages);
    benchmark::DoNotOptimize(canvas.Calls.data());
  }
}
BENCHMARK(BM_PaintFourteenLines);

}  // namespace
