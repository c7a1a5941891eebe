// Every numeric input box converts its text through the formula language, and the
// bound texts are converted again at every recomputation of the problem.
#include "expr/Function.h"
#include "expr/InputText.h"

#include <benchmark/benchmark.h>

namespace {

void BM_EvaluateInputText(benchmark::State& state) {
  kvo::TRandomGenerator random;
  for (auto _ : state) benchmark::DoNotOptimize(kvo::EvaluateInputText("SQRT(2)*PI/3 + ROUND(1.2345E2, 2) - 4^0.5", random));
}
BENCHMARK(BM_EvaluateInputText);

void BM_EvaluateParsedFormula(benchmark::State& state) {
  kvo::TRandomGenerator random;
  kvo::TFunction function("SIN(X)^2 + COS(X)^2 + LN(ABS(X)+1)", kvo::OnlyX, random);
  long double x = 0.5L;
  for (auto _ : state) {
    function.Evaluate(x);
    benchmark::DoNotOptimize(function.ResultValue);
    x = x < 90.0L ? x + 0.25L : 0.5L;
  }
}
BENCHMARK(BM_EvaluateParsedFormula);

}  // namespace
