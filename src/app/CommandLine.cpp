/*
 * Turns the argument list into either a finished run with an exit code or a request to open the
 * desktop window. RunCommandLine recognizes help, version and --eval in first position only; any
 * problem command, Options switch or render option anywhere sends the whole list to
 * ParseProblemRequest, which checks it into one TProblemRequest. RunProblemCommand reads the file
 * onto a fresh program state, recomputes it and solves, reports, tabulates or renders; messages go
 * to standard error, each text once for rendering. Anything else is parsed as the window form: an
 * optional --no-splash and one file.
 */
#include "app/CommandLine.h"

#include "app/GraphExport.h"
#include "app/Version.h"
#include "core/ProblemFile.h"
#include "core/ProblemReport.h"
#include "core/ProgramState.h"
#include "core/Recompute.h"
#include "core/SolveMessage.h"
#include "core/StreamMessages.h"
#include "core/TableOfValues.h"
#include "expr/InputText.h"
#include "graph/NumberFormat.h"

#include <optional>
#include <ostream>
#include <set>
#include <utility>

namespace kvo {

namespace {

void PrintUsage(std::ostream& s) {
  s << "Usage: kvo [OPTION]... [FILE]\n"
       "Graph and solve two-variable linear programming problems.\n"
       "Without a printing option kvo opens its window, with the problem FILE if one is named.\n"
       "\n"
       "  --no-splash    open the window without the start-up splash window\n"
       "  --eval TEXT    print the value of a formula (X stands for 0) and exit\n"
       "  --solve FILE   print the optimum of the problem in FILE\n"
       "  --report FILE  print the problem and its intersection points with the optimum\n"
       "  --table FILE   print the table of objective function values\n"
       "  --render FILE -o OUT [--size WxH]\n"
       "                 draw the graph of the problem in FILE into the picture OUT,\n"
       "                 PNG, SVG or PDF by its extension (default size 900x643)\n"
       "  --help         show this help and exit\n"
       "  --version      show the version and exit\n"
       "\n"
       "With --solve, --report, --table and --render, these set the Options menu before solving:\n"
       "  --lower-bounds=on|off      automatic lower bounds (default on)\n"
       "  --upper-bounds=on|off      automatic upper bounds (default off)\n"
       "  --remove-redundant=on|off  remove redundant constraints (default off)\n"
       "With --render, these leave layers out of the picture:\n"
       "  --no-shading  --no-intersections  --no-line-labels\n"
       "Messages go to standard error as 'error: ...' or 'info: ...'.\n";
}

// The command-line face of a numeric input box: X stands for 0.
int RunEval(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  // args[0] is "--eval" itself, so the formula must be the only other argument; none or two
  // formulas give exit code 2.
  if (args.size() != 2) {
    err << "kvo: option '--eval' needs exactly one formula\n";
    PrintUsage(err);
    return ExitUsage;
  }
  // The fresh state is used only for the random generator the evaluator takes.
  TProgramState state;
  const TInputValue input = EvaluateInputText(args[1], state.Random);
  if (!input.Ok) {
    err << input.Message << '\n';
    return ExitFailed;
  }
  out << FloatToStr(input.Value) << '\n';
  return ExitOk;
}

// Solve is only the default; ParseProblemRequest rejects a list with no command, so the default
// never reaches a run.
enum class TProblemCommand { Solve, Report, Table, Render };

// A problem command with its file and the Options menu states it sets.
struct TProblemRequest {
  TProblemCommand command = TProblemCommand::Solve;
  std::string file;
  // An unset optional means the switch was not given, and LoadProblem leaves that option as the
  // read left it.
  std::optional<bool> lowerBounds;
  std::optional<bool> upperBounds;
  std::optional<bool> removeRedundant;
  // --render only: the picture file, its size and the layers left out.
  std::string output;
  TPictureSize size;
  bool noShading = false;
  bool noIntersections = false;
  bool noLineLabels = false;
};

std::optional<TProblemCommand> ProblemCommandOf(const std::string& arg) {
  if (arg == "--solve") return TProblemCommand::Solve;
  if (arg == "--report") return TProblemCommand::Report;
  if (arg == "--table") return TProblemCommand::Table;
  if (arg == "--render") return TProblemCommand::Render;
  return std::nullopt;
}

// "--lower-bounds=on" and the like; false when `arg` is not such an option.
bool IsOptionSwitch(const std::string& arg) {
  // rfind(name, 0) == 0 tests for a prefix, so "--lower-bounds=maybe" still counts and gets its
  // own message in ParseProblemRequest rather than being taken as a file.
  for (const char* name : {"--lower-bounds=", "--upper-bounds=", "--remove-redundant="})
    if (arg.rfind(name, 0) == 0) return true;
  return false;
}

// The options that only the picture command takes.
bool IsRenderOption(const std::string& arg) {
  return arg == "-o" || arg == "--size" || arg.rfind("--size=", 0) == 0 || arg == "--no-shading" ||
         arg == "--no-intersections" || arg == "--no-line-labels";
}

// Scans every argument, so "FILE --solve" works like "--solve FILE"; "-o x.png" alone also lands
// here and is then refused for lacking a command.
bool IsProblemInvocation(const std::vector<std::string>& args) {
  for (const std::string& arg : args)
    if (ProblemCommandOf(arg) || IsOptionSwitch(arg) || IsRenderOption(arg)) return true;
  return false;
}

// An argument that no option of the command takes names the problem file, once. False
// with a message on `err` when it looks like an option or a file is already named.
bool TakeProblemFile(const std::string& arg, bool looksLikeOption, std::optional<std::string>& file,
                     std::ostream& err) {
  // The caller decides what looks like an option: the problem parser treats "--x" as an option but
  // "-x" as a file, the window parser any "-x"; "-" alone is a file in both.
  if (looksLikeOption) {
    err << "kvo: unrecognized option '" << arg << "'\n";
    return false;
  }
  if (file) {
    err << "kvo: give one problem file only\n";
    return false;
  }
  file = arg;
  return true;
}

// A render option at args[i], taking its value from args[i + 1] where it needs one.
// False with a message on `err` when it is incomplete or its value is bad.
bool ParseRenderOption(const std::vector<std::string>& args, std::size_t& i, TProblemRequest& request,
                       bool& haveOutput, std::ostream& err) {
  const std::string& arg = args[i];
  if (arg == "--no-shading") {
    request.noShading = true;
    return true;
  }
  if (arg == "--no-intersections") {
    request.noIntersections = true;
    return true;
  }
  if (arg == "--no-line-labels") {
    request.noLineLabels = true;
    return true;
  }
  // The "--no-..." options returned above, so arg is now "-o", "--size" or "--size=..."; only the
  // last carries its value.
  const bool valueAttached = arg.rfind("--size=", 0) == 0;
  if (!valueAttached && i + 1 >= args.size()) {
    err << "kvo: option '" << arg << "' needs a value\n";
    return false;
  }
  // substr(7) skips "--size=", so "--size=800x600" gives "800x600"; otherwise i moves past the
  // value so the caller's loop does not take it as a file.
  const std::string value = valueAttached ? arg.substr(7) : args[++i];
  if (arg == "-o") {
    if (haveOutput) {
      err << "kvo: give one picture file only\n";
      return false;
    }
    // RunRender dereferences PictureFormatOf on this same name without a check, relying on this
    // test.
    if (!PictureFormatOf(value)) {
      err << "kvo: the picture file '" << value << "' must end in .png, .svg or .pdf\n";
      return false;
    }
    request.output = value;
    haveOutput = true;
    return true;
  }
  // A later --size replaces an earlier one, whereas a second -o is refused.
  const std::optional<TPictureSize> size = ParsePictureSize(value);
  if (!size) {
    err << "kvo: the picture size '" << value << "' is not WIDTHxHEIGHT with whole numbers 1 to "
        << MaxPictureSide << "\n";
    return false;
  }
  request.size = *size;
  return true;
}

// Null with a message on `err` when the arguments do not make one problem command.
std::optional<TProblemRequest> ParseProblemRequest(const std::vector<std::string>& args, std::ostream& err) {
  TProblemRequest request;
  bool haveCommand = false;
  std::optional<std::string> file;
  bool haveOutput = false;
  bool haveRenderOption = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (const auto command = ProblemCommandOf(arg)) {
      if (haveCommand) {
        err << "kvo: give only one of --solve, --report, --table and --render\n";
        return std::nullopt;
      }
      request.command = *command;
      haveCommand = true;
    } else if (IsRenderOption(arg)) {
      if (!ParseRenderOption(args, i, request, haveOutput, err)) return std::nullopt;
      haveRenderOption = true;
    } else if (IsOptionSwitch(arg)) {
      const auto equals = arg.find('=');
      const std::string name = arg.substr(0, equals);
      const std::string value = arg.substr(equals + 1);
      if (value != "on" && value != "off") {
        err << "kvo: option '" << name << "' takes 'on' or 'off', not '" << value << "'\n";
        return std::nullopt;
      }
      // IsOptionSwitch admits only three prefixes, so a name that is neither of the first two is
      // "--remove-redundant".
      std::optional<bool>& target = name == "--lower-bounds"   ? request.lowerBounds
                                    : name == "--upper-bounds" ? request.upperBounds
                                                               : request.removeRedundant;
      target = value == "on";
    } else if (!TakeProblemFile(arg, arg.rfind("--", 0) == 0 && arg.size() > 2, file, err)) {
      return std::nullopt;
    }
  }
  // Checked after the whole list is read; a lone "--upper-bounds=on" fails here.
  if (!haveCommand) {
    err << "kvo: the Options settings need --solve, --report, --table or --render\n";
    return std::nullopt;
  }
  if (!file) {
    err << "kvo: --solve, --report, --table and --render need a problem file\n";
    return std::nullopt;
  }
  request.file = *file;
  // Render options are accepted before the command is known, so their pairing is checked only now.
  if (request.command != TProblemCommand::Render && haveRenderOption) {
    err << "kvo: -o, --size, --no-shading, --no-intersections and --no-line-labels go with --render\n";
    return std::nullopt;
  }
  if (request.command == TProblemCommand::Render && !haveOutput) {
    err << "kvo: --render needs the picture file: -o OUT\n";
    return std::nullopt;
  }
  return request;
}

// Reads the file onto the start-up state as File > Open does, sets the options and
// recomputes. False when the file cannot be read.
bool LoadProblem(const TProblemRequest& request, TProgramState& state, TMessages& messages) {
  if (!ReadProblemFile(request.file, state, messages)) return false;
  // Applied after the read, so a switch overrides the option state the file leaves.
  if (request.lowerBounds) state.Options.AutoLowerBounds = *request.lowerBounds;
  if (request.upperBounds) state.Options.AutoUpperBounds = *request.upperBounds;
  if (request.removeRedundant) state.Options.RemoveRedundant = *request.removeRedundant;
  RecomputeProblem(state, messages);
  return true;
}

// A text of CR LF lines as LF lines, ending with a line break.
void PrintText(std::ostream& out, const std::string& text) {
  std::string lf;
  for (std::size_t i = 0; i < text.size(); ++i)
    if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) lf += text[i];
  // Empty text prints nothing, not a lone line break.
  if (!lf.empty() && lf.back() != '\n') lf += '\n';
  out << lf;
}

