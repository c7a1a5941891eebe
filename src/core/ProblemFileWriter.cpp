/*
 * Builds the problem file's text lines from the state: the constraints and objective, each world
 * graph setting through its field table, one alignment line per intersection, then the drawing
 * extras. The spellings are chosen so that the reader, after upper-casing, finds its keys again.
 */
#include "core/ProblemFile.h"

#include "core/WorldGraphFileFields.h"
#include "extras/DrawingExtrasLines.h"
#include "extras/TextFile.h"
#include "graph/NumberFormat.h"

#include <variant>

namespace kvo {
namespace {

// Problem booleans read "True" or "False", while world graph booleans read "TRUE" or "FALSE". When
// read back, both are judged only by whether they contain TRUE after upper-casing.
std::string ProblemBoolean(bool value) { return value ? "True" : "False"; }

std::string WorldGraphValueText(const TWorldGraphValue& value) {
  return std::visit(
      [](const auto& v) -> std::string {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, long double>)
          return FloatToStr(v);
        else if constexpr (std::is_same_v<T, bool>)
          return v ? "TRUE" : "FALSE";
        else if constexpr (std::is_same_v<T, TColor>)
          return std::string(NearestColorName(v));
        else if constexpr (std::is_same_v<T, std::string>)
          return WithoutLineBreaks(v);
        else
          return std::to_string(v);
      },
      value);
}

}  // namespace

void WriteProblem(const TCons& problem, std::vector<std::string>& lines) {
  const TWorldGraph& graph = problem.WorldGraph;
  // All LineCount lines are written, inactive ones too, so reading a saved file sets every line's
  // fields.
  for (int n = 1; n <= LineCount; ++n) {
    const TConstraint& line = problem.Constraints[n];
    const std::string key = "LP.Constraint[" + std::to_string(n) + "].";
    lines.push_back(key + "A = " + graph.FormatResult(line.A));
    lines.push_back(key + "B = " + graph.FormatResult(line.B));
    lines.push_back(key + "C = " + graph.FormatResult(line.C));
    lines.push_back(key + "Less Than = " + ProblemBoolean(line.LessThan));
    lines.push_back(key + "Active = " + ProblemBoolean(line.Active));
  }
  lines.push_back("LP.ObjectiveFunction.A = " + graph.FormatResult(problem.ObjectiveFunction.A));
  lines.push_back("LP.ObjectiveFunction.B = " + graph.FormatResult(problem.ObjectiveFunction.B));
  lines.push_back("LP.Maximize Objective Function = " + ProblemBoolean(problem.Maximize));
  lines.push_back("LP.Minimize Objective Function = " + ProblemBoolean(problem.Minimize));

  for (const auto& field : WorldGraphFields())
    lines.push_back("WorldGraph." + std::string(field.Key) + " = " + WorldGraphValueText(field.Get(graph)));
}

void WriteAlignments(const TCons& problem, const TPlacementCodes& codes, std::vector<std::string>& lines) {
  for (const auto& point : problem.Intersections) {
    // A pair that Code rejects falls back to the default code.
    const std::int32_t code = codes.Code(point.Line1, point.Line2).value_or(DefaultPlacementCode);
    // A direction outside 1..8 has no name; the line then reads back with the default one.
    const std::string_view direction = PlacementDirectionName(PlacementDirection(code)).value_or("");
    lines.push_back("ALIGN.[" + std::to_string(point.Line1) + "," + std::to_string(point.Line2) + "] @ " +
                    std::string(direction) + "; Stretch = " + std::to_string(PlacementStretch(code)));
  }
}

std::vector<std::string> ProblemFileLines(const TProgramState& state, const std::string& fullPath) {
  std::vector<std::string> lines{"Comment : File = " + fullPath};
  WriteProblem(state.Problem, lines);
  WriteAlignments(state.Problem, state.PlacementCodes, lines);
  WriteDrawingExtras(state.Extras, lines);
  return lines;
}

}  // namespace kvo
