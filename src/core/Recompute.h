#pragma once
// The pipeline run after every change of the problem.

#include "core/Messages.h"
#include "core/ProgramState.h"

namespace kvo {

// Installs the automatic bound lines from the options (each bound text evaluated in the
// order lower y, lower x, upper x, upper y; a text that does not evaluate is reported
// and gives the bound 1), rebuilds the intersections and the feasible polygon, and, when
// the option is on, drops redundant lines until none is left.
void RecomputeProblem(TProgramState& state, TMessages& messages);

}  // namespace kvo
