#pragma once
// The problem file: text lines "key = value" holding the problem, the world graph's
// settings, the label placements of the intersection points and the drawing extras.

#include "core/Messages.h"
#include "core/ProgramState.h"

#include <string>
#include <vector>

namespace kvo {

// The constraint lines and objective ("LP." lines), then the world graph's settings
// ("WorldGraph." lines). Problem numbers take the world graph's result format.
void WriteProblem(const TCons& problem, std::vector<std::string>& lines);

// One "ALIGN." line per entry of the problem's intersection list, as the last
// recompute left it, with the placement code of its pair.
void WriteAlignments(const TCons& problem, const TPlacementCodes& codes, std::vector<std::string>& lines);

// The whole file: the comment line naming `fullPath`, the problem, the alignments and
// the drawing extras.
std::vector<std::string> ProblemFileLines(const TProgramState& state, const std::string& fullPath);

// Applies one upper-cased line that is not a drawing-extras line. Bad lines are reported
// and change nothing; `lineNumber` appears in the message for an unknown key.
void StoreTheInputLine(const std::string& line, int lineNumber, TProgramState& state, TMessages& messages);

// Applies a file's lines in order on top of the current state: drawing-extras lines
// as they are, every other line upper-cased. Line numbers count only the latter.
void ReadProblemLines(const std::vector<std::string>& lines, TProgramState& state, TMessages& messages);

// Reads a problem file on top of the current state without recomputing (the caller
// recomputes). False, with an error message, when the file cannot be read.
bool ReadProblemFile(const std::string& path, TProgramState& state, TMessages& messages);

// Saves the whole state under `path`; a failed save is reported, leaves an existing
// file as it was, and returns false.
bool SaveProblemFile(const std::string& path, const TProgramState& state, TMessages& messages);

}  // namespace kvo
