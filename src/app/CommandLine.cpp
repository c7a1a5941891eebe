#include "app/CommandLine.h"

#include "app/Version.h"

#include <ostream>

namespace kvo {

namespace {

void PrintUsage(std::ostream& s) {
  s << "Usage: kvo [OPTION]... [FILE]\n"
       "Graph and solve two-variable linear programming problems.\n"
       "\n"
       "  --help         show this help and exit\n"
       "  --version      show the version and exit\n";
}

}  // namespace

TCommandLineOutcome RunCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  TCommandLineOutcome outcome;
  if (args.empty()) {
    PrintUsage(out);
    outcome.exitCode = ExitOk;
    return outcome;
  }
  const std::string& first = args.front();
  if (first == "--help" || first == "-h") {
    PrintUsage(out);
    outcome.exitCode = ExitOk;
  } else if (first == "--version") {
    out << "kvo " << ProgramVersion << '\n';
    outcome.exitCode = ExitOk;
  } else {
    err << "kvo: unrecognized option '" << first << "'\n";
    PrintUsage(err);
    outcome.exitCode = ExitUsage;
  }
  return outcome;
}

}  // namespace kvo
