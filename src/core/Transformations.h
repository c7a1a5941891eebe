#pragma once
// The Action menu's whole-problem commands: the redundancy check, the complementary
// problem and the dual problem. Complement and dual rewrite the user's lines 1..10 only
// and then recompute; reloading the dialogs and redrawing is the window's business.

#include "core/Cons.h"
#include "core/Messages.h"
#include "core/ProgramState.h"

namespace kvo {

// "Check for Redundant Constraints...": one message. Changes nothing unless automatic
// removal is on, when the redundant lines are made inactive (without a recompute).
void CheckRedundantConstraints(TProgramState& state, TMessages& messages);

// "Setup the Complementary Problem": every active line among 1..10 changes between <=
// and >=; a maximisation becomes a minimisation and the other way round (both or neither
// direction stays). Then RecomputeProblem.
void SetupComplementaryProblem(TProgramState& state, TMessages& messages);

// Whether the problem has a dual this program can set up: one direction, and exactly two
// active lines among 1..10, both <= for a maximisation or both >= otherwise. Reports why
// not, or warns (and allows) when an option adds lines of its own.
bool CheckDualAllowed(const TProgramState& state, TMessages& messages);

enum class TDualTarget { Maximize, Minimize };

// Transposes the objective and the first two active lines among 1..10 into the dual:
// maximise with <= lines or minimise with >= lines. Returns false, changing nothing,
// when fewer than two of those lines are active.
bool MakeDual(TCons& problem, TDualTarget target);

// "Setup the Dual Problem": CheckDualAllowed, MakeDual towards the other direction, and
// RecomputeProblem. Returns whether the problem changed.
bool SetupDualProblem(TProgramState& state, TMessages& messages);

}  // namespace kvo
