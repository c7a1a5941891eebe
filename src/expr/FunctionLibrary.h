#pragma once
// The values and domain rules of the named functions. A function outside its domain
// fills `failure` with its description and detail; its value is then meaningless.
// Values beyond the long double range come back infinite; the evaluator reports them.

#include "expr/FunctionNames.h"
#include "expr/RandomGenerator.h"

#include <optional>
#include <string>

namespace kvo {

struct TEvalFailure {
  std::string Description;
  std::string Detail;
};

// " X=" and the value in the full-precision format: the usual detail of a failure.
std::string DetailX(long double x);

long double ApplyUnaryFunction(TFunctionId id, long double x, std::optional<TEvalFailure>& failure);
long double ApplyBinaryFunction(TFunctionId id, long double a, long double b, TRandomGenerator& random,
                                std::optional<TEvalFailure>& failure);
long double ApplyTernaryFunction(TFunctionId id, long double a, long double b, long double c);

}  // namespace kvo
