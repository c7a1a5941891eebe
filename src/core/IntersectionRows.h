#pragma once
// The rows of intersection points that the problem report and the table of values show.

#include "core/Cons.h"
#include "core/Optimum.h"
#include "core/ReportText.h"

namespace kvo {

// "Source of the Point:", "X", "Y" and the objective A*X  +  B*Y (result format).
TReportRow IntersectionHeadingRow(const TCons& problem);

// The heading and one row per intersection in list order: "Intersection Lines 1 & 2
// feasible;" with "   Minimum !" / "   Maximum !" (when the problem asks for that
// direction) and " *" for each line of that optimum along which this point's value holds,
// on every row at the optimum's point; then X, Y and the value in the result format.
// An unbounded direction marks no row.
TReportRows IntersectionRows(const TCons& problem, const TOptimum& optimum);

}  // namespace kvo