int RunSolve(TProgramState& state, std::ostream& out, TMessages& messages) {
  const TSolveMessage solve = SolveMessage(state.Problem);
  // An error goes to the messages and exits 1 with nothing on standard output; every other kind
  // prints its text and exits 0.
  if (solve.Kind == TSolveMessageKind::Error) {
    messages.Error(solve.Text);
    return ExitFailed;
  }
  PrintText(out, solve.Text);
  return ExitOk;
}

int RunReport(const TProgramState& state, std::ostream& out) {
  PrintText(out, ProblemAndSolutionText(state.Problem));
  return ExitOk;
}

int RunTable(TProgramState& state, std::ostream& out, TMessages& messages) {
  const TReportRows rows = GenerateTheReport(state, messages);
  if (!TableHasPoints(rows)) {
    messages.Error(TableNotWellDefinedMessage);
    return ExitFailed;
  }
  PrintText(out, TableOfValuesClipboardText(state.Problem, rows));
  return ExitOk;
}

// Passes each error and information text on once: drawing the picture checks the lines
// again and would repeat what the recompute has just reported.
class TOnceMessages final : public TMessages {
 public:
  explicit TOnceMessages(TMessages& target) : Target(target) {}
  void Error(const std::string& text) override {
    // insert(...).second is true only for a text not yet seen; Confirm is passed on every time,
    // since its answer matters.
    if (Shown.insert(text).second) Target.Error(text);
  }
  void Information(const std::string& text) override {
    if (Shown.insert(text).second) Target.Information(text);
  }
  bool Confirm(const std::string& text) override { return Target.Confirm(text); }

