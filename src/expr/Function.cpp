#include "expr/Function.h"

namespace kvo {

TFunction::TFunction(std::string_view text, TVariableSet variables, TRandomGenerator& random) : Random(&random) {
  Parse(text, variables);
}

}  // namespace kvo
