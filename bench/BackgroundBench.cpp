// DrawBackground runs at every repaint, and while panning at every mouse move; a dense
// grid or scale must cost no more than the lines it draws.
#include "graph/Background.h"
#include "graph/RecordingCanvas.h"

#include <benchmark/benchmark.h>

namespace {

void DrawRepeatedly(benchmark::State& state, kvo::TWorldGraph& graph) {
  graph.PrintXYExtentValues = true;
  for (auto _ : state) {
    kvo::TRecordingCanvas canvas;
    kvo::DrawBackground(canvas, graph, 0, 0, 1200, 860);
    benchmark::DoNotOptimize(canvas.Calls.data());
  }
}

void BM_BackgroundDefaults(benchmark::State& state) {
  kvo::TWorldGraph graph;
  DrawRepeatedly(state, graph);
}
BENCHMARK(BM_BackgroundDefaults);

// Spacings far below a pixel: the passes thin to one line per 4w (4h) pixels.
void BM_BackgroundDense(benchmark::State& state) {
  kvo::TWorldGraph graph;
  graph.WorldXScale = graph.WorldYScale = 1e-9L;
  graph.HorizontalGridSpacing = graph.VerticalGridSpacing = 1e-9L;
  DrawRepeatedly(state, graph);
}
BENCHMARK(BM_BackgroundDense);

}  // namespace