 private:
  TMessages& Target;
  std::set<std::string> Shown;
};

// The picture needs Qt's text drawing; only this command starts it.
int RunRender(TProgramState& state, const TProblemRequest& request, std::ostream& err, TMessages& messages) {
  if (request.noShading) state.Options.ShadeFeasible = false;
  if (request.noIntersections) state.Options.ShowIntersections = false;
  if (request.noLineLabels) state.Options.LabelLines = false;
  const THeadlessGui gui;
  const std::optional<std::string> failure =
      ExportGraph(state, request.output, *PictureFormatOf(request.output), request.size, messages);
  // A failed export exits 2, like a bad argument, not 1 as a failed solve does.
  if (failure) {
    err << "kvo: " << *failure << '\n';
    return ExitUsage;
  }
  return ExitOk;
}

int RunProblemCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const std::optional<TProblemRequest> request = ParseProblemRequest(args, err);
  if (!request) {
    PrintUsage(err);
    return ExitUsage;
  }
  TStreamMessages stream(err);
  TOnceMessages once(stream);
  // Only Render uses the deduplicating wrapper; the other commands send each text straight to the
  // stream.
  TMessages& messages = request->command == TProblemCommand::Render ? static_cast<TMessages&>(once) : stream;
  TProgramState state;
  if (!LoadProblem(*request, state, messages)) return ExitUsage;
  switch (request->command) {
    case TProblemCommand::Solve: return RunSolve(state, out, messages);
    case TProblemCommand::Report: return RunReport(state, out);
    case TProblemCommand::Table: return RunTable(state, out, messages);
    case TProblemCommand::Render: return RunRender(state, *request, err, messages);
  }
  // Reached only if command holds a value outside the four enumerators.
  return ExitUsage;
}

