/*
 * Tests the problem-file commands --solve, --report and --table run through test::RunWith, along
 * with switches such as --lower-bounds and --remove-redundant that change the problem first. The
 * fixture saves problem states to files in a temporary folder (SaveDefault, Save, dir_). Expected
 * outputs are either literal texts or the texts the core library builds, with carriage returns
 * stripped, so the command line prints line feeds only. Error boxes become lines prefixed "error:
 * " on standard error, and unusable arguments give ExitUsage with nothing on standard output.
 */
#include "cli/ProblemFileRun.h"
#include "core/ProblemReport.h"
#include "core/Recompute.h"
#include "core/TableOfValues.h"

#include <gtest/gtest.h>

namespace kvo {
namespace {

using test::RunWith;
using test::TRun;

// Drops every '\r', which turns CR LF into LF; a lone CR vanishes as well.
std::string Lf(const std::string& text) {
  std::string lf;
  for (char c : text)
    if (c != '\r') lf += c;
  return lf;
}

class ProblemCommands : public test::TProblemFileTest {
 protected:
  // The state is taken by value, so the caller's copy is unchanged, and any messages are
  // discarded.
  static TProgramState Recomputed(TProgramState state) {
    TCapturedMessages messages;
    RecomputeProblem(state, messages);
    return state;
  }
};

TEST_F(ProblemCommands, SolveTheDefaultProblem) {
  const TRun r = RunWith({"--solve", SaveDefault()});
  EXPECT_EQ(r.exitCode, ExitOk);
  // The default problem has its minimum at X = 0, Y = 0 with F = 0 and its maximum at X = 3, Y = 9
  // with F = 33.
  EXPECT_EQ(r.out,
            "The minimum objective function value occurs when\nX = 0  and\nY = 0\nF(X,Y) = 0\n\n"
            "The maximum objective function value occurs when\nX = 3  and\nY = 9\nF(X,Y) = 33\n");
  EXPECT_EQ(r.err, "");
}

TEST_F(ProblemCommands, OptionsChangeTheProblemBeforeSolving) {
  const std::string file = SaveDefault();
  // With lower bounds off, the minimum becomes unbounded while the maximum stays the same.
  const TRun r = RunWith({"--lower-bounds=off", "--solve", file});
  EXPECT_EQ(r.exitCode, ExitOk);
  EXPECT_EQ(r.out,
            "The minimum objective function value is unbounded on the feasible region.\n\n"
            "The maximum objective function value occurs when\nX = 3  and\nY = 9\nF(X,Y) = 33\n");

  TProgramState withFarLine;
  // Constraint 4 becomes 1*X + 1*Y <= 100, which the report lists as it stands. With
  // --remove-redundant=on, given after the file, the line is gone and constraint #4 reads "1*X >=
  // 0".
  withFarLine.Problem.Constraints[4] = {1, 1, 100, true, true};
  const std::string farLine = Save("far.txt", withFarLine);
  const TRun kept = RunWith({"--report", farLine});
  EXPECT_NE(kept.out.find("Constraint #4 :  1*X + 1*Y <= 100\n"), std::string::npos) << kept.out;
  const TRun removed = RunWith({"--report", farLine, "--remove-redundant=on"});
  EXPECT_EQ(removed.out.find("<= 100"), std::string::npos) << removed.out;
  EXPECT_NE(removed.out.find("Constraint #4 :  1*X >= 0\n"), std::string::npos) << removed.out;
}

TEST_F(ProblemCommands, ReportAndTablePrintTheirTextsWithLineFeeds) {
  const std::string file = SaveDefault();
  const TProgramState state = Recomputed(TProgramState{});

  const TRun report = RunWith({"--report", file});
  EXPECT_EQ(report.exitCode, ExitOk);
  EXPECT_EQ(report.out, Lf(ProblemAndSolutionText(state.Problem)));
  EXPECT_NE(report.out.find("Intersection Lines 1 & 3 feasible;   Maximum !"), std::string::npos);
  EXPECT_EQ(report.err, "");

  TProgramState tableState = state;
  TCapturedMessages messages;
  // The rows are generated from a copy, because GenerateTheReport works on the state it is given.
  const TReportRows rows = GenerateTheReport(tableState, messages);
  const TRun table = RunWith({"--table", file});
  EXPECT_EQ(table.exitCode, ExitOk);
  EXPECT_EQ(table.out, Lf(TableOfValuesClipboardText(state.Problem, rows)));
  EXPECT_EQ(table.out.find('\r'), std::string::npos);
  EXPECT_EQ(table.err, "");
}

TEST_F(ProblemCommands, ErrorBoxesGoToStandardError) {
  TProgramState infeasible;
  // Constraint 1 is replaced so that no feasible intersection point remains.
  infeasible.Problem.Constraints[1] = {1, 1, -1, true, true};
  const std::string infeasibleFile = Save("infeasible.txt", infeasible);
  TProgramState inactive;
  // Every line is switched off; for the table case, --lower-bounds=off is also given, and the
  // table must fail because all constraints are inactive.
  for (auto& line : inactive.Problem.Constraints) line.Active = false;
  const std::string inactiveFile = Save("inactive.txt", inactive);

  struct Case {
    const char* text;
    std::vector<std::string> args;
    int exitCode;
    std::string err;
  };
  // The table commands report two errors, the specific one followed by "not well-defined", each on
  // its own "error: " line.
  const Case cases[] = {
      {"solve without a feasible point", {"--solve", infeasibleFile}, ExitFailed,
       "error: Sorry; there are no intersection (feasible) points to test!\nThe problem setup is either "
       "inconsistent or incomplete.\n"},
      {"table without a feasible point", {"--table", infeasibleFile}, ExitFailed,
       "error: Sorry, but there are no feasible points that are intersection points!\n"
       "error: Sorry, but your problem is not well-defined!\n"},
      {"table without an active line", {"--table", "--lower-bounds=off", inactiveFile}, ExitFailed,
       "error: Sorry, but all constraints are currently inactive!\n"
       "error: Sorry, but your problem is not well-defined!\n"},
  };
  for (const auto& c : cases) {
    const TRun r = RunWith(c.args);
    EXPECT_EQ(r.exitCode, c.exitCode) << c.text;
    EXPECT_EQ(r.out, "") << c.text;
    EXPECT_EQ(r.err, c.err) << c.text;
  }
  // The report of the infeasible problem still succeeds and marks points "not feasible;".
  const TRun report = RunWith({"--report", infeasibleFile});
  EXPECT_EQ(report.exitCode, ExitOk) << "the report has no error of its own";
  EXPECT_NE(report.out.find("not feasible;"), std::string::npos);
}

TEST_F(ProblemCommands, UnreadableFileOrBadArgumentsAreUsageErrors) {
  const std::string file = SaveDefault();
  const std::string missing = dir_.File("missing.txt");
  struct Case {
    const char* text;
    std::vector<std::string> args;
    std::string errPart;
  };
  // Switch values accept only "on" or "off", a switch alone needs a command, and an unknown option
  // is caught even after the file.
  const Case cases[] = {
      {"missing file", {"--solve", missing}, "error: "},
      {"no file", {"--solve"}, "need a problem file"},
      {"two files", {"--solve", file, file}, "one problem file only"},
      {"two commands", {"--solve", "--table", file}, "only one of"},
      {"bad switch value", {"--solve", file, "--upper-bounds=yes"}, "'--upper-bounds' takes 'on' or 'off'"},
      {"switch without a command", {"--lower-bounds=on", file}, "need --solve"},
      {"unknown option among them", {"--solve", file, "--fast"}, "unrecognized option '--fast'"},
  };
  for (const auto& c : cases) {
    const TRun r = RunWith(c.args);
    EXPECT_EQ(r.exitCode, ExitUsage) << c.text;
    EXPECT_EQ(r.out, "") << c.text;
    EXPECT_NE(r.err.find(c.errPart), std::string::npos) << c.text << ": " << r.err;
  }
}

}  // namespace
}  // namespace kvo
