/*
 * Runs the recompute pipeline. It resets and reinstalls the automatic bound lines from the
 * options, then rebuilds the intersections and the feasible polygon. When the option is on, it
 * strips redundant lines one pass at a time and rebuilds after each pass, so redundancy is always
 * judged against the current vertices.
 */
#include "core/Recompute.h"

#include "core/FeasibleRegion.h"
#include "core/LineGeometry.h"
#include "core/Redundancy.h"
#include "expr/InputText.h"

#include <string>

namespace kvo {

namespace {

long double BoundValue(TProgramState& state, const std::string& text, const char* errorPrefix,
                       TMessages& messages) {
  const TInputValue input = EvaluateInputText(text, state.Random);
  if (input.Ok) return input.Value;
  messages.Error(std::string(errorPrefix) + CRLF + input.Message);
  // A bound whose text fails to evaluate still gets its line, at the value 1, after the error is
  // reported.
  return 1.0L;
}

void InstallBoundLines(TProgramState& state, TMessages& messages) {
  TConstraintLines& lines = state.Problem.Constraints;
  const TOptions& options = state.Options;
  // Every line above the user's ones is switched off first, so turning a bound option off drops
  // its lines on the next recompute.
  for (int k = UserLineCount + 1; k <= LineCount; ++k) lines[k].Active = false;
  if (options.AutoLowerBounds) {
    // Lower bounds are >= lines (fourth field false) and upper bounds are <= lines, e.g. 0·X + 1·Y
    // >= the lower Y value.
    lines[LowerBoundYLine] = {0.0L, 1.0L, BoundValue(state, options.LowerYBoundText, "Lower Bound Y number error!", messages),
                              false, true};
    lines[LowerBoundXLine] = {1.0L, 0.0L, BoundValue(state, options.LowerXBoundText, "Lower Bound X number error!", messages),
                              false, true};
  }
  if (options.AutoUpperBounds) {
    lines[UpperBoundXLine] = {1.0L, 0.0L, BoundValue(state, options.UpperXBoundText, "Upper Bound X number error!", messages),
                              true, true};
    lines[UpperBoundYLine] = {0.0L, 1.0L, BoundValue(state, options.UpperYBoundText, "Upper Bound Y number error!", messages),
                              true, true};
  }
}

void Rebuild(TProgramState& state, TMessages& messages) {
  BuildIntersections(state.Problem, state.LastPoint, messages);
  BuildFeasiblePolygon(state.Problem);
}

}  // namespace

void RecomputeProblem(TProgramState& state, TMessages& messages) {
  InstallBoundLines(state, messages);
  Rebuild(state, messages);
  if (!state.Options.RemoveRedundant) return;
  // Each pass that finds a redundant line switches it off, so this ends within 14 passes.
  while (CollectRedundant(state.Problem, true).MadeInactive > 0) Rebuild(state, messages);
}

}  // namespace kvo