// "[--no-splash] [FILE]": the window, perhaps with a problem file to open.
std::optional<TWindowRequest> ParseWindowRequest(const std::vector<std::string>& args, std::ostream& err) {
  TWindowRequest request;
  std::optional<std::string> file;
  for (const std::string& arg : args) {
    if (arg == "--no-splash") {
      request.noSplash = true;
    } else if (!TakeProblemFile(arg, arg.size() > 1 && arg[0] == '-', file, err)) {
      return std::nullopt;
    }
  }
  // No file gives an empty string, which TWindowRequest takes as none.
  request.fileToOpen = file.value_or(std::string());
  return request;
}

}  // namespace

TCommandLineOutcome RunCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  TCommandLineOutcome outcome;
  // With no arguments the window opens with the splash and no file.
  if (args.empty()) {
    outcome.window = TWindowRequest{};
    return outcome;
  }
  const std::string& first = args.front();
  // Help, version and eval are recognized first only, so "FILE --help" reaches the window parser
  // and is refused as an unrecognized option.
  if (first == "--help" || first == "-h") {
    PrintUsage(out);
    outcome.exitCode = ExitOk;
  } else if (first == "--version") {
    out << "kvo " << ProgramVersion << '\n';
    outcome.exitCode = ExitOk;
  } else if (first == "--eval") {
    outcome.exitCode = RunEval(args, out, err);
  } else if (IsProblemInvocation(args)) {
    outcome.exitCode = RunProblemCommand(args, out, err);
  } else if (auto window = ParseWindowRequest(args, err)) {
    outcome.window = std::move(*window);
  } else {
    PrintUsage(err);
    outcome.exitCode = ExitUsage;
  }
  // A result that never reached its reader (a full disk, say) is no success.
  if (outcome.exitCode && !out.flush()) {
    err << "kvo: cannot write the output\n";
    if (*outcome.exitCode == ExitOk) outcome.exitCode = ExitUsage;
  }
  return outcome;
}

}  // namespace kvo
