#pragma once
// The rows of the "Table of Objective Function Values" and its clipboard text.

#include "core/Messages.h"
#include "core/ProgramState.h"
#include "core/ReportText.h"

#include <string>

namespace kvo {

inline constexpr const char* TableNotWellDefinedMessage = "Sorry, but your problem is not well-defined!";

// The heading row and one row per intersection point, with the optimum marked. Without an
// active line or without a feasible vertex, reports why and returns the heading alone.
// Stores each row's point as the last point.
TReportRows GenerateTheReport(TProgramState& state, TMessages& messages);

// Whether the rows hold more than the heading: otherwise the table is not shown and
// TableNotWellDefinedMessage is reported.
bool TableHasPoints(const TReportRows& rows);

// The problem written out, an empty line and the rows as they stand (the user may have
// edited cells), in fixed columns; every line ends with CR LF.
std::string TableOfValuesClipboardText(const TCons& problem, const TReportRows& rows);

}  // namespace kvo
