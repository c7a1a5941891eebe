#pragma once
// The one conversion through which every numeric input box turns its text into a
// number: a formula in which X stands for 0.

#include "expr/RandomGenerator.h"

#include <string>
#include <string_view>

namespace kvo {

struct TInputValue {
  long double Value = 0.0L;  // 0 unless Ok; always finite
  bool Ok = false;
  std::string Message;  // the parse message or the evaluation detail, when not Ok
};

// A leading "." reads as "0." and a leading "-." as "-0.".
TInputValue EvaluateInputText(std::string_view text, TRandomGenerator& random);

}  // namespace kvo
