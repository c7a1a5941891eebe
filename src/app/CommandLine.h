#pragma once
// The program's command-line face: options that print a result and end, or the
// desktop window when no such option is given.

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace kvo {

inline constexpr int ExitOk = 0;
inline constexpr int ExitFailed = 1;  // the command's own result is an error
inline constexpr int ExitUsage = 2;   // bad arguments or an unreadable file

// What the desktop window should do when no printing command was given.
struct TWindowRequest {
  std::string fileToOpen;  // empty: none
  bool noSplash = false;
};

struct TCommandLineOutcome {
  std::optional<int> exitCode;         // set: the run is over
  std::optional<TWindowRequest> window; // set: start the desktop program
};

// args excludes the program name.
TCommandLineOutcome RunCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace kvo
