#pragma once
// The drawing extras as text lines "Points[i].Key = value", "Lines[i]...", "Labels[i]...",
// kept in problem files and in extras files of their own.

#include "core/Messages.h"
#include "extras/DrawingExtras.h"

#include <string>
#include <vector>

namespace kvo {

// Appends all 60 items, active or not: the 20 points, then the lines, then the labels,
// ten or so lines each (600 lines).
void WriteDrawingExtras(const TDrawingExtras& extras, std::vector<std::string>& lines);

// Applies one line as read from a file (case as written). Comment lines are ignored.
// A line that names no item or key, an index outside 1..20 or a value that is not the
// number its key needs is reported with `lineNumber`, leaves the item unchanged and
// returns true: the stop flag, on which the extras file reader stops.
bool ReadDrawingExtrasLine(const std::string& line, int lineNumber, TDrawingExtras& extras, TMessages& messages);

}  // namespace kvo
