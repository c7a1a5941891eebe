#pragma once
// The command line run in the test's own process on problem files the test saves in a
// directory of its own.

#include "app/CommandLine.h"
#include "core/CapturedMessages.h"
#include "core/ProblemFile.h"
#include "core/ProgramState.h"
#include "support/TempDirectory.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace kvo::test {

struct TRun {
  int exitCode;  // -1 when the arguments would open the window
  std::string out, err;
};

inline TRun RunWith(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  const TCommandLineOutcome outcome = RunCommandLine(args, out, err);
  return {outcome.exitCode.value_or(-1), out.str(), err.str()};
}

class TProblemFileTest : public ::testing::Test {
 protected:
  // The problem as the program saves it; the command reads it back as Open does.
  std::string Save(const std::string& name, const TProgramState& state) {
    TCapturedMessages messages;
    const std::string path = dir_.File(name);
    EXPECT_TRUE(SaveProblemFile(path, state, messages));
    return path;
  }
  std::string SaveDefault() { return Save("default.txt", TProgramState{}); }

  TTempDirectory dir_;
};

}  // namespace kvo::test
