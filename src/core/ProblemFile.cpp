/*
 * Connects the problem file's text lines to disk. Reading applies the lines read on top of the
 * state, and saving writes the lines built from it.
 */
#include "core/ProblemFile.h"

#include "extras/TextFile.h"

#include <filesystem>
#include <system_error>

namespace kvo {

bool ReadProblemFile(const std::string& path, TProgramState& state, TMessages& messages) {
  std::vector<std::string> lines;
  if (!ReadTextFileLines(path, lines, messages)) return false;
  ReadProblemLines(lines, state, messages);
  return true;
}

bool SaveProblemFile(const std::string& path, const TProgramState& state, TMessages& messages) {
  std::error_code error;
  const std::filesystem::path fullPath = std::filesystem::absolute(path, error);
  // When the absolute path cannot be formed, the comment line names the path as given.
  return WriteTextFileLines(path, ProblemFileLines(state, error ? path : fullPath.string()), messages);
}

}  // namespace kvo
