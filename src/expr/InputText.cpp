#include "expr/InputText.h"

#include "expr/Function.h"

namespace kvo {

TInputValue EvaluateInputText(std::string_view text, TRandomGenerator& random) {
  std::string repaired(text);
  // The whole rest is kept, however long: cutting it could silently change the value.
  if (text.starts_with("."))
    repaired = "0" + repaired;
  else if (text.starts_with("-."))
    repaired = "-0." + std::string(text.substr(2));

  TFunction function(repaired, OnlyX, random);
  TInputValue result;
  if (function.ParseError) {
    result.Message = function.ErrorMessage;
    return result;
  }
  function.Evaluate(0.0L);
  if (function.EvalError) {
    result.Message = function.ErrorDetail;
    return result;
  }
  result.Ok = true;
  result.Value = function.ResultValue;
  return result;
}

}  // namespace kvo
