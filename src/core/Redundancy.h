#pragma once
// Constraint lines that the feasible region does not need.

#include "core/Cons.h"

#include <string>

namespace kvo {

struct TRedundantLines {
  std::string List;      // "#4,  #5": the redundant lines still active
  int MadeInactive = 0;  // how many lines were switched off
};

// A line is redundant when it is a boundary line (Line1 or Line2) of no vertex. When the
// whole region is one point, every line through that point is needed. Nothing is
// redundant without a vertex. With `removeRedundant` the lines are made inactive and so
// not listed.
TRedundantLines CollectRedundant(TCons& problem, bool removeRedundant);

// The same on the display copy: redundant lines are always made inactive and listed.
TRedundantLines CollectDisplayRedundant(TCons& problem);

}  // namespace kvo
