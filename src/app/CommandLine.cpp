#include "app/CommandLine.h"

#include "app/Version.h"
#include "core/ProgramState.h"
#include "expr/InputText.h"
#include "graph/NumberFormat.h"

#include <ostream>

namespace kvo {

namespace {

void PrintUsage(std::ostream& s) {
  s << "Usage: kvo [OPTION]... [FILE]\n"
       "Graph and solve two-variable linear programming problems.\n"
       "\n"
       "  --eval TEXT    print the value of a formula (X stands for 0) and exit\n"
       "  --help         show this help and exit\n"
       "  --version      show the version and exit\n";
}

// The command-line face of a numeric input box: X stands for 0.
int RunEval(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.size() != 2) {
    err << "kvo: option '--eval' needs exactly one formula\n";
    PrintUsage(err);
    return ExitUsage;
  }
  TProgramState state;
  const TInputValue input = EvaluateInputText(args[1], state.Random);
  if (!input.Ok) {
    err << input.Message << '\n';
    return ExitFailed;
  }
  out << FloatToStr(input.Value) << '\n';
  return ExitOk;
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
  } else if (first == "--eval") {
    outcome.exitCode = RunEval(args, out, err);
  } else {
    err << "kvo: unrecognized option '" << first << "'\n";
    PrintUsage(err);
    outcome.exitCode = ExitUsage;
  }
  return outcome;
}

}  // namespace kvo
