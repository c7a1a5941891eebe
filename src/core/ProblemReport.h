#pragma once
// The text of "Copy Problem and Solution to the Clipboard".

#include "core/Cons.h"

#include <string>

namespace kvo {

// The problem written out, an empty line and, when there are intersection points, the
// table of them in fixed columns with the optimum marked. Every line ends with CR LF.
std::string ProblemAndSolutionText(const TCons& problem);

}  // namespace kvo
