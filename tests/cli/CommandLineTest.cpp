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
  Run r{RunCommandLine(args, out, err), {}, {}};
  r.out = out.str();
  r.err = err.str();
  return r;
}

TEST(CommandLine, VersionComesFromTheProject) {
  const auto r = RunWith({"--version"});
  EXPECT_EQ(r.outcome.exitCode, ExitOk);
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

}  // namespace
}  // namespace kvo
