#pragma once
// The world graph's own picture: lattice grid, axes with scale marks and values, the
// values of the four edges and the border, and the background fill under everything.

#include "graph/Canvas.h"
#include "graph/WorldGraph.h"

#include <cstdint>

namespace kvo {

// Fills (0, 0, width, height) with the colour; the canvas brush is put back afterwards.
void FillBackground(TCanvas& canvas, std::int32_t width, std::int32_t height, TColor color);

// Grid, axes, extent values and border as the world graph's switches ask, in the drawing
// rectangle (left, top, width, height); the viewport is the rectangle inset by
// BorderThickness. Pen and font are left as found; the brush is left with the background
// colour after the axes or extent values and hollow after the border.
void DrawBackground(TCanvas& canvas, TWorldGraph& graph, std::int32_t left, std::int32_t top, std::int32_t width,
                    std::int32_t height);

// The steps of DrawBackground, each on the rectangle it is given; each sets the viewport
// to that rectangle first.
void DrawGrid(TCanvas& canvas, TWorldGraph& graph, std::int32_t left, std::int32_t top, std::int32_t width,
              std::int32_t height);
void DrawAxes(TCanvas& canvas, TWorldGraph& graph, std::int32_t left, std::int32_t top, std::int32_t width,
              std::int32_t height);
void DrawExtentValues(TCanvas& canvas, TWorldGraph& graph, std::int32_t left, std::int32_t top, std::int32_t width,
                      std::int32_t height);
void DrawBorder(TCanvas& canvas, TWorldGraph& graph, std::int32_t left, std::int32_t top, std::int32_t width,
                std::int32_t height);

}  // namespace kvo
