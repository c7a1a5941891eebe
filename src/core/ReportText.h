#pragma once
// Pieces shared by the problem report and the table of values: the problem written out
// and rows of four cells laid out in fixed columns. Lines end with CR LF.

#include "core/Cons.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace kvo {

// Source of the point, X, Y, objective value.
using TReportRow = std::array<std::string, 4>;
using TReportRows = std::vector<TReportRow>;

// Appends blanks until the line is at least `width` characters long.
void PadTo(std::string& line, std::size_t width);

// Cell 0, then cells 1, 2 and 3 from columns 56, 66 and 76 (counting from 1); a long cell
// pushes the next one along. An empty last cell adds no padding. No line end.
std::string ColumnLine(const TReportRow& row);

// "Objective Function = 2*X + 3*Y" and one "Constraint #n :  ..." line per active line,
// numbered by the count of active lines, each ending with CR LF. Numbers in full
// precision (FloatToStr).
std::string ProblemStatementText(const TCons& problem);

}  // namespace kvo
