#include "core/PaintGraph.h"

#include "graph/Background.h"

namespace kvo {

void PaintGraph(TCanvas& canvas, std::int32_t width, std::int32_t height, TProgramState& state, TMessages& /*messages*/) {
  TWorldGraph& graph = state.Problem.WorldGraph;
  FillBackground(canvas, width, height, graph.BackgroundColor);
  DrawBackground(canvas, graph, 0, 0, width, height);
}

}  // namespace kvo
