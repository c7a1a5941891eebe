// Starting the window where there is no display: a clear message and status 2 instead
// of Qt's abort, while a named platform or a Wayland display still opens the window.

#include "app/CommandLine.h"
#include "app/DisplayCheck.h"
#include "support/TempDirectory.h"

#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <thread>
#include <vector>

// The process environment is walked directly so the child can get a copy with chosen variables
// removed.
extern char** environ;

namespace kvo {
namespace {

using TVariables = std::map<std::string, std::string>;

// The exact text the program must print on standard error, without its newline, when it has no
// display.
const std::string NoDisplay =
    "kvo: no display to open the window on (DISPLAY is not set); "
    "the printing options such as --solve and --render work without one";

TEST(WindowWithoutDisplay, OnlyAMissingDisplayAndPlatformStopTheWindow) {
  const struct {
    const char* what;
    TVariables variables;
    bool refused;
  } cases[] = {
      {"nothing set", {}, true},
      {"all set to the empty text", {{"QT_QPA_PLATFORM", ""}, {"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}}, true},
      {"unrelated variables only", {{"HOME", "/root"}, {"XDG_SESSION_TYPE", "tty"}}, true},
      {"an X11 display", {{"DISPLAY", ":0"}}, false},
      {"a Wayland display", {{"WAYLAND_DISPLAY", "wayland-0"}}, false},
      {"a Wayland connection handed over", {{"WAYLAND_SOCKET", "3"}}, false},
      {"the offscreen platform of the tests", {{"QT_QPA_PLATFORM", "offscreen"}}, false},
  };
  for (const auto& c : cases) {
    // NoDisplayMessage is given a lookup function instead of the real environment, so each case is
    // a map: an absent name yields null, while a variable set to the empty text yields an empty
    // string.
    const std::string message = NoDisplayMessage([&](const char* name) -> const char* {
      const auto found = c.variables.find(name);
      return found == c.variables.end() ? nullptr : found->second.c_str();
    });
    // An empty message means the window may open; the cases show empty values count as unset, and
    // any one of DISPLAY, WAYLAND_DISPLAY, WAYLAND_SOCKET or QT_QPA_PLATFORM is enough.
    EXPECT_EQ(message, c.refused ? NoDisplay : std::string()) << c.what;
  }
}

struct TProgramRun {
  bool ended = false;  // false: still running when it was stopped
  int status = -1;     // the exit status when it ended normally
  std::string out, err;
};

// This test's environment without any display or platform, with `extra` added.
std::vector<std::string> EnvironmentWithoutDisplay(const TVariables& extra) {
  // Only the names are looked up, the values are unused; XDG_RUNTIME_DIR and TMPDIR are dropped
  // too so the caller's folders replace them instead of appearing twice.
  const TVariables removed = {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"WAYLAND_SOCKET", ""},
                              {"QT_QPA_PLATFORM", ""}, {"XDG_RUNTIME_DIR", ""}, {"TMPDIR", ""}};
  std::vector<std::string> environment;
  for (char** entry = environ; *entry; ++entry) {
    const std::string text = *entry;
    // The name is everything before the first '='; an entry without one is compared whole.
    if (!removed.count(text.substr(0, text.find('=')))) environment.push_back(text);
  }
  // Extra variables are appended after the filtering, so a removed name can be put back with a new
  // value.
  for (const auto& [name, value] : extra) environment.push_back(name + "=" + value);
  return environment;
}

// Runs the window of the built program until it ends, or until `runningSign` exists,
// when it is stopped; twenty seconds at the most.
TProgramRun RunTheWindow(const std::vector<std::string>& environment, const std::filesystem::path& runningSign) {
  std::vector<std::string> arguments = {KVO_EXECUTABLE, "--no-splash"};
  std::vector<char*> argv, envp;
  for (std::string& a : arguments) argv.push_back(a.data());
  argv.push_back(nullptr);
  // The variables are copied into a local vector so the pointers in envp stay valid until execve;
  // argv points into arguments, which also lives to the end of the function.
  std::vector<std::string> variables = environment;
  for (std::string& v : variables) envp.push_back(v.data());
  envp.push_back(nullptr);

  int out[2], err[2];
  // If a pipe cannot be made, the run comes back as not ended with status -1.
  if (::pipe(out) != 0 || ::pipe(err) != 0) return {};
  const pid_t child = ::fork();
  // In the child, standard output and error go to the write ends of the pipes; _exit(127) is
  // reached only if execve fails.
  if (child == 0) {
    ::dup2(out[1], 1);
    ::dup2(err[1], 2);
    ::close(out[0]);
    ::close(err[0]);
    ::execve(argv[0], argv.data(), envp.data());
    ::_exit(127);
  }
  ::close(out[1]);
  ::close(err[1]);
  TProgramRun run;
  // drain polls with a timeout of 0 and reads while data or a hang-up is reported, so it never
  // blocks and a chatty child cannot fill a pipe and stall.
  auto drain = [](int fd, std::string& into) {
    char buffer[4096];
    pollfd ready{fd, POLLIN, 0};
    while (::poll(&ready, 1, 0) > 0 && (ready.revents & (POLLIN | POLLHUP))) {
      const ssize_t n = ::read(fd, buffer, sizeof buffer);
      // read returns 0 at end of file once the child's ends are closed.
      if (n <= 0) break;
      into.append(buffer, static_cast<std::size_t>(n));
    }
  };
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  int status = 0;
  while (true) {
    drain(out[0], run.out);
    drain(err[0], run.err);
    // WNOHANG keeps the loop going; a child that ends on its own is reaped here and marked ended.
    if (::waitpid(child, &status, WNOHANG) == child) {
      run.ended = true;
      break;
    }
    // The socket appearing means the window started; SIGKILL and a blocking waitpid then reap the
    // child, and run.ended stays false, as it also does at the deadline.
    if (std::filesystem::exists(runningSign) || std::chrono::steady_clock::now() > deadline) {
      ::kill(child, SIGKILL);
      ::waitpid(child, &status, 0);
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  // A last drain picks up what was written just before the child ended or was killed.
  drain(out[0], run.out);
  drain(err[0], run.err);
  ::close(out[0]);
  ::close(err[0]);
  // status stays -1 for a killed child or one ended by a signal.
  if (run.ended && WIFEXITED(status)) run.status = WEXITSTATUS(status);
  return run;
}

class WindowRun : public ::testing::Test {
 protected:
  // The program's runtime and temporary folders are the test's own, so that its
  // single-instance socket shows the window's start and never reaches a real KVO.
  TVariables Folders() {
    // The folder is set to owner-only permissions, replacing any others, before it is handed over
    // as XDG_RUNTIME_DIR.
    std::filesystem::permissions(dir_.Path(), std::filesystem::perms::owner_all, std::filesystem::perm_options::replace);
    return {{"XDG_RUNTIME_DIR", dir_.Path().string()}, {"TMPDIR", dir_.Path().string()}};
  }
  // The single-instance socket the program creates in its runtime folder when the window starts.
  std::filesystem::path Socket() const { return dir_.Path() / "LinearProgrammingKVO"; }

  test::TTempDirectory dir_;
};

TEST_F(WindowRun, WithoutADisplayTheProgramSaysSoAndEndsWithStatus2) {
  // Without a display the program must end by itself, before the deadline and before any socket
  // exists.
  const TProgramRun run = RunTheWindow(EnvironmentWithoutDisplay(Folders()), Socket());
  ASSERT_TRUE(run.ended) << run.err;
  EXPECT_EQ(run.status, ExitUsage) << run.err;
  EXPECT_EQ(run.err, NoDisplay + "\n");
  EXPECT_EQ(run.out, "");
  // No socket means the run ended without ever reaching the window's start.
  EXPECT_FALSE(std::filesystem::exists(Socket()));
}

TEST_F(WindowRun, TheOffscreenPlatformStillOpensTheWindow) {
  TVariables variables = Folders();
  variables["QT_QPA_PLATFORM"] = "offscreen";
  const TProgramRun run = RunTheWindow(EnvironmentWithoutDisplay(variables), Socket());
  // Here the child is expected to be killed once the socket appears; an early end prints its
  // status and error text.
  EXPECT_FALSE(run.ended) << "status " << run.status << ": " << run.err;
  EXPECT_EQ(run.err.find("no display"), std::string::npos) << run.err;
}

}  // namespace
}  // namespace kvo
