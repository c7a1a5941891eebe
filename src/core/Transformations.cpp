/*
 * Implements the whole-problem commands on the program state. The complement flips the relations
 * of the active user lines and swaps a single direction. The dual is first validated by
 * CheckDualAllowed, then MakeDual transposes the objective and two active user lines. Both the
 * complement and the dual finish with RecomputeProblem, so the bounds, intersections and polygon
 * match the new lines. The redundancy check only reports, switching lines off when the option says
 * so.
 */
#include "core/Transformations.h"

#include "core/Recompute.h"
#include "core/Redundancy.h"

#include <algorithm>
#include <string>
#include <vector>

namespace kvo {

namespace {

std::string CountText(int count) { return std::to_string(count); }

std::vector<int> ActiveUserLines(const TCons& problem) {
  std::vector<int> active;
  for (int k = 1; k <= UserLineCount; ++k)
    if (problem.Constraints[k].Active) active.push_back(k);
  return active;
}

}  // namespace

void CheckRedundantConstraints(TProgramState& state, TMessages& messages) {
  TCons& problem = state.Problem;
  // The whole constraint array is checked, bound lines included, so an active automatic bound
  // alone avoids this error.
  if (std::none_of(problem.Constraints.begin(), problem.Constraints.end(), [](const TConstraint& c) { return c.Active; })) {
    messages.Error("Sorry, but all constraints are currently inactive!");
    return;
  }
  const TRedundantLines redundant = CollectRedundant(problem, state.Options.RemoveRedundant);
  if (!redundant.List.empty())
    messages.Error(std::string("The following constraints are redundant: ") + CRLF + redundant.List);
  else
    messages.Information("All constraints are being used!");
}

void SetupComplementaryProblem(TProgramState& state, TMessages& messages) {
  TCons& problem = state.Problem;
  for (int k : ActiveUserLines(problem)) problem.Constraints[k].LessThan = !problem.Constraints[k].LessThan;
  // Only a single direction swaps; with both or neither set, this test fails and the flags stay as
  // they are.
  if (problem.Maximize != problem.Minimize) {
    problem.Maximize = !problem.Maximize;
    problem.Minimize = !problem.Minimize;
  }
  RecomputeProblem(state, messages);
}

bool CheckDualAllowed(const TProgramState& state, TMessages& messages) {
  const TCons& problem = state.Problem;
  if (problem.Maximize && problem.Minimize) {
    messages.Error(std::string("Sorry, but the Dual requires a Maximize only") + CRLF +
                   "or a Minimize only type of problem!" + CRLF + CRLF + "Your current problem is setup to do both!");
    return false;
  }
  int lessThan = 0;
  int greaterThan = 0;
  for (int k : ActiveUserLines(problem)) ++(problem.Constraints[k].LessThan ? lessThan : greaterThan);

  if (problem.Maximize && !(lessThan == 2 && greaterThan == 0)) {
    messages.Error(std::string("Sorry, but the Dual requires exactly two <= type") + CRLF +
                   "of constraints and zero >= type of constraints." + CRLF + CRLF + "You have " +
                   CountText(lessThan) + "  <= constraints." + CRLF + "You have " + CountText(greaterThan) +
                   "  >= constraints.");
    return false;
  }
  // This is reached with Minimize alone or with neither direction set, so a problem asking for no
  // direction is judged by the >= rule.
  if (!problem.Maximize && !(greaterThan == 2 && lessThan == 0)) {
    messages.Error(std::string("Sorry, but the Dual requires exactly two >= type") + CRLF +
                   "of constraints and zero <= type of constraints." + CRLF + CRLF + "You have " +
                   CountText(greaterThan) + "  >= constraints." + CRLF + "You have " + CountText(lessThan) +
                   "  <= constraints.");
    return false;
  }

  const TOptions& options = state.Options;
  // With no line-adding option on, the dual is allowed without a message; otherwise the warning
  // names each option that is on.
  if (!options.AutoLowerBounds && !options.AutoUpperBounds && !options.RemoveRedundant) return true;
  std::string warning = "This is just a warning about the dual setup.";
  const auto addLine = [&](bool on, const char* text) {
    if (on) warning += std::string(CRLF) + text;
  };
  addLine(options.AutoLowerBounds, "You have set the option to include lower bounds.");
  addLine(options.AutoUpperBounds, "You have set the option to include upper bounds.");
  addLine(options.RemoveRedundant, "You have set the option to remove redundant constraints.");
  messages.Information(warning);
  return true;
}

bool MakeDual(TCons& problem, TDualTarget target) {
  const std::vector<int> active = ActiveUserLines(problem);
  if (active.size() < 2) return false;
  TConstraint& first = problem.Constraints[active[0]];
  TConstraint& second = problem.Constraints[active[1]];
  // Copies are taken first: after first is rewritten, its B holds line2's A, so reading it for
  // second would give the wrong coefficient.
  const TConstraint line1 = first;
  const TConstraint line2 = second;
  const TObjectiveFunction objective = problem.ObjectiveFunction;
  const bool maximize = target == TDualTarget::Maximize;

  // This is the transpose. From a1x+b1y, a2x+b2y with right sides c1, c2 and the objective
  // p·x+q·y, the dual gets the objective c1·u+c2·v and the lines a1·u+a2·v against p and b1·u+b2·v
  // against q, which are <= when maximising.
  problem.ObjectiveFunction = {line1.C, line2.C};
  first = {line1.A, line2.A, objective.A, maximize, true};
  second = {line1.B, line2.B, objective.B, maximize, true};
  problem.Maximize = maximize;
  problem.Minimize = !maximize;
  return true;
}

bool SetupDualProblem(TProgramState& state, TMessages& messages) {
  if (!CheckDualAllowed(state, messages)) return false;
  // The target is the opposite direction. CheckDualAllowed has already rejected a problem with
  // both directions set, so a problem with neither set becomes a maximisation.
  const TDualTarget target = state.Problem.Maximize ? TDualTarget::Minimize : TDualTarget::Maximize;
  if (!MakeDual(state.Problem, target)) return false;
  RecomputeProblem(state, messages);
  return true;
}

}  // namespace kvo
