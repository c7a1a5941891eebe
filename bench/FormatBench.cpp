// Every number on screen and in files goes through Format; a table of values or a
// redraw with many labels calls it thousands of times.
#include "graph/NumberFormat.h"

#include <benchmark/benchmark.h>

namespace {

constexpr long double Pi = 3.14159265358979323851L;

void BM_Format(benchmark::State& state) {
  const int kind = static_cast<int>(state.range(0));
  long double value = Pi;
  for (auto _ : state) {
    benchmark::DoNotOptimize(kvo::Format(value, kind, 5, 5));
    value *= 1.0001L;
  }
}
BENCHMARK(BM_Format)->Arg(0)->Arg(1)->Arg(2)->Arg(3);

void BM_FloatToStr(benchmark::State& state) {
  long double value = Pi;
  for (auto _ : state) {
    benchmark::DoNotOptimize(kvo::FloatToStr(value));
    value *= 1.0001L;
  }
}
BENCHMARK(BM_FloatToStr);

}  // namespace
