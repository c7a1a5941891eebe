#pragma once
// The text of the Solve command's message box.

#include "core/Cons.h"

#include <string>

namespace kvo {

enum class TSolveMessageKind {
  None,         // the problem asks for neither direction: nothing is shown
  Information,  // the optimum
  Error,        // no feasible vertex to test
};

struct TSolveMessage {
  TSolveMessageKind Kind = TSolveMessageKind::None;
  std::string Text;  // CR LF line breaks
};

// The optimum of each direction the problem asks for, with notes on lines along which
// it holds. A direction that is unbounded on an open region reads "The maximum objective
// function value is unbounded on the feasible region." (or minimum) in place of its
// X, Y and F(X,Y) lines; asked for both directions, that sentence and a line break stand
// where the direction's block would be, and its constant-along-line notes are left out.
TSolveMessage SolveMessage(const TCons& problem);

}  // namespace kvo
