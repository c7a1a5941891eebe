/*
 * Tests RunCommandLine, which takes the arguments and two output streams and returns an outcome.
 * The outcome holds an exit code and, when the program window should open, a window request
 * carrying the file to open and the splash choice. RunWith captures both streams in strings so
 * each test can compare exactly what was printed. The tests cover --version, --help, unknown
 * options, window requests, --eval, and streams that cannot be written.
 */
#include "app/CommandLine.h"
#include "app/Version.h"

#include <gtest/gtest.h>

#include <sstream>

namespace kvo {
namespace {

struct Run {
  TCommandLineOutcome outcome;
  std::string out, err;
};

Run RunWith(std::vector<std::string> args) {
  std::ostringstream out, err;
  // The outcome is stored first and the strings are filled in afterwards, because the streams are
  // written during the call.
  Run r{RunCommandLine(args, out, err), {}, {}};
  r.out = out.str();
  r.err = err.str();
  return r;
}

TEST(CommandLine, VersionComesFromTheProject) {
  const auto r = RunWith({"--version"});
  EXPECT_EQ(r.outcome.exitCode, ExitOk);
  // The version line is "kvo " followed by ProgramVersion and a line feed.
  EXPECT_EQ(r.out, std::string("kvo ") + ProgramVersion + "\n");
  EXPECT_TRUE(r.err.empty());
}

TEST(CommandLine, HelpListsTheOptions) {
  const auto r = RunWith({"--help"});
  EXPECT_EQ(r.outcome.exitCode, ExitOk);
  EXPECT_NE(r.out.find("--version"), std::string::npos);
}

TEST(CommandLine, UnknownOptionIsAUsageError) {
  const auto r = RunWith({"--frobnicate"});
  EXPECT_EQ(r.outcome.exitCode, ExitUsage);
  EXPECT_TRUE(r.out.empty());
  EXPECT_NE(r.err.find("--frobnicate"), std::string::npos);
  EXPECT_NE(r.err.find("Usage:"), std::string::npos);
}

// Without --version, --help or --eval, the arguments become a window request with exit code zero
// and no output; "-" counts as a file name, not as an option.
TEST(CommandLine, WithoutAPrintingOptionTheWindowOpens) {
  const struct {
    std::vector<std::string> args;
    std::string file;
    bool noSplash;
  } cases[] = {
      {{}, "", false},
      {{"problem.txt"}, "problem.txt", false},
      {{"--no-splash"}, "", true},
      {{"--no-splash", "my problem.TXT"}, "my problem.TXT", true},
      {{"-"}, "-", false},
  };
  for (const auto& c : cases) {
    const std::string what = c.args.empty() ? "(none)" : c.args.back();
    const auto r = RunWith(c.args);
    EXPECT_FALSE(r.outcome.exitCode) << what;
    ASSERT_TRUE(r.outcome.window) << what;
    EXPECT_EQ(r.outcome.window->fileToOpen, c.file) << what;
    EXPECT_EQ(r.outcome.window->noSplash, c.noSplash) << what;
    EXPECT_TRUE(r.out.empty()) << what;
    EXPECT_TRUE(r.err.empty()) << what;
  }
}

// A second file, or an unknown option even after valid ones, gives a usage error with no window
// request.
TEST(CommandLine, AWindowRequestTakesOneFileAndKnownOptionsOnly) {
  const struct {
    std::vector<std::string> args;
    std::string message;
  } cases[] = {
      {{"a.txt", "b.txt"}, "give one problem file only"},
      {{"--no-splash", "--splash"}, "unrecognized option '--splash'"},
      {{"a.txt", "-x"}, "unrecognized option '-x'"},
  };
  for (const auto& c : cases) {
    const auto r = RunWith(c.args);
    EXPECT_EQ(r.outcome.exitCode, ExitUsage) << c.message;
    EXPECT_FALSE(r.outcome.window) << c.message;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("Usage:"), std::string::npos) << c.message;
  }
}

TEST(CommandLine, EvalPrintsTheValueOrTheMessage) {
  // "2^3^2" giving 64 shows ^ grouping from the left: (2^3)^2 = 64, not 2^9 = 512. Values print
  // with up to 15 significant digits, as in 0.333333333333333. Evaluation errors go to the error
  // stream with ExitFailed, and the output stays empty.
  const struct {
    std::vector<std::string> args;
    int exitCode;
    std::string out, err;
  } cases[] = {
      {{"--eval", "1/3"}, ExitOk, "0.333333333333333\n", ""},
      {{"--eval", "-.5"}, ExitOk, "-0.5\n", ""},
      {{"--eval", "2^3^2"}, ExitOk, "64\n", ""},
      {{"--eval", "sqrt(2) * x + 1E-5"}, ExitOk, "1E-5\n", ""},
      {{"--eval", "RANDOMU(0,4294967296)"}, ExitOk, "1\n", ""},
      {{"--eval", "1/0"}, ExitFailed, "", " X=0\n"},
      {{"--eval", "2+"}, ExitFailed, "", "Unexpected end of expression.  Missing term.\n"},
      {{"--eval", ""}, ExitFailed, "", "Empty expression or unexpected end of expression.\n"},
      {{"--eval", "COSH(20000)"}, ExitFailed, "", "Result too large for the number range.\n"},
  };
  for (const auto& c : cases) {
    const auto r = RunWith(c.args);
    EXPECT_EQ(r.outcome.exitCode, c.exitCode) << c.args[1];
    EXPECT_EQ(r.out, c.out) << c.args[1];
    EXPECT_EQ(r.err, c.err) << c.args[1];
  }
}

// --eval must be followed by exactly one formula; none or two give a usage error naming --eval.
TEST(CommandLine, EvalWithoutExactlyOneFormulaIsAUsageError) {
  for (const std::vector<std::string>& args : {std::vector<std::string>{"--eval"}, {"--eval", "1", "2"}}) {
    const auto r = RunWith(args);
    EXPECT_EQ(r.outcome.exitCode, ExitUsage) << args.size();
    EXPECT_TRUE(r.out.empty());
    EXPECT_NE(r.err.find("--eval"), std::string::npos);
    EXPECT_NE(r.err.find("Usage:"), std::string::npos);
  }
}

// Output that cannot be written (a full disk) is a failure, not a success with nothing.
TEST(CommandLine, OutputThatCannotBeWrittenIsAFailure) {
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--version"}, {"--help"}, {"--eval", "1/3"}}) {
    std::ostringstream out, err;
    // Setting badbit makes every write to the output fail, which must turn into ExitUsage and a
    // message on the error stream.
    out.setstate(std::ios::badbit);
    const TCommandLineOutcome outcome = RunCommandLine(args, out, err);
    EXPECT_EQ(outcome.exitCode, ExitUsage) << args.front();
    EXPECT_EQ(err.str(), "kvo: cannot write the output\n") << args.front();
  }
  std::ostringstream out, err;
  out.setstate(std::ios::badbit);
  // When evaluation has already failed, the exit code stays ExitFailed and is not replaced by the
  // write-failure code.
  EXPECT_EQ(RunCommandLine({"--eval", "1/0"}, out, err).exitCode, ExitFailed);  // the first failure stands
}

}  // namespace
}  // namespace kvo
