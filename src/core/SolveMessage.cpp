/*
 * Builds the Solve message box text from the optimum found for the problem. It gives an error when
 * there are no feasible vertices and nothing when no direction is asked. Otherwise it gives one or
 * two result blocks, followed by notes naming the lines along which the optimum value is constant.
 * The rules for joining notes follow fixed wordings, so their line breaks differ between the
 * single-direction and both-directions cases.
 */
#include "core/SolveMessage.h"

#include "core/Messages.h"
#include "core/Optimum.h"

namespace kvo {

namespace {

constexpr const char* NoVerticesText =
    "Sorry; there are no intersection (feasible) points to test!\r\n"
    "The problem setup is either inconsistent or incomplete.";

std::string DirectionWord(bool maximum) { return maximum ? "maximum" : "minimum"; }

std::string UnboundedText(bool maximum) {
  return "The " + DirectionWord(maximum) + " objective function value is unbounded on the feasible region.";
}

// Heading, X, Y and F(X,Y), each line ending with a line break.
std::string OptimumBlock(const TCons& problem, const TOptimumPoint& best, bool maximum) {
  const TWorldGraph& graph = problem.WorldGraph;
  return "The " + DirectionWord(maximum) + " objective function value occurs when" + CRLF + "X = " +
         graph.FormatResult(best.X) + "  and" + CRLF + "Y = " + graph.FormatResult(best.Y) + CRLF +
         "F(X,Y) = " + graph.FormatResult(best.Value) + CRLF;
}

std::string ConstantNote(bool maximum, int line) {
  return "The " + DirectionWord(maximum) + " value is constant along line #" + std::to_string(line);
}

// The notes of one direction in the way a single-direction box words them: the first line
// tested opens with a line break, the second joins with one only after the first.
void AppendNotes(std::string& notes, const TOptimumPoint& best, bool maximum) {
  // This is an assignment, not an append: the first note replaces whatever the string held and
  // starts with CR LF.
  if (best.ConstantAlongLine1) notes = std::string(CRLF) + ConstantNote(maximum, best.Line1);
  if (best.ConstantAlongLine2) {
    // The second note is preceded by a single CR LF only when the first exists; standing alone, it
    // gets no leading break at all.
    if (!notes.empty()) notes += CRLF;
    notes += ConstantNote(maximum, best.Line2);
  }
}

// The maximum's notes after the minimum's in a box that shows both.
void AppendMaximumNotesAfterMinimum(std::string& notes, const TOptimumPoint& best) {
  for (const auto& [holds, line] : {std::pair{best.ConstantAlongLine1, best.Line1},
                                    std::pair{best.ConstantAlongLine2, best.Line2}}) {
    if (!holds) continue;
    if (!notes.empty()) notes += CRLF;
    // Each maximum note carries its own leading CR LF, plus one more when notes already exist,
    // which leaves a blank line between notes.
    notes += std::string(CRLF) + ConstantNote(true, line);
  }
}

std::string SingleDirectionText(const TCons& problem, const TOptimumPoint& best, bool maximum) {
  if (best.Unbounded) return UnboundedText(maximum);
  std::string notes;
  AppendNotes(notes, best, maximum);
  return OptimumBlock(problem, best, maximum) + notes;
}

std::string BothDirectionsText(const TCons& problem, const TOptimum& optimum) {
  std::string notes;
  if (!optimum.Minimum.Unbounded) AppendNotes(notes, optimum.Minimum, false);
  if (!optimum.Maximum.Unbounded) AppendMaximumNotesAfterMinimum(notes, optimum.Maximum);
  const auto block = [&](const TOptimumPoint& best, bool maximum) {
    // An unbounded direction contributes just its sentence and one CR LF in place of the
    // three-line X, Y, F(X,Y) block.
    return best.Unbounded ? UnboundedText(maximum) + CRLF : OptimumBlock(problem, best, maximum);
  };
  return block(optimum.Minimum, false) + CRLF + block(optimum.Maximum, true) + notes;
}

}  // namespace

TSolveMessage SolveMessage(const TCons& problem) {
  // This is checked before the directions, so the error shows even when neither direction is asked
  // for.
  if (problem.FeasibleVertices.empty()) return {TSolveMessageKind::Error, NoVerticesText};
  if (!problem.Maximize && !problem.Minimize) return {};
  const TOptimum optimum = FindOptimum(problem);
  if (problem.Maximize && problem.Minimize) return {TSolveMessageKind::Information, BothDirectionsText(problem, optimum)};
  if (problem.Minimize) return {TSolveMessageKind::Information, SingleDirectionText(problem, optimum.Minimum, false)};
  return {TSolveMessageKind::Information, SingleDirectionText(problem, optimum.Maximum, true)};
}

}  // namespace kvo
